// Mission 3's house search on the real engine: the veil and the light,
// walking, the arrows, the rooms and their doors, the markers and the
// lights coming on, and the ways out.
#include "mission3_fixture.h"

#include "engine/audio/audio.h"
#include "mission3/game_3_controller.h"
#include "mission3/game_3_room_1.h"
#include "mission3/game_3_room_2.h"
#include "mission3/kids_sp.h"
#include "shell/Management.h"
#include "station/f1_main.h"

namespace {

// Drives the real hallway scene with scripted fingers, keys and frame counts, and reads the
// outcome from the scene's own fields, the veil's last drawn pass and the event trace. Touches are
// given in screen points, so a test first walks until the strip's child or door is in view and
// then converts its position. The trace is cleared shortly before an action whose sounds are
// checked, so older events cannot satisfy the check. Time runs at 60 frames a second, which lets
// frame sums stand for the scene's delays. The two rooms are made 4 s after the scene is built, so
// tests that need them wait until 4.1 s.
class HallwayTest : public Mission3Fixture {
protected:
    static game_3_controller* controls() { return game_3_controller::sharedgame_3_controller(); }
    static int litMarkers() {
        int n = 0;
        for (engine::Sprite* on : hallway()->countOn) n += on->isVisible() ? 1 : 0;
        return n;
    }
    // A hidden child: 0 and 1 the wandering ones, 2 the sink's, in the strip.
    static kids_sp* kid(int nth) { return dynamic_cast<kids_sp*>(find("kids_sp", nth)); }
    // Rubs a hallway child found, walking to it first.
    void findInHallway(kids_sp* child) {
        // The walk has to come first: onScreen reads the strip's present offset, so a position
        // taken before it would be stale. Five moves are just enough for a hidden child to be
        // found.
        walkTo(child->getPositionX());
        rub(onScreen(child), 5);
    }
    // Leaves the trace holding only what the tap caused, because it is cleared after the walk and
    // before the touch. The hint is tapped whether or not its door is locked; the caller sets the
    // unlocked flag beforehand.
    void tapDoorHint(int number) {
        engine::Menu* hint = number == 1 ? hallway()->doorMenu1 : hallway()->doorMenu2;
        // For door 1 the wanted offset is 512 - 4020 = -3508. From offset 0 that rounds to 351
        // frames of walking and ends at -3510, so the hint is tapped nearly 6 s after the start.
        walkTo(number == 1 ? 4020 : 6800);
        clearTrace();
        tap(onScreen(hint));
        frames(1);
    }
};

// --- building, the veil and the light ---------------------------------------------------

TEST_F(HallwayTest, BuiltDarkWithTheLightAtTheCentreOneMarkerLitAndNoMusicOfItsOwn) {
    openHallway();
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,384");
    EXPECT_FLOAT_EQ(veilAlpha(), 0.82f);
    EXPECT_NEAR(hallway()->lightSprite->getBoundingBox().size.width, 300, 5) << "a round spot about 300 across";
    EXPECT_EQ(hallway()->kidsCount, 1);
    ASSERT_EQ(litMarkers(), 1);
    EXPECT_TRUE(hallway()->countOn[0]->isVisible()) << "the tutorial's child, leftmost";
    for (int k = 0; k < 6; ++k) {
        // The six markers run from x 674 to 974 in steps of 60, at y 718. Each lit picture must
        // lie exactly over its unlit one, since finding a child only makes the lit one visible.
        EXPECT_EQ(hallway()->countOff[k]->getPosition(), engine::Vec2(W - 350 + 60 * k, H - 50));
        EXPECT_EQ(hallway()->countOn[k]->getPosition(), hallway()->countOff[k]->getPosition());
    }
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty());

    // The light follows the first finger of an event, and stays where it was left.
    down(200, 300);
    // Both fingers go down before the next frame, so they reach the scene together. The light must
    // take the first one's place, 200,300, and not the second's.
    down(700, 100, 1);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@200,300");
    move(250, 320);
    frames(1);
    up(250, 320);
    up(700, 100, 1);
    frames(2);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@250,320");
}

