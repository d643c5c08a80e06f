// The ground floor as a whole: its music rule, the promotion widget by date
// and draw, the scrolling hall and its ends, what stands where in it, the
// loops it runs by itself, which props keep a drag from the hall, the iris,
// the seasonal props, and the two ways back to the title.
#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/graphics/clipping_node.h"
#include "engine/platform/settings.h"
#include "engine/ui/menu_item.h"
#include "parents/dabble_banner.h"
#include "parents/shop_icn.h"
#include "shell/Management.h"
#include "station/car.h"
#include "station/door.h"
#include "station/f1_poleman.h"
#include "station/fireman_1.h"
#include "station/fireman_3.h"
#include "station/iris.h"
#include "station/light.h"
#include "station/santa.h"
#include "station/tv.h"
#include "station/water.h"
#include "station/water_btn.h"
#include "station_fixture.h"

namespace {

// Opens the real floor under chosen dates, settings and seeds and compares it with tables of
// expected places, labels and events. prop<T>(index) finds a prop by its type, and scrollTo() has
// to bring it into view before onScreen() gives a point to touch. Dates are set before launch()
// and the Christmas setting before the floor is opened, since the floor is built from them. Cases
// that read the trace mostly clear it just before the step in question, so events of an earlier
// step cannot satisfy a check.
class StationFloorTest : public StationFixture {
protected:
    // Finds the hole the same way the floor draws it, as the first child of the clipping node's
    // stencil, and passes over nodes without one. It returns null if no floor is live. The order
    // of 1000 puts the iris above the promotion widget at 990.
    static engine::Sprite* irisHole() {
        if (!floor()) return nullptr;
        for (engine::Node* child : floor()->getChildren()) {
            auto* clip = dynamic_cast<engine::ClippingNode*>(child);
            if (!clip || !clip->getStencil() || clip->getStencil()->getChildren().empty()) continue;
            EXPECT_EQ(clip->getLocalZOrder(), 1000);
            return dynamic_cast<engine::Sprite*>(clip->getStencil()->getChildren().front());
        }
        return nullptr;
    }
};

TEST_F(StationFloorTest, MusicAlreadyPlayingRunsOnAndSilenceStartsTheHubMusic) {
    launch();
    engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    // The test's own start of the music would otherwise be in the trace, and the list below has to
    // be empty.
    clearTrace();
    openFloor();
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty()) << "the title's music plays on untouched";
    EXPECT_TRUE(hasEvent("enter f1_main"));

    // With no music running, the floor starts the hub music itself and sets its volume to 0.3.
    openFloorInSilence();
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(StationFloorTest, PromotionWidgetOutsideTheAdFreeWindowByTheDraw) {
    // The dates stand at the window's edges: 30 November at 23:59 still shows a widget, 1 December
    // at midnight does not, 21 December does not, and 22 December does again. The logged month and
    // day carry no leading zero.
    struct Case {
        const char* time;
        const char* line;
        bool widget;
    } cases[] = {{"2016-12-21 10:00:00", "log ------------- 2016 12 21", false},
                 {"2016-12-22 10:00:00", "log ------------- 2016 12 22", true},
                 {"2016-12-01 00:00:00", "log ------------- 2016 12 1", false},
                 {"2016-11-30 23:59:00", "log ------------- 2016 11 30", true}};
    for (const Case& c : cases) {
        options.time = c.time;
        launch();
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            std::srand(seed);
            // Foretells the draw for this seed, which is then handed to openFloor(). An even
            // number brings the shop icon, an odd one the banner, and neither appears within the
            // window.
            const bool even = std::rand() % 2 == 0;
            clearTrace();
            openFloor(seed);
            EXPECT_TRUE(hasEvent(c.line)) << c.time;
            EXPECT_EQ(find("shop_icn") != nullptr, c.widget && even) << c.time << " seed " << seed;
            EXPECT_EQ(find("dabble_banner") != nullptr, c.widget && !even) << c.time << " seed " << seed;
            // Null inside the window, where the two checks above have already settled the matter.
            if (engine::Node* widget = find(even ? "shop_icn" : "dabble_banner")) {
                EXPECT_EQ(widget->getParent(), floor());
                EXPECT_EQ(widget->getLocalZOrder(), 990);
            }
        }
    }
}

