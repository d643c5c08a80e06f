// The basement as a player meets it: the one reaction of the basement
// fireman at a time to the map, the computer and the telephone, the counter
// the computer raises, the door up and the back key.
#include "floor_fixture.h"

#include "engine/movie/movie.h"
#include "station/b1_dummy.h"
#include "station/door.h"
#include "station/fireman_1.h"
#include "station/map_sp.h"
#include "station/popup_mission.h"

namespace {

// The basement fireman is a movie, and the label it is playing tells which reaction is running.
// Tests end a reaction either by waiting until its label runs out or by raising its done event
// through finish(), which saves the wait. The computer and the telephone share one type and differ
// in reactionKind: 2 for the computer, 3 for the telephone.
class BasementTest : public FloorFixture {
protected:
    static constexpr const char* kCha = "lwf/fire_b1_cha/fire_b1_cha.lwf";
    static engine::Movie* basementFireman() {
        // Movies are told apart by path. With no basement on the stage this gives null, which
        // reaction() would dereference, so call that while the basement shows.
        for (engine::Movie* m : engine::Movie::liveMovies())
            if (m->getPath() == kCha) return m;
        return nullptr;
    }
    static std::string reaction() { return basementFireman()->getInstance("fireman_04_b1").label; }
    static b1_dummy* target(int kind) {
        for (int i = 0; b1_dummy* d = prop<b1_dummy>(i); ++i)
            if (d->reactionKind == kind) return d;
        return nullptr;
    }
    // A finger landing on a prop (scrolled into view) and lifting.
    void touch(engine::Node* node) {
        // Scroll first, then ask for the screen position: scrolling moves the prop on the screen,
        // and a position taken earlier would miss it.
        scrollFloorTo(node->getPositionX());
        press(onScreen(node));
    }
    void finish(const char* event) {
        session->raiseMovieEvent(kCha, event);
        frames(1);
    }
};

TEST_F(BasementTest, OpensAtItsLeftEndClearingTheModalFlagAndKeepingTheMusicItFinds) {
    launch();
    game()->isModalOpen = true;  // a chooser the back key left open
    // With music already playing the basement should add no bgm line, which is what the empty list
    // below checks. The second opening runs in silence and expects the loop and its volume.
    playHubMusic();
    openBasement();
    EXPECT_FALSE(game()->isModalOpen);
    EXPECT_EQ(floorOffset(), 0);
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty());
    EXPECT_EQ(reaction(), "idle");

    fireman_1* station = prop<fireman_1>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->kind, 0);
    EXPECT_FLOAT_EQ(station->getScale(), 0.9f);
    EXPECT_EQ(station->getPosition(), engine::Vec2(440, 200));
    EXPECT_EQ(prop<door>()->getPosition(), engine::Vec2(230, 306));
    EXPECT_EQ(target(2)->getColor(), engine::Color3B(100, 100, 200));

    // The Chinese room has its own picture and its door a little further right.
    engine::Audio::get().stopBackgroundMusic();
    // Changed between two openings, so that the second builds the room for language 2; the door
    // then stands at x 245 instead of 230.
    engine::Settings::get().setInt("language", 2);
    openBasement();
    EXPECT_EQ(prop<door>()->getPosition(), engine::Vec2(245, 306));
    EXPECT_NE(tree().find("file=img/b1/fire_b1_bg_1.png"), std::string::npos);
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(BasementTest, OneReactionAtATimeAndEachFinishedComputerReactionCountsWithTheAwardAtSeven) {
    launch();
    // Starting at 5 lets three finished reactions pass the award: 6 brings nothing, 7 opens the
    // archive, 8 brings nothing more.
    store("mission_2", 5);
    openBasement();
    touch(target(2));
    EXPECT_EQ(reaction(), "click");
    EXPECT_EQ(sfxCount("snd/b1/b1_1_0.mp3"), 1);
    // Busy: the telephone, the computer and the map start nothing (the map still pops).
    touch(target(3));
    touch(target(2));
    touch(prop<map_sp>());
    EXPECT_EQ(reaction(), "click");
    EXPECT_EQ(sfxCount("snd/sfx/ring.mp3"), 0);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    // The counter goes up when the reaction ends, not when it starts, so it still stands at 5
    // here.
    EXPECT_EQ(stored("mission_2"), "5");

    // Ended by its event here and by running out below; both ways have to count once.
    finish("click_done");
    EXPECT_TRUE(hasEvent("log click_done"));
    EXPECT_EQ(stored("mission_2"), "6");
    EXPECT_FALSE(hasEvent("enter popup_archive"));

    touch(target(2));
    wait(1);  // the click label ends by itself
    EXPECT_EQ(stored("mission_2"), "7");
    EXPECT_TRUE(hasEvent("enter popup_archive")) << "at once";
    tap(512, 384);
    frames(1);
    touch(target(2));
    wait(1);
    EXPECT_EQ(stored("mission_2"), "8");
    EXPECT_EQ(countEvent("enter popup_archive"), 1);
}

