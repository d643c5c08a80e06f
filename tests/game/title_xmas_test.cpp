// The Christmas title: its music and voice on every entry, the Santa door,
// its promotion rule, the sparkling lights, and the snow that falls on it.
#include "engine/audio/audio.h"
#include "engine/movie/movie.h"
#include "shell/Management.h"
#include "shell/snow.h"
#include "station/f1_main.h"
#include "title_fixture.h"

namespace {

class XmasTitleTest : public TitleFixture {
protected:
    // Looks for the Christmas door's own picture. As on the plain title, a miss is recorded and
    // gives (0, 0), since a function with a return value cannot use ASSERT.
    engine::Vec2 door() const {
        engine::Sprite* sprite = spriteShowing("img/xmas/fire_index_door00.png");
        EXPECT_NE(sprite, nullptr);
        return sprite ? centreOf(sprite) : engine::Vec2();
    }
    // Flakes on the title now, in drawing order.
    static std::vector<snow*> flakes() {
        std::vector<snow*> out;
        for (int i = 0;; ++i) {
            auto* flake = dynamic_cast<snow*>(find("snow", i));
            if (!flake) return out;
            out.push_back(flake);
        }
    }
};

TEST_F(XmasTitleTest, EveryEntryRestartsTheSeasonalMusicAndPlaysTheTitleVoice) {
    options.lang = "ko";
    launch();
    // The seasonal track is already playing before the first entry and again before the second,
    // yet both must stop and restart it. The plain title, by contrast, lets its running music go
    // on.
    engine::Audio::get().playBackgroundMusic("snd/bgm/xmas.mp3", true);
    for (int entry = 0; entry < 2; ++entry) {
        clearTrace();
        openTitle<index_xmas>();
        wait(1);
        EXPECT_EQ(eventsStartingWith({"bgm"}), (std::vector<std::string>{"bgm-stop", "bgm snd/bgm/xmas.mp3 loop",
                                                                           "bgm-volume 0.6"}))
            << entry;
        EXPECT_EQ(sfxCount("snd/voice/title_1.mp3"), 1) << entry;
    }
    EXPECT_TRUE(Management::sharedManagement()->isFirstTitle);  // the plain title's, untouched
}

TEST_F(XmasTitleTest, EnteringDuringTheAlarmClearsIt) {
    launch();
    Management::sharedManagement()->isSirenOn = true;
    openTitle<index_xmas>();
    EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
}

TEST_F(XmasTitleTest, DoorPlaysSantaThenStopsTheMusicAndLeavesThreeSecondsAfterTheTap) {
    openTitle<index_xmas>();
    const engine::Vec2 at = door();
    clearTrace();
    tap(at);
    frames(1);
    tap(at);
    wait(4);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
    const long long opened = sfxFrame("snd/sfx/door_open1.mp3");
    std::vector<std::string> santa = eventsStartingWith({"sfx snd/sfx/santa_"});
    ASSERT_EQ(santa.size(), 1u);
    // Cuts the path out of a trace line by dropping the leading "sfx " and everything from the
    // last space on. For santa_2.mp3 the last space is at index 23, so 19 characters are taken
    // from index 4.
    const std::string path = santa.front().substr(4, santa.front().rfind(' ') - 4);
    EXPECT_TRUE(path == "snd/sfx/santa_1.mp3" || path == "snd/sfx/santa_2.mp3" || path == "snd/sfx/santa_3.mp3")
        << path;
    EXPECT_EQ(sfxFrame(path) - opened, 30);
    // At 60 frames a second the music stops three seconds after the door sound, in the same frame
    // as the exit; the Santa clip comes after half a second. Which of the three clips plays is
    // left open.
    EXPECT_EQ(frameOf("bgm-stop") - opened, 180);
    EXPECT_EQ(frameOf("exit index_xmas"), frameOf("bgm-stop"));
    EXPECT_EQ(countEvent("enter f1_main"), 1);
    EXPECT_FALSE(hasEvent("host hidePanelToView ()V"));
}

TEST_F(XmasTitleTest, OutsideTheWindowAlwaysOneWidgetAndNeverThePanel) {
    launch();
    bool board = false, promoted = false;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // One draw of the system generator: odd the promoted app's widget,
        // even the board's, whose icon is the next draw.
        std::srand(seed);
        // The draws are worked out before the title is opened. That does no harm, because
        // openTitle seeds the generator again and the title starts from the same first draw.
        const bool expectPromoted = std::rand() % 2 == 1;
        const int icon = std::rand() % 10 + 1;
        clearTrace();
        openTitle<index_xmas>(seed);
        const bool hasBoard = find("shop_icn") != nullptr;
        const bool hasPromoted = find("dabble_banner") != nullptr;
        EXPECT_EQ(hasPromoted, expectPromoted) << seed;
        // Two bools that differ mean exactly one widget: both present or both missing fails.
        EXPECT_NE(hasBoard, hasPromoted) << seed;
        if (hasBoard) {
            EXPECT_NE(buttonShowing("img/moreapps/icon_" + std::to_string(icon) + ".png", find("shop_icn")), nullptr)
                << seed;
        }
        board |= hasBoard;
        promoted |= hasPromoted;
        EXPECT_FALSE(hasEvent("host addPanelToView ()V")) << seed;
    }
    EXPECT_TRUE(board && promoted);
}