TEST_F(StationFloorTest, HallOpensAtItsLeftEndAndStopsAtBothEndsWithoutBounce) {
    openFloor();
    ASSERT_NE(view(), nullptr);
    // The view's content is three screens wide, 3 * 1024 = 3072, so the offset runs from 0 down to
    // 1024 - 3072 = -2048.
    EXPECT_EQ(view()->getContentSize().width, 3072) << "as wide as the two backgrounds";
    EXPECT_EQ(offset(), 0);

    // Along a line where nothing keeps the touch from the hall.
    drag(100, 440, 700, 440, 12);  // rightward: past the left end
    // The offset is read a little after the finger has lifted, so the hall must be at rest on its
    // edge by then.
    frames(2);
    EXPECT_EQ(offset(), 0);

    drag(900, 440, 300, 440, 12);
    frames(2);
    EXPECT_FLOAT_EQ(offset(), -600) << "the hall follows the finger";
    // Four drags of 900 ask for 3600 more, well beyond the 1448 that remain after the first 600.
    for (int i = 0; i < 4; ++i) drag(1000, 440, 100, 440, 12);
    frames(2);
    EXPECT_FLOAT_EQ(offset(), 1024 - 3072) << "and stops at its right end";
}

TEST_F(StationFloorTest, HallHoldsItsPicturesAndPropsWhereTheFloorPutsThem) {
    openFloor();
    // The left background also serves as the reference below: whatever shares its parent moves
    // along with the hall.
    engine::Sprite* left = spriteShowing("img/f1/fire_f1_bg_01.png");
    ASSERT_NE(left, nullptr);
    struct Row {
        const char* what;
        engine::Node* node;
        engine::Vec2 at;
        int z;
        engine::Size box;  // the box the floor gives a prop; none for a picture
    } rows[] = {
        {"left background", left, {768, 384}, 1, {}},
        {"right background", spriteShowing("img/f1/fire_f1_bg_02.png"), {2304, 384}, 1, {}},
        {"basement door", prop<door>(0), {205, 302}, 2, {}},
        {"upper-floor door", prop<door>(1), {2942, 304}, 2, {}},
        {"TV", prop<tv>(), {746, 482}, 1, {300, 250}},
        {"alarm light", prop<light>(), {746, 700}, 1, {400, 150}},
        {"light fixture", spriteShowing("img/f1/fire_f1_obj_light.png"), {745, 710}, 1, {}},
        {"pole", spriteShowing("img/f1/fire_f1_obj_pole.png"), {470, 380}, 20, {}},
        {"first engine", prop<car>(0), {1380, 330}, 5, {500, 560}},
        {"second engine", prop<car>(1), {2100, 295}, 5, {500, 500}},
        {"pipe", spriteShowing("img/f1/fire_f1_obj_pipe.png"), {2523, 565}, 7, {}},
        {"valve", prop<water_btn>(), {2320, 570}, 5, {}},
        {"water", prop<water>(), {2422, 248}, 6, {270, 300}},
    };
    for (const Row& r : rows) {
        ASSERT_NE(r.node, nullptr) << r.what;
        EXPECT_EQ(r.node->getParent(), left->getParent()) << r.what << " scrolls with the hall";
        EXPECT_EQ(r.node->getPosition(), r.at) << r.what;
        EXPECT_EQ(r.node->getLocalZOrder(), r.z) << r.what;
        // Rows without a box keep the default size of zero, which marks the size as not to be
        // checked.
        if (r.box.width > 0) {
            EXPECT_EQ(r.node->getContentSize(), r.box) << r.what;
        }
    }
    EXPECT_EQ(prop<water_btn>()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    // Each door's touch hint, at the middle of its picture: it shrinks to
    // 0.75, then pulses between 0.75 and 0.7.
    for (int d = 0; d < 2; ++d) {
        door* onDoor = prop<door>(d);
        ASSERT_EQ(onDoor->getChildren().size(), 1u);
        auto* hint = dynamic_cast<engine::Sprite*>(onDoor->getChildren().front());
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getFile(), "img/popup/touch.png");
        EXPECT_EQ(hint->getLocalZOrder(), 1);
        EXPECT_EQ(hint->getPosition(), engine::Vec2(onDoor->getContentSize().width / 2,
                                                    onDoor->getContentSize().height / 2));
        // Sixty samples, one per frame, record the extremes of the pulse. A hint still shrinking
        // to its size would push the largest value above 0.75 and fail the check.
        float smallest = 1, largest = 0;
        for (int f = 0; f < 60; ++f) {
            frames(1);
            smallest = std::min(smallest, hint->getScale());
            largest = std::max(largest, hint->getScale());
        }
        // The samples fall on whole frames and may miss the exact turning point, hence the small
        // tolerance.
        EXPECT_NEAR(smallest, 0.7f, 0.005f);
        EXPECT_NEAR(largest, 0.75f, 0.005f);
    }
}

