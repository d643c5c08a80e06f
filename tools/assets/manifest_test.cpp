// The placeholder pack: manifest lines in, files the game can load out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/movie/movie_description.h"
#include "manifest.h"
#include "pack.h"

using namespace placeholders;
namespace fs = std::filesystem;

namespace {

// Warnings from these texts start with "t.txt:" and the line number, which the tests below look
// for.
Manifest parse(const std::string& text) {
    Manifest m;
    parseManifest(text, "t.txt", m);
    return m;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& p) {
    std::string d = slurp(p);
    // A PNG starts with an 8-byte signature that has the letters PNG at offset 1. Then come 4
    // bytes of chunk length and 4 of chunk type, which puts the width at 16 and the height at 20,
    // so 24 bytes are enough. A file that fails gives {0, 0}, which no test expects.
    if (d.size() < 24 || d.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG numbers are big-endian. Without the casts a byte of 128 or more could be sign-extended
    // where char is signed.
    auto be = [&](size_t at) {
        return (static_cast<unsigned char>(d[at]) << 24) | (static_cast<unsigned char>(d[at + 1]) << 16) |
               (static_cast<unsigned char>(d[at + 2]) << 8) | static_cast<unsigned char>(d[at + 3]);
    };
    return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

// Gives each test an output folder that starts absent; make creates the folders it needs.
class PackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // The removal clears what an interrupted run with the same id may have left.
        dir_ = fs::path(::testing::TempDir()) / ("pack_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void makeAll(const Manifest& m) {
        for (const Entry& e : m.entries) {
            std::string error;
            // EXPECT rather than ASSERT, so one entry that fails does not hide the result of those
            // after it.
            EXPECT_TRUE(make(e, dir_.string(), error)) << e.where << ": " << error;
        }
    }
    fs::path dir_;
};

}  // namespace

TEST(ManifestTest, RangesExpandAndKeepTheirWidth) {
    struct Case { const char* in; std::vector<std::string> out; } cases[] = {
        {"a_{0..2}.png", {"a_0.png", "a_1.png", "a_2.png"}},
        {"door{00..02}.png", {"door00.png", "door01.png", "door02.png"}},
        {"plain.png", {"plain.png"}},
        {"x{9..10}", {"x9", "x10"}},
    };
    // The last case has no leading zero in A, so 9 is not padded to match 10.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(c.out, expandRange(c.in, error)) << c.in;
        EXPECT_EQ("", error);
    }
    // In turn: A greater than B, an end that is no number, two ranges in one name, and a single
    // dot.
    for (const char* bad : {"a{2..1}", "a{x..3}", "a{1..2}{1..2}", "a{1.2}"}) {
        std::string error;
        EXPECT_TRUE(expandRange(bad, error).empty()) << bad;
        EXPECT_NE("", error) << bad;
    }
}

TEST(ManifestTest, LinesBecomeEntriesAndBadOnesAreSkippedWithTheirLine) {
    Manifest m = parse(
        "# a comment\n"
        "png img/a.png 10x20 colour=#ff0000   # colour is no comment, this is\n"
        "\n"
        "png img/b_{0..1}.png 8x8 plain\n"
        "png img/c.png tenbyten\n"
        "png ../escape.png 8x8\n"
        "png /abs.png 8x8\n"
        "music snd/x.mp3\n"
        "png img/d.png 8x8 sparkly\n"
        "sound snd/a.mp3\n");
    ASSERT_EQ(4u, m.entries.size());
    EXPECT_EQ("img/a.png", m.entries[0].path);
    EXPECT_EQ(10, m.entries[0].width);
    EXPECT_EQ(20, m.entries[0].height);
    EXPECT_EQ("#ff0000", m.entries[0].options.at("colour"));
    // Entry 1 is b_0, so index 2 is the second name of the range, with the flag copied to it.
    EXPECT_EQ("img/b_1.png", m.entries[2].path);
    EXPECT_TRUE(m.entries[2].options.count("plain"));
    EXPECT_EQ("sound", m.entries[3].kind);
    ASSERT_EQ(5u, m.warnings.size());
    EXPECT_EQ(0u, m.warnings[0].rfind("t.txt:5: ", 0)) << m.warnings[0];
    EXPECT_EQ(0u, m.warnings[4].rfind("t.txt:9: ", 0)) << m.warnings[4];
}

