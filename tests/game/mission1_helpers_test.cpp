// The pieces the missions and puzzles share, each on a small scene of the
// test's own opened through the loader: the intro's tap gate, the six
// talking characters, the speech-card steps of the dialogues, and the
// endings' counters, cheer, fireworks and tap.
#include "mission_fixture.h"

#include <functional>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/graphics/particles.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "mission/mission_ending.h"
#include "mission/mission_frame.h"
#include "mission/mission_intro.h"
#include "mission/speech_cards.h"
#include "mission1/fireman_talk.h"
#include "mission1/game_1_boy.h"
#include "mission2/game_2_girl.h"
#include "mission2/game_2_man.h"
#include "mission3/game_3_boy.h"
#include "mission3/game_3_man.h"
#include "shell/scene_pattern.h"
#include "station/b1_main.h"
#include "station/f1_main.h"

namespace {

// Counts the touch-downs that reach the scene's own all-at-once listener.
struct ProbeTouches {
    int downs = 0;
    std::function<void(const std::vector<engine::Touch*>&)> began;
};

// An intro of the test's own: its gate opens when the test says; a tap
// through it goes to the ground floor.
class probe_intro : public engine::Layer {
public:
    // One frame description serves build, enter and exit, so the three agree. Being static, it can
    // be used by the back button's lambda without a capture.
    static inline const MissionFrame kFrame{};
    // Public so that a test can open it directly, with no animation or timer to wait for.
    TapGate gate;
    static engine::Scene* createScene() { return sceneWith<probe_intro>(); }
    static probe_intro* create() { return engine::createAutoreleased<probe_intro>(); }
    bool init() override {
        // A failed base init ends the build here, before anything is added to a layer that is not
        // usable.
        if (!engine::Layer::init()) return false;
        finishMissionBuild(this, kFrame, [](engine::Ref*) { pressMissionBack(kFrame); });
        return true;
    }
    void onEnter() override {
        // The base class enters first and the touch listener is set up after it; onExit() hands
        // the same frame to leaveMissionStage().
        engine::Layer::onEnter();
        enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>&, engine::Event*) {
                              // pass() both asks and uses up the gate, so the check and the change
                              // of scene cannot come apart: a second finger or a later tap gets
                              // false and starts no second change.
                              if (gate.pass()) changeScene<f1_main>();
                          }});
    }
    void onExit() override { leaveMissionStage(this, kFrame, nullptr); }
};

// A dialogue of the test's own: three cards numbered 1, 3 and 4 (as
// mission 3 numbers them); the last tap moves on to the basement.
class probe_talk : public engine::Layer {
public:
    static inline const MissionFrame kFrame{};
    // Holds the step number, the newest and the previous card and the iris. It lives in the scene
    // because the card steps and the touch callback all work on the same state.
    SpeechDialogue talk;
    ProbeTouches touches;
    static engine::Scene* createScene() { return sceneWith<probe_talk>(); }
    static probe_talk* create() { return engine::createAutoreleased<probe_talk>(); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        // The callback runs when the opening wait is over, 2 s after the scene is built. Until
        // then there is no newest card, so a tap has nothing to hit.
        beginDialogue(this, talk, "img/game1/game01_bg_03.png", [this] {
            sayCard("snd/game_1/game1_boy_%d.mp3", false);
            dropCard(this, talk, 1, "img/game1/game01_obj_05_%d.png");
        });
        finishMissionBuild(this, kFrame, [](engine::Ref*) { pressMissionBack(kFrame); });
        return true;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>& t, engine::Event*) {
                              // Filters first: the branches below look only at the step, so
                              // without this line a touch anywhere on the screen would bring the
                              // next card.
                              if (!tapsNewestCard(talk, t)) return;
                              // dropCard() leaves its number in talk.step, and that number picks
                              // the next branch: 1 brings card 3, 3 brings card 4, and 4 ends the
                              // dialogue. There is no step 2, so adding 1 to the step would not
                              // work here.
                              if (talk.step == 1) {
                                  sayCard("snd/game_1/game1_txt_2_%d.mp3", true);
                                  dropCard(this, talk, 3, "img/game1/game01_obj_06_%d.png");
                              } else if (talk.step == 3) {
                                  sayCard("snd/game_1/game1_txt_2_%d.mp3", true);
                                  dropCard(this, talk, 4, "img/game1/game01_obj_05_%d.png");
                              } else {
                                  // This branch takes every step but 1 and 3, the finished one
                                  // included. Taps after the end must therefore be turned away by
                                  // tapsNewestCard(), or the dialogue would end twice.
                                  endDialogue(this, talk, [] { changeScene<b1_main>(); });
                              }
                          }});
    }
    void onExit() override { leaveMissionStage(this, kFrame, nullptr); }
};