// The hall's idle animations go on by themselves: each answers the end of
// its label by playing it again (the pole fireman's "pole" only logs).
TEST_F(StationFloorTest, EachLoopOfTheHallAnswersTheEndOfItsLabel) {
    openFloor();
    f1_poleman* poleman = prop<f1_poleman>();
    ASSERT_NE(poleman, nullptr);
    // Read before any event is raised, so the label comes from building the floor and not from an
    // answer.
    EXPECT_EQ(labelOf(prop<tv>()->movie, "fire_tv"), "phone") << "the TV rings from its build";
    // One row is one movie, the event that marks the end of a label, and the trace line expected
    // in reply. For the second engine that event is "hi_done", and the reply goes back to
    // "breath".
    struct Loop {
        engine::Movie* movie;
        const char* event;
        const char* answer;
    } loops[] = {
        {prop<tv>()->movie, "phone_done", "lwf lwf/fire_f1_tv/fire_f1_tv.lwf fire_tv phone"},
        {prop<fireman_1>()->movie, "phone_done", "lwf lwf/fire_man_01_side/fire_man_01_side.lwf fireman_01_side phone"},
        {prop<fireman_3>()->movie, "breath_done", "lwf lwf/fire_man_03/fire_man_03.lwf fireman_03 breath"},
        {poleman->sideMovie, "slide_done", "lwf lwf/fire_man_022_side/fire_man_022_side.lwf fireman_02_side slide"},
        {poleman->frontMovie, "breath_done", "lwf lwf/fire_man_02/fire_man_02.lwf fireman_02 breath"},
        {poleman->frontMovie, "grap_done", "lwf lwf/fire_man_02/fire_man_02.lwf fireman_02 grap"},
        {poleman->frontMovie, "pole_done", "log pole_done"},
        {prop<car>(0)->movie, "breath_done", "lwf lwf/fire_car_01/fire_car_01.lwf fireman_01 breath"},
        {prop<car>(1)->movie, "hi_done", "lwf lwf/fire_car_02/fire_car_02.lwf fireman_01 breath"},
    };
    for (const Loop& l : loops) {
        ASSERT_NE(l.movie, nullptr) << l.answer;
        // Building the floor has already played several of these labels, so without clearing, an
        // old line could pass for the answer.
        clearTrace();
        l.movie->raiseEvent(l.event);
        EXPECT_TRUE(hasEvent(l.answer)) << l.event;
    }
    // The loop has shown that the log line is there; this adds that no label is played along with
    // it.
    clearTrace();
    poleman->frontMovie->raiseEvent("pole_done");
    EXPECT_TRUE(eventsStartingWith({"lwf "}).empty()) << "pole_done plays nothing";
}

