// The pieces every floor, mission and puzzle shares: the prop's hit test and
// forms, the iris, the trophy counter step in its floor and ending forms, and
// the rule that the first scene change asked for in a frame stands.
#include "popup_fixture.h"

#include <climits>

#include "engine/graphics/clipping_node.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "mission/mission_frame.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"
#include "station/b1_main.h"
#include "station/f1_main.h"
#include "station/f2_main.h"
#include "station/iris.h"
#include "station/prop.h"
#include "station/trophy_counter.h"

namespace {

// A picture prop of the test's own that counts its taps.
class probe_prop : public engine::Sprite {
public:
    // Handed to tapBegan on touch down, raised by one for each move event, and held against
    // kTapMoveLimit when the finger lifts.
    int moveCount = 0;
    int taps = 0;
    static probe_prop* gameWithName(const char* picture) { return makeProp<probe_prop>(picture); }
    bool createWithName(const char* picture) {
        initPictureProp(this, picture);
        return true;
    }
    void onEnter() override {
        engine::Sprite::onEnter();
        listenAsProp(
            this, true, [this](engine::Touch* t, engine::Event*) { return tapBegan(this, t, moveCount); },
            [this](engine::Touch*, engine::Event*) { ++moveCount; },
            [this](engine::Touch*, engine::Event*) { taps += isTap(moveCount, kTapMoveLimit) ? 1 : 0; });
    }
    void onExit() override {
        // The listeners capture this, so they are withdrawn whenever the prop leaves the stage;
        // entering again registers them anew.
        stopProp(this);
        engine::Sprite::onExit();
    }
};

class StationHelpersTest : public PopupFixture {
protected:
    // The base set-up comes first, then the game is launched on a probe scene, so scene() has
    // something to return from a test's first line.
    void SetUp() override {
        PopupFixture::SetUp();
        launchOnProbe();
    }
    // Asked of the director at each call: after a scene change it gives the new scene, so a result
    // should not be kept across one.
    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }
};

TEST_F(StationHelpersTest, ScaledPropAnswersOnlyInTheScaledShareOfItsBoxAndCountsMovesForATap) {
    // btn pictures are 90 x 90 in the pack: at scale 0.8 the box shows 72
    // wide, and 80 % of that, 57.6, answers.
    probe_prop* prop = probe_prop::gameWithName("img/btn/bt_back.png");
    ASSERT_NE(prop, nullptr);
    prop->setPosition(500, 400);
    prop->setScale(0.8f);
    scene()->addChild(prop);
    frames(1);
    // Scale times answering share times half the width: 0.8 * 0.8 * 90 / 2 = 28.8. A touch 28.3
    // from the centre counts, one at 30.3 does not, though the picture itself reaches to 36.
    const float half = 0.8f * 0.8f * prop->getContentSize().width / 2;

    struct Case {
        float dx;
        int moves;
        int taps;
    } cases[] = {{0, 0, 1}, {half - 0.5f, 0, 1}, {half + 1.5f, 0, 0}, {0, 10, 1}, {0, 11, 0}};
    for (const Case& c : cases) {
        prop->taps = 0;
        down(500 + c.dx, 400);
        // One point per move, with no frame in between. The limit is on the number of moves and
        // includes its end: 10 still make a tap, 11 do not.
        for (int i = 0; i < c.moves; ++i) move(500 + c.dx + i + 1, 400);
        up(500 + c.dx + c.moves, 400);
        frames(1);
        EXPECT_EQ(prop->taps, c.taps) << "dx " << c.dx << " moves " << c.moves;
    }
}