// An ending of the test's own on mission 1's counters.
class probe_ending : public engine::Layer {
public:
    static inline const MissionFrame kFrame{};
    // Handed to leaveEndingByTap() at each touch-down. It belongs to the scene and not to the
    // callback, so it keeps its value from one touch to the next.
    int tapState = 1;
    static engine::Scene* createScene() { return sceneWith<probe_ending>(); }
    static probe_ending* create() { return engine::createAutoreleased<probe_ending>(); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        // Raised while the scene is built, so the completion counts even when the player leaves
        // before the award shows.
        raiseMissionEndingCounters(this, {"mission_6", "mission_7"});
        finishMissionBuild(this, kFrame, [](engine::Ref*) { pressMissionBack(kFrame); });
        // The first burst comes after one full interval, at 1.5 s, not at once.
        startFireworks(this, 1.5f);
        return true;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>&, engine::Event*) {
                              leaveEndingByTap(tapState);
                          }});
    }
    void onExit() override { leaveMissionStage(this, kFrame, nullptr); }
};

// A bare scene for the talking characters, counting the touches beneath them.
class probe_stage : public engine::Layer {
public:
    static inline const MissionFrame kFrame{};
    // Goes up by one for each touch-down event, not for each finger, since one event can carry
    // several touches.
    int downs = 0;
    static engine::Scene* createScene() { return sceneWith<probe_stage>(); }
    static probe_stage* create() { return engine::createAutoreleased<probe_stage>(); }
    // The stage builds no back button or other nodes; its listener is there only to show that
    // touches still arrive beneath a character.
    void onEnter() override {
        engine::Layer::onEnter();
        enterMissionStage(this, kFrame,
                          {.began = [this](const std::vector<engine::Touch*>&, engine::Event*) { ++downs; }});
    }
    void onExit() override { leaveMissionStage(this, kFrame, nullptr); }
};

// Adds no state of its own; the tests open the probe scenes above and reach into their public
// members to set or read state.
class MissionHelpersTest : public MissionFixture {};

// --- the tap gate ---------------------------------------------------------------------

TEST_F(MissionHelpersTest, TapsBeforeTheGateOpensAreIgnoredAndNotRemembered) {
    probe_intro* intro = openScene<probe_intro>();
    ASSERT_NE(intro, nullptr);
    clearTrace();
    // The tap comes while the gate is still shut. Half a second of frames after the gate opens
    // then gives a remembered tap time to act, if there were one.
    tap(512, 384);
    frames(2);
    intro->gate.open();
    frames(30);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0) << "a shut gate makes no sound";
    EXPECT_FALSE(hasEvent("enter LoadingScene")) << "the early tap was not kept for later";
    tap(300, 200);
    wait(1.5);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

TEST_F(MissionHelpersTest, ManyFingersOnAnOpenGateChangeTheSceneOnce) {
    probe_intro* intro = openScene<probe_intro>();
    ASSERT_NE(intro, nullptr);
    intro->gate.open();
    clearTrace();
    // Both fingers go down before a frame runs, so the gate sees them together; the later tap adds
    // a third try. One pop and one loader must come of all three.
    down(100, 100, 0);
    down(700, 500, 1);
    frames(1);
    up(100, 100, 0);
    up(700, 500, 1);
    tap(400, 400);  // next frame, before the loader replaces the intro
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
}