// A drag of 12 moves (no tap for any prop) that lands on a prop: the hall
// follows it unless the prop claims the touch and keeps it.
TEST_F(StationFloorTest, ADragThatLandsOnAPropScrollsTheHallUnlessThePropKeepsTheTouch) {
    openFloor();
    // About 6 s on the stage, long before the alarm at 50 s, so the TV and the light are tried in
    // their quiet state.
    wait(5);  // the pole fireman stands idle
    struct Case {
        const char* what;
        engine::Node* prop;
        bool scrolls;
    } cases[] = {
        {"basement door: touch-down", prop<door>(0), true},
        {"TV: tap", prop<tv>(), true},
        {"alarm light: inert, not keeping", prop<light>(), true},
        {"first engine: tap", prop<car>(0), true},
        {"telephone fireman: drag", prop<fireman_1>(), false},
        {"strong fireman: drag", prop<fireman_3>(), false},
        {"pole fireman: drag", prop<f1_poleman>(), false},
        {"valve: turns", prop<water_btn>(), false},
        {"water: drag", prop<water>(), false},
        {"upper-floor door: touch-down", prop<door>(1), true},
    };
    // Each door is touched once in the whole list. That opens it; a second touch would walk
    // through and take the floor away in the middle of the loop.
    for (const Case& c : cases) {
        ASSERT_NE(c.prop, nullptr) << c.what;
        const float x = c.prop->getPositionX();
        scrollTo(x);
        // Taken after scrollTo(), so the difference below is due to the drag alone.
        const float before = offset();
        // Towards the middle of the hall, where there is room to scroll.
        press(onScreen(c.prop), 12, engine::Vec2(x < 1536 ? -8 : 8, 0));
        EXPECT_EQ(offset() != before, c.scrolls) << c.what;
    }
    EXPECT_FALSE(Management::sharedManagement()->isPopupOpen) << "12 moves are no tap on the engine";
}

TEST_F(StationFloorTest, IrisOpensOneSecondAfterTheFloorEnters) {
    launch();
    std::srand(1);
    // The scene is replaced by hand because openFloor() returns when the floor is already one
    // second old, and by then the closed iris could no longer be seen.
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);  // the loader enters and builds the floor, which enters the next frame
    ASSERT_TRUE(hasEvent("enter f1_main"));
    ASSERT_NE(irisHole(), nullptr);
    EXPECT_EQ(irisHole()->getScale(), 0);
    // One second, at the end of which the hole is still at scale 0. The next 75 frames, 1.25 s,
    // are enough for it to open fully.
    frames(60);
    EXPECT_EQ(irisHole()->getScale(), 0);
    frames(75);
    EXPECT_FLOAT_EQ(irisHole()->getScale(), kIrisOpen);
}

TEST_F(StationFloorTest, FiremenStandWhereTheFloorPutsThem) {
    openFloor();
    fireman_1* phoning = prop<fireman_1>();
    fireman_3* strong = prop<fireman_3>();
    ASSERT_NE(phoning, nullptr);
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(phoning->getPosition(), engine::Vec2(1400, 629));
    // The kind decides how a figure behaves: with 1 the telephone fireman stays on the telephone
    // when released, and with 1 the strong fireman grabs.
    EXPECT_EQ(phoning->kind, 1);
    EXPECT_FLOAT_EQ(phoning->getScale(), 0.8f);
    EXPECT_EQ(labelOf(phoning->movie, "fireman_01_side"), "phone");
    EXPECT_EQ(strong->getPosition(), engine::Vec2(1900, 150));
    EXPECT_EQ(strong->kind, 1);
    EXPECT_EQ(labelOf(strong->movie, "fireman_03"), "breath");
    EXPECT_EQ(phoning->getLocalZOrder(), 10);
}

