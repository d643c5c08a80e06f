// The spare popups of the shell, opened over a live scene as a screen would:
// the one-button message, the self-closing message, the app picture, the
// information window that can freeze the game and the play/previous/next
// overlay, including the ones that free themselves from their own handlers,
// the ones left up when their scene is replaced and a delegate that is gone.
#include "popup_fixture.h"

#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/ui/menu_item.h"
#include "shell/popup_alert.h"
#include "shell/popup_applink.h"
#include "shell/popup_auto.h"
#include "shell/popup_info.h"
#include "shell/popup_pause.h"

namespace {

// Shared ground for the popup tests below. They look nodes up by type name and index with find(),
// so an index such as 0 or 1 depends on which nodes a popup has and in what order they are found.
// The probe scene beneath counts touches, and a count that stays 0 shows that the popup let no tap
// through.
class SparePopupTest : public PopupFixture {
protected:
    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::MenuItemImage* button(int nth) {
        return dynamic_cast<engine::MenuItemImage*>(find("MenuItemImage", nth));
    }
    // Gives an empty string for a null node or one that is not a sprite, so it can be run over
    // children of mixed types, as the information window test does when it searches its panel for
    // the picture.
    static std::string file(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getFile() : "";
    }
    // The effects played so far, without their ids.
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const std::string& e : eventsStartingWith({"sfx "})) out.push_back(e.substr(4, e.rfind(' ') - 4));
        return out;
    }

    // The item alone in a menu raised above everything, at `place` in `parent`.
    static void expectRaisedButton(engine::MenuItemImage* item, const std::string& picture, engine::Node* parent,
                                   engine::Vec2 place) {
        // A failed ASSERT leaves this helper, not the test that called it, so the lines after the
        // call still run.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(file(item->getNormalImage()), picture);
        EXPECT_EQ(file(item->getSelectedImage()), picture);
        engine::Node* menu = item->getParent();
        EXPECT_EQ(menu->getParent(), parent) << picture;
        // The menu must hold this one item, so a popup with three buttons needs three menus. The
        // position checked next is the menu's, in the coordinates of its parent.
        EXPECT_EQ(menu->getChildrenCount(), 1u) << picture;
        EXPECT_EQ(menu->getPosition(), place) << picture;
        // The value is 2 to the power 31, which a float holds exactly. Its neighbours are 128 or
        // more away, so small offsets to this order would be lost in rounding.
        EXPECT_FLOAT_EQ(menu->getGlobalZOrder(), 2147483648.0f) << picture;
    }
};

// Veil colours handed to expectOverTheScene(): alpha 100 of 255, about 39 percent. The app picture
// has a darker veil of 150 and spells it out in its own test.
const engine::Color4B kBlack100(0, 0, 0, 100);
const engine::Color4B kWhite100(255, 255, 255, 100);

// --- the one-button message -----------------------------------------------------------