TEST_F(MissionHelpersTest, AUsedGateStaysUsedWhenItsTriggerFiresAgain) {
    // A bare gate with no scene around it, walked through its states: shut it refuses, open it
    // passes once, and used it stays used even when open() is called again.
    TapGate gate;
    EXPECT_FALSE(gate.pass());
    gate.open();
    EXPECT_TRUE(gate.pass());
    gate.open();  // the intro's run label ends once more
    EXPECT_EQ(gate.state, TapGate::Used);
    EXPECT_FALSE(gate.pass());
}

// --- the talking characters ---------------------------------------------------------------

struct Figure {
    const char* name;
    // A std::function because the callable carries the movie path, the size and the scale with it.
    std::function<engine::Sprite*(engine::Node*, engine::Vec2)> add;  // as its dialogue adds it
    // Captures nothing, so a plain function pointer is enough. It takes a Node and finds the movie
    // inside the character's own class.
    engine::Movie* (*movie)(engine::Node*);
    // The box before scaling, as the content size reports it, and the scale given to the
    // character.
    float width, height, scale;
    // The name that stands between the movie's path and the label in the trace lines.
    const char* instance;
    const char* reaction;  // null: only breathes
};

// Folds a character class into a plain Figure, so that one loop can run the same checks on six
// different types. Instance and reaction are read from the class's kRole, while the path, box and
// scale come from the caller.
template <typename T>
Figure figure(const char* name, const char* movie, int w, int h, float scale) {
    return {name,
            [=](engine::Node* scene, engine::Vec2 at) { return addTalkingCharacter<T>(scene, movie, w, h, at, scale); },
            [](engine::Node* n) { return static_cast<T*>(n)->lwfNode; },
            static_cast<float>(w),
            static_cast<float>(h),
            scale,
            T::kRole.instance,
            T::kRole.reaction};
}

TEST_F(MissionHelpersTest, EachTalkingCharacterBreathesAndReactsOnlyInsideItsScaledShareWithoutTakingTheTouch) {
    const Figure figures[] = {
        figure<fireman_talk>("fireman_talk", "lwf/fire_g1_man_big/fire_g1_man_big.lwf", 350, 400, 1),
        figure<game_1_boy>("game_1_boy", "lwf/fire_g1_boy_big/fire_g1_boy_big.lwf", 400, 400, 0.85f),
        figure<game_2_girl>("game_2_girl", "lwf/fire_g2_girl_big/fire_g2_girl_big.lwf", 550, 550, 1),
        figure<game_2_man>("game_2_man", "lwf/fire_g2_man_big/fire_g2_man_big.lwf", 550, 700, 0.9f),
        figure<game_3_boy>("game_3_boy", "lwf/fire_g3_boy_talk/fire_g3_boy_talk.lwf", 350, 420, 1),
        figure<game_3_man>("game_3_man", "lwf/fire_g3_man_talk/fire_g3_man_talk.lwf", 400, 500, 1),
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        // A new stage for each character, so no earlier one is left to answer the taps.
        probe_stage* stage = openScene<probe_stage>();
        ASSERT_NE(stage, nullptr);
        clearTrace();
        engine::Sprite* who = f.add(stage, engine::Vec2(512, 384));
        ASSERT_NE(who, nullptr);
        engine::Movie* movie = f.movie(who);
        ASSERT_NE(movie, nullptr);
        // The sprite is invisible and serves as the touch box; what the player sees is the movie.
        // With y running upward, (0, height) is the box's top-left corner.
        EXPECT_EQ(who->getOpacity(), 0);
        EXPECT_EQ(who->getContentSize(), engine::Size(f.width, f.height));
        EXPECT_EQ(movie->getPosition(), engine::Vec2(0, f.height));
        EXPECT_EQ(who->getLocalZOrder(), 1);
        // Taken from the movie and not from the table, so the trace lines below name the file that
        // is really playing.
        const std::string path = movie->getPath();
        const std::string breath = "lwf " + path + " " + f.instance + " breath";
        EXPECT_EQ(countEvent(breath), 1);

        // Its breath ends and starts again, without end.
        movie->raiseEvent("breath_done");
        EXPECT_EQ(countEvent(breath), 2);

        // At scale s the touch answers within s * s * box / 2 of the centre.
        const float half = f.width * f.scale * f.scale / 2;
        // The null check matters, because adding a null char pointer to a string is undefined.
        const std::string react = f.reaction ? "lwf " + path + " " + f.instance + " " + f.reaction : "";
        struct Touch {
            float dx;
            // The centre and one pixel inside the right edge must react; one pixel outside on
            // either side must not.
            bool inside;
        } touches[] = {{0, true}, {half - 1, true}, {half + 1, false}, {-half - 1, false}};
        for (const Touch& t : touches) {
            // Emptied for every touch, so each count below belongs to one tap alone.
            clearTrace();
            const int before = stage->downs;
            tap(512 + t.dx, 384);
            frames(1);
            // Checked for hits and misses alike: a character that swallowed its touches would
            // leave the count behind on the hits.
            EXPECT_EQ(stage->downs, before + 1) << "the scene beneath gets the touch too, dx " << t.dx;
            if (f.reaction)
                EXPECT_EQ(countEvent(react), t.inside ? 1 : 0) << "dx " << t.dx;
            else
                EXPECT_TRUE(eventsStartingWith({"lwf "}).empty()) << "the fireman only breathes";
        }
        // The rest needs a reaction: the label goes into a std::string below, which must not be
        // built from null.
        if (!f.reaction) continue;

        // Touched again while reacting, it starts over; only the reaction's
        // end brings back the breath.
        clearTrace();
        tap(512, 384);
        frames(10);
        tap(512, 384);
        frames(1);
        EXPECT_EQ(countEvent(react), 2);
        // Neither the second touch nor the cut-off first reaction may start a breath in between.
        EXPECT_EQ(countEvent(breath), 0);
        // The event's name is the label with _done added, the same pattern as breath_done.
        movie->raiseEvent(std::string(f.reaction) + "_done");
        EXPECT_EQ(countEvent(breath), 1);
    }
}

