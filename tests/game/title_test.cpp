// The plain title: its door, its voices, the promotion draw and the ad-free
// window by date, the quit question on the back key, the video button and
// the video's events.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/base/asset_root.h"
#include "engine/graphics/label.h"
#include "engine/input/touch.h"
#include "engine/ui/video_player.h"
#include "parents/dabble_banner.h"
#include "parents/shop_icn.h"
#include "shell/Management.h"
#include "title_fixture.h"

namespace {

class TitleTest : public TitleFixture {
protected:
    // A failed lookup is recorded with EXPECT and yields (0, 0), because gtest's ASSERT macros
    // return without a value and so need a void function. The test then runs on with a tap at the
    // origin, and the missing sprite is the failure to read first.
    engine::Vec2 door() const {
        engine::Sprite* sprite = spriteShowing("img/index/fire_index_door01.png");
        EXPECT_NE(sprite, nullptr);
        return sprite ? centreOf(sprite) : engine::Vec2();
    }
    // Found by its picture, as the door is, with the same fallback to (0, 0) after a recorded
    // failure. Tapping this point brings the parents area down and sets the title's isBusy.
    engine::Vec2 parentsButton() const {
        engine::MenuItemImage* item = buttonShowing("img/index/fire_index_parents.png");
        EXPECT_NE(item, nullptr);
        return item ? centreOf(item) : engine::Vec2();
    }
};

// --- the door --------------------------------------------------------------------

TEST_F(TitleTest, DoorOpensOnceAndLeadsToGroundFloorTwoSecondsLater) {
    openTitle<index_page>();
    // The point is kept from before the first tap, since the lookup goes by the file a sprite
    // shows at that moment and opening the door may change it.
    const engine::Vec2 at = door();
    clearTrace();
    tap(at);
    frames(1);
    tap(at);  // a second tap does nothing
    frames(1);
    // Together with the frames above this runs past the 120 frames that the exit takes, so the
    // checks below can read the whole passage from one trace.
    wait(3);

    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
    EXPECT_EQ(sfxCount("snd/voice/welcome_0.mp3"), 1);
    const long long opened = sfxFrame("snd/sfx/door_open1.mp3");
    // Sixty frames make a second here: the welcome comes one second after the door sound and the
    // exit two. Comparing differences keeps the test independent of how many frames ran before the
    // tap.
    EXPECT_EQ(sfxFrame("snd/voice/welcome_0.mp3") - opened, 60);
    EXPECT_EQ(frameOf("exit index_page") - opened, 120);
    EXPECT_EQ(countEvent("enter f1_main"), 1);
    // The hub music runs on into the ground floor.
    EXPECT_FALSE(hasEvent("bgm-stop"));
    // The shared pointer must not outlive the title, or code that asks for it on the ground floor
    // would reach a freed object.
    EXPECT_EQ(index_page::sharedindex_page(), nullptr);
}

TEST_F(TitleTest, DoorIgnoredWhileParentsAreaIsDownAndStillUnused) {
    openTitle<index_page>();
    tap(parentsButton());
    frames(1);
    // An ASSERT, because without the flag set the silence checked below would prove nothing about
    // the door.
    ASSERT_TRUE(index_page::sharedindex_page()->isBusy);
    clearTrace();
    tap(door());
    // Three seconds is longer than the two an opened door needs to leave, so a delayed exit would
    // show up here too.
    wait(3);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 0);
    EXPECT_FALSE(hasEvent("exit index_page"));

    // With the flag cleared by hand the same door must open, which shows that the earlier tap was
    // turned away by isBusy and did not use up the door's single opening.
    index_page::sharedindex_page()->isBusy = false;  // as the area's close button leaves it
    tap(door());
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
}

TEST_F(TitleTest, OnlyTheFirstTouchOfATwoFingerSetIsTriedOnTheDoor) {
    openTitle<index_page>();
    clearTrace();
    // Both fingers go down before any frame runs, so they arrive as one set with finger 0 first.
    // Finger 1 is right on the door and still opens nothing.
    down(5, 5, 0);  // off the door
    down(door().x, door().y, 1);
    frames(1);
    up(5, 5, 0);
    up(door().x, door().y, 1);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 0);
}

// --- voices and music -----------------------------------------------------------------