TEST_F(StationFloorTest, ChristmasBringsSantaAtAFreshPlaceAndTheSocks) {
    openFloor();
    // Checked before the setting is turned on, so the absence of both seasonal props is the
    // ordinary state.
    EXPECT_EQ(prop<santa>(), nullptr);
    EXPECT_EQ(spriteShowing("img/xmas/fire_f1_socks.png"), nullptr);

    // Turned on once; each later openFloor() builds the floor from it again.
    engine::Settings::get().setBool("xmas", true);
    std::vector<float> places;
    for (int visit = 0; visit < 6; ++visit) {
        openFloor();
        santa* s = prop<santa>();
        ASSERT_NE(s, nullptr);
        const float x = s->getPositionX();
        EXPECT_GE(x, 900);
        EXPECT_LE(x, 2900);
        // Cutting off the fraction must leave the value as it was, so Santa's place is drawn in
        // whole units from 900 to 2900.
        EXPECT_EQ(x, static_cast<float>(static_cast<int>(x))) << "a whole number";
        EXPECT_EQ(s->getPositionY(), 130);
        EXPECT_EQ(s->getLocalZOrder(), 11);
        places.push_back(x);
        engine::Sprite* socks = spriteShowing("img/xmas/fire_f1_socks.png");
        ASSERT_NE(socks, nullptr);
        EXPECT_EQ(socks->getPosition(), engine::Vec2(740, 300));
    }
    // After sorting, the first and last differ as soon as any two visits do. Equal places on some
    // visits are allowed, six equal ones are not.
    std::sort(places.begin(), places.end());
    EXPECT_NE(places.front(), places.back()) << "drawn afresh at each visit";
}

// The back button ends a running alarm with its music; the back key leaves
// both to the title, which ends it when it is built.
TEST_F(StationFloorTest, BackButtonAndBackKeyLeadToTheTitleOfTheSeason) {
    struct Case {
        bool button;
        bool xmas;
        const char* title;
    } cases[] = {{true, false, "index_page"}, {true, true, "index_xmas"}, {false, false, "index_page"},
                 {false, true, "index_xmas"}};
    for (const Case& c : cases) {
        launch();
        // Set after launch() and before the floor is opened; it decides which title the way back
        // leads to.
        engine::Settings::get().setBool("xmas", c.xmas);
        openFloor();
        // Ends at 51 s, so each way out is taken with the warning playing and the flag set.
        wait(50);  // the alarm rings
        ASSERT_TRUE(Management::sharedManagement()->isSirenOn);
        clearTrace();
        if (c.button) {
            auto* item = dynamic_cast<engine::MenuItemImage*>(find("MenuItemImage"));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getTag(), 1);
            // The button's middle lies 60 from the left edge and 60 below the top of the 768 high
            // screen.
            EXPECT_EQ(onScreen(item), engine::Vec2(60, 768 - 60));
            tap(onScreen(item));
        } else {
            // Key 4 stands for a key the floor does not answer. The missing sound shows that it
            // was ignored before the real back key is sent.
            key(4);  // any other key does nothing
            frames(1);
            EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);
            back();
        }
        frames(3);
        // What the floor did before it left (the seasonal title stops the music itself).
        std::vector<std::string> first;
        // Collects the music stops and the button sound up to the floor's exit. Later ones belong
        // to the title and would blur who stopped the music.
        for (const std::string& e : events()) {
            if (e == "exit f1_main") break;
            if (e == "bgm-stop" || e.rfind("sfx snd/sfx/pop_small.wav", 0) == 0) first.push_back(e);
        }
        if (c.button) {
            // The button stops the music first and plays its sound second; the key plays the sound
            // alone.
            ASSERT_EQ(first.size(), 2u);
            EXPECT_EQ(first[0], "bgm-stop");
        } else {
            EXPECT_EQ(first.size(), 1u) << "the key leaves the music to the title";
            // Subtracting one lets the stop fall in the same frame as the exit, which is where a
            // title built during the change may put it.
            EXPECT_GT(frameOf("bgm-stop"), frameOf("exit f1_main") - 1) << "which ends the alarm";
        }
        // Both ways must end with the flag cleared, or the next visit to the floor would ring at
        // once.
        EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
        EXPECT_TRUE(hasEvent(std::string("enter ") + c.title)) << c.title;
        EXPECT_TRUE(hasEvent("log f1_main::~f1_main()"));
        // The shared pointer has to be cleared along with the floor, as other code uses it to tell
        // whether a floor is live.
        EXPECT_EQ(f1_main::sharedf1_main(), nullptr);
    }
}

}  // namespace