// --- the speech cards ---------------------------------------------------------------------

TEST_F(MissionHelpersTest, CardsDropInAndTheOlderOnesShrinkUpwardUntilTheOneTwoBackGoes) {
    probe_talk* talk = openScene<probe_talk>();
    ASSERT_NE(talk, nullptr);
    // The place where the newest card comes to rest, and so the spot that most taps aim at.
    const engine::Vec2 centre(512, 384);
    EXPECT_FLOAT_EQ(talk->talk.hole->getScale(), 2.2f) << "the iris is open from the start";

    // The checks at 1.9 s and 2.0 s close in on the moment card 1 is made, with a tap between them
    // that must not bring it sooner.
    atSecond(1.9);
    EXPECT_EQ(talk->talk.newest, nullptr);
    tap(centre);  // nothing can skip the wait for card 1
    atSecond(2.0);
    EXPECT_EQ(talk->talk.step, 1);
    engine::Sprite* card1 = talk->talk.newest;
    ASSERT_NE(card1, nullptr);
    EXPECT_EQ(card1->getLocalZOrder(), 10);
    EXPECT_LT(card1->getPositionY(), 0) << "it comes up from below the screen";
    // Exactly two sounds have been heard by now: the pop and the first card's voice.
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/pop", "sfx snd/game_1"}).size(), 2u);
    // The card needs 0.4 s to come up from below the screen to the centre.
    atSecond(2.4);
    EXPECT_EQ(card1->getPosition(), centre);

    clearTrace();
    tap(centre);
    frames(1);
    EXPECT_EQ(talk->talk.step, 3);
    // The prefix "sfx" matches both played sounds and sfx-stop-all, so the first entry shows
    // whether the stop came before the new sounds.
    EXPECT_EQ(eventsStartingWith({"sfx"}).front(), "sfx-stop-all") << "the next card cuts the voice off first";
    engine::Sprite* card3 = talk->talk.newest;
    wait(0.4);
    EXPECT_FLOAT_EQ(card1->getScale(), 0.8f);
    // While card 3 rises, card 1 moves up by 190, from y 384 to 574, and shrinks to 0.8 around its
    // centre.
    EXPECT_EQ(card1->getPosition(), centre + engine::Vec2(0, 190));
    EXPECT_EQ(card3->getPosition(), centre);

    // A tap on the older card does nothing.
    tap(centre + engine::Vec2(0, 190));
    frames(1);
    EXPECT_EQ(talk->talk.step, 3);

    // The scene gives up its hold on the card when it removes it. This extra reference keeps the
    // pointer valid for the getParent() check, and is given back straight after.
    card1->retain();  // to see it go
    tap(centre);
    frames(1);
    EXPECT_EQ(talk->talk.step, 4);
    // Card 3 has become the previous one, so card 1 is now two back and has to go.
    EXPECT_EQ(talk->talk.previous, card3);
    wait(0.2);
    EXPECT_EQ(card1->getParent(), nullptr) << "the card two back is gone";
    card1->release();
    int cards = 0;
    // Told apart by z-order 10, the layer of the cards, so the background, the iris and the
    // buttons are not counted. Cards 3 and 4 remain.
    for (engine::Node* child : talk->getChildren()) cards += child->getLocalZOrder() == 10 ? 1 : 0;
    EXPECT_EQ(cards, 2);
}