TEST_F(HallwayTest, EachEntryCountsTowardsTheAdsPanelOnOddBannerOnEvenAndLeavingHidesThePanel) {
    openHallway();
    EXPECT_EQ(Management::sharedManagement()->adCount, 1);
    key(6);
    wait(1.2);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
    // The count lives in the Management singleton and so outlasts the hallway that raised it: the
    // first entry makes it 1, which is odd, and this one makes it 2, which is even and asks for
    // the banner.
    openScene<game_3_main>();
    EXPECT_EQ(Management::sharedManagement()->adCount, 2);
    EXPECT_TRUE(hasEvent("host addFlexiPointToView ()V"));
}

// --- walking ------------------------------------------------------------------------------

TEST_F(HallwayTest, WalkingMovesTenPointsAFrameAndStopsExactlyAtBothEnds) {
    openHallway();
    struct Step {
        engine::Vec2 arrow;
        int frames;
        float offset;
    };
    // The steps run in one scene without a reset, so each expected offset builds on the one
    // before: 0, then -300, then the right end at -7776, then -7746 after three frames back, then
    // 0 again.
    const Step steps[] = {
        {kLeft, 20, 0},             // at the first panel's left edge already
        {kRight, 30, -300},         // 10 a frame
        {kRight, 1000, kRightEnd},  // 7776 is no multiple of 10: the clamp stops it exactly
        {kRight, 10, kRightEnd},    // holding on changes nothing
        {kLeft, 3, kRightEnd + 30},
        {kLeft, 1000, 0},
    };
    for (const Step& s : steps) {
        holdArrow(s.arrow, s.frames);
        EXPECT_FLOAT_EQ(scrolled(), s.offset) << s.frames << " frames on the " << (s.arrow.x < 100 ? "left" : "right");
    }
}

TEST_F(HallwayTest, WhileWalkingTheScreenIsDarkAndNoTouchMovesTheLightWhichWaitsAtTheCentre) {
    openHallway();
    // The light is first put away from the centre. Finding it at 512,384 after the walk then shows
    // that walking moved it, and not that it had never left.
    tap(200, 200);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@200,200");
    down(kRight.x, kRight.y);
    frames(1);
    EXPECT_EQ(veilDrew(), "-");
    down(300, 300, 1);  // a second finger while walking
    frames(1);
    move(320, 300, 1);
    frames(1);
    EXPECT_EQ(veilDrew(), "-");
    up(kRight.x, kRight.y);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,384");
    up(320, 300, 1);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,384");
}

TEST_F(HallwayTest, ArrowsWalkOnlyForAFingerThatWentDownOnThemAndStaysThere) {
    struct Case {
        const char* what;
        std::function<void()> fingers;
        float offset;
    };
    // Offsets are frames walked times 10, counted from 0. In the last case 20 frames right give
    // -200, one more gives -210, and four to the left give -170. The right finger's one-point
    // move, still on its arrow, then ends the walk, so the five frames after it add nothing.
    const Case cases[] = {
        {"down beside, slid onto the arrow",
         [this] {
             down(800, H / 2);
             frames(1);
             for (int i = 0; i < 5; ++i) {
                 move(kRight.x, kRight.y);
                 frames(1);
             }
             up(kRight.x, kRight.y);
             frames(1);
         },
         0},
        {"slid off stops, sliding back does not restart",
         [this] {
             down(kRight.x, kRight.y);
             frames(5);
             move(800, H / 2);
             frames(5);
             move(kRight.x, kRight.y);
             frames(5);
             up(kRight.x, kRight.y);
             frames(1);
         },
         -50},
        {"a finger the system cancels stops the walk",
         [this] {
             down(kRight.x, kRight.y);
             frames(5);
             session->cancel(0);
             frames(5);
         },
         -50},
        {"a finger on each: the last down decides, a move of the other stops",
         [this] {
             holdArrow(kRight, 20);  // somewhere to walk back to
             down(kRight.x, kRight.y, 0);
             frames(1);  // -210
             down(kLeft.x, kLeft.y, 1);
             frames(4);  // -170
             move(kRight.x + 1, kRight.y, 0);
             frames(5);
             up(kRight.x, kRight.y, 0);
             up(kLeft.x, kLeft.y, 1);
             frames(1);
         },
         -170},
    };
    for (const Case& c : cases) {
        // Each case needs a hallway of its own, because the offset left by one case would shift
        // the expected value of the next.
        openHallway();
        c.fingers();
        EXPECT_FLOAT_EQ(scrolled(), c.offset) << c.what;
        EXPECT_EQ(controls()->direction, 0) << c.what;
    }
}