TEST_F(BasementTest, TelephoneRingsAndSpeaksOneSecondLaterUnlessTheBasementIsLeft) {
    launch();
    openBasement();
    touch(target(3));
    EXPECT_EQ(reaction(), "ringing");
    const long long ring = frameWith("sfx snd/sfx/ring.mp3");
    // Just over the second by which the spoken line follows the ring.
    wait(1.1);
    const std::vector<std::string> lines = eventsStartingWith({"sfx snd/b1/b1_"});
    ASSERT_EQ(lines.size(), 1u);
    // Reads the character right after the prefix: a line starting "sfx snd/b1/b1_3" gives '3'. The
    // size check before it keeps the index valid.
    const char n = lines[0][std::string("sfx snd/b1/b1_").size()];
    EXPECT_TRUE(n >= '2' && n <= '4') << lines[0];
    // The stage runs 60 frames a second, so this is exactly one second.
    EXPECT_EQ(frameWith("sfx snd/b1/b1_") - ring, 60);
    finish("ringing_done");
    touch(target(2));
    EXPECT_EQ(reaction(), "click") << "free again";

    // The last check wants no spoken line at all, so it counts on this opening to begin a new
    // trace without the lines above.
    openBasement();
    touch(target(3));
    back();
    // Twice the delay, so a line still pending after the back key would have been heard by now.
    wait(2);
    EXPECT_TRUE(eventsStartingWith({"sfx snd/b1/b1_"}).empty());
}

TEST_F(BasementTest, MapReactionOpensTheChooserWhichKeepsTheMapDeadUntilItCloses) {
    launch();
    openBasement();
    map_sp* map = prop<map_sp>();
    touch(map);
    EXPECT_EQ(reaction(), "map");
    EXPECT_EQ(sfxCount("snd/b1/b1_5_0.mp3"), 1);
    wait(1.6);  // the map label ends by itself
    EXPECT_TRUE(hasEvent("log map_done"));
    popup_mission* chooser = prop<popup_mission>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->selection, 1);
    EXPECT_TRUE(game()->isModalOpen);
    EXPECT_EQ(reaction(), "idle") << "back to frame 1";
    // The map event raised again while the chooser shows opens no second one.
    finish("map_done");
    // Index 1 asks for a second chooser beside the first.
    EXPECT_EQ(prop<popup_mission>(1), nullptr);

    // The trace still holds the pop of the first map touch, which would make the final count
    // three.
    clearTrace();
    chooser->callbackClose(nullptr);
    frames(1);
    EXPECT_FALSE(game()->isModalOpen);
    touch(map);
    EXPECT_EQ(reaction(), "map");
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 2) << "the close and the map";
}

TEST_F(BasementTest, ADragStartingOnATargetBothStartsItsReactionAndScrollsTheFloor) {
    launch();
    openBasement();
    b1_dummy* computer = target(2);
    // Taken once before the drag, because the computer moves with the floor while the finger
    // travels.
    const engine::Vec2 at = onScreen(computer);
    drag(at.x, at.y, at.x - 300, at.y, 10);
    frames(1);
    EXPECT_EQ(reaction(), "click");
    // Scrolling left makes the offset negative. The bound is looser than the 300 of the drag, so
    // the exact distance is not fixed here.
    EXPECT_LT(floorOffset(), -200);
}

TEST_F(BasementTest, StationFiremanGrabsWhileCarriedAndGreetsDancesOrGroovesWhenLetGo) {
    launch();
    openBasement();
    fireman_1* man = prop<fireman_1>();
    const float offset = floorOffset();
    // Four moves of 10 carry him from x 440 to 480. The floor offset has to stay as it was, so
    // this drag moves him and not the floor.
    press(onScreen(man), 4, engine::Vec2(10, 0));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_man_01/fire_man_01.lwf fireman_01 grap"));
    EXPECT_EQ(man->getPosition(), engine::Vec2(480, 200));
    EXPECT_EQ(floorOffset(), offset);
    // Which of the three he does is left open. The local name hides the helper reaction(), which
    // reads the basement fireman and not this one.
    const std::string reaction = labelOf(man->movie, "fireman_01");
    EXPECT_TRUE(reaction == "hi" || reaction == "dance" || reaction == "groove") << reaction;
    EXPECT_EQ(eventsStartingWith({"sfx snd/voice/mivo_"}).size(), 1u);
}

TEST_F(BasementTest, DoorOpensThenWalksUpAndTheGroundFloorFollowsOnePointThreeFiveSecondsLater) {
    launch();
    openBasement();
    door* up = prop<door>();
    touch(up);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
    touch(up);
    EXPECT_EQ(sfxCount("snd/sfx/step.mp3"), 1);
    touch(up);  // a third tap replays the opening but the walk goes on
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 2);
    wait(2);
    // 1.35 s at 60 frames a second is 81 frames, counted from the step sound, so the third tap
    // must not have restarted the walk.
    EXPECT_EQ(frameOf("exit b1_main") - frameWith("sfx snd/sfx/step.mp3"), 81);
    EXPECT_EQ(countEvent("enter f1_main"), 1);
}

TEST_F(BasementTest, BackKeyWithTheChooserUpLeavesForTheTitleWithTheModalFlagStillSet) {
    launch();
    // Decides which title the back key leads to, here index_xmas.
    engine::Settings::get().setBool("xmas", true);
    openBasement();
    touch(prop<map_sp>());
    finish("map_done");
    ASSERT_NE(prop<popup_mission>(), nullptr);
    // Drops the pop that the map touch made, so the one expected below belongs to the back key.
    clearTrace();
    back();
    frames(1);
    EXPECT_EQ(sounds("enter LoadingScene"), std::vector<std::string>{"sfx snd/sfx/pop_small.wav"});
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter index_xmas"));
    EXPECT_TRUE(hasEvent("log popup_mission::~popup_mission()")) << "it went with its scene";
}

}  // namespace