TEST_F(TitleTest, TitleVoicePlaysOnceAProcessOneSecondAfterTheFirstTitle) {
    options.lang = "ko";
    // Launched by hand after the language is set, because openTitle would find no session and
    // launch only after the trace had been cleared. With a session present it goes straight to the
    // title.
    launch();
    clearTrace();
    openTitle<index_page>();
    const long long entered = frameOf("enter index_page");
    wait(2);
    EXPECT_EQ(sfxCount("snd/voice/title_1.mp3"), 1);
    EXPECT_EQ(sfxFrame("snd/voice/title_1.mp3") - entered, 60);
    EXPECT_FALSE(Management::sharedManagement()->isFirstTitle);

    // The trace is not cleared before this second title, so the count of 1 after it covers both
    // entries: a repeat of the voice would make it 2.
    openTitle<index_page>();
    wait(2);
    EXPECT_EQ(sfxCount("snd/voice/title_1.mp3"), 1);
}

// Speech exists in Korean and in English, which serves every other language.
struct VoiceCase {
    const char* lang;
    // The number at the end of a voice clip's name: 1 for "ko" leads to title_1.mp3 and
    // welcome_1.mp3, 0 for "fr" to title_0.mp3 and welcome_0.mp3.
    int bit;
};

class TitleVoiceTest : public TitleTest, public ::testing::WithParamInterface<VoiceCase> {};