TEST_F(StationHelpersTest, LwfPropIsAnInvisibleBoxHoldingItsMovieAtTheTopLeft) {
    engine::Sprite* prop = new engine::Sprite();
    engine::Movie* movie = initLwfProp(prop, "lwf/fire_index_cha/fire_index_cha.lwf", 300, 250);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(prop->getOpacity(), 0);
    EXPECT_EQ(prop->getContentSize(), engine::Size(300, 250));
    EXPECT_EQ(movie->getParent(), prop);
    // y grows upwards, so the top left corner of a box 250 high is (0, 250).
    EXPECT_EQ(movie->getPosition(), engine::Vec2(0, 250));
    // Gives back the reference taken by new; the prop never joined a scene that would own it.
    prop->release();
}

TEST_F(StationHelpersTest, IrisOpensAfterItsDelayAndClosesToNothing) {
    engine::Sprite* hole = addIris(scene());
    ASSERT_NE(hole, nullptr);
    engine::ClippingNode* clip = nullptr;
    for (engine::Node* child : scene()->getChildren())
        if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) clip = c;
    ASSERT_NE(clip, nullptr);
    // The hole is a child of the stencil and not the stencil itself, so scaling it leaves the
    // stencil node alone.
    EXPECT_EQ(clip->getStencil(), hole->getParent());
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getLocalZOrder(), 1000);
    EXPECT_EQ(hole->getScale(), 0);
    // The delay runs before any growth: the scale is still 0 at 1.0 s and has reached kIrisOpen by
    // 2.25 s.
    openIris(hole, 1.0f);
    wait(1.0);
    EXPECT_EQ(hole->getScale(), 0) << "still closed when the delay ends";
    wait(1.25);
    EXPECT_FLOAT_EQ(hole->getScale(), kIrisOpen);
    closeIris(hole);
    wait(1.25);
    EXPECT_FLOAT_EQ(hole->getScale(), 0);
}

TEST_F(StationHelpersTest, FloorWriterOpensTheAwardAtOnceOnlyAtExactlyItsCount) {
    engine::Settings::get().setInt("mission_4", 8);
    // mission_4 has its award at 10. Starting from 8, the second raise meets it exactly; the third
    // goes past and must not award again.
    for (int expectedPopups : {0, 1, 0}) {  // 9, 10, 11
        clearTrace();
        raiseTrophyCounter("mission_4");
        EXPECT_EQ(countEvent("enter popup_archive"), expectedPopups);
        // The floor's form flushes on each raise, award or not.
        EXPECT_EQ(countEvent("store-flush"), 1);
    }
    EXPECT_EQ(stored("mission_4"), "11");

    engine::Settings::get().setInt("mission_2", INT_MAX);
    // One more would overflow a signed int, which is undefined, so the raise has to stop at the
    // top.
    raiseTrophyCounter("mission_2");
    EXPECT_EQ(trophyCount("mission_2"), INT_MAX) << "a counter at the top stays there";
}

TEST_F(StationHelpersTest, EndingRaisesBothKeysFlushesOnceAndOpensEachAwardTwoSecondsLater) {
    // One below their awards of 5 and 15, so a single raise brings both keys to their counts.
    engine::Settings::get().setInt("mission_6", 4);
    engine::Settings::get().setInt("mission_7", 14);
    clearTrace();
    TrophyRaise raise = raiseTrophyCountersLater(scene(), {"mission_6", "mission_7"});
    EXPECT_TRUE(raise.reached("mission_6"));
    EXPECT_TRUE(raise.reached("mission_7"));
    // Both values are written before the one flush, and all of it happens during the call; what
    // waits two seconds is the popups.
    EXPECT_EQ(eventsStartingWith({"store"}),
              (std::vector<std::string>{"store mission_6 5", "store mission_7 15", "store-flush"}));
    // 1.9 s and then 2.1 s close in on the two-second mark from both sides.
    wait(1.9);
    EXPECT_EQ(countEvent("enter popup_archive"), 0);
    wait(0.2);
    EXPECT_EQ(countEvent("enter popup_archive"), 2) << "two popups at the same moment";
}

