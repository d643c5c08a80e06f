// The shared popups: the award, the give-up question and the confirmation
// popup, over a live scene, including the ones that free themselves from
// their own handlers and the ones left up when their scene is replaced.
#include "popup_fixture.h"

#include <memory>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/settings.h"
#include "engine/ui/menu_item.h"
#include "mission3/game_3_main.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/popup_archive.h"
#include "shell/popup_giveup.h"
#include "shell/popup_message.h"
#include "station/f1_main.h"

namespace {

// Puts each popup up over a live scene, drives it with simulated touches and stepped time, and
// judges it by the nodes on the stage and by the recorded trace. Closing frees a popup, so after a
// closing touch or dismiss() the tests turn to the trace and to find() and leave the old pointer
// alone. The give-up tests run over the real hallway, with the trace cleared just before the popup
// opens; the others lie over a probe scene whose touch counter shows whether a touch got through.
// Frame counts rest on 60 frames a second.
class PopupTest : public PopupFixture {
protected:
    // The popup's buttons in drawing order.
    static engine::Node* button(int nth) { return find("MenuItemImage", nth); }

    // Where a drop-in from (512, 1168) to (512, 384) stands halfway through
    // its 0.8 s: bounced, well past the linear midpoint.
    static constexpr float kDropHalfwayY = 1168 - 784 * 0.765625f;
};

// --- award -----------------------------------------------------------------------

TEST_F(PopupTest, AwardSoundsDropsInAndAnyTouchEndClosesItWithoutReachingTheScene) {
    options.lang = "ko";
    launchOnProbe();
    // Raised by hand so that the check after the close can see the popup lower it.
    Management::sharedManagement()->isModalOpen = true;
    popup_archive* popup = popup_archive::create();
    ASSERT_NE(popup, nullptr);
    popup->show();
    EXPECT_TRUE(hasEvent("enter popup_archive"));
    // Sound lines go on after the file name, so only the start is compared; at(0) throws and fails
    // the test when no sound was played.
    EXPECT_EQ(eventsStartingWith({"sfx "}).at(0).rfind("sfx snd/sfx/children.mp3 ", 0), 0u);

    auto* picture = dynamic_cast<engine::Sprite*>(find("Sprite"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getFile(), "img/game_popup/fire_trophy_pop_1.png");
    EXPECT_EQ(picture->getPosition(), engine::Vec2(512, 768 + 400));
    expectOverTheScene(popup, engine::Color4B(0, 0, 0, 100));
    wait(0.4);
    // 1168 - 784 * 0.765625 is 567.75, while a linear drop would be at 776 by now.
    EXPECT_NEAR(picture->getPositionY(), kDropHalfwayY, 0.5f);
    wait(0.4);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(512, 384));

    // A long press far from the picture still closes it on release.
    down(5, 5);
    wait(1.0);
    EXPECT_FALSE(hasEvent("log popup_archive::~popup_archive()"));
    up(5, 5);
    frames(1);
    // Three lines in all: the sound, the exit and the destructor's log. A further popup_archive::
    // line, such as a second destructor run, would push the count past three.
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/pop_small.wav", "exit popup_archive", "log popup_archive::"}).size(),
              3u);
    EXPECT_TRUE(hasEvent("log popup_archive::~popup_archive()"));
    EXPECT_FALSE(Management::sharedManagement()->isModalOpen);
    EXPECT_EQ(touch_probe::touches, 0);
    EXPECT_EQ(find("popup_archive"), nullptr);

    tap(5, 5);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 1) << "with the popup gone the scene gets its touches again";
}

TEST_F(PopupTest, TwoAwardsStackAndEachTapClosesTheUpperOne) {
    launchOnProbe();
    popup_archive* first = popup_archive::create();
    first->show();
    popup_archive* second = popup_archive::create();
    second->show();
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/children.mp3"}).size(), 2u);
    wait(0.2);  // a tap while the pictures still drop

    tap(512, 384);
    frames(1);
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 1);
    // The first award being the one still found proves that the tap went to the second, which was
    // shown later and lies on top.
    EXPECT_EQ(find("popup_archive"), first);
    tap(512, 384);
    frames(1);
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 2);
    EXPECT_EQ(touch_probe::touches, 0);
}