TEST_F(SparePopupTest, AlertShowsItsTextAndOkPopsAndClosesIt) {
    launchOnProbe();
    popup_alert* popup = popup_alert::create();
    ASSERT_NE(popup, nullptr);
    popup->setIndex(4);
    popup->setMesasge("Ask a grown-up");
    popup->show();
    expectOverTheScene(popup, kBlack100);

    auto* panel = dynamic_cast<engine::Sprite*>(find("Sprite"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getFile(), "img/popup/popup_big.png");
    EXPECT_EQ(panel->getPosition(), engine::Vec2(512, 384));
    // Read straight after show(), before any frame has run, so this is the first scale of the
    // entry action.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f) << "it scales in";
    engine::Size p = panel->getContentSize();

    auto* text = dynamic_cast<engine::Label*>(find("Label", 0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), panel);
    EXPECT_EQ(text->getString(), "Ask a grown-up");
    EXPECT_TRUE(text->isSystemFont());
    EXPECT_EQ(text->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(text->getFontSize(), 30);
    // A box 100 smaller than the panel each way, centred on it, leaves a margin of 50 on every
    // side.
    EXPECT_EQ(text->getDimensions(), engine::Size(p.width - 100, p.height - 100));
    EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(text->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(text->getPosition(), engine::Vec2(p.width / 2, p.height / 2));
    EXPECT_EQ(text->getTextColor(), engine::Color4B(77, 54, 9, 255));

    engine::MenuItemImage* ok = button(0);
    expectRaisedButton(ok, "img/popup/btn_green_big.png", panel, engine::Vec2(p.width / 2, 60));
    auto* word = dynamic_cast<engine::Label*>(find("Label", 1));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getParent(), ok);
    EXPECT_EQ(word->getString(), "확인");
    EXPECT_EQ(word->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(word->getFontSize(), 30);
    EXPECT_EQ(word->getDimensions(), engine::Size());
    // A child's position is in its parent's coordinates, so half the button's own size is the
    // button's centre, wherever the panel stands.
    EXPECT_EQ(word->getPosition(), engine::Vec2(ok->getContentSize().width / 2, ok->getContentSize().height / 2));
    EXPECT_EQ(word->getTextColor(), engine::Color4B(77, 54, 9, 255));

    // The panel starts at half scale, so the entry gets 0.3 s before the taps. The first tap
    // misses the panel and must neither close the popup nor reach the probe; the second goes to
    // the button.
    wait(0.3);
    tap(5, 5);  // off the panel: swallowed, nothing happens
    frames(1);
    EXPECT_TRUE(effects().empty());
    tap(centreOf(ok));
    frames(1);
    // The sound's id is not known beforehand, so the first expected entry is taken from the trace
    // itself. What the comparison pins is the order and the count: one sound, then the exit, then
    // the destructor. With no sound at all, at(0) throws and the test fails. The file name is
    // checked on its own just below.
    EXPECT_EQ(eventsStartingWith({"sfx ", "exit popup_alert", "log popup_alert::"}),
              (std::vector<std::string>{eventsStartingWith({"sfx "}).at(0), "exit popup_alert",
                                        "log popup_alert::~popup_alert()"}));
    EXPECT_EQ(effects(), std::vector<std::string>{"snd/sfx/pop_small.wav"});
    EXPECT_EQ(find("popup_alert"), nullptr);
    EXPECT_EQ(touch_probe::touches, 0);
}

// With no message set, the label at index 0 is the button's word, which sits at index 1 when there
// is a text. No empty label may be left in its place, hence the check that index 1 finds nothing.
TEST_F(SparePopupTest, AlertWithoutATextShowsOnlyItsButtonWord) {
    launchOnProbe();
    popup_alert::create()->show();
    auto* only = dynamic_cast<engine::Label*>(find("Label"));
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getString(), "확인");
    EXPECT_EQ(find("Label", 1), nullptr);
}

// --- the self-closing message ---------------------------------------------------------------

TEST_F(SparePopupTest, AutoSwallowsEveryTouchAndClosesOnTimeWhetherTouchedOrNot) {
    launchOnProbe();
    for (bool touched : {false, true}) {
        // Without this the second round would still see the first popup's destructor in the trace,
        // and the check that the popup is up until 1.2 s would fail.
        clearTrace();
        popup_auto* popup = popup_auto::create();
        ASSERT_NE(popup, nullptr);
        popup->setMesasge("Well done!");
        popup->show();
        // The closing time is counted from here, the frame in which show() was called, and not
        // from the touch.
        long long shown = frame();
        expectOverTheScene(popup, kBlack100);
        auto* panel = dynamic_cast<engine::Sprite*>(find("Sprite"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getFile(), "img/popup/popup_bg.png");
        auto* text = dynamic_cast<engine::Label*>(find("Label"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "Well done!");
        EXPECT_FLOAT_EQ(text->getFontSize(), 31);
        EXPECT_EQ(text->getPosition(), engine::Vec2(panel->getContentSize().width / 2,
                                                    panel->getContentSize().height / 2));
        if (touched) {
            wait(0.5);
            tap(512, 384);
            frames(1);
        }
        // Waits up to one frame before the end, whatever the touched branch has used up.
        // Untouched, 1.2 s less one frame is 71 frames. If 31 frames have passed, 40 remain, which
        // again ends at frame 71 of 72.
        wait(1.2 - (frame() - shown) / 60.0 - 1 / 60.0);
        EXPECT_FALSE(hasEvent("log popup_auto::~popup_auto()")) << "up until 1.2 s";
        frames(1);
        // 1.2 s at 60 frames a second is 72 frames. The same figure in both rounds shows that a
        // touch neither hurries nor delays the closing.
        EXPECT_EQ(frameOf("log popup_auto::~popup_auto()"), shown + 72) << touched;
        EXPECT_EQ(find("popup_auto"), nullptr);
    }
    EXPECT_EQ(touch_probe::touches, 0);
    EXPECT_TRUE(effects().empty());
}

// --- the app picture -------------------------------------------------------------------------

struct AppLinkCase {
    const char* device;
    int num;
    const char* picture;
};

class AppLinkTest : public SparePopupTest, public ::testing::WithParamInterface<AppLinkCase> {};

TEST_P(AppLinkTest, PictureTakesItsNumberThenTheLanguageAndCloseButtonPopsAndCloses) {
    const AppLinkCase& c = GetParam();
    // The language has to be in the options before the launch. It decides the last digit of the
    // picture's name: en gives 0, ko 1 and zh 2.
    options.lang = c.device;
    launchOnProbe();
    popup_applink* popup = popup_applink::create();
    ASSERT_NE(popup, nullptr);
    // The number is set after create() has returned, so the picture that depends on it can be
    // chosen no earlier than this point. Setting it after show() would be too late for the checks
    // below.
    popup->num = c.num;
    popup->show();
    expectOverTheScene(popup, engine::Color4B(0, 0, 0, 150));

    auto* panel = dynamic_cast<engine::Sprite*>(find("Sprite", 0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getFile(), "img/popup/parents02_pop_bg.png");
    engine::Size p = panel->getContentSize();
    auto* picture = dynamic_cast<engine::Sprite*>(find("Sprite", 1));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getFile(), c.picture);
    EXPECT_EQ(picture->getParent(), panel);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(p.width / 2, p.height / 2));
    expectRaisedButton(button(0), "img/popup/parents02_pop_bt01.png", panel, engine::Vec2(p.width - 70, p.height - 57));

    // The quicker scale-in: full size and fully shown after 0.2 s.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
    // 0.2 s is 12 frames. After 11 the panel must still be partly transparent, and the twelfth
    // must bring it to exactly full size and opacity, so the pair of checks fixes the length from
    // both sides.
    frames(11);
    EXPECT_LT(panel->getOpacity(), 255);
    frames(1);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(panel->getOpacity(), 255);

    tap(centreOf(button(0)));
    frames(1);
    EXPECT_EQ(effects(), std::vector<std::string>{"snd/sfx/pop_small.wav"});
    EXPECT_TRUE(hasEvent("log popup_applink::~popup_applink()"));
    EXPECT_EQ(touch_probe::touches, 0);
}

// In each row the number and the language digit differ, so mixing them up would show: number 2 in
// Korean is img02_1, not img01_2. The device string also serves as the test's name, so it must
// stay unique and made of letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Pictures, AppLinkTest,
    ::testing::Values(AppLinkCase{"en", 1, "img/popup/parents02_pop_img01_0.png"},
                      AppLinkCase{"ko", 2, "img/popup/parents02_pop_img02_1.png"},
                      AppLinkCase{"zh", 3, "img/popup/parents02_pop_img03_2.png"}),
    [](const auto& info) { return std::string(info.param.device); });

TEST_F(SparePopupTest, AppLinkPopsWhenItsOwnerDismissesIt) {
    launchOnProbe();
    popup_applink* popup = popup_applink::create();
    popup->show();
    // No frame runs between this call and the checks, so the sound and the destructor must both
    // come from within dismiss(). The popup pointer is dead from here on.
    popup->dismiss();
    EXPECT_EQ(effects(), std::vector<std::string>{"snd/sfx/pop_small.wav"});
    EXPECT_TRUE(hasEvent("log popup_applink::~popup_applink()"));
}

// --- the information window ------------------------------------------------------------------

class InfoTest : public SparePopupTest {
protected:
    // The music is started so that a freeze has something to pause. The trace is cleared last, so
    // that the tests see just the music events their popups cause.
    void SetUp() override {
        SparePopupTest::SetUp();
        launchOnProbe();
        engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
        clearTrace();
    }
    popup_info* openInfo(int pauseFlag, const std::string& movie = "") {
        popup_info* popup = popup_info::create();
        // EXPECT is used because ASSERT can stand only in a function that returns void, and this
        // one returns the popup. The fields below are filled in before show(), which puts the
        // window up.
        EXPECT_NE(popup, nullptr);
        popup->picturePath = "img/btn/bt_back.png";
        popup->moviePath = movie;
        popup->pauseFlag = pauseFlag;
        popup->setIndex(3);
        popup->show();
        return popup;
    }
    // A step of the game's own beneath the popup: does time still pass?
    long long ticks() const { return director()->ticks(); }
};

TEST_F(InfoTest, ShowsItsPictureAndMovieUnderAWhiteVeilAndFreezesTheGameUntilClosed) {
    popup_info* popup = openInfo(1, "lwf/fire_index_cha/fire_index_cha.lwf");
    expectOverTheScene(popup, kWhite100);
    auto* panel = dynamic_cast<engine::Sprite*>(find("Sprite", 0));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getFile(), "img/btn/barn_popup_bg.png");
    EXPECT_EQ(panel->getParent(), popup);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(512, 384));
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f) << "it scales in";
    engine::Size p = panel->getContentSize();

    // The picture is found by its file among the panel's children, so this check does not depend
    // on its index among the sprites.
    engine::Sprite* picture = nullptr;
    for (engine::Node* child : panel->getChildren())
        if (file(child) == "img/btn/bt_back.png") picture = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(p.width / 2, p.height / 2));
    EXPECT_EQ(picture->getLocalZOrder(), 1);
    auto* movie = dynamic_cast<engine::Movie*>(find("Movie"));
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getParent(), panel);
    EXPECT_EQ(movie->getPath(), "lwf/fire_index_cha/fire_index_cha.lwf");
    EXPECT_EQ(movie->getPosition(), engine::Vec2(105, 300));
    expectRaisedButton(button(0), "img/btn/bt_popup_end.png", panel, engine::Vec2(p.width - 50, p.height - 50));
    EXPECT_EQ(button(0)->getParent()->getLocalZOrder(), 10);

    // The freeze is due 0.5 s after show(), which is 30 frames: frame 29 must still animate and
    // frame 30 must not.
    frames(29);
    EXPECT_TRUE(director()->isAnimating());
    frames(1);  // 0.5 s
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(hasEvent("bgm-pause"));
    EXPECT_FALSE(engine::Audio::get().isBackgroundMusicPlaying());

    long long frozenAt = ticks();
    // The test's own frames go on during this wait while the director's tick count stands still.
    // The full scale checked afterwards shows that the entry had finished before the freeze.
    wait(2.0);
    EXPECT_EQ(ticks(), frozenAt) << "nothing steps while frozen";
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);

    // Touches still arrive, so the close button answers: a pop, the music
    // back, then the popup gone.
    clearTrace();
    tap(centreOf(button(0)));
    frames(1);
    std::vector<std::string> seen = eventsStartingWith({"sfx ", "bgm-", "log popup_info::"});
    // Guards the three index reads that follow. Searching for the sound with rfind at position 0
    // is a test for a prefix, as the id at the end varies.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("sfx snd/sfx/pop_small.wav ", 0), 0u);
    EXPECT_EQ(seen[1], "bgm-resume");
    EXPECT_EQ(seen[2], "log popup_info::~popup_info()");
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(engine::Audio::get().isBackgroundMusicPlaying());
    // The tap, the frame after it and this one add up to a single tick, so the frame that closes
    // the window does not itself count as a step of the game.
    frames(1);
    EXPECT_EQ(ticks(), frozenAt + 1) << "the game goes on";
    EXPECT_EQ(touch_probe::touches, 0);
}

