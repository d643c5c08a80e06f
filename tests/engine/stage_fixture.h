#pragma once
// A running scene on the virtual clock and a finger to press on it, each
// touch delivered in a frame of its own: what the widget tests stand on.
#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace stage_test {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = engine::Scene::create();
        d()->runWithScene(scene_);
    }
    void TearDown() override { engine::Director::purge(); }

    engine::Director* d() { return engine::Director::getInstance(); }
    void frame() { d()->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void down(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::Began, at); }
    void move(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::Moved, at); }
    void up(engine::Vec2 at, int id = 0) { touch(id, engine::TouchPhase::Ended, at); }
    void cancel(int id = 0) { touch(id, engine::TouchPhase::Cancelled, {}); }

    engine::Scene* scene_ = nullptr;

private:
    void touch(int id, engine::TouchPhase phase, engine::Vec2 at) {
        d()->getInputQueue()->pushTouch(id, phase, at);
        frame();
    }
};

}  // namespace stage_test