TEST_F(PopupTest, AwardLeftUpWhenItsSceneIsReplacedIsFreedWithTheScene) {
    launchOnProbe();
    popup_archive::create()->show();
    showScene(touch_probe::createScene());
    EXPECT_TRUE(hasEvent("exit popup_archive"));
    EXPECT_TRUE(hasEvent("log popup_archive::~popup_archive()"));
    EXPECT_EQ(find("popup_archive"), nullptr);
}

// --- give-up ------------------------------------------------------------------------

class GiveUpTest : public PopupTest {
protected:
    // The real house search, through the real loader, with a step of its
    // own 3 s on and the mission's music playing.
    void launchIntoHallway() {
        launch();
        showScene(LoadingScene<game_3_main>::scene());
        wait(1.1);
        hallway = game_3_main::sharedgame_3_main();
        ASSERT_NE(hallway, nullptr);
        stepFired = std::make_shared<bool>(false);
        // The callback holds its own share of the flag, so the flag can still be read after the
        // hallway and its actions are gone.
        auto flag = stepFired;
        hallway->runAction(engine::Sequence::create(
            {engine::DelayTime::create(3.0f), engine::CallFunc::create([flag] { *flag = true; })}));
        engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_3.mp3", true);
        clearTrace();
    }
    void openGiveUp() {
        popup = popup_giveup::create();
        ASSERT_NE(popup, nullptr);
        popup->show();
    }

    // The popup's nth node of a class, depth-first in drawing order: the
    // hallway beneath has sprites and buttons of its own.
    engine::Node* inPopup(const std::string& className, int nth = 0) const {
        engine::Node* found = nullptr;
        popup->visitInDrawOrder(
            [&](engine::Node* n) {
                // nth-- runs only for a node of the right class, because && stops before it
                // otherwise. With nth 1 the first match compares 1 and leaves 0, and the second
                // match compares 0 and is taken; found then keeps later matches from replacing it.
                if (!found && engine::nodeClassName(n) == className && nth-- == 0) found = n;
            },
            false);
        return found;
    }

    game_3_main* hallway = nullptr;
    popup_giveup* popup = nullptr;
    std::shared_ptr<bool> stepFired;
};

TEST_F(GiveUpTest, BoardDropsInWithYesPulsingAtOnceAndNoAfterThreeSeconds) {
    options.lang = "zh";
    launchIntoHallway();
    openGiveUp();
    auto* board = dynamic_cast<engine::Sprite*>(inPopup("Sprite"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getFile(), "img/game_popup/fire_quit_pop_2.png");
    auto* yes = dynamic_cast<engine::MenuItemImage*>(inPopup("MenuItemImage", 0));
    auto* no = dynamic_cast<engine::MenuItemImage*>(inPopup("MenuItemImage", 1));
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(yes->getNormalImage())->getFile(), "img/game_popup/fire_quit_yes_2.png");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(no->getNormalImage())->getFile(), "img/game_popup/fire_quit_no_2.png");
    engine::Size b = board->getContentSize();
    // The menus are children of the board and placed in its own space, 190 to either side of its
    // centre and 30 above it, so they ride down with the drop.
    EXPECT_EQ(yes->getParent()->getPosition(), engine::Vec2(b.width / 2 - 190, b.height / 2 + 30));
    EXPECT_EQ(no->getParent()->getPosition(), engine::Vec2(b.width / 2 + 190, b.height / 2 + 30));
    EXPECT_EQ(yes->getParent()->getParent(), board);
    EXPECT_EQ(yes->getParent()->getLocalZOrder(), 1);
    expectOverTheScene(popup, engine::Color4B(0, 0, 0, 100));

    frames(24);  // 0.4 s
    EXPECT_NEAR(board->getPositionY(), kDropHalfwayY, 0.5f);
    // 27 frames are 0.45 s, the top of the first pulse of yes; no starts three seconds later and
    // is still at its plain size.
    frames(3);  // 0.45 s
    EXPECT_FLOAT_EQ(yes->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(no->getScale(), 1.0f);
    frames(180);  // 3.45 s
    EXPECT_FLOAT_EQ(no->getScale(), 1.2f);
    EXPECT_EQ(board->getPosition(), engine::Vec2(512, 384)) << "dropped in after 0.8 s";
    // A round lasts 3.75 s, or 225 frames. 180 have passed since the first peak of yes, so 45
    // remain: 27 + 180 + 45 is 252 frames, 4.2 s. The 180 that follow reach 432 frames, 7.2 s,
    // which is 3.45 + 3.75 for no.
    frames(225 - 180);  // 4.2 s: the second round of yes, 3.75 s after its first
    EXPECT_FLOAT_EQ(yes->getScale(), 1.2f);
    frames(180);  // 7.2 s: the second round of no
    EXPECT_FLOAT_EQ(no->getScale(), 1.2f);
}