TEST_F(InfoTest, WithoutMovieOrFreezeItStopsNothingAndWakesNoMusicSomeoneElsePaused) {
    // The music was paused by the screen beneath (a video playing, say).
    engine::Audio::get().pauseBackgroundMusic();
    // Drops the pause made by the test itself, so that the empty "bgm-" list below speaks for the
    // popup alone. With the flag at 0, closing must not resume music it did not pause.
    clearTrace();
    openInfo(0);
    EXPECT_EQ(find("Movie"), nullptr);
    wait(1.0);
    EXPECT_TRUE(director()->isAnimating());
    tap(centreOf(button(0)));
    frames(1);
    EXPECT_TRUE(hasEvent("log popup_info::~popup_info()"));
    EXPECT_TRUE(eventsStartingWith({"bgm-"}).empty());
    EXPECT_FALSE(engine::Audio::get().isBackgroundMusicPlaying()) << "still paused for its owner";
}

// Both ways out are taken 0.3 s in, before the freeze at 0.5 s. The further wait of 1 s runs well
// past that moment, so a freeze still pending after the window has gone would show.
TEST_F(InfoTest, ClosedOrLeftBeforeTheFreezeComesTheGameNeverFreezes) {
    for (bool replaced : {false, true}) {
        clearTrace();
        popup_info* popup = openInfo(1);
        wait(0.3);
        if (replaced)
            showScene(touch_probe::createScene());
        else
            popup->dismiss();
        EXPECT_TRUE(hasEvent("log popup_info::~popup_info()")) << replaced;
        wait(1.0);
        EXPECT_TRUE(director()->isAnimating()) << replaced;
        EXPECT_TRUE(eventsStartingWith({"bgm-"}).empty()) << replaced;
    }
}