// Checks the total of voice events as well as the two expected names. With "zh" the trace must
// hold title_0 and welcome_0 and nothing else under snd/voice/, so a clip played in a second
// language fails too.
TEST_P(TitleVoiceTest, TitleAndWelcomeVoicesFollowTheLanguageBit) {
    options.lang = GetParam().lang;
    launch();
    clearTrace();
    openTitle<index_page>();
    // Lets the title voice, due a second after entry, sound before the door is tapped. The longer
    // wait after the tap covers the welcome, due 60 frames after the door sound.
    wait(1);
    tap(door());
    wait(2.5);
    const std::string bit = std::to_string(GetParam().bit);
    EXPECT_EQ(eventsStartingWith({"sfx snd/voice/"}).size(), 2u);
    EXPECT_EQ(sfxCount("snd/voice/title_" + bit + ".mp3"), 1);
    EXPECT_EQ(sfxCount("snd/voice/welcome_" + bit + ".mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleVoiceTest,
                         ::testing::Values(VoiceCase{"en", 0}, VoiceCase{"ko", 1}, VoiceCase{"zh", 0},
                                           VoiceCase{"fr", 0}));

TEST_F(TitleTest, EnteringDuringTheAlarmStopsItsMusicAndStartsTheHubMusic) {
    launch();
    Management::sharedManagement()->isSirenOn = true;
    engine::Audio::get().playBackgroundMusic("snd/bgm/warning.mp3", true);
    clearTrace();
    openTitle<index_page>();
    EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
    // The full list is compared, so order counts as well as presence: the alarm's track stops,
    // then the hub track starts looping, then its volume is set. An extra music event fails too.
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm-stop", "bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(TitleTest, HubMusicAlreadyPlayingRunsOnWithoutARestart) {
    launch();
    engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    // Clearing after the test's own playBackgroundMusic call keeps that start out of the list,
    // which must then stay empty: no stop, no restart and no volume change.
    clearTrace();
    openTitle<index_page>();
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty());
}

// --- promotion and the ad-free window -------------------------------------------------

enum class Outcome { Board, Promoted, Panel };

struct Draw {
    Outcome outcome;
    int icon = 0;  // the board widget's icon, drawn right after the outcome
};

// The system generator's draws as the title makes them: one, and a second
// only when the first does not give the board widget.
Draw drawnFor(unsigned seed) {
    std::srand(seed);
    if (std::rand() % 3 == 0) return {Outcome::Board, std::rand() % 10 + 1};
    return {std::rand() % 3 == 1 ? Outcome::Promoted : Outcome::Panel};
}

TEST_F(TitleTest, EachBuildDrawsOnePromotionOutcome) {
    launch();
    // Indexed by the enum's value, Board 0, Promoted 1, Panel 2, so a new outcome needs a larger
    // array and a longer check at the end.
    bool seen[3] = {};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        clearTrace();
        openTitle<index_page>(seed);
        // Called after the title is built, because drawnFor reseeds the same system generator. The
        // next openTitle seeds it again, so the rounds do not affect each other.
        const Draw expected = drawnFor(seed);
        seen[static_cast<int>(expected.outcome)] = true;
        EXPECT_EQ(find("shop_icn") != nullptr, expected.outcome == Outcome::Board) << seed;
        EXPECT_EQ(find("dabble_banner") != nullptr, expected.outcome == Outcome::Promoted) << seed;
        // The panel is put up by the host and is looked for in the trace, while the two widgets
        // are nodes in the scene. The trace is therefore cleared in each round, or an earlier
        // seed's panel would count again.
        EXPECT_EQ(hasEvent("host addPanelToView ()V"), expected.outcome == Outcome::Panel) << seed;
        if (expected.outcome == Outcome::Board) {
            const std::string icon = "img/moreapps/icon_" + std::to_string(expected.icon) + ".png";
            EXPECT_NE(buttonShowing(icon, find("shop_icn")), nullptr) << seed;
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "the seeds should cover every outcome";
}

// One launch date: the clock time handed to the game, the line the title logs from it, with month
// and day unpadded, and whether promotions must be absent.
struct DateCase {
    const char* time;
    const char* dateLine;
    bool adFree;
};

class TitleDateTest : public TitleFixture, public ::testing::WithParamInterface<DateCase> {};

// The rows sit on the edges of the window. December 21 at 23:00 is inside and December 22 at 00:30
// outside, so the limit lies between those dates. The 2015 row shows that the year counts and not
// just the month and day.
const DateCase kDates[] = {
    {"2016-12-01 09:00:00", "log ------------- 2016 12 1", true},
    {"2016-12-21 23:00:00", "log ------------- 2016 12 21", true},
    {"2016-12-22 00:30:00", "log ------------- 2016 12 22", false},
    {"2016-11-30 12:00:00", "log ------------- 2016 11 30", false},
    {"2015-12-10 12:00:00", "log ------------- 2015 12 10", false},
};

TEST_P(TitleDateTest, NoPromotionInsideTheAdFreeWindowAndThePanelHiddenOnLeavingAlways) {
    options.time = GetParam().time;
    launch();
    // Every seed gives some promotion outside the window; none inside.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        clearTrace();
        openTitle<index_page>(seed);
        EXPECT_TRUE(hasEvent(GetParam().dateLine));
        // The three possible outcomes are joined into one answer, since this test asks whether
        // there is a promotion and not which. Two of them are nodes in the scene and the third is
        // a host call in the trace.
        const bool promoted =
            find("shop_icn") || find("dabble_banner") || hasEvent("host addPanelToView ()V");
        EXPECT_EQ(promoted, !GetParam().adFree) << seed;
    }
    // Leaving sends the hide whatever the draw gave, inside the window too.
    clearTrace();
    // Opening a title over the running one makes the old one leave. The single hide belongs to
    // that exit, in the same frame, as the new title is still up.
    openTitle<index_page>();
    EXPECT_EQ(countEvent("host hidePanelToView ()V"), 1);
    EXPECT_EQ(frameOf("host hidePanelToView ()V"), frameOf("exit index_page"));
}

INSTANTIATE_TEST_SUITE_P(Dates, TitleDateTest, ::testing::ValuesIn(kDates));

// --- the quit question ----------------------------------------------------------------

struct QuitCase {
    const char* lang;
    bool christmas;
    const char* text;
};

class QuitTextTest : public TitleFixture, public ::testing::WithParamInterface<QuitCase> {};

// The expected text depends on the title as well as the language: "zh" gets a Chinese question on
// the plain title and the English one on the Christmas title, while "ko" is Korean on both.
const QuitCase kQuitTexts[] = {
    {"en", false, "Are you sure want to exit?"},
    {"ko", false, "정말 종료 하시겠습니까?"},
    {"zh", false, "要结束游戏程序吗?"},
    {"fr", false, "Are you sure want to exit?"},
    {"en", true, "Are you sure want to exit?"},
    {"ko", true, "정말 종료 하시겠습니까?"},
    {"zh", true, "Are you sure want to exit?"},
};

TEST_P(QuitTextTest, BackKeyAsksInTheDeviceLanguage) {
    options.lang = GetParam().lang;
    launch();
    // The title is a template argument, fixed when compiling, so the row's flag has to choose
    // between two calls.
    if (GetParam().christmas)
        openTitle<index_xmas>();
    else
        openTitle<index_page>();
    clearTrace();
    back();
    frames(2);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    auto* popup = dynamic_cast<popup_message*>(find("popup_message"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getIndex(), 2);
    auto* label = dynamic_cast<engine::Label*>(find("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitTextTest, ::testing::ValuesIn(kQuitTexts));

TEST_F(TitleTest, OtherKeysAskNothing) {
    openTitle<index_page>();
    key(4);
    key(66);
    // The same two frames in which back() brings up its question in the tests around this one, so
    // an empty result is not just a check made too early.
    frames(2);
    EXPECT_EQ(find("popup_message"), nullptr);
}

TEST_F(TitleTest, QuitOkEndsTheGame) {
    openTitle<index_page>();
    back();
    frames(2);
    // Drops the sound made when the question opened, which leaves the one pop counted below to the
    // OK button.
    clearTrace();
    tapButton("img/popup/popup_bt_ok01_0.png");
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_TRUE(hasEvent("log popup_message::~popup_message()"));
    EXPECT_TRUE(session->ended());
}

TEST_F(TitleTest, QuitCancelLeavesTheTitleAsItWas) {
    openTitle<index_page>();
    back();
    frames(2);
    back();  // every release opens one more question
    wait(0.5);  // both have scaled in: the later one lies on top
    ASSERT_NE(find("popup_message", 1), nullptr);
    clearTrace();
    // tapButton looks a button up by its picture but taps just a point on the screen. With two
    // questions stacked, the touch order decides which one closes, so the test counts two closings
    // and does not ask which came first.
    tapButton("img/popup/popup_bt_no01_0.png");
    tapButton("img/popup/popup_bt_no01_0.png");
    EXPECT_EQ(countEvent("log popup_message::~popup_message()"), 2);
    EXPECT_EQ(find("popup_message"), nullptr);
    EXPECT_FALSE(session->ended());

    tap(door());  // the title answers as before
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
}

// An incomplete asset folder: the question's buttons have no pictures, and
// still each one answers where it stands.
TEST_F(TitleTest, QuitQuestionWithoutItsButtonPicturesCanStillBeAnswered) {
    launch();
    const std::filesystem::path pack = engine::assetRoot();
    // A folder of this process's own: other checkouts run this test at the same time.
    const std::filesystem::path partial =
        ::testing::TempDir() + "hosehall-partial-assets-" + std::to_string(getpid());
    // Process numbers come round again, so a folder left by an earlier run may have this name. Old
    // links in it would make create_symlink throw.
    std::filesystem::remove_all(partial);
    // The pack, file by file as links, less the popups' button pictures.
    for (const auto& e : std::filesystem::recursive_directory_iterator(pack)) {
        // Keeps the pack's layout: img/popup/a.png inside the pack becomes img/popup/a.png inside
        // the partial folder. The iterator gives a folder before its contents, so the folder
        // exists by the time links go into it.
        const std::filesystem::path to = partial / e.path().lexically_relative(pack);
        if (e.is_directory())
            std::filesystem::create_directories(to);
        else if (e.path().filename().string().rfind("popup_bt_", 0) != 0)
            std::filesystem::create_symlink(e.path(), to);
    }
    options.assets = partial.string();
    // openTitle reuses a running session, so the game is ended and launched again for the changed
    // asset folder to be used.
    endGame();
    launch();
    openTitle<index_page>();

    // A finger lands near a button's middle, not on its very point.
    auto press = [this](const std::string& picture) {
        // The lookup still works without the picture, because it compares the file name that the
        // button's sprite reports. A failed ASSERT leaves just this lambda, so the removal of the
        // folder at the end is still reached.
        engine::MenuItemImage* item = buttonShowing(picture);
        ASSERT_NE(item, nullptr) << picture;
        tap(centreOf(item) + engine::Vec2(20, -15));
        frames(1);
    };
    back();
    wait(0.5);
    clearTrace();
    press("img/popup/popup_bt_no01_0.png");
    EXPECT_EQ(countEvent("log popup_message::~popup_message()"), 1);
    EXPECT_EQ(find("popup_message"), nullptr);

    back();
    wait(0.5);
    press("img/popup/popup_bt_ok01_0.png");
    EXPECT_TRUE(session->ended());
    // Deletes the links and folders made above. remove_all does not follow symbolic links, so the
    // real pack is untouched.
    std::filesystem::remove_all(partial);
}

TEST_F(TitleTest, QuestionStillUpWhenTheDoorLeadsAwayIsFreedWithTheTitle) {
    openTitle<index_page>();
    tap(door());
    frames(1);
    // The question opens in the two seconds between the door's opening and the exit, so it is
    // still up when the scene changes. Its destructor line shows that it went without being
    // answered.
    back();
    wait(3);
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_TRUE(hasEvent("log popup_message::~popup_message()"));
    EXPECT_TRUE(hasEvent("log index_page::~index_page()"));
}

// --- the video --------------------------------------------------------------------------

TEST_F(TitleTest, VideoButtonPlaysTheVideoAndPausesTheMusic) {
    openTitle<index_page>();
    clearTrace();
    tapButton("img/btn/every.png");
    frames(2);
    EXPECT_EQ(eventsStartingWith({"host trackEvent"}), std::vector<std::string>{"host trackEvent (I)V 5"});
    EXPECT_TRUE(hasEvent("bgm-pause"));
    auto* player = dynamic_cast<engine::VideoPlayer*>(find("VideoPlayer"));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->isFullScreenEnabled());
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
    EXPECT_EQ(player->getFileName(), "mivo_final.mp4");
    EXPECT_TRUE(hasEvent("log PLAYING"));
    EXPECT_FALSE(hasEvent("exit index_page"));
}

TEST_F(TitleTest, VideoButtonUnderTheParentsAreaDoesNothingWhileTheAreaIsDown) {
    openTitle<index_page>();
    tap(parentsButton());
    wait(0.5);
    ASSERT_TRUE(index_page::sharedindex_page()->isBusy);
    clearTrace();
    tapButton("img/btn/every.png");
    frames(2);
    EXPECT_TRUE(eventsStartingWith({"host trackEvent", "bgm-pause"}).empty());
    auto* player = dynamic_cast<engine::VideoPlayer*>(find("VideoPlayer"));
    // The player is there even when no video has been asked for, so its playing and visible states
    // are the things to check, not its presence.
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isVisible());
}

struct VideoCase {
    int code;
    const char* line;
};

class TitleVideoTest : public TitleFixture, public ::testing::WithParamInterface<VideoCase> {};

// Each of the three codes leads to one exit and one new entry. The shared pointer must then name
// the new title, with a parent: if the old title's destructor cleared a pointer the new one had
// already set, it would be null here.
TEST_P(TitleVideoTest, VideoEndingBuildsAFreshTitleThatStartsTheHubMusic) {
    openTitle<index_page>();
    tapButton("img/btn/every.png");
    frames(2);
    clearTrace();
    session->raiseVideoEvent(GetParam().code);
    wait(1.5);

    EXPECT_TRUE(hasEvent(std::string("log ") + GetParam().line));
    EXPECT_EQ(countEvent("enter index_page"), 1);
    EXPECT_EQ(countEvent("log index_page::~index_page()"), 1);
    ASSERT_NE(index_page::sharedindex_page(), nullptr);
    EXPECT_NE(index_page::sharedindex_page()->getParent(), nullptr);
    // The music the video paused counts as not playing.
    EXPECT_TRUE(hasEvent("bgm snd/bgm/bgm_1.mp3 loop"));
    // The fresh title is not the first of the process, so it brings no title voice.
    EXPECT_EQ(sfxCount("snd/voice/title_0.mp3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Events, TitleVideoTest,
                         ::testing::Values(VideoCase{1, "PAUSED"}, VideoCase{2, "STOPPED"}, VideoCase{3, "COMPLETED"}));

TEST_F(TitleTest, SeveralVideoEventsInARowBuildOneTitle) {
    openTitle<index_page>();
    tapButton("img/btn/every.png");
    frames(2);
    clearTrace();
    // Two events before the next frame reach the same title, and the third comes after its exit.
    // Each code alone would build a title, so the counts of 1 show that the later ones add
    // nothing.
    session->raiseVideoEvent(1);
    session->raiseVideoEvent(2);
    frames(1);
    session->raiseVideoEvent(3);  // the old title has left by now
    wait(2);
    EXPECT_EQ(countEvent("enter index_page"), 1);
    EXPECT_EQ(countEvent("log index_page::~index_page()"), 1);
    EXPECT_NE(index_page::sharedindex_page(), nullptr);
}

TEST_F(TitleTest, PlayingEventOnlyLogs) {
    openTitle<index_page>();
    clearTrace();
    session->raiseVideoEvent(0);
    // A code outside the 0 to 3 used in these tests: it must neither log PLAYING, which would make
    // the count 2, nor replace the title.
    session->raiseVideoEvent(7);
    wait(1.5);
    EXPECT_EQ(countEvent("log PLAYING"), 1);
    EXPECT_FALSE(hasEvent("exit index_page"));
}

// --- lifetime ---------------------------------------------------------------------------

// Its scene is dropped before it ever runs: the title goes, and with it its
// hold on the door animation (the sanitizer build reports anything left).
TEST_F(TitleTest, TitleBuiltButNeverShownFreesItselfAndWhatItHolds) {
    launch();
    {
        engine::RefPtr<engine::Scene> scene(index_page::createScene());
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_EQ(index_page::sharedindex_page(), scene->getChildren().front());
        // Takes the title off the scene while the local reference still holds the scene. The end
        // of the block gives that reference up, and what the autorelease pool holds goes with the
        // next frame.
        scene->removeAllChildren();
    }
    frames(1);  // the autorelease pool lets go
    EXPECT_TRUE(hasEvent("log index_page::~index_page()"));
    EXPECT_EQ(index_page::sharedindex_page(), nullptr);
}

}  // namespace