TEST_F(StationHelpersTest, EndingLeftBeforeTwoSecondsLosesItsAward) {
    engine::Settings::get().setInt("mission_1", 2);
    raiseTrophyCountersLater(scene(), {"mission_1"});
    wait(1.0);
    // The pending popup belongs to the scene and goes with it. The counter was stored at the
    // raise, so it keeps its 3; since 3 is then passed, a later raise will not award it either.
    changeScene<f1_main>();
    wait(3.0);
    EXPECT_EQ(countEvent("enter popup_archive"), 0);
    EXPECT_EQ(stored("mission_1"), "3");
}

}  // namespace

// An ending of the test's own that raises mission 1's two keys while it is
// built, as the mission endings do.
// Outside the unnamed namespace, so the trace names it plainly.
class ending_probe : public engine::Layer {
public:
    static inline TrophyRaise raised;
    static engine::Scene* createScene() { return sceneWith<ending_probe>(); }
    static ending_probe* create() { return engine::createAutoreleased<ending_probe>(); }
    bool init() override {
        if (!engine::Layer::init()) return false;
        // Called from init, before the layer has a scene, so the delayed popups must work from a
        // node that is not on the stage yet.
        raised = raiseTrophyCountersLater(this, {"mission_6", "mission_7"});
        return true;
    }
};

namespace {

TEST_F(StationHelpersTest, EndingAwardsCountFromTheSceneEnteringAndEachTapClosesOne) {
    engine::Settings::get().setInt("mission_6", 4);
    engine::Settings::get().setInt("mission_7", 14);
    changeScene<ending_probe>();
    // Long enough for the loader's change of scene and the two seconds that run after it.
    wait(4);
    // Built and entered in the same frame the loader's fade begins.
    EXPECT_EQ(frameOf("enter popup_archive") - frameOf("enter ending_probe"), 120);
    EXPECT_EQ(countEvent("enter popup_archive"), 2);
    // Both popups cover the same point, yet one tap may close just the upper one; the second tap
    // shows that the lower one still answers.
    tap(512, 384);
    frames(1);
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 1) << "the top one";
    tap(512, 384);
    frames(1);
    EXPECT_EQ(countEvent("log popup_archive::~popup_archive()"), 2);
}

TEST_F(StationHelpersTest, EndingOpensOnlyTheAwardsOfTheKeysThatReachedTheirCount) {
    struct Case {
        // Values before the raise. From 4 and 3 they become 5 and 4, so only mission_6 is awarded;
        // from 9 and 14 they become 10 and 15, so only mission_7 is.
        int six, seven;
        std::vector<std::string> awarded;
    } cases[] = {
        {4, 3, {"mission_6"}},
        {9, 14, {"mission_7"}},
        {5, 15, {}},                   // far past: lit, but no award again
        {INT_MAX, INT_MAX - 1, {}},    // the top stays the top
    };
    for (const Case& c : cases) {
        engine::Settings::get().setInt("mission_6", c.six);
        engine::Settings::get().setInt("mission_7", c.seven);
        clearTrace();
        TrophyRaise raise = raiseTrophyCountersLater(scene(), {"mission_6", "mission_7"});
        // A key already at INT_MAX does not move, and one that steps up to it is far past its
        // award, so neither is listed.
        EXPECT_EQ(raise.awarded, c.awarded) << c.six << " " << c.seven;
        wait(2.1);
        EXPECT_EQ(countEvent("enter popup_archive"), static_cast<int>(c.awarded.size()));
        EXPECT_EQ(countEvent("store-flush"), 1);
        // Closes this case's popups, one tap for each, so that none is left lying over the next
        // case.
        for (int i = 0; i < countEvent("enter popup_archive"); ++i) {
            tap(512, 384);
            frames(1);
        }
    }
    EXPECT_EQ(trophyCount("mission_6"), INT_MAX);
    EXPECT_EQ(trophyCount("mission_7"), INT_MAX);
}