TEST_F(GiveUpTest, YesStopsTheHallwayAndTheMusicAndLeavesForTheGroundFloor) {
    launchIntoHallway();
    Management* m = Management::sharedManagement();
    m->isSirenOn = true;
    m->isModalOpen = true;
    openGiveUp();
    // The drop lasts 0.8 s; after a full second the board stands still and the button's centre is
    // a fixed target.
    wait(1.0);
    tap(centreOf(inPopup("MenuItemImage", 0)));
    frames(1);
    EXPECT_FALSE(m->isSirenOn);
    EXPECT_FALSE(m->isModalOpen);
    wait(1.5);

    // The order is part of the check: the music stops before the click sounds, the popup is freed
    // before the hallway exits, and the hallway is destroyed before the next loader enters.
    std::vector<std::string> expected = {"enter popup_giveup", "bgm-stop",          "sfx snd/sfx/pop_small.wav",
                                         "exit popup_giveup", "log popup_giveup::~popup_giveup()",
                                         "exit game_3_main",  "log game_3_main::~game_3_main()",
                                         "enter LoadingScene", "bgm-volume 0.3",   "enter f1_main"};
    std::vector<std::string> seen;
    // The loader's exit is left out, and sound lines are cut at their last space, so that only the
    // file name is compared and not the value behind it.
    for (const std::string& e : eventsStartingWith({"bgm-", "sfx ", "exit ", "enter ", "log popup_giveup",
                                                    "log game_3_main"}))
        if (e.rfind("exit LoadingScene", 0) != 0) seen.push_back(e.rfind("sfx ", 0) == 0 ? e.substr(0, e.rfind(' ')) : e);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(*stepFired) << "the hallway's own steps stopped with the yes";
    EXPECT_NE(f1_main::sharedf1_main(), nullptr);
}

TEST_F(GiveUpTest, NoClosesThePopupAndTheGameGoesOn) {
    launchIntoHallway();
    openGiveUp();
    wait(1.0);
    tap(centreOf(inPopup("MenuItemImage", 1)));
    frames(1);
    EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));
    EXPECT_EQ(eventsStartingWith({"sfx "}).size(), 1u);
    EXPECT_TRUE(eventsStartingWith({"bgm-stop"}).empty());
    // 1.0 s before the tap and 2.5 s after it carry the hallway past its own 3 s step, so the flag
    // shows that its actions still run.
    wait(2.5);
    EXPECT_TRUE(*stepFired);
    EXPECT_EQ(game_3_main::sharedgame_3_main(), hallway);
}

TEST_F(GiveUpTest, QuestionLeftUpWhenTheSceneIsReplacedIsFreedWithIt) {
    launchIntoHallway();
    openGiveUp();
    engine::Director::getInstance()->replaceScene(LoadingScene<game_3_main>::scene());
    frames(1);
    EXPECT_TRUE(hasEvent("exit popup_giveup"));
    EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));
    wait(1.1);
    EXPECT_NE(game_3_main::sharedgame_3_main(), nullptr);
}

// --- confirmation -------------------------------------------------------------------