// --- the rooms ---------------------------------------------------------------------------

TEST_F(HallwayTest, LockedDoorsRattleTheirKnobEveryTimeAndUnlockedOnesWaitForTheirRooms) {
    openHallway();
    // An unlocked door's hint before the rooms are made (the first 4 s) opens nothing.
    hallway()->isRoom1Unlocked = true;
    // The callback is called directly because the hint cannot be reached in time: walking to door
    // 1 takes about 351 frames, well past the 4 s at which the rooms are made.
    hallway()->callbackRoom1(nullptr);
    frames(1);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(hallway()->isRoomOpen);
    EXPECT_EQ(hallway()->roomNo, 0);
    EXPECT_EQ(hallway()->room1, nullptr);
    hallway()->isRoom1Unlocked = false;

    tapDoorHint(1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd/sfx/door.mp3"});
    // Samples the rattle at three moments. Nine frames after the tap the knob is turned to the
    // negative side, at 18 it has swung to the positive side, and at 28 it is back at exactly 0.
    frames(8);
    EXPECT_LT(hallway()->knob1->getRotation(), -5);
    frames(9);
    EXPECT_GT(hallway()->knob1->getRotation(), 0);
    frames(10);
    EXPECT_FLOAT_EQ(hallway()->knob1->getRotation(), 0);
    clearTrace();
    tap(onScreen(hallway()->doorMenu1));
    frames(1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd/sfx/door.mp3"}) << "every time";
    EXPECT_FALSE(hallway()->isRoomOpen);

    // Guards the checks below: the walk to the door has used up more than 4 s, so room 1 must
    // exist by now even though nothing here waited for it.
    ASSERT_GT(sinceBuilt(frame()), 4.0);
    ASSERT_NE(hallway()->room1, nullptr);
    EXPECT_EQ(hallway()->room1->getPosition(), engine::Vec2(0, H)) << "waiting just above the screen";
    hallway()->isRoom1Unlocked = true;
    tap(onScreen(hallway()->doorMenu1));
    frames(1);
    EXPECT_TRUE(played("snd/sfx/door_open1.mp3"));
    EXPECT_EQ(hallway()->roomNo, 1);
}

TEST_F(HallwayTest, AnOpenRoomCoversTheHallwayUntilTheExitAndTheHallwayKeepsItsPlace) {
    openHallway();
    atSecond(4.1);
    hallway()->isRoom1Unlocked = true;
    tap(200, 200);  // the light somewhere
    tapDoorHint(1);
    const float place = scrolled();
    game_3_room_1* room = hallway()->room1;
    EXPECT_TRUE(hallway()->isRoomOpen);
    EXPECT_EQ(hallway()->roomNo, 1);
    EXPECT_FALSE(controls()->leftArrow->isVisible());
    EXPECT_TRUE(controls()->exitMenu->isVisible());
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,384") << "the light waits at the centre";
    frames(9);
    EXPECT_EQ(room->getPosition(), engine::Vec2(0, 0)) << "slid down in 0.15 s";
    clearTrace();
    // One frame inside tapDoorHint, nine for the slide and these 51 make 61, just past the 60
    // frames after which the room speaks. The trace was cleared after the slide, so the voice must
    // be the only sound in it.
    frames(51);
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].rfind("snd/game_3/game3_room_", 0), 0u) << "the room's voice 1 s after the door";

    // Arrows hidden: a finger there walks nothing (and moves the light); the
    // other door's unlocked hint does nothing while busy.
    holdArrow(kRight, 10);
    EXPECT_FLOAT_EQ(scrolled(), place);
    hallway()->isRoom2Unlocked = true;
    // Called directly, since room 1 now covers the hallway. Door 2 is unlocked, so the open room
    // is the only thing left that can refuse it, and roomNo has to stay 1.
    hallway()->callbackRoom2(nullptr);
    EXPECT_EQ(hallway()->roomNo, 1);

    clearTrace();
    tap(W / 2, 50);  // the exit
    frames(10);
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd/sfx/door_open1.mp3"});
    EXPECT_EQ(room->getPosition(), engine::Vec2(0, H));
    EXPECT_FALSE(hallway()->isRoomOpen);
    EXPECT_EQ(hallway()->roomNo, 0);
    EXPECT_TRUE(controls()->leftArrow->isVisible());
    EXPECT_FALSE(controls()->exitMenu->isVisible());
    EXPECT_FLOAT_EQ(scrolled(), place);
    // Walking works again from the kept offset: ten frames to the right take off 100. This shows
    // that the exit gave the arrows back their function as well as their visibility.
    holdArrow(kRight, 10);
    EXPECT_FLOAT_EQ(scrolled(), place - 100);
}