// The freeze is shared: two frozen windows pause the music once, closing the upper one changes
// nothing, and closing the last resumes the game and the music once. Each dismiss() takes effect
// at once, as no frame runs before the checks.
TEST_F(InfoTest, TwoFrozenWindowsKeepTheGameFrozenUntilTheLastCloses) {
    popup_info* lower = openInfo(1);
    popup_info* upper = openInfo(1);
    wait(0.5);
    EXPECT_TRUE(lower->isFrozen() && upper->isFrozen());
    EXPECT_EQ(countEvent("bgm-pause"), 1);
    upper->dismiss();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(eventsStartingWith({"bgm-resume"}).empty());
    lower->dismiss();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_EQ(countEvent("bgm-resume"), 1);
}

TEST_F(InfoTest, FrozenWindowTakenOffTheStageUnfreezesTheGame) {
    // The returned pointer is dropped on purpose, as nothing here calls dismiss(). Leaving the
    // stage must be enough to undo the freeze.
    openInfo(1);
    wait(0.5);
    ASSERT_FALSE(director()->isAnimating());
    // Whatever takes it off the stage (here the scene itself being torn
    // down under it), the game must not stay frozen.
    director()->getRunningScene()->removeAllChildren();
    EXPECT_TRUE(hasEvent("exit popup_info"));
    EXPECT_TRUE(hasEvent("log popup_info::~popup_info()"));
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_TRUE(hasEvent("bgm-resume"));
}