struct Answers : popup_message_Delegate {
    std::vector<std::pair<int, bool>> presses;  // index, ok
    // With this on, the delegate closes the popup from within the press handler, while the popup
    // is still in the call that reports the press. Turned off, presses would be recorded and the
    // popup left up.
    bool dismissOnPress = true;
    void popup_message_onClickOk(popup_message* popup, int index) override {
        presses.push_back({index, true});
        if (dismissOnPress) popup->dismiss();
    }
    void popup_message_onClickCancel(popup_message* popup, int index) override {
        presses.push_back({index, false});
        if (dismissOnPress) popup->dismiss();
    }
};

struct ButtonCase {
    const char* device;
    const char* okNormal;
    const char* okPressed;
    const char* noNormal;
    const char* noPressed;
};

class MessageButtonsTest : public PopupTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MessageButtonsTest, ButtonPicturesFollowTheLanguage) {
    const ButtonCase& c = GetParam();
    options.lang = c.device;
    launchOnProbe();
    popup_message* popup = popup_message::create();
    popup->show();
    auto file = [](engine::Node* image) { return dynamic_cast<engine::Sprite*>(image)->getFile(); };
    auto* ok = dynamic_cast<engine::MenuItemImage*>(button(0));
    auto* no = dynamic_cast<engine::MenuItemImage*>(button(1));
    ASSERT_TRUE(ok && no);
    EXPECT_EQ(file(ok->getNormalImage()), c.okNormal);
    EXPECT_EQ(file(ok->getSelectedImage()), c.okPressed);
    EXPECT_EQ(file(no->getNormalImage()), c.noNormal);
    EXPECT_EQ(file(no->getSelectedImage()), c.noPressed);
    popup->dismiss();
    // No frame runs in between, so dismiss() itself frees the popup and the pointer is dead from
    // here on.
    EXPECT_TRUE(hasEvent("log popup_message::~popup_message()"));
}

// The number at the end follows the language: 0 for en, 1 for ko, 2 for zh. 01 is the resting
// picture and 02 the pressed one, except for zh, where both states are expected to show the 01
// picture.
INSTANTIATE_TEST_SUITE_P(
    Languages, MessageButtonsTest,
    ::testing::Values(ButtonCase{"en", "img/popup/popup_bt_ok01_0.png", "img/popup/popup_bt_ok02_0.png",
                                 "img/popup/popup_bt_no01_0.png", "img/popup/popup_bt_no02_0.png"},
                      ButtonCase{"ko", "img/popup/popup_bt_ok01_1.png", "img/popup/popup_bt_ok02_1.png",
                                 "img/popup/popup_bt_no01_1.png", "img/popup/popup_bt_no02_1.png"},
                      ButtonCase{"zh", "img/popup/popup_bt_ok01_2.png", "img/popup/popup_bt_ok01_2.png",
                                 "img/popup/popup_bt_no01_2.png", "img/popup/popup_bt_no01_2.png"}),
    [](const auto& info) { return std::string(info.param.device); });