TEST_F(XmasTitleTest, InsideTheWindowNoWidget) {
    // The last day of the window that the plain title's dates also show. Several seeds are tried,
    // since one alone might hide a draw that still places a widget.
    options.time = "2016-12-21 18:00:00";
    launch();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        openTitle<index_xmas>(seed);
        EXPECT_EQ(find("shop_icn"), nullptr);
        EXPECT_EQ(find("dabble_banner"), nullptr);
    }
}

TEST_F(XmasTitleTest, ThreeStringsOfLightsSparkOnAndOn) {
    launch();
    clearTrace();
    openTitle<index_xmas>();
    const std::string movie = "lwf/barn_chistmas_light/barn_chistmas_light.lwf";
    const std::string spark = "lwf " + movie + " barn_light spark";
    // Three strings start sparking as the title is built...
    std::vector<std::string> lines = eventsStartingWith({spark, "lwf-event " + movie});
    ASSERT_GE(lines.size(), 3u);
    // The first three matching lines must all be starts, before any movie event, so the strings
    // begin by themselves and not in answer to a finished spark.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), std::vector<std::string>(3, spark));
    // ...and each end of a spark starts the next one.
    clearTrace();
    session->raiseMovieEvent("barn_chistmas_light", "spark_done");
    frames(1);
    EXPECT_EQ(countEvent(spark), 3);
    clearTrace();
    wait(3);
    EXPECT_GE(countEvent(spark), 3);
    // Over the three seconds each finished spark is matched by one new start. A string that
    // stopped would leave fewer starts than ends, and one started twice would leave more.
    EXPECT_EQ(countEvent(spark), countEvent("lwf-event " + movie + " spark_done"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(find("Movie", i)->getScale(), 0.95f) << i;
}

// --- the snow -------------------------------------------------------------------------

TEST_F(XmasTitleTest, OneFlakeASecondBigUnderTheParentsAreaSmallOverIt) {
    openTitle<index_xmas>();
    // Flakes may already be falling when the title is open, so the five seconds are measured as a
    // growth of five and not as a total.
    const size_t before = flakes().size();
    wait(5);
    const std::vector<snow*> now = flakes();
    EXPECT_EQ(now.size() - before, 5u);
    bool big = false, small = false;
    for (snow* flake : now) {
        EXPECT_EQ(flake->getPositionY() > 0, true);
        EXPECT_GE(flake->getPositionX(), -50.0f);
        EXPECT_LE(flake->getPositionX(), 1024.0f + 50.0f);
        if (flake->getLocalZOrder() == 90) {
            big = true;
            EXPECT_EQ(flake->getScale(), 1.0f);
            EXPECT_EQ(flake->getContentSize(), engine::Size(100, 100));
        } else {
            small = true;
            EXPECT_EQ(flake->getLocalZOrder(), 100);
            EXPECT_EQ(flake->getScale(), 0.7f);
            EXPECT_EQ(flake->getContentSize(), engine::Size(70, 70));
        }
    }
    // Five flakes may all be of one size, so the test watches up to ten seconds more and stops as
    // soon as both have been seen. The z order tells them apart, 90 for big and 100 for small.
    for (int second = 0; second < 10 && !(big && small); ++second) {
        wait(1);
        for (snow* flake : flakes()) (flake->getLocalZOrder() == 90 ? big : small) = true;
    }
    EXPECT_TRUE(big && small);
    // At most nine at a time: each goes once it is out of sight.
    wait(10);
    // A flake lasts 500 frames, about 8.3 seconds. With one new flake a second, no more than nine
    // overlap.
    EXPECT_LE(flakes().size(), 9u);
    // The snow goes on while the parents area is down: a flake made in the
    // last second is still near the top.
    index_xmas::sharedindex_xmas()->isBusy = true;
    wait(2);
    bool fresh = false;
    // A flake falls 2 points a frame, 120 a second, so one above 780 has fallen for less than a
    // second from 900. Had the snow stopped with isBusy, the youngest would be at 660 or lower
    // after the two seconds.
    for (snow* flake : flakes()) fresh |= flake->getPositionY() > 900 - 120;
    EXPECT_TRUE(fresh);
}

TEST_F(XmasTitleTest, FlakeFallsTwoPointsAFrameAndGoesOnItsFiveHundredthFrame) {
    openTitle<index_xmas>();
    auto* flake = snow::gameWithName("lwf/index_snow01/index_snow01.lwf", 70, 70);
    ASSERT_NE(flake, nullptr);
    flake->setPosition(300, 900);
    flake->setScale(0.7f);  // scaled flakes fall as fast
    index_xmas::sharedindex_xmas()->addChild(flake, 100);
    // Keeps the flake alive after it leaves its parent, so that its position, parent and actions
    // can still be read below.
    engine::RefPtr<snow> watch(flake);
    frames(499);
    // 900 - 2 * 499 = -98, with the flake still on the title. The next frame takes it to -100 and
    // off the title.
    EXPECT_EQ(flake->getPositionY(), -98.0f);
    EXPECT_NE(flake->getParent(), nullptr);
    frames(1);
    EXPECT_EQ(flake->getParent(), nullptr);
    EXPECT_EQ(flake->getPositionY(), -100.0f);
    EXPECT_EQ(flake->getNumberOfRunningActions(), 0u);
}

TEST_F(XmasTitleTest, FlakesLetEveryTouchThrough) {
    openTitle<index_xmas>();
    wait(6);
    ASSERT_FALSE(flakes().empty());
    // A flake right over the parents button: the button still answers.
    engine::MenuItemImage* button = buttonShowing("img/index/fire_index_parents.png");
    ASSERT_NE(button, nullptr);
    auto* flake = snow::gameWithName("lwf/index_snow02/index_snow02.lwf", 100, 100);
    ASSERT_NE(flake, nullptr);
    flake->setPosition(centreOf(button));
    // Drawn far above the falling snow and right on the button's centre, so a flake that swallowed
    // touches would be certain to block this tap.
    index_xmas::sharedindex_xmas()->addChild(flake, 990);
    clearTrace();
    tap(centreOf(button));
    frames(1);
    EXPECT_TRUE(index_xmas::sharedindex_xmas()->isBusy);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);

    // A flake right over the door: the title's own listener still gets the tap.
    index_xmas::sharedindex_xmas()->isBusy = false;
    auto* onDoor = snow::gameWithName("lwf/index_snow01/index_snow01.lwf", 70, 70);
    ASSERT_NE(onDoor, nullptr);
    onDoor->setPosition(door());
    index_xmas::sharedindex_xmas()->addChild(onDoor, 100);
    clearTrace();
    tap(door());
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
}

TEST_F(XmasTitleTest, LeavingTakesTheSnowAlong) {
    openTitle<index_xmas>();
    wait(3);
    ASSERT_FALSE(flakes().empty());
    clearTrace();
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    wait(3);
    EXPECT_TRUE(hasEvent("log index_xmas::~index_xmas()"));
    // The lookup now searches the ground floor's scene, so it shows that no flake came along. That
    // the title itself was freed is shown by its destructor line and the null shared pointer.
    EXPECT_TRUE(flakes().empty());
    EXPECT_EQ(index_xmas::sharedindex_xmas(), nullptr);
}

}  // namespace
