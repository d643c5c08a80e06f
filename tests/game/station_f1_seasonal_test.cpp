// Santa, who goes in a puff at the first touch, and the sandwich fireman,
// who eats on and lets every touch through to what lies below.
#include "engine/graphics/particles.h"
#include "engine/platform/settings.h"
#include "popup_fixture.h"
#include "station/burger.h"
#include "station/santa.h"
#include "station/xmastree.h"
#include "station_fixture.h"

namespace {

// Checks who keeps a touch and who lets it go on, for Santa, the Christmas tree and the sandwich
// fireman. On the real floor the proof is the hall's scroll offset, which stays put when a prop
// keeps a dragging touch. In a bare scene it is the probe's counter, which rises when a touch gets
// past the prop. The trace is cleared just before the action under test, so that an event found
// afterwards comes from it.
class StationSeasonalTest : public StationFixture {};

TEST_F(StationSeasonalTest, SantaTouchedPlaysASoundLeavesAPuffAndGoes) {
    launch();
    // Set before the floor opens: the tree test below shows that an open floor has no tree until
    // the setting is on and the floor is opened again.
    engine::Settings::get().setBool("xmas", true);
    openFloor();
    santa* s = prop<santa>();
    ASSERT_NE(s, nullptr);
    // Kept by value, since Santa is gone after the press and the puff is still to be compared with
    // the place where he stood.
    const engine::Vec2 stood = s->getPosition();
    scrollTo(stood.x);
    const engine::Vec2 at = onScreen(s);
    const float before = offset();
    clearTrace();
    // The moves would scroll the hall by 50 if the touch went past him, which is what the offset
    // check below relies on.
    press(at, 5, engine::Vec2(-10, 0));
    EXPECT_EQ(prop<santa>(), nullptr);
    const std::vector<std::string> sounds = eventsStartingWith({"sfx snd/sfx/santa_"});
    ASSERT_EQ(sounds.size(), 1u);
    // Compares beginnings only, because a sound's trace line goes on after the file name; any of
    // the three sounds will do.
    EXPECT_TRUE(sounds[0].rfind("sfx snd/sfx/santa_1.mp3", 0) == 0 || sounds[0].rfind("sfx snd/sfx/santa_2.mp3", 0) == 0 ||
                sounds[0].rfind("sfx snd/sfx/santa_3.mp3", 0) == 0);
    EXPECT_EQ(offset(), before) << "the touch was his";

    auto* puff = dynamic_cast<engine::ParticleSystem*>(find("ParticleSystem"));
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getFile(), "particle/bomb.plist");
    EXPECT_EQ(puff->getParent(), view()->getContainer()) << "beside the hall's content, scrolling with it";
    EXPECT_EQ(puff->getPosition(), engine::Vec2(stood.x - 30, stood.y));
    EXPECT_FLOAT_EQ(puff->getScale(), 0.5f);
    EXPECT_EQ(puff->getLocalZOrder(), 20);
    EXPECT_TRUE(puff->isAutoRemoveOnFinish());

    clearTrace();
    // The hall has not scrolled, so the same screen point still lies where he stood.
    press(at);
    EXPECT_TRUE(eventsStartingWith({"sfx snd/sfx/santa_"}).empty()) << "he does not come back";
    wait(3);
    EXPECT_EQ(find("ParticleSystem"), nullptr) << "the puff goes by itself";
}

TEST_F(StationSeasonalTest, SantaWithNoFloorLiveStillGoesQuietly) {
    launch();
    // This scene has no floor to hold a puff. The probe counts touches that reach it, so the zero
    // at the end means Santa kept his even here.
    showScene(touch_probe::createScene());
    santa* s = santa::gameWithName("lwf/santa_motion/santa_motion.lwf", 300, 300);
    ASSERT_NE(s, nullptr);
    s->setPosition(500, 400);
    engine::Director::getInstance()->getRunningScene()->addChild(s);
    frames(1);
    tap(500, 400);
    frames(1);
    EXPECT_EQ(find("santa"), nullptr);
    EXPECT_EQ(find("ParticleSystem"), nullptr);
    EXPECT_EQ(touch_probe::touches, 0);
}

TEST_F(StationSeasonalTest, ChristmasTreeStandsOnlyAtChristmasAndKeepsItsTouchesFromTheHall) {
    openFloor();
    // The first opening is the control: without the setting there is no tree at all.
    EXPECT_EQ(prop<xmastree>(), nullptr);
    engine::Settings::get().setBool("xmas", true);
    openFloor();
    xmastree* tree = prop<xmastree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getPosition(), engine::Vec2(2700, 320));
    EXPECT_EQ(tree->getLocalZOrder(), 7);
    EXPECT_EQ(tree->getFile(), "img/xmas/fire_f1_tree.png");
    ASSERT_NE(tree->movie, nullptr);
    EXPECT_EQ(tree->movie->getPath(), "lwf/tree_light/tree_light.lwf");
    EXPECT_EQ(tree->movie->getPosition(), engine::Vec2(-10, 400));

    scrollTo(2700);
    const float before = offset();
    // Ten moves of -8 would shift the hall by 80 if the tree let them through.
    press(onScreen(tree), 10, engine::Vec2(-8, 0));
    EXPECT_EQ(offset(), before);
}

TEST_F(StationSeasonalTest, SandwichFiremanLetsEveryTouchThroughAndLoopsHisBreath) {
    launch();
    showScene(touch_probe::createScene());
    burger* eater = burger::gameWithName("lwf/fire_f2_sandwich/fire_f2_sandwich.lwf", 220, 290);
    ASSERT_NE(eater, nullptr);
    eater->setPosition(500, 400);
    eater->setScale(0.8f);
    engine::Director::getInstance()->getRunningScene()->addChild(eater, 1);
    frames(1);
    tap(500, 400);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 1) << "claimed, not kept";

    wait(2);  // he has eaten and breathes
    // His breath may already be in the trace from the end of the meal; cleared, the label found
    // below can only come from the breath_done raised by hand.
    clearTrace();
    eater->movie->raiseEvent("breath_done");
    EXPECT_TRUE(hasEvent("lwf lwf/fire_f2_sandwich/fire_f2_sandwich.lwf fireman_01 breath"));
}

}  // namespace
