// The rub rule of mission 3's hallway, one table of everything that answers
// a rubbing finger: the rub props (cat, window, spoon, sink door) and a
// hidden child. None of them swallows a touch.
#include "mission3_fixture.h"

#include "mission3/game_3_controller.h"
#include "mission3/game_3_sink.h"
#include "mission3/kids_sp.h"

namespace {

struct Rubbed {
    const char* className;
    int nth;
    int moves;               // the counted move that answers
    bool keptAcrossTouches;  // the count is not restarted by a new touch
    const char* answer;      // the sound that says it answered (a prefix)
    bool answersAgain;       // after its reaction has played
    bool anyFingerRestarts;  // any finger going down restarts the count, even one it does not take
};

std::ostream& operator<<(std::ostream& out, const Rubbed& r) { return out << r.className << " " << r.nth; }

const Rubbed kRubbed[] = {
    {"game_3_cat", 0, 15, false, "snd/game_2/cat0", true, false},
    {"game_3_window", 0, 5, false, "snd/sfx/sfx_thunder.mp3", true, false},
    {"game_3_spoon", 0, 5, false, "snd/sfx/spoon.mp3", true, false},
    {"game_3_sink", 1, 5, true, "snd/sfx/door2.mp3", false, false},        // the upper door
    {"kids_sp", 2, 5, false, "snd/game_3/game3_man_find_", false, true},  // the child behind the lower door
};

class RubTest : public Mission3Fixture, public ::testing::WithParamInterface<Rubbed> {
protected:
    void SetUp() override {
        Mission3Fixture::SetUp();
        openHallway();
        thing = find(GetParam().className, GetParam().nth);
        ASSERT_NE(thing, nullptr);
        walkTo(thing->getPositionX());
        clearTrace();
    }
    int answers() const {
        int n = 0;
        for (const std::string& s : sounds()) n += s.rfind(GetParam().answer, 0) == 0 ? 1 : 0;
        return n;
    }
    engine::Vec2 at() const { return onScreen(thing); }

