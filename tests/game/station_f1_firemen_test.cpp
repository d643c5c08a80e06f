// The firemen the child carries about, in every use the floors make of
// them: the grab from the second move, the release's line cutting off the
// figure's own, the reactions, the telephone fireman's trophy counter, and
// the floor that never scrolls under a held figure.
#include <cstdlib>
#include <set>

#include "engine/platform/settings.h"
#include "popup_fixture.h"
#include "station/fireman_1.h"
#include "station/fireman_3.h"
#include "station_fixture.h"

namespace {

// Carries figures with simulated fingers and reads the result from their position, their movie's
// label and the trace. placeAlone() puts one figure on a bare scene, where its kind, movie and
// scale can be chosen freely; the last two cases use the figures on the real floor instead. The
// trace is emptied once a figure is in place, so its starting label is not taken for a reaction.
// Reactions that depend on chance are foretold by seeding the generator, drawing, and seeding it
// again.
class StationFiremenTest : public StationFixture {
protected:
    // A figure as a floor places it, on a bare scene of the test's own.
    template <typename T>
    T* placeAlone(const char* movie, int w, int h, int kind, const char* instance, float scale) {
        // Launches once per test, so a loop can place figure after figure in one session, each on
        // a new scene.
        if (!session) launch();
        showScene(touch_probe::createScene());
        T* figure = T::gameWithName(movie, w, h);
        EXPECT_NE(figure, nullptr);
        // EXPECT_NE does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so null is handed back explicitly.
        if (!figure) return nullptr;
        figure->setPosition(500, 380);
        figure->kind = kind;
        engine::Director::getInstance()->getRunningScene()->addChild(figure, 10);
        if (figure->movie) figure->movie->gotoAndPlay(instance, "breath");
        figure->setScale(scale);
        frames(1);
        clearTrace();
        return figure;
    }
    int grabs(const char* instance) const {
        int n = 0;
        // Counts the trace lines that play "grap" on this very instance. The blanks around the
        // name matter: " fireman_01 grap" does not match a line for fireman_01_side.
        for (const std::string& e : eventsStartingWith({"lwf "}))
            n += e.size() > 5 && e.find(std::string(" ") + instance + " grap") != std::string::npos;
        return n;
    }
};

TEST_F(StationFiremenTest, GrabStartsAtTheSecondMoveOnlyForTheFiguresThatGrab) {
    struct Case {
        bool first;  // fireman_1, else fireman_3
        int kind;
        const char* instance;
        bool grabs;
    } cases[] = {{true, 0, "fireman_01", true},
                 {true, 1, "fireman_01", false},
                 {false, 1, "fireman_03", true},
                 {false, 0, "fireman_03", false}};
    for (const Case& c : cases) {
        // One move lies below the threshold, two are exactly on it, and five show that the grab is
        // played once and not again at each further move.
        for (int moves : {1, 2, 5}) {
            // The cast gives both branches one type, as the two figure classes are otherwise
            // unrelated to the conditional operator.
            engine::Node* figure =
                c.first ? static_cast<engine::Node*>(
                              placeAlone<fireman_1>("lwf/fire_man_01/fire_man_01.lwf", 300, 300, c.kind, "fireman_01", 0.9f))
                        : placeAlone<fireman_3>("lwf/fire_man_03/fire_man_03.lwf", 300, 300, c.kind, "fireman_03", 0.8f);
            press(engine::Vec2(500, 380), moves, engine::Vec2(3, 2));
            EXPECT_EQ(grabs(c.instance), c.grabs && moves >= 2 ? 1 : 0) << c.instance << " kind " << c.kind
                                                                         << " moves " << moves;
            // The figure follows every move whether or not it grabs: five moves of (3, 2) take it
            // from (500, 380) to (515, 390).
            EXPECT_EQ(figure->getPosition(), engine::Vec2(500 + 3.0f * moves, 380 + 2.0f * moves));
            EXPECT_EQ(touch_probe::touches, 0) << "a touch on a figure reaches nothing below";
        }
    }
}

TEST_F(StationFiremenTest, EachReleaseSpeaksAndCutsOffOnlyTheFiguresOwnLine) {
    fireman_3* strong =
        placeAlone<fireman_3>("lwf/fire_man_03/fire_man_03.lwf", 300, 300, 0, "fireman_03", 0.8f);
    fireman_1* other = fireman_1::gameWithName("lwf/fire_man_01/fire_man_01.lwf", 300, 300);
    other->setPosition(150, 150);
    engine::Director::getInstance()->getRunningScene()->addChild(other, 10);
    frames(1);

    // One line from the other fireman, then two from the strong one, the second after a carry. If
    // a release cut off any voice and not just the figure's own, a further sfx-stop would show up
    // in the list.
    press(engine::Vec2(150, 150));
    press(engine::Vec2(500, 380));
    press(engine::Vec2(500, 380), 3);
    const std::vector<std::string> sounds = eventsStartingWith({"sfx"});
    ASSERT_EQ(sounds.size(), 4u) << "three lines, only the strong fireman's first one cut off";
    // The last word of a sound's trace line is its id, and the stop line names the same id, which
    // tells whose voice was cut.
    auto idOf = [](const std::string& line) { return line.substr(line.rfind(' ') + 1); };
    EXPECT_EQ(sounds[0].rfind("sfx snd/voice/mivo_", 0), 0u);
    EXPECT_EQ(sounds[1].rfind("sfx snd/voice/strong_", 0), 0u);
    EXPECT_EQ(sounds[2], "sfx-stop " + idOf(sounds[1]));
    EXPECT_EQ(sounds[3].rfind("sfx snd/voice/strong_", 0), 0u);
    EXPECT_EQ(labelOf(strong->movie, "fireman_03"), "breath") << "the upper floor's figure stays as he is";
}

TEST_F(StationFiremenTest, BasementFiremanGreetsDancesOrGroovesByTheDraw) {
    std::set<std::string> seen;
    // Tries seeds 1 to 39 until the three reactions have each turned up. Should they run out
    // first, the size check at the end fails.
    for (unsigned seed = 1; seed < 40 && seen.size() < 3; ++seed) {
        fireman_1* figure =
            placeAlone<fireman_1>("lwf/fire_man_01/fire_man_01.lwf", 300, 300, 0, "fireman_01", 0.9f);
        std::srand(seed);
        // The order of the two draws matters: the spoken line comes first, the reaction second.
        // Swapping them in the figure would make these predictions wrong.
        const int line = std::rand() % 3 + 1;
        const char* const reactions[] = {"hi", "dance", "groove"};
        const std::string reaction = reactions[std::rand() % 3];
        // Puts the generator back to its start, so that the release draws the same two numbers as
        // above.
        std::srand(seed);
        press(engine::Vec2(500, 380));
        EXPECT_EQ(eventsStartingWith({"sfx snd/"}).at(0).rfind(
                      "sfx snd/voice/mivo_" + std::to_string(line) + "_0.mp3", 0),
                  0u);
        EXPECT_EQ(labelOf(figure->movie, "fireman_01"), reaction);
        EXPECT_EQ(figure->getPosition(), engine::Vec2(500, 380)) << "a tap: where he stands";
        seen.insert(reaction);
        // Greeting and groove go back to "breath" when their label ends; raising the event by hand
        // stands for that end. The dance is left out of this check.
        if (reaction != "dance") {
            figure->movie->raiseEvent(reaction + "_done");
            EXPECT_EQ(labelOf(figure->movie, "fireman_01"), "breath") << "back to idle after " << reaction;
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StationFiremenTest, CancelledTouchLeavesTheFigureWhereTheLastMovePutHim) {
    fireman_1* figure = placeAlone<fireman_1>("lwf/fire_man_01/fire_man_01.lwf", 300, 300, 0, "fireman_01", 0.9f);
    down(500, 380);
    frames(1);
    move(560, 380);
    frames(1);
    // A cancel is no release: he keeps the place of the last move, x = 560, and speaks no line.
    session->cancel();
    frames(1);
    EXPECT_EQ(figure->getPositionX(), 560);
    EXPECT_TRUE(eventsStartingWith({"sfx"}).empty());
}

TEST_F(StationFiremenTest, TelephoneFiremanRaisesMission5AtEveryReleaseAndAwardsAtFive) {
    openFloor();
    // Starting from 3, the three releases store 4, 5 and 6. The award appears on reaching 5 and
    // not again at 6, and a release after carrying counts the same as a tap.
    engine::Settings::get().setInt("mission_5", 3);
    fireman_1* phoning = prop<fireman_1>();
    scrollTo(1400);
    const float before = offset();
    clearTrace();

    struct Step {
        int moves;
        const char* stored;
        int popups;
    } steps[] = {{0, "4", 0}, {6, "5", 1}, {0, "6", 0}};
    for (const Step& s : steps) {
        press(onScreen(phoning), s.moves, engine::Vec2(-4, -3));
        EXPECT_EQ(stored("mission_5"), s.stored);
        EXPECT_EQ(countEvent("enter popup_archive"), s.popups);
        EXPECT_EQ(labelOf(phoning->movie, "fireman_01_side"), "phone") << "he keeps telephoning";
        // The award must be gone before the next press, which is meant for the fireman.
        if (s.popups) {
            tap(10, 10);  // any tap closes the award
            frames(1);
        }
        clearTrace();
    }
    EXPECT_EQ(offset(), before) << "carrying him never scrolls the hall";
    // Only the second step moves him, six times by (-4, -3), which makes (-24, -18).
    EXPECT_EQ(phoning->getPosition(), engine::Vec2(1400 - 24, 629 - 18));
}

TEST_F(StationFiremenTest, StrongFiremanOfTheGroundFloorGrabsAndBreathesAgain) {
    openFloor();
    fireman_3* strong = prop<fireman_3>();
    scrollTo(1900);
    // Of the four moves the second starts the grab, and the release brings back "breath". He
    // stands on the floor with kind 1, the kind that grabs.
    press(onScreen(strong), 4, engine::Vec2(0, 5));
    EXPECT_EQ(grabs("fireman_03"), 1);
    EXPECT_EQ(labelOf(strong->movie, "fireman_03"), "breath");
    EXPECT_EQ(eventsStartingWith({"sfx snd/voice/strong_"}).size(), 1u);
}

}  // namespace
