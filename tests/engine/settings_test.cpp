// The stored settings: what the game reads back after a launch, whatever
// state the file was left in.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Drives the process-wide settings object through simulated launches on a store in a fresh
// temporary folder. The usual round is useFile, set, flush, useMemory and useFile again: useMemory
// drops the values held, so the next useFile has to take them from disk. Log lines go into the
// fixture's list, where an empty list stands for no warning and one entry for a single report. The
// settings object outlives each test, so TearDown puts it back to memory with no observer. The
// helpers work on the files directly, without going through the settings.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// in the file before the caller goes on; binary mode and the string's own length let zero bytes
// through.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// stat follows links and any failure counts as absent, so a link to nothing gives false.
bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The names in a folder, sorted: what a store that touches nothing leaves.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets the lists be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's in place, hence a writable array and not a pointer to a
        // literal. The folder is new for each test, so tests running side by side do not meet.
        char pattern[] = "/tmp/hh-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/store.xml";
        // Captures `this`, so TearDown has to install another sink before the fixture goes away.
        engine::setLogSink([this](const std::string&, const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        // A test's observer refers to locals of its body, which are gone by now, so it is dropped
        // before anything else is done to the settings.
        Settings::get().setObserver({});
        Settings::get().useMemory();
        engine::setLogSink([](const std::string&, const std::string& line) {
            std::fprintf(stderr, "%s\n", line.c_str());
        });
        std::error_code ignored;
        // The error_code form reports a failure instead of throwing, so a folder that cannot be
        // removed does not fail the test.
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

    // Writes come in call order with the flush after them; the reads in between leave no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"language 2", "xmas true", "ChinaMarket false", "flush"}));
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // Ordered by key, not by time of writing: the capital C sorts before the lowercase letters.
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
    // Saving mission_3 rewrites the store, and entries this test never sets must survive that. The
    // int that does not parse has to keep its text and not turn into 0.
    EXPECT_NE(saved.find("<string name=\"player\">Ann</string>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<int name=\"odd\" value=\"not a number\""), std::string::npos) << saved;

    // Without this step the values could still come from memory, and the reads below would prove
    // nothing about the file.
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("language"), 1);
    EXPECT_TRUE(s.getBool("xmas"));
    EXPECT_EQ(s.getInt("mission_3"), 4);
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(SettingsTest, FlushCreatesMissingFolders) {
    // Several levels are missing below `dir`, so creating just the last folder would not be
    // enough.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left a saved store and a .corrupt-2, and either would change the outcome
        // here. remove_all accepts names that do not exist.
        for (const char* suffix : {"", ".corrupt-1", ".corrupt-2", ".tmp"})
            std::filesystem::remove_all(path + suffix);
        // Occupies the first number, so the bad store has to go to .corrupt-2 and the earlier one
        // must keep its text.
        writeFile(path + ".corrupt-1", "an earlier bad store");
        c.make(path);
        logs.clear();

        Settings& s = Settings::get();
        s.useFile(path);
        EXPECT_TRUE(s.entries().empty());
        // An ASSERT, because logs[0] is read next.
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(path + ".corrupt-2"), std::string::npos) << logs[0];
        EXPECT_EQ(readFile(path + ".corrupt-1"), "an earlier bad store");
        EXPECT_TRUE(exists(path + ".corrupt-2"));
        // Moved, not copied: the path is free again, and the flush below creates a new store
        // there.
        EXPECT_FALSE(exists(path));

        s.setInt("language", 1);
        s.flush();
        s.useMemory();
        s.useFile(path);
        EXPECT_EQ(s.getInt("language"), 1);
        // Still the one line from the first opening: the store just saved loads without a warning.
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
    // partial new file beside it, which may as well be another process's
    // flush under way, so it is left alone.
    const std::string partial = "<?xml version=\"1.0\"?><map><int name=\"language\" va";
    // One leftover has the plain .tmp name, the other a suffix; a flush may neither reuse nor
    // delete them.
    writeFile(path + ".tmp", partial);
    writeFile(path + ".tmp-a1b2c3", partial);
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(s.getInt("language"), 1);
    EXPECT_EQ(s.getInt("mission_2"), 3);
    EXPECT_TRUE(logs.empty());

    s.setInt("mission_2", 4);
    // Flushed twice, so a temporary file that the first flush left behind would show up in the
    // listing below.
    s.flush();
    s.setInt("mission_2", 5);
    s.flush();
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"store.xml", "store.xml.lock", "store.xml.tmp",
                                                      "store.xml.tmp-a1b2c3"}))
        << "each flush's own file is renamed over the store; the others' are kept";
    EXPECT_EQ(readFile(path + ".tmp"), partial);
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("mission_2"), 5);
}

TEST_F(SettingsTest, StoreInAFolderThatIsAFileSaysSoOnceAndKeepsEverythingInMemory) {
    // A regular file in the middle of the path makes creating the store fail whoever runs the
    // test, whereas folder permissions would not stop root.
    writeFile(dir + "/blocker", "a file where the folder should be");
    const std::string unwritable = dir + "/blocker/store.xml";
    Settings& s = Settings::get();
    s.useFile(unwritable);
    s.setInt("mission_1", 2);
    s.flush();
    s.setBool("xmas", true);
    // The second failing flush, with a new value to save, must stay silent; the reads below show
    // that both values are still held.
    s.flush();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(dir + "/blocker is not a directory"), std::string::npos) << logs[0];
    EXPECT_EQ(s.getInt("mission_1"), 2);
    EXPECT_TRUE(s.getBool("xmas"));
    EXPECT_EQ(readFile(dir + "/blocker"), "a file where the folder should be");
}

