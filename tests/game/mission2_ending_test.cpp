// Mission 2's ending on the real game: the counters with the cheer and the
// award popups, the cat the quiz drew, the girl, the voices and fireworks,
// and the three ways home with their music rule.
#include "mission2_fixture.h"

#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "engine/platform/settings.h"
#include "mission2/game_2_ending.h"

namespace {

// Opens mission 2's ending on its own and checks what it stores, shows and plays, and how it is
// left. What the ending depends on, the two stored counters and the cat's number, must be set
// after launch and before openEnding, because the scene uses them while it is built. Loops that
// try several cases end each game before launching the next, so nothing carries over.
class Mission2EndingTest : public Mission2Fixture {
protected:
    game_2_ending* ending = nullptr;
    float W = 0, H = 0;
    void openEnding() {
        // A test that has prepared counters or a cat has launched already. Launching again here
        // would replace that session, so it happens just when there is none.
        if (!session) launch();
        ending = openScene<game_2_ending>();
        ASSERT_NE(ending, nullptr);
        W = engine::Director::getInstance()->getVisibleSize().width;
        H = engine::Director::getInstance()->getVisibleSize().height;
    }
};

// Both counters go up by one on opening, and the raised values decide. 4 becomes 5 and 14 becomes
// 15, each bringing an award popup, while 5 to 6 and 15 to 16 bring none. Reaching 15 on mission_7
// also holds back the cheer that otherwise sounds at once.
TEST_F(Mission2EndingTest, CountersRiseOnceWithTheCheerAtOnceUnlessAllMissionsReachFifteen) {
    struct Case {
        int mission3, mission7;  // stored before the ending
        bool cheerAtOnce;
        int popups;  // at 2 s
    } cases[] = {{0, 0, true, 0}, {4, 3, true, 1}, {1, 14, false, 1}, {4, 14, false, 2}, {5, 15, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission_3 " + std::to_string(c.mission3) + ", mission_7 " + std::to_string(c.mission7));
        launch();
        engine::Settings::get().setInt("mission_3", c.mission3);
        engine::Settings::get().setInt("mission_7", c.mission7);
        clearTrace();
        openEnding();
        // The whole list is compared, so a counter stored twice or a missing flush would fail.
        EXPECT_EQ(eventsStartingWith({"store"}),
                  (std::vector<std::string>{"store mission_3 " + std::to_string(c.mission3 + 1),
                                            "store mission_7 " + std::to_string(c.mission7 + 1), "store-flush"}));
        EXPECT_EQ(sfxCount("snd/sfx/children.mp3"), c.cheerAtOnce ? 1 : 0);
        atSecond(1.9);
        // Checked a tenth of a second early as well, which pins the popups to the 2 s mark instead
        // of some time before it.
        EXPECT_EQ(countEvent("enter popup_archive"), 0);
        atSecond(2.0);
        EXPECT_EQ(countEvent("enter popup_archive"), c.popups);
        endGame();
    }
}

TEST_F(Mission2EndingTest, ShowsTheCatTheQuizDrewAndNoneForANumberItCouldNotHaveDrawn) {
    // 0 and 6 lie just outside the valid numbers 1 to 5 and test both edges.
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE("catNo " + std::to_string(n));
        launch();
        Management::sharedManagement()->catNo = n;
        openEnding();
        const std::string path = "lwf/fire_g2_end_cat_0" + std::to_string(n) + "/fire_g2_end_cat_0" +
                                 std::to_string(n) + ".lwf";
        if (n < 1 || n > 5) {
            EXPECT_EQ(ending->cat, nullptr);
            // -1 means no such entry in the trace: a number out of range must not even try to load
            // a movie.
            EXPECT_EQ(frameWith("lwf lwf/fire_g2_end_cat"), -1);
        } else {
            ASSERT_NE(ending->cat, nullptr);
            EXPECT_EQ(ending->cat->getPath(), path);
            const std::string instance = "game2_end" + std::to_string(n);
            // The label is what was asked for, while present tells whether the movie really holds
            // that instance. A misspelt name would pass the first check and fail the second.
            EXPECT_EQ(ending->cat->getInstance(instance).label, "breath");
            EXPECT_TRUE(ending->cat->getInstance(instance).present) << "the pack's cat holds its instance";
            EXPECT_EQ(ending->cat->getPosition(), engine::Vec2(W / 2 - 50, 620));
            EXPECT_FLOAT_EQ(ending->cat->getScale(), 0.9f);
        }
        // The rest stands and works all the same.
        ASSERT_NE(ending->girl, nullptr);
        EXPECT_EQ(ending->girl->getInstance("game2_girl").label, "yeah");
        endGame();
    }
}

TEST_F(Mission2EndingTest, PicturesMoviesVoicesAndFireworksOnTheirTimes) {
    launch();
    Management::sharedManagement()->catNo = 3;
    openEnding();
    ASSERT_NE(ending->girl, nullptr);
    EXPECT_EQ(ending->girl->getPath(), "lwf/fire_g2_girl/fire_g2_girl.lwf");
    EXPECT_EQ(ending->girl->getPosition(), engine::Vec2(W / 2 + 230, 320));
    const auto& children = ending->getChildren();
    // Siblings are drawn in the order of the child list, so the cat's earlier place puts the girl
    // on top.
    EXPECT_LT(std::find(children.begin(), children.end(), ending->cat),
              std::find(children.begin(), children.end(), ending->girl))
        << "the girl is drawn above the cat";
    struct Picture {
        const char* file;
        engine::Vec2 place;
        int z;
    } pictures[] = {{"img/game2/game02_bg_06_2.png", {490, H / 2}, 6},
                    {"img/game2/game02_bg_06.png", {W / 2, H / 2}, 0},
                    {"img/game2/game02_bg_06_3.png", {W / 2, H / 2}, 5}};
    for (const Picture& p : pictures) {
        bool found = false;
        for (engine::Node* child : children)
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getFile() == p.file) {
                found = true;
                EXPECT_EQ(s->getPosition(), p.place) << p.file;
                EXPECT_EQ(s->getLocalZOrder(), p.z) << p.file;
            }
        EXPECT_TRUE(found) << p.file;
    }
    // Counted right after the build, so a higher number at 6 s shows that her movement was started
    // again.
    const int girlLoops = countEvent("lwf lwf/fire_g2_girl/fire_g2_girl.lwf game2_girl yeah");
    atSecond(6.0);
    EXPECT_NEAR(secondsOf("sfx snd/game_2/game2_end_0.mp3"), 1.0, 1e-9);
    // Matches the shared beginning of the two possible lines, since which of them is spoken is
    // left to chance. Its exact name is checked next.
    EXPECT_NEAR(secondsOf("sfx snd/game_2/game2_girl_end_"), 5.0, 1e-9);
    const std::string second = eventsStartingWith({"sfx snd/game_2/game2_girl_end_"})[0];
    EXPECT_TRUE(second.rfind("sfx snd/game_2/game2_girl_end_1_0.mp3 ", 0) == 0 ||
                second.rfind("sfx snd/game_2/game2_girl_end_2_0.mp3 ", 0) == 0)
        << second;
    // The first two bursts come 1.5 s apart. At least three are asked for by 6 s, but the third
    // may differ in time and is not pinned.
    std::vector<double> bursts = timesOf("sfx snd/sfx/fire_");
    ASSERT_GE(bursts.size(), 3u);
    EXPECT_NEAR(bursts[0], 1.5, 1e-9);
    EXPECT_NEAR(bursts[1], 3.0, 1e-9);
    EXPECT_GT(countEvent("lwf lwf/fire_g2_girl/fire_g2_girl.lwf game2_girl yeah"), girlLoops) << "she cheers on";
}