TEST_F(MissionHelpersTest, OnlyTheFirstTouchOfAnEventOnTheNewestCardWhereItIsNowCounts) {
    probe_talk* talk = openScene<probe_talk>();
    ASSERT_NE(talk, nullptr);
    // A quarter of the way through the 0.4 s rise, so the card is moving and not yet at the
    // centre.
    atSecond(2.1);
    engine::Sprite* card = talk->talk.newest;
    ASSERT_NE(card, nullptr);
    const engine::Vec2 there = centreOf(card);
    // Makes sure the card is still well short of its resting place; otherwise the test would pass
    // even if taps were measured against the centre of the screen.
    ASSERT_LT(there.y, 384 - 100) << "still on its way up";

    // A second finger on the card does not count when the first is beside it.
    down(900, 700, 0);
    down(there.x, there.y, 1);
    frames(1);
    up(900, 700, 0);
    up(there.x, there.y, 1);
    frames(1);
    EXPECT_EQ(talk->talk.step, 1);

    // Read again, because the card has risen for two more frames since the last reading.
    const engine::Vec2 now = centreOf(card);
    tap(now);
    frames(1);
    EXPECT_EQ(talk->talk.step, 3) << "a card still dropping counts where it is";
}

TEST_F(MissionHelpersTest, TheLastTapClosesTheIrisAndMovesOnTwoAndAHalfSecondsLater) {
    probe_talk* talk = openScene<probe_talk>();
    ASSERT_NE(talk, nullptr);
    atSecond(2.5);
    // Two taps take the dialogue from card 1 through 3 to 4. The half second after each lets the
    // new card finish its 0.4 s rise, so the next tap at the centre hits it.
    for (int i = 0; i < 2; ++i) {
        tap(512, 384);
        wait(0.5);
    }
    ASSERT_EQ(talk->talk.step, 4);
    clearTrace();
    tap(512, 384);
    frames(1);
    // The frame from which the exact delay below is measured; at 60 frames a second, 2.5 s is 150
    // frames.
    const long long tapped = frame();
    EXPECT_EQ(talk->talk.step, SpeechDialogue::kDone);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    engine::Sprite* hole = talk->talk.hole;
    frames(60);
    EXPECT_FLOAT_EQ(hole->getScale(), 2.2f) << "the iris waits 1 s";
    frames(75);
    EXPECT_FLOAT_EQ(hole->getScale(), 0) << "and is closed 1.25 s later";
    tap(512, 384);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1) << "later taps do nothing";
    // Worked out from the frame counter, so whatever the checks above used up is taken off. It
    // stops at frame 149 after the tap, where the loader must not be there yet; one more frame
    // must bring it.
    frames(static_cast<int>(tapped + 150 - 1 - frame()));
    EXPECT_EQ(countEvent("enter LoadingScene"), 0);
    frames(1);
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
    wait(1.2);
    EXPECT_TRUE(hasEvent("enter b1_main"));
}