// --- the play / previous / next overlay --------------------------------------------------------

struct Presses : popup_pause_Delegate {
    std::vector<std::pair<std::string, int>> seen;
    std::function<void(popup_pause*)> then;
    // The press is recorded before the hook runs, because the hook may dismiss the popup; the
    // pointer is not used after it. An empty hook is skipped.
    void note(popup_pause* popup, const char* which, int index) {
        seen.push_back({which, index});
        if (then) then(popup);
    }
    void popup_pause_onClickPlay(popup_pause* p, int i) override { note(p, "play", i); }
    void popup_pause_onClickPre(popup_pause* p, int i) override { note(p, "pre", i); }
    void popup_pause_onClickNext(popup_pause* p, int i) override { note(p, "next", i); }
};

TEST_F(SparePopupTest, PauseOverlayReportsEachButtonWithItsIndexAndNeverClosesItself) {
    options.lang = "ko";
    launchOnProbe();
    Presses presses;
    popup_pause* popup = popup_pause::create();
    ASSERT_NE(popup, nullptr);
    popup->setIndex(7);
    popup->setMesasge("never shown");
    popup->setDelegate(&presses);
    popup->show();
    expectOverTheScene(popup, kWhite100);
    // The message was set above, yet this overlay must build no label from it.
    EXPECT_EQ(find("Label"), nullptr);

    auto* picture = dynamic_cast<engine::Sprite*>(find("Sprite"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getFile(), "img/btn/sleep_bt_pause_1.png");
    EXPECT_EQ(picture->getParent(), popup);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(512, 384 + 120));
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f) << "no entry action";
    expectRaisedButton(button(0), "img/btn/sleep_story_pause_02.png", popup, engine::Vec2(512, 344));
    expectRaisedButton(button(1), "img/btn/sleep_story_pause_01.png", popup, engine::Vec2(312, 344));
    expectRaisedButton(button(2), "img/btn/sleep_story_pause_03.png", popup, engine::Vec2(712, 344));

    // The indexes follow the checks above: 0 is play in the middle, 1 is previous 200 to its left
    // and 2 is next 200 to its right. Each press must carry the index 7 given before show().
    for (int i : {0, 1, 2}) {
        tap(centreOf(button(i)));
        frames(1);
    }
    EXPECT_EQ(presses.seen, (std::vector<std::pair<std::string, int>>{{"play", 7}, {"pre", 7}, {"next", 7}}));
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(find("popup_pause"), popup) << "still up";

    // The owner closes it from inside a press.
    presses.then = [](popup_pause* p) { p->dismiss(); };
    tap(centreOf(button(2)));
    frames(1);
    EXPECT_TRUE(hasEvent("log popup_pause::~popup_pause()"));
    EXPECT_EQ(find("popup_pause"), nullptr);
    EXPECT_EQ(touch_probe::touches, 0);
}