TEST_F(StationHelpersTest, ATimedStepDueInTheFrameASceneChangeIsAskedForStandsDown) {
    for (bool leaving : {false, true}) {
        showScene(touch_probe::createScene());
        int calls = 0;
        runAfter(scene(), 1.0f, [&] { ++calls; });
        // The step is due in frame 60. Stopping after 59 lets the scene change be asked for before
        // that frame runs.
        frames(59);
        // As a back press delivered at the start of the frame the step is due in.
        if (leaving) changeScene<f2_main>();
        frames(1);
        // The staying pass proves that the step really falls in this frame; without it, the 0 for
        // leaving could just mean that the step was not due yet.
        EXPECT_EQ(calls, leaving ? 0 : 1) << (leaving ? "leaving" : "staying");
    }
}

TEST_F(StationHelpersTest, TheFirstSceneChangeAskedForInAFrameStands) {
    // The result tells whether the request was taken. The second one is refused, not queued, so
    // b1_main does not turn up later either.
    EXPECT_TRUE(changeScene<f2_main>());
    EXPECT_FALSE(changeScene<b1_main>());
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter f2_main"));
    EXPECT_FALSE(hasEvent("enter b1_main"));
}

}  // namespace

namespace {

// A mission screen of the test's own on the frame, with a row the test picks.
class frame_probe : public engine::Layer {
public:
    // Static because init() takes no arguments: the row has to be set before the layer is created,
    // and the back button's callback reads it again when pressed.
    static inline MissionFrame row;
    bool init() override {
        if (!engine::Layer::init()) return false;
        back = finishMissionBuild(this, row, [](engine::Ref*) { pressMissionBack(row); });
        return true;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        enterMissionStage(this, row);
    }
    void onExit() override { leaveMissionStage(this, row, nullptr); }
    // Set by init() and owned by the layer's tree, so it can be tapped as long as the scene
    // stands.
    engine::MenuItemImage* back = nullptr;
};

class MissionFrameTest : public StationHelpersTest {
protected:
    frame_probe* show(MissionFrame row) {
        // Must come before createAutoreleased, whose init() builds from this row.
        frame_probe::row = row;
        engine::Scene* s = engine::Scene::create();
        auto* layer = engine::createAutoreleased<frame_probe>();
        s->addChild(layer);
        showScene(s);
        // Clears what entering recorded, so a test sees just how the screen is left.
        clearTrace();
        return layer;
    }
};

TEST_F(MissionFrameTest, KeyAndBackLeaveForTheGroundFloorWithTheirMusicRule) {
    struct Case {
        MissionFrame row;
        bool useKey;
        bool musicStopped;
    } cases[] = {
        {{}, true, true},
        {{.keyMusic = Music::Keep}, true, false},
        {{.backMusic = Music::Keep}, false, false},
        {{}, false, true},
    };
    for (const Case& c : cases) {
        frame_probe* probe = show(c.row);
        if (c.useKey)
            key(31);
        else
            tap(centreOf(probe->back));
        wait(1.5);
        EXPECT_TRUE(hasEvent("enter f1_main"));
        // Both ways stop the music by default. Keep applies to its own way alone: keyMusic is
        // tried with the key, backMusic with the button.
        EXPECT_EQ(hasEvent("bgm-stop"), c.musicStopped) << (c.useKey ? "key" : "back");
        EXPECT_NE(frameWith("sfx snd/sfx/pop_small.wav"), -1);
    }
}

TEST_F(MissionFrameTest, GiveUpQuestionGoesWithTheSceneWhenAKeyLeaves) {
    frame_probe* probe = show({.back = MissionFrame::Back::GiveUp, .entryAd = MissionFrame::EntryAd::Panel});
    tap(centreOf(probe->back));
    frames(1);
    EXPECT_TRUE(hasEvent("enter popup_giveup"));
    // The first tap only opened the question. The key does not answer it but leaves the mission,
    // and the popup is destroyed with the scene.
    key(engine::kKeyBack);
    wait(1.5);
    EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));
    // The row asked for the panel on entry, so leaving has to hide it, even by way of the key.
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

}  // namespace