TEST_F(MissionHelpersTest, AKeyWhileTheIrisClosesLeavesAndTheNextSceneNeverOpens) {
    probe_talk* talk = openScene<probe_talk>();
    ASSERT_NE(talk, nullptr);
    atSecond(2.5);
    // Three taps use up all the cards, so the dialogue is finished and its move to the basement is
    // pending when the key comes.
    for (int i = 0; i < 3; ++i) {
        tap(512, 384);
        wait(0.5);
    }
    ASSERT_EQ(talk->talk.step, SpeechDialogue::kDone);
    key(engine::kKeyBack);
    // Longer than the 2.5 s after which the basement would open, so a change that had survived the
    // key would show in the trace.
    wait(4);
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_FALSE(hasEvent("enter b1_main"));
}

// --- the endings ----------------------------------------------------------------------------

TEST_F(MissionHelpersTest, EndingCountersFlushOnceAndTheCheerWaitsForTheAllMissionsAward) {
    struct Case {
        int m6, m7;  // before; -1: never written
        // False only where mission_7 reaches 15: there the cheer is left to the popup.
        bool cheerAtOnce;
        // One for each counter that lands exactly on its award: mission_6 on 5, mission_7 on 15.
        // So 4 and 14 before the ending give two, while 5 and 20 become 6 and 21 and give none.
        int popups;
    } cases[] = {
        {-1, -1, true, 0},  // the first completion
        {4, 3, true, 1},    // mission 1's fifth: its popup brings a second cheer
        {4, 14, false, 2},  // both at once: the popups' cheers only
        {0, 14, false, 1},
        {5, 20, true, 0},   // past both counts: never again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission_6 " << c.m6 << ", mission_7 " << c.m7);
        launch();
        // A -1 leaves the key unwritten instead of storing a negative number, as on a first play.
        if (c.m6 >= 0) engine::Settings::get().setInt("mission_6", c.m6);
        if (c.m7 >= 0) engine::Settings::get().setInt("mission_7", c.m7);
        // Drops the store events that the set-up just made, so that only the ending's own writes
        // are compared.
        clearTrace();
        ASSERT_NE(openScene<probe_ending>(), nullptr);
        // The whole list is compared, so order and number matter: mission_6, mission_7, then a
        // single flush for both. An unwritten counter counts as 0 and becomes 1.
        EXPECT_EQ(eventsStartingWith({"store"}),
                  (std::vector<std::string>{"store mission_6 " + std::to_string(std::max(c.m6, 0) + 1),
                                            "store mission_7 " + std::to_string(std::max(c.m7, 0) + 1),
                                            "store-flush"}));
        const long long cheer = sfxFrame("snd/sfx/children.mp3");
        // A cheer during the build has a frame before builtAt. With no cheer yet the frame is -1,
        // and the first half of the test rejects that.
        EXPECT_EQ(cheer >= 0 && cheer < builtAt, c.cheerAtOnce) << "while it is built";
        // The two checks close in on second 2, when the awards open.
        atSecond(1.95);
        EXPECT_EQ(countEvent("enter popup_archive"), 0);
        atSecond(2.05);
        EXPECT_EQ(countEvent("enter popup_archive"), c.popups);
        // Each popup brings its own cheer on top of the one at once: 4 and 3 give 1 + 1 = 2, while
        // 4 and 14 give 2 + 0.
        EXPECT_EQ(sfxCount("snd/sfx/children.mp3"), c.popups + (c.cheerAtOnce ? 1 : 0));
    }
}

TEST_F(MissionHelpersTest, TwoAwardsTakeATapEachBeforeTheThirdLeavesWithTheMusicOn) {
    launch();
    engine::Settings::get().setInt("mission_6", 4);
    // One ending takes these to 5 and 15, so both awards are up together.
    engine::Settings::get().setInt("mission_7", 14);
    ASSERT_NE(openScene<probe_ending>(), nullptr);
    atSecond(2.5);
    clearTrace();
    for (int i = 0; i < 2; ++i) {
        tap(512, 384);
        // Lets the closed popup go before the next tap, so that tap meets the second popup.
        frames(2);
    }
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 2);
    EXPECT_FALSE(hasEvent("enter LoadingScene")) << "a tap closing a popup does not leave";
    // Two fingers and then a further tap, all after the last popup is gone, may still cause only
    // one change of scene.
    down(512, 384, 0);
    down(600, 300, 1);
    frames(1);
    up(512, 384, 0);
    up(600, 300, 1);
    tap(100, 100);
    wait(1.5);
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
    // Two pops for the popups closed and one for leaving; the second finger and the last tap add
    // none.
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 3);
    EXPECT_FALSE(hasEvent("bgm-stop")) << "a tap leaves with the music on";
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