    engine::Node* thing = nullptr;
};

TEST_P(RubTest, AnswersOnTheNthCountedMoveOfOneTouchOnlyOnce) {
    const Rubbed& r = GetParam();
    rub(at(), r.moves - 1);
    EXPECT_EQ(answers(), 0) << "one move short";
    rub(at(), 1);
    EXPECT_EQ(answers(), r.keptAcrossTouches ? 1 : 0) << "the moves of two touches";
    if (r.keptAcrossTouches) return;
    rub(at(), r.moves + 10);
    EXPECT_EQ(answers(), 1) << "a long rub answers once";
}

TEST_P(RubTest, MovesOutsideNeitherCountNorRestartTheCount) {
    const Rubbed& r = GetParam();
    const engine::Vec2 p = at();
    down(p.x - 400, p.y - 300);  // beside it: a rub may begin anywhere
    frames(1);
    rubMoves(p, r.moves - 1);
    for (int i = 0; i < 5; ++i) {
        move(p.x - 400, p.y - 300 + i);
        frames(1);
    }
    EXPECT_EQ(answers(), 0);
    rubMoves(p, 1);
    EXPECT_EQ(answers(), 1);
    up(p.x, p.y);
    frames(1);
}

TEST_P(RubTest, ATouchBegunWhileWalkingNeverCountsEvenAfterTheWalk) {
    const Rubbed& r = GetParam();
    down(kRight.x, kRight.y, 9);
    frames(1);
    const engine::Vec2 p = at();
    down(p.x, p.y);
    frames(1);
    up(kRight.x, kRight.y, 9);
    frames(1);
    rubMoves(at(), r.moves + 5);
    up(p.x, p.y);
    frames(1);
    EXPECT_EQ(answers(), 0);
}

TEST_P(RubTest, MovesWhileWalkingAreSkippedAndTheCountKept) {
    const Rubbed& r = GetParam();
    const engine::Vec2 p = at();
    down(p.x, p.y);
    frames(1);
    rubMoves(p, r.moves - 1);
    down(kRight.x, kRight.y, 9);
    frames(1);
    rubMoves(at(), 3);  // walking: skipped
    up(kRight.x, kRight.y, 9);
    frames(1);
    EXPECT_EQ(answers(), 0);
    rubMoves(at(), 1);
    if (r.anyFingerRestarts) {
        // The arrow's finger restarted the child's rub: a whole new one is needed.
        EXPECT_EQ(answers(), 0);
        rubMoves(at(), r.moves - 1);
    }
    EXPECT_EQ(answers(), 1);
    up(p.x, p.y);
    frames(1);
}

TEST_P(RubTest, AnswersAgainOnlyAfterItsReactionHasPlayed) {
    const Rubbed& r = GetParam();
    rub(at(), r.moves);
    ASSERT_EQ(answers(), 1);
    rub(at(), r.moves);
    EXPECT_EQ(answers(), 1) << "while the reaction plays";
    wait(2.0);  // every reaction is shorter
    rub(at(), r.moves);
    EXPECT_EQ(answers(), r.answersAgain ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Hallway, RubTest, ::testing::ValuesIn(kRubbed));

// --- what the table does not show ----------------------------------------------------------

class RubRulesTest : public Mission3Fixture {};

TEST_F(RubRulesTest, OneRubOverTheLowerSinkDoorCountsForTheDoorAndTheChildBehindIt) {
    openHallway();
    auto* door = dynamic_cast<game_3_sink*>(find("game_3_sink", 0));
    auto* child = dynamic_cast<kids_sp*>(find("kids_sp", 2));
    ASSERT_TRUE(door && child);
    ASSERT_EQ(door->doorKind, 1);
    walkTo(door->getPositionX());
    clearTrace();
    rub(onScreen(door), 5);
    EXPECT_TRUE(played("snd/sfx/door2.mp3"));
    EXPECT_EQ(child->isFound, 1);
    EXPECT_EQ(hallway()->kidsCount, 2);
    wait(0.5);
    EXPECT_EQ(door->getSpriteFrame() ? door->getFrameName() : "", "game03_obj_door4-4.png") << "opened for good";

    // 2 s after its find the child stands up in front of the door, as its movie.
    wait(1.6);
    EXPECT_EQ(child->getLocalZOrder(), 11);
    EXPECT_EQ(child->getPosition(), engine::Vec2(5050, 90));
    EXPECT_EQ(child->getOpacity(), 0);
    ASSERT_NE(child->lwfNode, nullptr);
    EXPECT_EQ(child->lwfNode->getPath(), "lwf/fire_g3_kid2/fire_g3_kid2.lwf");
    EXPECT_EQ(child->lwfNode->getPosition(), engine::Vec2(0, 300));
}

TEST_F(RubRulesTest, WithARoomOpenTheWindowsIgnoreRubbingAndTheCatStillCounts) {
    openHallway();
    atSecond(4.1);
    walkTo(5390);
    const engine::Vec2 cat = onScreen(find("game_3_cat"));
    hallway()->isRoom1Unlocked = true;
    hallway()->callbackRoom1(nullptr);  // the door's hint, as a tap would
    frames(10);
    clearTrace();
    rub(cat, 15);
    EXPECT_EQ(eventsStartingWith({"sfx snd/game_2/cat0"}).size(), 1u) << "behind the room";

    tap(W / 2, 50);  // out
    frames(10);
    walkTo(1400);
    const engine::Vec2 window = onScreen(find("game_3_window"));
    hallway()->callbackRoom1(nullptr);
    frames(10);
    clearTrace();
    rub(window, 5);
    EXPECT_FALSE(played("snd/sfx/sfx_thunder.mp3"));
    tap(W / 2, 50);
    frames(10);
    rub(window, 5);
    EXPECT_TRUE(played("snd/sfx/sfx_thunder.mp3"));
}

TEST_F(RubRulesTest, TheCatAndTheWindowStartleTheFiremanHalfASecondAfterTheirSound) {
    openHallway();
    walkTo(1400);
    clearTrace();
    rub(onScreen(find("game_3_window")), 5);
    const long long sound = frameWith("sfx snd/sfx/sfx_thunder.mp3");
    const long long voice = frameWith("sfx snd/game_3/game3_man_ah_");
    EXPECT_EQ(voice, -1);
    wait(0.6);
    EXPECT_EQ(frameWith("sfx snd/game_3/game3_man_ah_") - sound, 30);
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g3_window/fire_g3_window.lwf game03_window thunder"));
}

}  // namespace

namespace {

// The hallway's pieces on a stage of their own, with no hallway, rooms or
// controls to read: each does its own part and nothing of the others.
class PiecesAloneTest : public Mission3Fixture {};

TEST_F(PiecesAloneTest, WithNoHallwayRoomOrControlsEachDoesItsOwnPartOnly) {
    launch();
    engine::Scene* scene = engine::Scene::create();
    game_3_controller* controls = game_3_controller::create();
    scene->addChild(controls, 10);
    game_3_sink* door = game_3_sink::gameWithName("img/game3/game03_obj_door3-1.png");
    door->doorKind = 2;
    door->setPosition(300, 300);
    scene->addChild(door);
    const auto addKid = [scene](const char* picture, int kind, engine::Vec2 place) {
        kids_sp* kid = kids_sp::gameWithName(picture);
        kid->kidKind = kind;
        kid->setPosition(place);
        scene->addChild(kid);
        return kid;
    };
    kids_sp* wanderer = addKid("img/game3/6game03_obj_kid1.png", 2, {700, 300});
    kids_sp* roomChild = addKid("img/game3/6game03_obj_kid2.png", 6, {500, 600});
    kids_sp* tutorialChild = addKid("img/game3/6game03_obj_kid3.png", 1, {150, 600});
    showScene(scene);
    clearTrace();

    rub({300, 300}, 5);
    EXPECT_EQ(door->isOpen, 1);
    EXPECT_TRUE(played("snd/sfx/door2.mp3"));
    EXPECT_EQ(door->getFrameName(), "") << "no hallway, no opening animation to run";
    rub({700, 300}, 5);
    EXPECT_EQ(wanderer->isFound, 1);
    wait(2.5);
    EXPECT_EQ(find("kids_sp", 2), nullptr) << "it ran off all the same";
    rub({500, 600}, 5);
    EXPECT_EQ(roomChild->isFound, 1);
    EXPECT_EQ(roomChild->getOpacity(), 0);
    rub({150, 600}, 5);
    EXPECT_EQ(tutorialChild->isFound, 0) << "no tutorial, no light: nothing to find it by";

    // The exit with no hallway: its sound, and nothing else to do.
    controls->hideSide();
    controls->showDown();
    clearTrace();
    controls->callbackClose(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd/sfx/door_open1.mp3"});
    EXPECT_FALSE(controls->leftArrow->isVisible());
}

}  // namespace
