// The busy overlay and its spinner over a live scene: the dim and the
// cycling sheet, every touch held back until the owner closes it, a close
// from the popup's own action, a popup left up when its scene is replaced,
// and the spinner's start, stop and hiding rules.
#include "popup_fixture.h"

#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/graphics/sprite.h"
#include "shell/ActivityIndicator.h"
#include "shell/popup_loading.h"

namespace {

class LoadingTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        launchOnProbe();
    }
    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }

    // A spinner of its own on the running scene.
    static ActivityIndicator* spinnerOnStage() {
        ActivityIndicator* spinner = ActivityIndicator::create();
        if (spinner) scene()->addChild(spinner);
        return spinner;
    }
    // The frame names the sprite shows over the next n frames.
    std::vector<std::string> shownOver(const engine::Sprite* sprite, int n) {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            frames(1);
            names.push_back(sprite->getFrameName());
        }
        return names;
    }
};

// --- the popup ----------------------------------------------------------------------

TEST_F(LoadingTest, PopupSpinsOverADimAndHoldsEveryTouchUntilItsOwnerClosesIt) {
    popup_loading* popup = popup_loading::create();
    ASSERT_NE(popup, nullptr);
    popup->setIndex(3);
    popup->show();
    EXPECT_TRUE(hasEvent("enter popup_loading"));
    expectOverTheScene(popup, engine::Color4B(0, 0, 0, 150));

    ActivityIndicator* spinner = popup->getSpinner();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getParent(), popup);
    EXPECT_EQ(spinner->getLocalZOrder(), 100);
    EXPECT_EQ(spinner->getFile(), "activityindicator.png");
    EXPECT_EQ(spinner->getPosition(), engine::Vec2(0, 0)) << "placing the spinner places its sprite";
    engine::Sprite* sprite = spinner->getSprite();
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(512, 384));
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_TRUE(sprite->isVisible());

    // Taps anywhere, a long press and a drag: none reaches the scene, none closes it.
    tap(512, 384);
    tap(5, 5);
    drag(100, 100, 900, 600, 10);
    wait(5.0);
    EXPECT_EQ(touch_probe::touches, 0);
    EXPECT_EQ(find("popup_loading"), popup);
    EXPECT_TRUE(sprite->isVisible());

    popup->dismiss();
    EXPECT_EQ(eventsStartingWith({"log popup_loading::", "exit popup_loading"}),
              (std::vector<std::string>{"log popup_loading::dismiss()", "exit popup_loading",
                                        "log popup_loading::~popup_loading()"}));
    EXPECT_EQ(find("popup_loading"), nullptr);
    EXPECT_EQ(find("ActivityIndicator"), nullptr);
    tap(5, 5);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 1) << "with the popup gone the scene gets its touches again";
}

TEST_F(LoadingTest, PopupClosedFromItsOwnActionFreesItselfCleanly) {
    popup_loading* popup = popup_loading::create();
    popup->show();
    popup->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([popup] { popup->dismiss(); })}));
    wait(0.9);
    EXPECT_FALSE(hasEvent("log popup_loading::~popup_loading()"));
    wait(0.2);
    EXPECT_TRUE(hasEvent("log popup_loading::~popup_loading()"));
    EXPECT_EQ(find("popup_loading"), nullptr);
    wait(0.5);  // the frames after its end touch nothing of it
}

TEST_F(LoadingTest, PopupLeftUpWhenItsSceneIsReplacedIsFreedWithTheScene) {
    popup_loading::create()->show();
    wait(0.5);
    showScene(touch_probe::createScene());
    EXPECT_TRUE(hasEvent("exit popup_loading"));
    EXPECT_TRUE(hasEvent("log popup_loading::~popup_loading()"));
    EXPECT_FALSE(hasEvent("log popup_loading::dismiss()")) << "no one closed it";
    EXPECT_EQ(find("popup_loading"), nullptr);
    tap(5, 5);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 1);
}

TEST_F(LoadingTest, PopupDismissedBeforeItIsShownIsStillFreed) {
    popup_loading* popup = popup_loading::create();
    popup->dismiss();
    EXPECT_TRUE(hasEvent("log popup_loading::~popup_loading()"));
}

// --- the spinner ------------------------------------------------------------------------

TEST_F(LoadingTest, SpinnerCyclesItsElevenFramesInOrderEveryOnePointOneSeconds) {
    ActivityIndicator* spinner = spinnerOnStage();
    ASSERT_NE(spinner, nullptr);
    engine::Sprite* sprite = spinner->getSprite();
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(512, 384 - 100)) << "never placed";
    EXPECT_EQ(sprite->getFrameName(), "activityindicator_1.gif");
    EXPECT_FALSE(sprite->isVisible()) << "stopped and on the stage: hidden";

    spinner->startAnimating();
    spinner->startAnimating();  // asks for the state it is in
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "one animation, not two";

    // Runs of one frame name over three cycles: 1 to 11, again and again,
    // each frame on show for 0.1 s.
    std::vector<std::string> order;
    std::vector<int> lengths;
    for (const std::string& name : shownOver(sprite, 3 * 66)) {
        if (!order.empty() && order.back() == name) {
            ++lengths.back();
            continue;
        }
        order.push_back(name);
        lengths.push_back(1);
    }
    ASSERT_GE(order.size(), 33u);
    for (size_t i = 0; i < 33; ++i) {
        EXPECT_EQ(order[i], "activityindicator_" + std::to_string(i % 11 + 1) + ".gif") << i;
        if (i % 11 != 0 && i % 11 != 10) {
            EXPECT_EQ(lengths[i], 6) << order[i];
        }
    }
}

TEST_F(LoadingTest, StoppedSpinnerHidesOrKeepsItsFrameAsToldAndASecondStopDoesNothing) {
    ActivityIndicator* spinner = spinnerOnStage();
    engine::Sprite* sprite = spinner->getSprite();
    spinner->setHidesWhenStopped(false);
    EXPECT_FALSE(spinner->getHidesWhenStopped());
    spinner->startAnimating();
    frames(20);
    std::string onShow = sprite->getFrameName();
    EXPECT_NE(onShow, "activityindicator_1.gif");
    spinner->stopAnimating();
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(sprite->getFrameName(), onShow) << "stays on the frame it stopped on";

    // Told to hide while stopped: it hides only at its next stop.
    spinner->setHidesWhenStopped(true);
    spinner->stopAnimating();
    frames(1);
    EXPECT_TRUE(sprite->isVisible());
    spinner->startAnimating();
    frames(3);
    spinner->stopAnimating();
    EXPECT_FALSE(sprite->isVisible());

    // Shown again by hand: a stop while stopped leaves it alone.
    sprite->setVisible(true);
    spinner->stopAnimating();
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(LoadingTest, SpinnerTakenOffTheStageStops) {
    ActivityIndicator* spinner = spinnerOnStage();
    engine::RefPtr<ActivityIndicator> keep(spinner);
    spinner->startAnimating();
    frames(10);
    spinner->removeFromParentAndCleanup(false);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(spinner->getSprite()->isVisible());
    EXPECT_EQ(spinner->getSprite()->getNumberOfRunningActions(), 0u);

    // Back on the stage it waits, hidden, for a new start.
    scene()->addChild(spinner);
    frames(10);
    EXPECT_FALSE(spinner->isAnimating());
    EXPECT_FALSE(spinner->getSprite()->isVisible());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->getSprite()->isVisible());
    spinner->removeFromParent();
}

}  // namespace
