// The valve and the water: forty counter-clockwise steps within one touch
// pour it, it shakes and becomes ready, and carried onto the second fire
// engine it is delivered and comes back 2 s later; a miss glides it home.
#include <cmath>

#include "engine/movie/movie.h"
#include "station/car.h"
#include "station/water.h"
#include "station/water_btn.h"
#include "station_fixture.h"

namespace {

class StationWaterTest : public StationFixture {
protected:
    void SetUp() override {
        StationFixture::SetUp();
        openFloor();
        scrollTo(2300, 700);  // the valve, the water and the second engine on the screen
        valve = prop<water_btn>();
        drop = prop<water>();
        ASSERT_NE(valve, nullptr);
        ASSERT_NE(drop, nullptr);
        clearTrace();
    }

    // One touch on the valve's centre whose moves go round it at `radius`,
    // from `fromDegrees` by `stepDegrees` (positive: counter-clockwise).
    void turn(int moves, float fromDegrees, float stepDegrees, float radius = 40) {
        const engine::Vec2 c = onScreen(valve);
        down(c.x, c.y);
        frames(1);
        for (int i = 0; i < moves; ++i) {
            const float a = (fromDegrees + stepDegrees * i) * 3.14159265f / 180;
            move(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
            frames(1);
        }
        up(c.x, c.y);
        frames(1);
    }
    int pours() const { return countEvent("lwf lwf/fire_f1_water/fire_f1_water.lwf water pour"); }

    // Pours and waits until the water is ready to be carried.
    void makeReady() {
        turn(40, 4, 4);
        wait(2);
        ASSERT_EQ(drop->state, water::kReady);
        clearTrace();
    }
    // Carries the water by (dx, dy) in one touch and lets go.
    void carry(float dx, float dy) {
        const engine::Vec2 at = onScreen(drop);
        down(at.x, at.y);
        frames(1);
        move(at.x + dx / 2, at.y + dy / 2);
        frames(1);
        move(at.x + dx, at.y + dy);
        frames(1);
        up(at.x + dx, at.y + dy);
        frames(1);
    }

    water_btn* valve = nullptr;
    water* drop = nullptr;
    const engine::Vec2 home{2422, 248};
};

TEST_F(StationWaterTest, FortiethCounterClockwiseStepPoursOnceAndClockwiseOnlyCountsDown) {
    turn(40, -4, -4);  // clockwise
    EXPECT_EQ(pours(), 0);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_TRUE(hasEvent("log water_btn::onTouchBegan"));

    turn(39, 4, 4);
    EXPECT_EQ(pours(), 0) << "39 steps";
    EXPECT_EQ(drop->state, water::kIdle);
    turn(39, 4, 4);
    EXPECT_EQ(pours(), 0) << "the count starts again at every touch";
    EXPECT_FLOAT_EQ(valve->getRotation(), -(4 + 4 * 38)) << "while the wheel keeps its turn";

    turn(44, 4, 4);
    EXPECT_EQ(pours(), 1) << "at the 40th step, and only once";
    EXPECT_EQ(drop->state, water::kPouring);
    EXPECT_EQ(sfxCount("snd/sfx/water1.mp3"), 1);
}

TEST_F(StationWaterTest, TurningWhileTheWaterIsNotIdleTurnsTheWheelAndStartsNothing) {
    turn(40, 4, 4);
    for (int state : {water::kPouring, water::kReady, water::kDelivered}) {
        drop->state = state;
        clearTrace();
        turn(40, 4, 4);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_EQ(pours(), 0) << state;
        EXPECT_FLOAT_EQ(valve->getRotation(), -160);
    }
}

TEST_F(StationWaterTest, PouringShakesAndMakesItReadyAndBeforeThatADragMovesNothingAndScrollsNothing) {
    turn(40, 4, 4);
    const float before = offset();
    carry(-300, 50);
    EXPECT_EQ(drop->getPosition(), home);
    EXPECT_EQ(offset(), before) << "the touch is the water's all the same";
    wait(2);
    EXPECT_TRUE(hasEvent("log pour_done"));
    EXPECT_TRUE(hasEvent("log shake_done"));
    EXPECT_EQ(drop->state, water::kReady);
}

TEST_F(StationWaterTest, DeliveredOverTheSecondEngineItPlaysTheEngineAndComesBackIdleTwoSecondsLater) {
    makeReady();
    carry(-400, 100);
    EXPECT_EQ(drop->state, water::kDelivered);
    EXPECT_FALSE(drop->isVisible());
    EXPECT_EQ(drop->getPosition(), home);
    EXPECT_EQ(countEvent("lwf lwf/fire_f1_water/fire_f1_water.lwf water shake"), 1) << "once per touch";
    EXPECT_TRUE(hasEvent("lwf lwf/fire_f1_water/fire_f1_water.lwf water 0"));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_car_02/fire_car_02.lwf firecar_02 breath"));
    EXPECT_EQ(sfxCount("snd/sfx/water1.mp3"), 1);
    wait(1.9);
    EXPECT_FALSE(drop->isVisible());
    wait(0.2);
    EXPECT_TRUE(drop->isVisible());
    EXPECT_EQ(drop->state, water::kIdle);
}

TEST_F(StationWaterTest, DropsOnTheBoxEdgesMissAndGlideHome) {
    struct Case {
        float dx, dy;
        bool delivered;
    } cases[] = {{-200, 100, false}, {-201, 100, true},  {-600, 100, false}, {-599, 100, true},
                 {-400, -50, false}, {-400, -49, true},  {-400, 250, false}, {-400, 249, true}};
    for (const Case& c : cases) {
        drop->state = water::kReady;
        drop->setVisible(true);
        drop->stopAllActions();
        clearTrace();
        carry(c.dx, c.dy);
        EXPECT_EQ(drop->state == water::kDelivered, c.delivered) << c.dx << "," << c.dy;
        if (!c.delivered) {
            EXPECT_EQ(drop->state, water::kReady);
            frames(9);
            EXPECT_EQ(drop->getPosition(), home) << "home in 0.15 s";
        }
    }
}

TEST_F(StationWaterTest, TouchDuringTheGlideHomeKeepsTheHome) {
    makeReady();
    carry(-100, 0);  // a miss: it glides home
    frames(3);
    ASSERT_NE(drop->getPosition(), home);
    carry(0, 0);  // taken mid-glide, let go at once
    frames(10);
    EXPECT_EQ(drop->getPosition(), home);
    carry(-400, 100);  // still measured from its home
    EXPECT_EQ(drop->state, water::kDelivered);
    EXPECT_EQ(drop->getPosition(), home);
}

}  // namespace
