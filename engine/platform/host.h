#pragma once
// The bridge to the host program: static void methods found by name and
// signature, and the device's language.
//
// The game never assumes a method is there: `callHostStaticVoid` looks it up
// at every call and skips it when the host lacks it. The front end chooses
// the host: RecordingHost (headless runner, tests) or DesktopHost.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Host {
public:
    virtual ~Host();
    virtual bool hasStaticMethod(const std::string& name, const std::string& signature) = 0;
    virtual void callStaticVoid(const std::string& name, const std::string& signature,
                                const std::vector<int>& args) = 0;
    // The device's two-letter language code, such as "en" or "ko".
    virtual std::string deviceLanguage() = 0;
};

// Never null: until a front end sets one, a RecordingHost with every method
// and the language "en". Setting null goes back to that.
Host* host();
void setHost(std::unique_ptr<Host> h);

// Looks the method up and calls it when found; returns whether it was found.
bool callHostStaticVoid(const std::string& name, const std::string& signature,
                        const std::vector<int>& args = {});

// A host that has every method except those it is told it lacks, and reports
// each call ("host NAME SIGNATURE [ARG]") and each failed lookup
// ("host-skip NAME SIGNATURE") to its observer.
class RecordingHost : public Host {
public:
    using Observer = std::function<void(const std::string& line)>;
    explicit RecordingHost(std::string language = "en", std::set<std::string> without = {},
                           Observer observer = {});

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    bool hasStaticMethod(const std::string& name, const std::string& signature) override;
    void callStaticVoid(const std::string& name, const std::string& signature,
                        const std::vector<int>& args) override;
    std::string deviceLanguage() override { return language_; }

private:
    std::string language_;
    std::set<std::string> without_;
    Observer observer_;
};

// The desktop program's host: every method is there and is logged as called
// ("host: openhome ()V"). The language is the given code, else the
// environment's locale (LC_ALL, LC_MESSAGES, LANG), else "en".
class DesktopHost : public Host {
public:
    explicit DesktopHost(std::string language = "");

    bool hasStaticMethod(const std::string&, const std::string&) override { return true; }
    void callStaticVoid(const std::string& name, const std::string& signature,
                        const std::vector<int>& args) override;
    std::string deviceLanguage() override { return language_; }

    // "ko_KR.UTF-8" -> "ko"; "C", "POSIX", empty or odd values -> "".
    static std::string languageFromLocale(const std::string& locale);

private:
    std::string language_;
};

}  // namespace engine
