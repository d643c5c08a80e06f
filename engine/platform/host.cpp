/*
 * Keeps the process's one current host and routes the game's calls by name through it. A call
 * first asks the host whether it has the method and goes on to run it only on a yes. The recording
 * host turns both steps into observer lines, while the desktop host logs the call and works out
 * its language once, in its constructor.
 */
#include "engine/platform/host.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/log.h"

namespace engine {

namespace {

// Built on first use, so it works even during static initialization; returned by reference so
// setHost can swap the owner in place.
std::unique_ptr<Host>& current() {
    static std::unique_ptr<Host> h = std::make_unique<RecordingHost>();
    return h;
}

std::string describe(const std::string& name, const std::string& signature,
                     const std::vector<int>& args) {
    std::string out = name + " " + signature;
    for (int a : args) out += " " + std::to_string(a);
    return out;
}

}  // namespace

Host::~Host() = default;

Host* host() { return current().get(); }

void setHost(std::unique_ptr<Host> h) {
    // The assignment destroys the previous host, so a pointer kept from host() dangles afterwards.
    current() = h ? std::move(h) : std::make_unique<RecordingHost>();
}

bool callHostStaticVoid(const std::string& name, const std::string& signature,
                        const std::vector<int>& args) {
    Host* h = host();
    // Look up once per call: a recording host reports each failed lookup, so a second would add a
    // line.
    if (!h->hasStaticMethod(name, signature)) return false;
    h->callStaticVoid(name, signature, args);
    return true;
}

// --- recording ------------------------------------------------------------------

RecordingHost::RecordingHost(std::string language, std::set<std::string> without, Observer observer)
    : language_(std::move(language)), without_(std::move(without)), observer_(std::move(observer)) {}

bool RecordingHost::hasStaticMethod(const std::string& name, const std::string& signature) {
    // Only the name is matched, so a name in the set is missing under every signature.
    if (without_.count(name) == 0) return true;
    if (observer_) observer_("host-skip " + name + " " + signature);
    return false;
}

void RecordingHost::callStaticVoid(const std::string& name, const std::string& signature,
                                   const std::vector<int>& args) {
    if (observer_) observer_("host " + describe(name, signature, args));
}

// --- desktop --------------------------------------------------------------------

DesktopHost::DesktopHost(std::string language) : language_(std::move(language)) {
    if (!language_.empty()) return;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        // The first variable that is set decides, as it does for every program.
        language_ = languageFromLocale(value);
        // Stops even when no code came out: LC_ALL=C with LANG=ko_KR.UTF-8 gives "en", not "ko".
        break;
    }
    if (language_.empty()) language_ = "en";
}

std::string DesktopHost::languageFromLocale(const std::string& locale) {
    if (locale.size() < 2) return "";
    // The cast matters: isalpha on a negative char is undefined.
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (!letter(locale[0]) || !letter(locale[1])) return "";
    if (locale.size() > 2 && letter(locale[2])) return "";  // "POSIX", three-letter codes
    std::string code;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0])));
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])));
    return code;
}

void DesktopHost::callStaticVoid(const std::string& name, const std::string& signature,
                                 const std::vector<int>& args) {
    log("host: %s", describe(name, signature, args).c_str());
}

}  // namespace engine