TEST_F(MissionHelpersTest, AnEndingLeftBeforeTwoSecondsNeverOpensItsAward) {
    launch();
    engine::Settings::get().setInt("mission_6", 4);
    ASSERT_NE(openScene<probe_ending>(), nullptr);
    // Half a second before the award is due. The 3 s that follow run well past second 2, so a
    // popup timer that outlived the ending would show.
    atSecond(1.5);
    tap(512, 384);
    wait(3);
    EXPECT_EQ(countEvent("enter popup_archive"), 0);
    // The counter was stored during the build, so leaving early costs the award's popup but not
    // the count.
    EXPECT_EQ(stored("mission_6"), "5");
}

// The bursts of the fireworks now on the stage.
std::vector<engine::ParticleSystem*> bursts(engine::Node* scene) {
    // Collects by type, so other children of the scene are passed over and the children's order is
    // kept.
    std::vector<engine::ParticleSystem*> out;
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) out.push_back(p);
    return out;
}

TEST_F(MissionHelpersTest, FireworksBurstEveryOneAndAHalfSecondsWithinTheirBoundsAndGo) {
    probe_ending* ending = openScene<probe_ending>();
    ASSERT_NE(ending, nullptr);
    clearTrace();
    atSecond(1.45);
    // Just before the first interval is over, the sky must still be empty.
    EXPECT_TRUE(bursts(ending).empty());
    std::vector<long long> at;
    // Runs from 1.5 to 28.5, which is 19 steps and the source of the 19 sounds expected below.
    // Multiples of 1.5 are exact in a double, so no step is gained or lost by rounding.
    for (double s = 1.5; s < 30; s += 1.5) {
        atSecond(s);
        std::vector<engine::ParticleSystem*> now = bursts(ending);
        ASSERT_FALSE(now.empty()) << "second " << s;
        // Relies on the children being listed in the order they were added, so the last burst is
        // the one just made.
        engine::ParticleSystem* newest = now.back();
        EXPECT_EQ(newest->getFile(), "particle/star_par.plist");
        EXPECT_EQ(newest->getLocalZOrder(), 10);
        const engine::Vec2 p = newest->getPosition();
        EXPECT_GE(p.x, 100);
        EXPECT_LE(p.x, 1024);
        EXPECT_GE(p.y, 484);
        EXPECT_LE(p.y, 768);
        // The place is drawn in whole numbers, so x and y must equal their own floor.
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, std::floor(p.y));
        // The burst before may still be fading when a new one starts, but not the one before that.
        EXPECT_LE(now.size(), 2u) << "a burst goes once its stars are out";
    }
    const std::vector<std::string> sounds = eventsStartingWith({"sfx snd/sfx/fire_"});
    EXPECT_EQ(sounds.size(), 19u);
    for (const std::string& s : sounds)
        EXPECT_TRUE(s.rfind("sfx snd/sfx/fire_1.mp3", 0) == 0 || s.rfind("sfx snd/sfx/fire_2.mp3", 0) == 0) << s;
}

TEST_F(MissionHelpersTest, FireworksGoOnWhenTheRandomDeviceCannotBeOpened) {
    launch();
    // Every request to the random device now throws. The source is swapped before the scene opens,
    // so the fireworks cannot have drawn from a working one first.
    engine::setRandomDeviceSource([]() -> unsigned { throw std::runtime_error("no entropy source"); });
    probe_ending* ending = openScene<probe_ending>();
    ASSERT_NE(ending, nullptr);
    // Covers the bursts at 1.5, 3.0 and 4.5 s, hence three sounds.
    atSecond(4.6);
    // The source is shared by the whole program, so the throwing one must not stay in place for
    // later tests.
    engine::setRandomDeviceSource([] { return 0u; });
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/fire_"}).size(), 3u);
    for (engine::ParticleSystem* p : bursts(ending)) {
        EXPECT_GE(p->getPositionX(), 100);
        EXPECT_GE(p->getPositionY(), 484);
    }
}

}  // namespace
