// The host bridge: calls the host has are made, calls it lacks are skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/host.h"

namespace {

using engine::callHostStaticVoid;

TEST(HostTest, RecordingHostCallsWhatItHasAndSkipsWhatItLacks) {
    std::vector<std::string> lines;
    // The set names the methods this host lacks. Each lookup writes a line either way, and the
    // result tells a call that was made from one that was skipped.
    engine::setHost(std::make_unique<engine::RecordingHost>(
        "ko", std::set<std::string>{"openhome", "opendabble"},
        [&](const std::string& l) { lines.push_back(l); }));

    EXPECT_EQ(engine::host()->deviceLanguage(), "ko");
    // The signature is in JNI form: (I)V takes one int and returns nothing.
    EXPECT_TRUE(callHostStaticVoid("trackEvent", "(I)V", {200}));
    EXPECT_FALSE(callHostStaticVoid("openhome", "()V"));
    EXPECT_TRUE(callHostStaticVoid("trackView", "()V"));
    EXPECT_FALSE(callHostStaticVoid("openhome", "()V"));  // looked up again, still absent
    EXPECT_EQ(lines, (std::vector<std::string>{"host trackEvent (I)V 200", "host-skip openhome ()V",
                                               "host trackView ()V", "host-skip openhome ()V"}));

    // Null does not leave the engine without a host: a default one steps in, which answers "en"
    // and has the openhome call the recording host lacked.
    engine::setHost(nullptr);
    ASSERT_NE(engine::host(), nullptr);
    EXPECT_EQ(engine::host()->deviceLanguage(), "en");
    EXPECT_TRUE(callHostStaticVoid("openhome", "()V"));
}

TEST(HostTest, DesktopHostLogsEachCall) {
    std::vector<std::string> logs;
    engine::setLogSink([&](const std::string&, const std::string& line) { logs.push_back(line); });
    engine::setHost(std::make_unique<engine::DesktopHost>("ko"));
    EXPECT_TRUE(callHostStaticVoid("openhome", "()V"));
    EXPECT_TRUE(callHostStaticVoid("crosspromotion", "(I)V", {101}));
    engine::setHost(nullptr);
    // The sink above holds a reference to the local logs, so it has to be replaced before this
    // function returns.
    engine::setLogSink([](const std::string&, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    EXPECT_EQ(logs, (std::vector<std::string>{"host: openhome ()V", "host: crosspromotion (I)V 101"}));
}

TEST(HostTest, DesktopLanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code is what stands before the underscore or dot, in lower case. C and POSIX name no
    // language and give an empty string.
    for (const Case& c : std::vector<Case>{{"ko_KR.UTF-8", "ko"}, {"zh_CN", "zh"}, {"FR", "fr"}, {"de", "de"},
                                           {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"", ""}}) {
        EXPECT_EQ(engine::DesktopHost::languageFromLocale(c.locale), c.code) << c.locale;
    }

    // The environment, as a terminal session sets it, and the given code over it.
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    // The environment belongs to the whole process, so the old values are copied and put back at
    // the end. The flag tells an unset variable from an empty one.
    std::vector<Saved> saved;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* old = std::getenv(v);
        saved.push_back({v, old ? old : "", old != nullptr});
    }
    // Both of these outrank LANG, so they must be out of the way for LANG to decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(engine::DesktopHost().deviceLanguage(), "zh");
    EXPECT_EQ(engine::DesktopHost("ko").deviceLanguage(), "ko");
    // LANG still says zh_TW, but LC_ALL wins; its C names no language, so the answer falls back to
    // "en".
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(engine::DesktopHost().deviceLanguage(), "en");
    for (const Saved& s : saved) {
        if (s.set)
            setenv(s.name, s.value.c_str(), 1);
        else
            unsetenv(s.name);
    }
}

}  // namespace