TEST_F(HallwayTest, ADoorOpenedWhileAnotherFingerWalksStopsTheWalkThere) {
    openHallway();
    atSecond(4.1);
    hallway()->isRoom1Unlocked = true;
    down(kRight.x, kRight.y, 9);
    frames(20);
    hallway()->callbackRoom1(nullptr);  // the door's hint, tapped by a second finger
    // No frame runs between the callback and this reading, so it is the offset at the moment the
    // door opened. Finger 9 is still down on the arrow for the next 20 frames, which would add
    // -200 if the walk went on.
    const float place = scrolled();
    frames(20);
    EXPECT_FLOAT_EQ(scrolled(), place);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,384") << "the room is lit at once";
    up(kRight.x, kRight.y, 9);
    tap(W / 2, 50);  // out
    frames(10);
    EXPECT_FLOAT_EQ(scrolled(), place);
}

TEST_F(HallwayTest, ARoomTurnedBackHalfwayStillEndsWhollyOpenOrWhollyAway) {
    openHallway();
    atSecond(4.1);
    hallway()->isRoom1Unlocked = true;
    tapDoorHint(1);
    game_3_room_1* room = hallway()->room1;
    // With the frame inside tapDoorHint the slide is at frame 4 of 9 when the exit is tapped, and
    // the door is tapped again three frames later. Both turns therefore meet a slide still
    // running. The later 20-frame waits are longer than a whole slide, so the positions read are
    // final ones.
    frames(3);  // still sliding down
    tap(W / 2, 50);
    frames(3);  // sliding up
    tap(onScreen(hallway()->doorMenu1));
    frames(20);
    EXPECT_EQ(room->getPosition(), engine::Vec2(0, 0));
    tap(W / 2, 50);
    frames(20);
    EXPECT_EQ(room->getPosition(), engine::Vec2(0, H));
}

// --- finds, markers and the lights -----------------------------------------------------------