// The second line equals the first and is dropped silently. The third differs in size, and its
// warning names the line that was kept.
TEST(ManifestTest, APathNamedTwiceKeepsItsFirstLine) {
    Manifest m = parse("png img/a.png 10x10\npng img/a.png 10x10\npng img/a.png 20x20\n");
    ASSERT_EQ(1u, m.entries.size());
    EXPECT_EQ(10, m.entries[0].width);
    ASSERT_EQ(1u, m.warnings.size());  // only the differing one is worth a word
    EXPECT_NE(std::string::npos, m.warnings[0].find("t.txt:1"));
}

TEST(ManifestTest, AScreenPictureSmallerThanTheWidestScreenIsMadeButWarnedOf) {
    Manifest m = parse(
        "png img/bg.png 1664x768 screen role=background\n"
        "png img/narrow.png 1400x768 screen\n"
        "png img/low.png 1680x700 screen\n"
        "movie lwf/a/a.lwf 1680x768 screen\n");
    // The first three lines become entries: one fits, one is too narrow, one too low. On the movie
    // line the bare word screen is not accepted, so that line gives a warning and no entry.
    ASSERT_EQ(3u, m.entries.size());
    EXPECT_TRUE(m.entries[0].options.count("screen"));
    EXPECT_EQ(1400, m.entries[1].width) << "made as written";
    ASSERT_EQ(3u, m.warnings.size());
    EXPECT_EQ(0u, m.warnings[0].rfind("t.txt:2: ", 0)) << m.warnings[0];
    EXPECT_NE(std::string::npos, m.warnings[0].find("1664x768")) << m.warnings[0];
    EXPECT_EQ(0u, m.warnings[1].rfind("t.txt:3: ", 0)) << m.warnings[1];
    EXPECT_EQ(0u, m.warnings[2].rfind("t.txt:4: unknown word", 0)) << m.warnings[2];
}

// The game's pack on the widest screen it supports: no line is refused or
// too small, the iris's hole spans the screen's diagonal when open (scale
// 2.2), and the drive's two road tiles meet its jump rule.
TEST(ManifestTest, TheGamesPackFitsTheWidestScreen) {
    // Reads the manifest of the source tree itself, so an edit to those files can make this test
    // fail.
    Manifest m = readManifest(HH_SOURCE_DIR "/assets/manifest");
    // Comparing with an empty list, rather than testing the size, makes a failure print the
    // warnings.
    EXPECT_EQ(std::vector<std::string>{}, m.warnings);
    // The pointers stay valid because m is not changed after this loop.
    std::map<std::string, const Entry*> byPath;
    for (const Entry& e : m.entries) byPath[e.path] = &e;

    // operator[] gives a null pointer for a path that is missing, which the ASSERT then catches.
    const Entry* hole = byPath["img/dummy/effect_04.png"];
    ASSERT_TRUE(hole);
    // The diagonal of 1664x768 is about 1832.7, so the hole's smaller side must be at least 834.
    EXPECT_GE(std::min(hole->width, hole->height) * 2.2, std::hypot(kWidestScreenWidth, kScreenHeight));

    for (const char* road : {"img/game_op/fire_op02_bg0", "img/xmas/fire_op02_bg0"}) {
        const Entry* first = byPath[std::string(road) + "1.png"];
        const Entry* second = byPath[std::string(road) + "2.png"];
        ASSERT_TRUE(first && second) << road;
        EXPECT_EQ(first->width, second->width) << road;
        EXPECT_LE(first->width, 1800) << road;
        // 1664 + 920 is 2584, and divided by 1.5 that is about 1722.7. With the limit above, a
        // road tile is 1723 to 1800 wide.
        EXPECT_GE(first->width * 1.5, kWidestScreenWidth + 920) << road;
    }
}

// popup_bg.png matches both the popup and the background names and must come out as popup, which
// pins the order of the tests in roleOf. The last line shows that role= wins over the path.
TEST(ManifestTest, RolesComeFromTheOptionOrThePath) {
    Manifest m = parse(
        "png img/btn/bt_back.png 8x8\npng img/popup/popup_bg.png 8x8\npng img/f1/fire_f1_bg_01.png 8x8\n"
        "png img/x/fire_man.png 8x8\npng img/x/thing.png 8x8\npng img/x/thing2.png 8x8 role=icon\n");
    std::vector<std::string> roles;
    for (const Entry& e : m.entries) roles.push_back(roleOf(e));
    EXPECT_EQ((std::vector<std::string>{"button", "popup", "background", "character", "prop", "icon"}), roles);
}

