// The stored settings: what the game reads back after a launch, whatever
// state the file was left in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/settings.h"

namespace {

using engine::Settings;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hh-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/store.xml";
        engine::setLogSink([this](const std::string&, const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        Settings::get().setObserver({});
        Settings::get().useMemory();
        engine::setLogSink([](const std::string&, const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
        });
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string dir, path;
    std::vector<std::string> logs;
};

TEST_F(SettingsTest, AbsentKeysReadZeroAndFalseAndWritesAreReported) {
    Settings& s = Settings::get();
    s.useMemory();
    std::vector<std::string> seen;
    s.setObserver({[&](const std::string& k, const std::string& v) { seen.push_back(k + " " + v); },
                   [&] { seen.push_back("flush"); }});

    EXPECT_EQ(s.getInt("mission_1"), 0);
    EXPECT_FALSE(s.getBool("xmas"));
    s.setInt("language", 2);
    s.setBool("xmas", true);
    s.setBool("ChinaMarket", false);
    s.flush();
    EXPECT_EQ(s.getInt("language"), 2);
    EXPECT_TRUE(s.getBool("xmas"));
    // A key of the other kind reads as absent rather than as a made-up value.
    EXPECT_FALSE(s.getBool("language"));
    EXPECT_EQ(s.getInt("xmas"), 0);

    EXPECT_EQ(seen, (std::vector<std::string>{"language 2", "xmas true", "ChinaMarket false", "flush"}));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(s.entries(), (Entries{{"ChinaMarket", "false"}, {"language", "2"}, {"xmas", "true"}}));

    s.useMemory();
    EXPECT_TRUE(s.entries().empty());
}

TEST_F(SettingsTest, FileRoundTripKeepsKeysItDoesNotKnow) {
    writeFile(path,
              "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n"
              "<map>\n"
              "  <int name=\"language\" value=\"1\"/>\n"
              "  <boolean name=\"xmas\" value=\"true\"/>\n"
              "  <string name=\"player\">Ann</string>\n"
              "  <int name=\"odd\" value=\"not a number\"/>\n"
              "</map>\n");
    Settings& s = Settings::get();
    s.useFile(path);
    EXPECT_EQ(s.getInt("language"), 1);
    EXPECT_TRUE(s.getBool("xmas"));
    s.setInt("mission_3", 4);
    s.flush();

    const std::string saved = readFile(path);
    EXPECT_NE(saved.find("<string name=\"player\">Ann</string>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<int name=\"odd\" value=\"not a number\""), std::string::npos) << saved;

    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("language"), 1);
    EXPECT_TRUE(s.getBool("xmas"));
    EXPECT_EQ(s.getInt("mission_3"), 4);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SettingsTest, FlushCreatesMissingFolders) {
    const std::string deep = dir + "/a/b/mivos-hosehall/store.xml";
    Settings& s = Settings::get();
    s.useFile(deep);  // a first run: no file, no warning
    s.setBool("firstSetting", true);
    s.flush();
    s.useMemory();
    s.useFile(deep);
    EXPECT_TRUE(s.getBool("firstSetting"));
    EXPECT_TRUE(logs.empty());
}

// A bad store is kept for inspection under a fresh name, reported once, and
// the game starts as on a first run, able to save again.
TEST_F(SettingsTest, UnusableFileIsMovedAsideWithOneWarning) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"cut off", [](const std::string& p) { writeFile(p, "<map><int name=\"language\" val"); }},
        {"not xml", [](const std::string& p) { writeFile(p, std::string("\x00\x01garbage", 9)); }},
        {"empty", [](const std::string& p) { writeFile(p, ""); }},
        {"wrong root", [](const std::string& p) { writeFile(p, "<settings><int name=\"a\" value=\"1\"/></settings>"); }},
        {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0755); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* suffix : {"", ".corrupt-1", ".corrupt-2", ".tmp"})
            std::filesystem::remove_all(path + suffix);
        writeFile(path + ".corrupt-1", "an earlier bad store");
        c.make(path);
        logs.clear();

        Settings& s = Settings::get();
        s.useFile(path);
        EXPECT_TRUE(s.entries().empty());
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(path + ".corrupt-2"), std::string::npos) << logs[0];
        EXPECT_EQ(readFile(path + ".corrupt-1"), "an earlier bad store");
        EXPECT_TRUE(exists(path + ".corrupt-2"));
        EXPECT_FALSE(exists(path));

        s.setInt("language", 1);
        s.flush();
        s.useMemory();
        s.useFile(path);
        EXPECT_EQ(s.getInt("language"), 1);
        EXPECT_EQ(logs.size(), 1u);
        s.useMemory();
    }
}

TEST_F(SettingsTest, InterruptedFlushLeavesTheOldStoreIntact) {
    Settings& s = Settings::get();
    s.useFile(path);
    s.setInt("language", 1);
    s.setInt("mission_2", 3);
    s.flush();
    const std::string before = readFile(path);

    // What a crash half-way through a flush leaves: the store as it was and a
    // partial new file beside it.
    writeFile(path + ".tmp", "<?xml version=\"1.0\"?><map><int name=\"language\" va");
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(s.getInt("language"), 1);
    EXPECT_EQ(s.getInt("mission_2"), 3);
    EXPECT_TRUE(logs.empty());

    s.setInt("mission_2", 4);
    s.flush();
    EXPECT_FALSE(exists(path + ".tmp"));
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("mission_2"), 4);
}

TEST_F(SettingsTest, FailedWriteWarnsOnceAndKeepsEverythingInMemory) {
    writeFile(dir + "/blocker", "a file where the folder should be");
    const std::string unwritable = dir + "/blocker/store.xml";
    Settings& s = Settings::get();
    s.useFile(unwritable);
    s.setInt("mission_1", 2);
    s.flush();
    s.setBool("xmas", true);
    s.flush();
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_EQ(s.getInt("mission_1"), 2);
    EXPECT_TRUE(s.getBool("xmas"));
}

}  // namespace