TEST_F(HallwayTest, AWanderingChildUnlocksItsRoomAtOnceLightsTheNextMarkerAndRunsOff) {
    openHallway();
    kids_sp* first = kid(0);
    walkTo(first->getPositionX());
    const engine::Vec2 at = onScreen(first);
    const float x = first->getPositionX();
    clearTrace();
    // The touch is spelled out instead of using rub because the finger must stay down after the
    // find. It goes on rubbing the same spot while the child runs away and is removed.
    down(at.x, at.y);
    frames(1);
    rubMoves(at, 5);
    EXPECT_TRUE(hallway()->isRoom1Unlocked);
    EXPECT_FALSE(hallway()->isRoom2Unlocked);
    EXPECT_EQ(litMarkers(), 2);
    EXPECT_TRUE(hallway()->countOn[1]->isVisible());
    EXPECT_TRUE(hasEvent("log game_3_main::kidsFind()"));
    ASSERT_GE(sounds().size(), 2u);
    EXPECT_EQ(sounds()[0].rfind("snd/game_3/game3_man_find_", 0), 0u) << "the find voice before the ding";
    EXPECT_EQ(sounds()[1], "snd/sfx/ding_1.mp3");
    EXPECT_NE(find("ParticleSystem"), nullptr);

    // The finger rubs on through the run and after the child is gone.
    engine::RefPtr<kids_sp> seen(first);
    // These 65 moves and the 60 below make 125 frames, a little over 2 s, by which time the child
    // has left the scene. The reference in seen keeps the object alive, so its parent and final
    // position can still be read.
    rubMoves(at, 65);
    EXPECT_TRUE(played("snd/sfx/step.mp3"));
    EXPECT_GT(first->getPositionX(), x);
    rubMoves(at, 60);
    up(at.x, at.y);
    frames(1);
    EXPECT_EQ(seen->getParent(), nullptr) << "removed after its run";
    EXPECT_FLOAT_EQ(seen->getPositionX(), x + 900);
    EXPECT_EQ(litMarkers(), 2) << "found once";
}

// The whole search: every child found, the lights on 2.5 s after the
// sixth, the ending 2.5 s later.
TEST_F(HallwayTest, SixthFindBringsTheLightsOnAndThenTheEnding) {
    openHallway();
    atSecond(4.1);
    // The hallway children are looked up before any is found. kid counts the kids_sp nodes in
    // drawing order, and a wandering child is removed after its run, so a later lookup could
    // return a different child for the same number.
    kids_sp* sink = kid(2);
    kids_sp* second = kid(1);
    findInHallway(kid(0));
    findInHallway(second);
    findInHallway(sink);
    EXPECT_EQ(litMarkers(), 4);

    for (engine::Node* room : {static_cast<engine::Node*>(hallway()->room1), static_cast<engine::Node*>(hallway()->room2)}) {
        tapDoorHint(room == hallway()->room1 ? 1 : 2);
        frames(10);
        auto* roomKid = dynamic_cast<kids_sp*>(findIn(room, "kids_sp"));
        ASSERT_NE(roomKid, nullptr);
        // Clearing here in each round also means that after the loop the trace holds one kidsFind
        // entry, the one from room 2. The frame stored in sixth depends on that.
        clearTrace();
        rub(onScreen(roomKid), 5);
        EXPECT_EQ(roomKid->getLocalZOrder(), 11) << "in front of the furniture";
        EXPECT_EQ(roomKid->getOpacity(), 0);
        ASSERT_NE(roomKid->lwfNode, nullptr);
        EXPECT_EQ(roomKid->lwfNode->getPosition(), engine::Vec2(0, 200));
        if (room == hallway()->room2) {
            EXPECT_FLOAT_EQ(roomKid->getPositionY(), 560) << "room 2's child also comes up";
        }
        tap(W / 2, 50);  // out again
        frames(10);
    }
    EXPECT_EQ(hallway()->kidsCount, 6);
    EXPECT_EQ(litMarkers(), 6);
    EXPECT_TRUE(hallway()->countOn[5]->isVisible()) << "the sixth lights the rightmost";
    const long long sixth = frameOf("log game_3_main::kidsFind()");
    ASSERT_NE(sixth, -1);

    // All found: no finger moves the light; walking works until the lights come on.
    const std::string light = veilDrew();
    tap(100, 100);
    frames(1);
    EXPECT_EQ(veilDrew(), light);
    const float place = scrolled();
    holdArrow(kLeft, 20);
    EXPECT_FLOAT_EQ(scrolled(), place + 200);
    // Runs to the last frame before the lights are due. 2.5 s is 150 frames, so at sixth + 149 the
    // end voice must be absent, and one frame later it must be there, stamped sixth + 150.
    frames(static_cast<int>(sixth + 149 - frame()));
    EXPECT_EQ(frameWith("sfx snd/game_3/game3_end_man_0.mp3"), -1);
    frames(1);
    EXPECT_EQ(frameWith("sfx snd/game_3/game3_end_man_0.mp3"), sixth + 150);
    EXPECT_FLOAT_EQ(veilAlpha(), 0);
    EXPECT_EQ(veilDrew(), "-");
    holdArrow(kLeft, 20);
    EXPECT_FLOAT_EQ(scrolled(), place + 200) << "no walking in the light";
    // The ending falls due 150 frames after the lights, at sixth + 300. One frame earlier the
    // loader must not have been entered yet.
    frames(static_cast<int>(sixth + 299 - frame()));
    EXPECT_FALSE(hasEvent("enter LoadingScene"));
    frames(2);
    EXPECT_TRUE(hasEvent("enter LoadingScene"));
    wait(1.0);
    EXPECT_TRUE(hasEvent("enter game_3_ending"));
}