// Whatever else stands at the store's path is not ours to rename or fill:
// one warning naming it, and the game runs from memory.
TEST_F(SettingsTest, PathThatIsNoRegularFileIsNamedOnceAndLeftAlone) {
    struct Case {
        const char* kind;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& p) { mkdir(p.c_str(), 0755); }},
        {"a FIFO", [](const std::string& p) { mkfifo(p.c_str(), 0644); }},  // no writer: a blocking open hangs
        {"a socket",
         [](const std::string& p) {
             // bind creates the socket file, and it stays at the path after the descriptor is
             // closed, so nothing is listening when the settings come upon it.
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             // The struct starts zeroed and the copy stops one byte short of the array, so the
             // path stays terminated.
             std::strncpy(a.sun_path, p.c_str(), sizeof a.sun_path - 1);
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
             close(fd);
         }},
        // A link keeps the system's own /dev/null out of harm's way should this fail.
        {"a character device", [](const std::string& p) { ASSERT_EQ(symlink("/dev/null", p.c_str()), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind starts in an empty folder. remove_all deletes a link and not its target, so
        // clearing away the link leaves /dev/null itself alone.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        c.make(path);
        const std::vector<std::string> before = namesIn(dir);
        logs.clear();

        alarm(30);  // a hang fails the test instead of stalling the suite
        Settings& s = Settings::get();
        s.useFile(path);
        s.setInt("mission_1", 3);
        s.flush();
        // Called off before the checks, since a failing ASSERT returns from the test and would
        // leave the alarm running into the next ones.
        alarm(0);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find(std::string(" is ") + c.kind + ", not a settings file"), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find("running from memory"), std::string::npos) << logs[0];
        EXPECT_EQ(s.getInt("mission_1"), 3);
        // The same names as before: no lock file, temporary file or renamed copy has appeared.
        EXPECT_EQ(namesIn(dir), before);
        s.useMemory();
    }
    // The last case pointed the store at the real device, so this makes sure it is still a
    // character device and no regular file has taken its place.
    struct stat st;
    ASSERT_EQ(stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(SettingsTest, StoreThatIsALinkIsWrittenThroughToItsTarget) {
    std::filesystem::create_directory(dir + "/real");
    writeFile(dir + "/real/settings.xml", "<map><int name=\"mission_4\" value=\"2\"/></map>");
    // A relative target is resolved from the link's own folder, so this leads to real/settings.xml
    // under `dir` whatever the working directory is.
    ASSERT_EQ(symlink("real/settings.xml", path.c_str()), 0);
    Settings& s = Settings::get();
    s.useFile(path);
    EXPECT_EQ(s.getInt("mission_4"), 2);
    s.setInt("mission_4", 3);
    s.flush();

    struct stat st;
    // lstat looks at the link itself, where stat would report the target. A new file renamed over
    // `path` would show here as a regular file in the link's place.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    EXPECT_NE(readFile(dir + "/real/settings.xml").find("name=\"mission_4\" value=\"3\""), std::string::npos);
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("mission_4"), 3);
    EXPECT_TRUE(logs.empty());
}

// Two copies of the game on one store: the first keeps it, the second reads
// it, says so once and writes nothing, so neither can wipe the other's file.
TEST_F(SettingsTest, SecondProcessOnTheSameStoreReadsItAndWritesNothing) {
    Settings& s = Settings::get();
    s.useFile(path);
    s.setInt("mission_7", 9);
    s.flush();
    const std::string stored = readFile(path);

    // The child starts as a copy of this process, settings object included, while the parent still
    // has the store open. Its own useFile call then plays the second launch.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Its own launch: the same store, opened anew.
        int warnings = 0;
        // Replaces the sink the child inherited. The count is the child's own, and the parent's
        // `logs` stays out of it, as the two processes do not share memory after the fork.
        engine::setLogSink([&](const std::string&, const std::string& line) {
            if (line.find("in use by another copy of the game") != std::string::npos) ++warnings;
        });
        Settings::get().useFile(path);
        const bool readIt = Settings::get().getInt("mission_7") == 9;
        // Were these flushes to reach the file, it would end up holding 19 instead of 9.
        for (int i = 0; i < 20; ++i) {
            Settings::get().setInt("mission_7", i);
            Settings::get().flush();
        }
        // _exit ends the child without returning into the test runner, whose TearDown would delete
        // the folder the parent is still using. The exit code is all the parent learns: 0 for
        // exactly one warning and 9 read back.
        _exit(warnings == 1 && readIt ? 0 : 1);
    }
    int status = 0;
    // Waits until the child has ended, so the file checks below see whatever it did. A child
    // killed by a signal fails the WIFEXITED check and has no exit code to read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second copy warns once and reads the stored values";
    EXPECT_EQ(readFile(path), stored);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"store.xml", "store.xml.lock"}));

    // The first copy goes on saving as before.
    s.setInt("mission_7", 10);
    s.flush();
    // Letting go of the store and opening it again in the first copy must not count as a second
    // copy: the value loads and `logs` is still empty.
    s.useMemory();
    s.useFile(path);
    EXPECT_EQ(s.getInt("mission_7"), 10);
    EXPECT_TRUE(logs.empty());
}

}  // namespace