TEST_F(Mission2EndingTest, TapAndKeyGoHomeWithTheMusicOnTheBackButtonStopsIt) {
    struct Case {
        const char* way;
        bool musicStopped;
    } cases[] = {{"tap", false}, {"key", false}, {"back", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        launch();
        Management::sharedManagement()->catNo = 1;
        openEnding();
        clearTrace();
        const std::string way = c.way;
        if (way == "tap") {
            // Both fingers go down with no frame between them, so they arrive together. A single
            // pop and a single change of scene must come of it.
            down(500, 300, 0);
            down(700, 300, 1);  // a second finger in the same event
        } else if (way == "key") {
            key(31);
        } else {
            tap(60, H - 60);
        }
        frames(1);
        // The ending is still there while the change is under way, so this tap would sound a
        // second pop if leaving could be asked for twice.
        tap(500, 300);  // and one more before the ground floor shows
        wait(1.5);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        // Tap and key leave the music playing for the ground floor; the back button alone stops
        // it.
        EXPECT_EQ(hasEvent("bgm-stop"), c.musicStopped);
        EXPECT_EQ(countEvent("enter f1_main"), 1);
        EXPECT_TRUE(hasEvent("log game_2_ending::~game_2_ending()"));
        endGame();
    }
}

TEST_F(Mission2EndingTest, AKeyWithBothAwardPopupsUpLeavesAndFreesThemWithTheScene) {
    launch();
    // One short of 5 and of 15, so opening the ending brings both popups.
    engine::Settings::get().setInt("mission_3", 4);
    engine::Settings::get().setInt("mission_7", 14);
    openEnding();
    // Half a second after the popups came, so both are up when the key arrives. They must neither
    // swallow the key nor outlive the scene.
    atSecond(2.5);
    ASSERT_EQ(countEvent("enter popup_archive"), 2);
    clearTrace();
    key(engine::kKeyBack);
    wait(1.5);
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 2);
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_FALSE(hasEvent("bgm-stop"));
}

}  // namespace