// --- ways out -----------------------------------------------------------------------------

TEST_F(HallwayTest, BackOpensTheGiveUpQuestionOverTheRunningSearch) {
    openHallway();
    tap(60, H - 60);
    frames(1);
    EXPECT_TRUE(hasEvent("enter popup_giveup"));
    EXPECT_TRUE(played("snd/sfx/pop_small.wav"));
    atSecond(4.2);
    EXPECT_NE(hallway()->room1, nullptr) << "the search goes on beneath";
}

TEST_F(HallwayTest, GivingUpOrAKeyCancelsEveryPendingStep) {
    struct Case {
        const char* what;
        std::function<void()> pending;  // leaves a step pending
        const char* neverAfter;
    };
    const Case cases[] = {
        {"room voice",
         [this] {
             atSecond(4.1);
             hallway()->isRoom1Unlocked = true;
             hallway()->callbackRoom1(nullptr);
         },
         "sfx snd/game_3/game3_room_"},
        {"lights on",
         [this] {
             // Setting the count to 5 makes the next kidsFind the sixth, which starts the closing
             // steps without playing the whole search.
             hallway()->kidsCount = 5;
             hallway()->kidsFind();
         },
         "sfx snd/game_3/game3_end_man_"},
        {"the ending",
         [this] {
             hallway()->kidsCount = 5;
             hallway()->kidsFind();
             // 2.6 s is just past the lights coming on at 2.5 s, so the step still waiting is the
             // ending, due 5 s after the find.
             wait(2.6);
         },
         "enter game_3_ending"},
    };
    for (const Case& c : cases) {
        for (bool giveUp : {true, false}) {
            openHallway();
            c.pending();
            clearTrace();
            if (giveUp) {
                tap(60, H - 60);
                frames(1);
                // The answer waits 0.85 s for the board, so with the frame before it about 52
                // frames have passed. That is still short of the 60 after which the room's voice
                // is due, so giving up comes before the step it has to cancel.
                answerGiveUp(true);
            } else {
                key(4);
            }
            // Longer than any step left waiting here: the room voice comes at 1 s, the lights at
            // 2.5 s and the ending at 5 s. An uncancelled one would have shown in the trace.
            wait(6.0);
            EXPECT_EQ(frameWith(c.neverAfter), -1) << c.what << (giveUp ? " (give-up)" : " (key)");
            EXPECT_TRUE(hasEvent("bgm-stop")) << c.what;
            EXPECT_NE(f1_main::sharedf1_main(), nullptr) << c.what;
        }
    }
}

}  // namespace