TEST_F(PopupTest, MessageScalesInOverADimWithItsTextCentredAndButtonsRaisedAboveAll) {
    launchOnProbe();
    popup_message* popup = popup_message::create();
    popup->setMesasge("Do you want to quit?");
    popup->show();
    expectOverTheScene(popup, engine::Color4B(0, 0, 0, 150));

    auto* panel = dynamic_cast<engine::Sprite*>(find("Sprite"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getFile(), "img/popup/popup_bg.png");
    EXPECT_EQ(panel->getParent(), popup);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(512, 384));
    EXPECT_FLOAT_EQ(panel->getScale(), 0.5f);
    EXPECT_EQ(panel->getOpacity(), 0);
    frames(9);  // halfway through 0.3 s: past full size, as a back-out overshoots
    // The scale starts at 0.5 and has 0.5 to go: the back-out is at 1.0877 of the way, so it reads
    // about 1.044, above its final 1.0. The opacity runs linearly, so half of 255 gives 128 within
    // one.
    EXPECT_NEAR(panel->getScale(), 0.5f + 0.5f * 1.0877f, 0.002f);
    EXPECT_NEAR(panel->getOpacity(), 128, 1);
    frames(9);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    EXPECT_EQ(panel->getOpacity(), 255);

    engine::Size p = panel->getContentSize();
    auto* label = dynamic_cast<engine::Label*>(find("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), panel);
    EXPECT_EQ(label->getString(), "Do you want to quit?");
    EXPECT_EQ(label->getFontName(), "fonts/HYKANB.TTF");
    EXPECT_FLOAT_EQ(label->getFontSize(), 35);
    EXPECT_EQ(label->getDimensions(), engine::Size(p.width - 100, p.height - 100));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // A box 100 lower than the panel and centred 50 above its middle spans from 100 above the
    // bottom edge to the top edge, which leaves the lowest strip to the buttons at height 80.
    EXPECT_EQ(label->getPosition(), engine::Vec2(p.width / 2, p.height / 2 + 50));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(102, 102, 102, 255));

    for (int i = 0; i < 2; ++i) {
        engine::Node* menu = button(i)->getParent();
        EXPECT_EQ(menu->getParent(), panel) << i;
        EXPECT_EQ(menu->getPosition(), engine::Vec2(p.width / 2 + (i == 0 ? -150 : 150), 80)) << i;
        // The global order outranks the place in the tree, so the menus draw above everything with
        // a smaller one. The value is 2 to the 31st, which a float holds exactly.
        EXPECT_FLOAT_EQ(menu->getGlobalZOrder(), 2147483648.0f) << i;
    }
    popup->dismiss();
}

TEST_F(PopupTest, MessageWithoutATextShowsOnlyItsButtons) {
    launchOnProbe();
    popup_message* popup = popup_message::create();
    popup->show();
    EXPECT_EQ(find("Label"), nullptr);
    EXPECT_NE(button(1), nullptr);
    popup->dismiss();
    EXPECT_EQ(find("popup_message"), nullptr);
}

TEST_F(PopupTest, MessageReportsPressesWithItsIndexAndTheDelegateClosesIt) {
    launchOnProbe();
    Answers answers;
    // Each round needs a popup of its own, because the delegate closes the one it is told about.
    for (bool ok : {true, false}) {
        popup_message* popup = popup_message::create();
        popup->setIndex(2);
        popup->setMesasge("Do you want to quit?");
        popup->setDelegate(&answers);
        popup->show();
        wait(0.3);
        // A touch outside the panel is swallowed and does nothing.
        tap(3, 3);
        frames(1);
        // Still 0 in the first round and 1, from the ok press, in the second: the touch outside
        // added nothing.
        EXPECT_EQ(answers.presses.size(), ok ? 0u : 1u);
        tap(centreOf(button(ok ? 0 : 1)));
        frames(1);
    }
    EXPECT_EQ(answers.presses, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
    EXPECT_EQ(countEvent("log popup_message::~popup_message()"), 2);
    EXPECT_TRUE(eventsStartingWith({"sfx "}).empty()) << "the popup plays no sound of its own";
    EXPECT_EQ(touch_probe::touches, 0);
}

TEST_F(PopupTest, MessageForgetsADelegateThatIsGone) {
    launchOnProbe();
    auto answers = std::make_unique<Answers>();
    popup_message* popup = popup_message::create();
    popup->setDelegate(answers.get());
    popup->show();
    wait(0.3);
    // The popup was given a bare pointer and is still up, so it has to learn of the delegate's
    // end, or the tap below would call into freed memory.
    answers.reset();
    EXPECT_EQ(popup->getDelegate(), nullptr);
    tap(centreOf(button(0)));
    frames(1);
    EXPECT_FALSE(hasEvent("log popup_message::~popup_message()")) << "nobody closed it";
    // With nobody to answer, the popup stays until its scene goes, which is what frees it here.
    showScene(touch_probe::createScene());
    EXPECT_TRUE(hasEvent("exit popup_message"));
    EXPECT_TRUE(hasEvent("log popup_message::~popup_message()"));
}

}  // namespace
