#pragma once
// The game running with a scene of the test's own beneath the popups, which
// counts every touch that reaches it, and the check that a popup stands over
// that scene behind its veil.
//
//   class MyPopupTest : public PopupFixture {};
//   TEST_F(MyPopupTest, Something) {
//       launchOnProbe();
//       popup_x* popup = popup_x::create();
//       popup->show();
//       expectOverTheScene(popup, engine::Color4B(0, 0, 0, 100));
//       tap(10, 10);
//       EXPECT_EQ(touch_probe::touches, 0);
//   }
#include "game_fixture.h"

#include <climits>

#include "engine/graphics/layer_color.h"
#include "engine/input/event_dispatcher.h"

// A scene of the test's own that counts every touch reaching it.
class touch_probe : public engine::Layer {
public:
    static inline int touches = 0;
    // Each new probe counts from 0: the count is the process's, and the test
    // before may have left any number in it.
    static engine::Scene* createScene() {
        touches = 0;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::createAutoreleased<touch_probe>());
        return scene;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
};

class PopupFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        touch_probe::touches = 0;
    }
    // The game running, with the probe as the scene beneath the popups.
    void launchOnProbe() {
        launch();
        showScene(touch_probe::createScene());
        clearTrace();
    }

    // Up over the running scene, above everything in it, its first child a
    // veil of the given colour over the whole window.
    static void expectOverTheScene(engine::Node* popup, engine::Color4B veil) {
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getParent(), engine::Director::getInstance()->getRunningScene());
        EXPECT_EQ(popup->getLocalZOrder(), INT_MAX);
        ASSERT_FALSE(popup->getChildren().empty());
        auto* dim = dynamic_cast<engine::LayerColor*>(popup->getChildren().front());
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getColor4B(), veil);
        EXPECT_EQ(dim->getContentSize(), engine::Director::getInstance()->getWinSize());
    }
};