TEST_F(PackTest, PicturesHaveTheirSizeAndShape) {
    makeAll(parse("png img/a.png 30x20\npng img/dummy/hole.png 16x16 shape=circle colour=#ffffff plain\n"));
    EXPECT_EQ(std::make_pair(30, 20), pngSize(dir_ / "img/a.png"));
    EXPECT_EQ(std::make_pair(16, 16), pngSize(dir_ / "img/dummy/hole.png"));
    // The manifest parser takes any key=value word, so both lines become entries and the wrong
    // values are refused in make.
    Manifest bad = parse("png img/c.png 8x8 colour=#zzzzzz\npng img/d.png 8x8 shape=star\n");
    for (const Entry& e : bad.entries) {
        std::string error;
        EXPECT_FALSE(make(e, dir_.string(), error)) << e.path;
        EXPECT_NE("", error);
    }
}

TEST_F(PackTest, SheetNamesEveryFrameAndItsPicture) {
    Manifest m = parse("sheet img/index/door.plist 20x30 door{00..02}.png extra.png\n");
    makeAll(m);
    std::string plist = slurp(dir_ / "img/index/door.plist");
    for (const char* name : {"door00.png", "door01.png", "door02.png", "extra.png"})
        EXPECT_NE(std::string::npos, plist.find(std::string("<key>") + name + "</key>")) << name;
    // The second frame of a 20x30 sheet starts at x = 20 in the first row. Four frames fit in that
    // row, so the picture is 80x30.
    EXPECT_NE(std::string::npos, plist.find("<string>{{20,0},{20,30}}</string>"));
    EXPECT_NE(std::string::npos, plist.find("<string>door.png</string>"));
    EXPECT_EQ(std::make_pair(80, 30), pngSize(dir_ / "img/index/door.png"));
}

TEST_F(PackTest, MoviesAreDescriptionsTheEngineReads) {
    Manifest m = parse(
        "movie lwf/tv/tv.lwf 300x200 fire_tv:phone:60 fire_tv:ring:30:event=rang root:idle:20:then=idle\n"
        "movie lwf/man/man.lwf 100x100 fps=30\n"
        "  instance man\n"
        "    label breath 40 event breaths_done\n"
        "movie lwf/plain/plain.lwf 50x50\n");
    makeAll(m);
    engine::MovieDescription tv;
    std::string error;
    ASSERT_TRUE(engine::parseMovieDescription(slurp(dir_ / "lwf/tv/tv.lwf"), tv, error)) << error;
    EXPECT_EQ(engine::Size(300, 200), tv.size);
    const engine::MovieTimeline* inst = tv.find("fire_tv");
    ASSERT_TRUE(inst);
    ASSERT_EQ(2u, inst->labels.size());
    // The shorthand gave this label no event, so the name phone_done comes from the engine's
    // reader and not from the manifest.
    EXPECT_EQ("phone_done", inst->labels[0].event);
    EXPECT_EQ(60, inst->labels[0].length);
    EXPECT_EQ("rang", inst->labels[1].event);
    ASSERT_TRUE(tv.find("root"));
    EXPECT_EQ("idle", tv.find("root")->labels[0].then);

    engine::MovieDescription man;
    ASSERT_TRUE(engine::parseMovieDescription(slurp(dir_ / "lwf/man/man.lwf"), man, error)) << error;
    EXPECT_EQ(30, man.fps);
    // This movie is written as a block, which reaches the engine as it stands, while fps comes
    // from the option on the movie line.
    EXPECT_EQ("breaths_done", man.find("man")->labels[0].event);
    engine::MovieDescription plain;
    EXPECT_TRUE(engine::parseMovieDescription(slurp(dir_ / "lwf/plain/plain.lwf"), plain, error)) << error;

    // A block the engine would refuse is refused here, naming why.
    Manifest bad = parse("movie lwf/bad/bad.lwf 10x10\n  label orphan 10\n");
    // A label with no root or instance line above it passes the manifest parser, which does not
    // look inside a block.
    ASSERT_EQ(1u, bad.entries.size());
    EXPECT_FALSE(make(bad.entries[0], dir_.string(), error));
    EXPECT_NE(std::string::npos, error.find("refused"));
    // The check comes before the write, so a refused movie leaves no file.
    EXPECT_FALSE(fs::exists(dir_ / "lwf/bad/bad.lwf"));
}

TEST_F(PackTest, ParticlesNameAPictureThatIsMade) {
    makeAll(parse("particle particle/star.plist colour=#ffe060 count=12\n"));
    std::string plist = slurp(dir_ / "particle/star.plist");
    // Written as a real but printed without decimals, which is how a stream prints a whole number.
    EXPECT_NE(std::string::npos, plist.find("<key>maxParticles</key>\n\t<real>12</real>"));
    EXPECT_NE(std::string::npos, plist.find("<string>star.png</string>"));
    EXPECT_EQ(std::make_pair(32, 32), pngSize(dir_ / "particle/star.png"));
}
