// Start-up: the settings each launch writes, its log lines and host calls,
// the seasonal flag across launches, and the trip to the background.
#include "game_fixture.h"

#include "engine/platform/settings.h"
#include "shell/StationApp.h"
#include "shell/language.h"

namespace {

class StartupTest : public GameFixture {
protected:
    // The lines of a launch that a player's host and log would show.
    std::vector<std::string> launchLines() const {
        return eventsStartingWith({"log gameStartHook", "log ENGLISH", "log KOREAN", "log CHINESE_SIMPLIFIED",
                                   "log -------------", "log firstsetting", "host trackEvent", "host trackView",
                                   "store-flush"});
    }
};

struct LanguageCase {
    const char* device;
    const char* language;
    const char* chinaMarket;
    const char* chinaLanguage;  // "" when not written
    const char* logLine;        // "" when there is none
    int index;
    int bit;
};

class LanguageTest : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {};

const LanguageCase kLanguages[] = {
    {"en", "0", "false", "", "ENGLISH", 0, 0},
    {"ko", "1", "false", "", "KOREAN", 1, 1},
    {"zh", "2", "true", "0", "CHINESE_SIMPLIFIED", 2, 0},
    {"fr", "0", "false", "", "", 0, 0},
    {"ja", "0", "false", "", "", 0, 0},
    {"pl", "0", "false", "", "", 0, 0},
    {"sv", "0", "false", "", "ENGLISH", 0, 0},  // a code the query does not list counts as English
    {"zh-TW", "0", "false", "", "ENGLISH", 0, 0},  // the whole code is compared
};

TEST_P(LanguageTest, FirstLaunchWritesLanguageSettingsLogsAndSendsFirstRunEvent) {
    const LanguageCase& c = GetParam();
    options.lang = c.device;
    launch();

    EXPECT_EQ(stored("language"), c.language);
    EXPECT_EQ(stored("ChinaMarket"), c.chinaMarket);
    EXPECT_EQ(stored("Chinalanguage"), c.chinaLanguage);
    EXPECT_EQ(stored("firstSetting"), "true");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(stored("mission_" + std::to_string(i)), "0") << i;
    EXPECT_EQ(languageIndex(), c.index);
    EXPECT_EQ(languageBit(), c.bit);

    std::vector<std::string> expected = {"log gameStartHook"};
    if (*c.logLine) expected.push_back(std::string("log ") + c.logLine);
    expected.insert(expected.end(), {"log ------------- 2016 6 1", "store-flush", "log firstsetting",
                                     "host trackEvent (I)V 100", "store-flush", "host trackView ()V"});
    EXPECT_EQ(launchLines(), expected);
    EXPECT_EQ(frameOf("enter logo"), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, LanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) {
                             std::string name = info.param.device;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

// Everything a first launch writes, logs and calls, in its order, up to the
// maker logo: the settings before their language line, the seasonal flag
// after the date line, the counters before the first-run event, and the
// first-run flag only once that event has gone.
TEST_F(StartupTest, FirstLaunchOnAChineseDeviceInNovemberInItsExactOrder) {
    options.lang = "zh";
    options.time = "2016-11-30 09:00:00";
    launch();
    std::vector<std::string> upToLogo;
    for (const std::string& e : events()) {
        // The launch plays no music (a volume the engine carries over from
        // an earlier game of this test process is no part of it).
        if (e.rfind("bgm", 0) == 0) continue;
        upToLogo.push_back(e);
        if (e == "enter logo") break;
    }
    EXPECT_EQ(upToLogo, (std::vector<std::string>{
                            "log gameStartHook",
                            "store language 2",
                            "store ChinaMarket true",
                            "store Chinalanguage 0",
                            "log CHINESE_SIMPLIFIED",
                            "log ------------- 2016 11 30",
                            "store xmas true",
                            "store-flush",
                            "log firstsetting",
                            "store mission_1 0",
                            "store mission_2 0",
                            "store mission_3 0",
                            "store mission_4 0",
                            "store mission_5 0",
                            "store mission_6 0",
                            "store mission_7 0",
                            "host trackEvent (I)V 100",
                            "store firstSetting true",
                            "store-flush",
                            "host trackView ()V",
                            "enter logo",
                        }));
}

TEST_F(StartupTest, LanguageQueryNumbersEveryListedCode) {
    const std::pair<const char*, int> codes[] = {
        {"en", 0}, {"fr", 2},  {"it", 3},  {"de", 4},  {"es", 5},  {"nl", 6},  {"ru", 7}, {"ko", 8},
        {"ja", 9}, {"hu", 10}, {"pt", 11}, {"ar", 12}, {"nb", 13}, {"pl", 14}, {"zh", 16}, {"sv", 0},
        {"", 0},   {"EN", 0},  {"kor", 0},
    };
    for (const auto& [code, value] : codes) EXPECT_EQ(StationApp::queryLanguage(code), value) << code;
}

TEST_F(StartupTest, LaterLaunchKeepsCountersAndSendsNoFirstRunEvent) {
    keepStoreAcrossLaunches();
    launch();
    engine::Settings::get().setInt("mission_3", 4);
    engine::Settings::get().flush();
    endGame();

    options.lang = "ko";
    launch();
    EXPECT_FALSE(hasEvent("host trackEvent (I)V 100"));
    EXPECT_FALSE(hasEvent("log firstsetting"));
    EXPECT_TRUE(eventsStartingWith({"store mission_"}).empty());
    EXPECT_EQ(stored("mission_3"), "4");
    EXPECT_EQ(stored("language"), "1");
    // The maker logo creates the bridge now, and says it started.
    EXPECT_EQ(launchLines(), (std::vector<std::string>{"log gameStartHook", "log KOREAN",
                                                       "log ------------- 2016 6 1", "store-flush",
                                                       "store-flush", "host trackView ()V"}));
}

TEST_F(StartupTest, ChineseDeviceTurnedEnglishLeavesMarketButKeepsChineseLanguageValue) {
    keepStoreAcrossLaunches();
    options.lang = "zh";
    launch();
    endGame();
    options.lang = "en";
    launch();
    EXPECT_EQ(stored("language"), "0");
    EXPECT_EQ(stored("ChinaMarket"), "false");
    EXPECT_EQ(stored("Chinalanguage"), "0");
    EXPECT_FALSE(hasEvent("store Chinalanguage 0"));
}

struct SeasonCase {
    std::vector<const char*> launches;  // local times, one launch each
    const char* xmas;                   // after the last launch
};

class SeasonTest : public StartupTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonTest, SeasonalFlagIsSetInNovemberOrDecemberAndNeverCleared) {
    keepStoreAcrossLaunches();
    for (const char* time : GetParam().launches) {
        options.time = time;
        launch();
        endGame();
    }
    launch();  // read back on a launch in June
    EXPECT_EQ(stored("xmas"), GetParam().xmas);
}

INSTANTIATE_TEST_SUITE_P(Dates, SeasonTest,
                         ::testing::Values(SeasonCase{{"2016-11-30 09:00:00", "2017-01-02 09:00:00"}, "true"},
                                           SeasonCase{{"2016-12-31 23:59:00"}, "true"},
                                           SeasonCase{{"2016-10-31 20:00:00"}, ""},
                                           SeasonCase{{"2017-01-01 00:00:00"}, ""}));

TEST_F(StartupTest, DateLineShowsTheLocalDate) {
    options.time = "2016-11-30 23:59:30";
    launch();
    EXPECT_TRUE(hasEvent("log ------------- 2016 11 30"));
    EXPECT_TRUE(hasEvent("store xmas true"));
}

struct BackgroundCase {
    const char* scene;  // the splash that is showing
    double awayAfter;   // seconds after launch
    int framesLeft;     // of the splash's 3.5 s after the return
};

class BackgroundTest : public StartupTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundTest, TimeInTheBackgroundCountsTowardsNoDelay) {
    const BackgroundCase& c = GetParam();
    launch();
    wait(c.awayAfter);
    pause();
    long long paused = frame();
    wait(60.0);
    resume();
    long long resumed = frame();
    wait(5.0);

    EXPECT_EQ(resumed - paused, 3600);
    EXPECT_EQ(frameOf(std::string("exit ") + c.scene), resumed + c.framesLeft);
    std::vector<std::string> music = eventsStartingWith({"bgm-pause", "bgm-resume"});
    EXPECT_EQ(music, (std::vector<std::string>{"bgm-pause", "bgm-resume"}));
    EXPECT_EQ(frameOf("bgm-pause"), paused);
    EXPECT_EQ(frameOf("bgm-resume"), resumed);
}

// The logo runs from frame 0, the intro from frame 211 (the loader's fade).
INSTANTIATE_TEST_SUITE_P(Splashes, BackgroundTest,
                         ::testing::Values(BackgroundCase{"logo", 1.0, 150}, BackgroundCase{"intro", 5.0, 121}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