TEST_F(SparePopupTest, PauseOverlayWithoutADelegateOrWithOneThatIsGoneDoesNothing) {
    launchOnProbe();
    // Held on the heap so that it can be destroyed in mid-test, while the popup that was given its
    // address is still up. The popup must then report a null delegate by itself.
    auto presses = std::make_unique<Presses>();
    popup_pause* orphan = popup_pause::create();
    orphan->setDelegate(presses.get());
    orphan->show();
    presses.reset();
    EXPECT_EQ(orphan->getDelegate(), nullptr);
    popup_pause* without = popup_pause::create();
    without->show();

    // Two overlays with three buttons each make six indexes.
    for (int i : {0, 1, 2, 3, 4, 5}) {
        tap(centreOf(button(i)));
        frames(1);
    }
    EXPECT_FALSE(hasEvent("log popup_pause::~popup_pause()")) << "nothing on screen closes it";
    EXPECT_EQ(touch_probe::touches, 0);
}

// --- left up when the scene is replaced ----------------------------------------------------------

struct LeftUpCase {
    const char* name;
    std::function<void()> open;
};

class LeftUpTest : public SparePopupTest, public ::testing::WithParamInterface<LeftUpCase> {};

TEST_P(LeftUpTest, PopupLeftUpWhenItsSceneIsReplacedIsFreedWithTheScene) {
    launchOnProbe();
    GetParam().open();
    std::string name = GetParam().name;
    ASSERT_NE(find(name), nullptr);
    showScene(touch_probe::createScene());
    EXPECT_TRUE(hasEvent("exit " + name));
    EXPECT_EQ(countEvent("log " + name + "::~" + name + "()"), 1);
    EXPECT_EQ(find(name), nullptr);
    // Two seconds outlast both the 1.2 s of the self-closing message and the 0.5 s before a
    // freeze. The destructor count must still be 1 afterwards.
    wait(2.0);  // nothing of it runs later (the self-closing one's end, the freeze)
    EXPECT_EQ(countEvent("log " + name + "::~" + name + "()"), 1);
    EXPECT_TRUE(director()->isAnimating());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPopup, LeftUpTest,
    ::testing::Values(LeftUpCase{"popup_alert", [] { popup_alert::create()->show(); }},
                      LeftUpCase{"popup_auto", [] { popup_auto::create()->show(); }},
                      LeftUpCase{"popup_applink", [] { popup_applink::create()->show(); }},
                      LeftUpCase{"popup_info",
                                 [] {
                                     popup_info* p = popup_info::create();
                                     // The flag is off in the other cases that need no freeze;
                                     // here it arms one, so that the final check on animation has
                                     // something to catch.
                                     p->pauseFlag = 1;
                                     p->show();
                                 }},
                      LeftUpCase{"popup_pause", [] { popup_pause::create()->show(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
