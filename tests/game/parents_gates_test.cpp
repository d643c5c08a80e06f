// The parental gates (the times question and the two-finger swipe) and the
// idle corner layers that lead to them, opened straight on a title.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/platform/settings.h"
#include "parents/moreapps.h"
#include "parents/parents.h"
#include "parents/popup_apps.h"
#include "parents/popup_gate.h"
#include "parents/popup_guesture.h"
#include "parents/shop.h"
#include "shell/Management.h"
#include "station/f1_main.h"
#include "title_fixture.h"

namespace {

// Counts its own end: put on a popup whose destructor is silent, it says
// whether the popup was freed.
class FreedMarker : public engine::Node {
public:
    // The count is static because it has to outlive the nodes it counts. It also outlives a test,
    // which is why the fixture sets it back to 0 before each one.
    static int freed;
    ~FreedMarker() override { ++freed; }
};
int FreedMarker::freed = 0;

// The marker hangs under the popup as a child, so it is destroyed when the popup lets go of its
// children. The ASSERT here ends only this helper, not the calling test, though it still marks
// that test as failed.
void markFreeing(engine::Node* popup) {
    auto* marker = engine::createAutoreleased<FreedMarker>();
    ASSERT_NE(marker, nullptr);
    popup->addChild(marker);
}

class GateTest : public TitleFixture {
protected:
    void SetUp() override {
        TitleFixture::SetUp();
        FreedMarker::freed = 0;
    }

    // What the player reads on a times gate: the question and the three
    // answers from left to right.
    struct Shown {
        // Both factors stay 0 if no question label was found, so a gate without a question fails
        // the comparison with the expected factors instead of reading as a valid one.
        int a = 0, b = 0;
        std::vector<engine::MenuItem*> answers;
        int numberOn(size_t i) const { return answers[i]->getTag(); }
        engine::MenuItem* answer(int n) const {
            for (engine::MenuItem* item : answers)
                if (item->getTag() == n) return item;
            return nullptr;
        }
        // Returns the leftmost answer that is not the product. Callers that need one particular
        // wrong button take it from the answers by position.
        engine::MenuItem* wrong() const {
            for (engine::MenuItem* item : answers)
                if (item->getTag() != a * b) return item;
            return nullptr;
        }
    };
    static Shown read(engine::Node* popup) {
        Shown shown;
        popup->visitInDrawOrder(
            [&](engine::Node* node) {
                auto* label = dynamic_cast<engine::Label*>(node);
                // The question is recognised by its 'X' alone, and sscanf then takes the factors
                // from a text such as "7 X 4".
                if (label && label->getString().find('X') != std::string::npos)
                    std::sscanf(label->getString().c_str(), "%d X %d", &shown.a, &shown.b);
                auto* item = dynamic_cast<engine::MenuItem*>(node);
                // Answers are menu items without a picture; image buttons on the same card are
                // passed over, so a complete gate yields exactly three entries.
                if (item && !dynamic_cast<engine::MenuItemImage*>(item)) {
                    // The text on the button is its number.
                    auto* text = dynamic_cast<engine::Label*>(item->getChildren().front());
                    EXPECT_EQ(text ? text->getString() : "", std::to_string(item->getTag()));
                    shown.answers.push_back(item);
                }
            },
            false);
        // Draw order need not be screen order, so the answers are sorted by their centres. After
        // this, index 0 is the left button, which the tests on rows and positions rely on.
        std::sort(shown.answers.begin(), shown.answers.end(),
                  [](engine::MenuItem* l, engine::MenuItem* r) { return centreOf(l).x < centreOf(r).x; });
        return shown;
    }

    popup_gate* openGate(int index, unsigned seed = 7) {
        // The gate takes its question from std::rand while it is built, so the seed must be set
        // directly before create. A draw in between would shift both the factors and the row.
        std::srand(seed);
        popup_gate* gate = popup_gate::create();
        EXPECT_NE(gate, nullptr);
        if (!gate) return nullptr;
        gate->setIndex(index);
        gate->show();
        frames(20);  // its card has scaled in
        return gate;
    }

    void press(engine::MenuItem* item) {
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
        frames(2);
    }

    // The parents area is in the tree even while closed. It then stands at (0, 768), one screen
    // height up, and is open once it has reached (0, 0), so tests tell the two apart by position
    // and not by whether it exists.
    engine::Node* parentsArea() const { return find("parents"); }
    static index_page* title() { return index_page::sharedindex_page(); }
    static Management* management() { return Management::sharedManagement(); }
};

// --- the times question ---------------------------------------------------------------

TEST_F(GateTest, QuestionComesFromTheSeededGeneratorAndOffersOneRightAnswer) {
    openTitle<index_page>();
    int rows[3] = {0, 0, 0};
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // The same draws as the gate: a, then b, then the row.
        std::srand(seed);
        // The declarators are evaluated from left to right, so the draws come in the order a, b,
        // r. Both factors lie in 2 to 9 and the row in 0 to 2.
        const int a = std::rand() % 8 + 2, b = std::rand() % 8 + 2, r = std::rand() % 3;
        ++rows[r];
        popup_gate* gate = openGate(1, seed);
        ASSERT_NE(gate, nullptr);
        const Shown shown = read(gate);
        ASSERT_EQ(shown.answers.size(), 3u);
        EXPECT_EQ(shown.a, a);
        EXPECT_EQ(shown.b, b);
        // The row decides where the right answer stands. For 3 X 4, row 0 offers 12, 8, 9; row 1
        // offers 16, 12, 15; row 2 offers 16, 15, 12. A wrong number has one factor off by one, so
        // it cannot equal the product.
        const int expected[3][3] = {
            {a * b, (a - 1) * b, a * (b - 1)},
            {(a + 1) * b, a * b, a * (b + 1)},
            {(a + 1) * b, a * (b + 1), a * b},
        };
        int right = 0;
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(shown.numberOn(i), expected[r][i]) << "seed " << seed;
            // The smallest number on offer comes from 2 X 2 in row 0, where (2 - 1) * 2 = 2.
            EXPECT_GE(shown.numberOn(i), 2);
            right += shown.numberOn(i) == a * b;
        }
        EXPECT_EQ(right, 1) << "seed " << seed;
        EXPECT_FLOAT_EQ(centreOf(shown.answers[1]).x - centreOf(shown.answers[0]).x, 130);
        gate->dismiss();
    }
    // Sixty seeds must have hit each of the three rows, or part of the table above would have gone
    // untested.
    for (int n : rows) EXPECT_GT(n, 0);
}

TEST_F(GateTest, RightAnswerForTheParentsAreaSlidesItDownAndKeepsTheTitleBusy) {
    openTitle<index_page>();
    // The flag is raised by hand, as no real opener ran, so finding it lowered afterwards is the
    // gate's doing.
    management()->isModalOpen = true;
    popup_gate* gate = openGate(1);
    ASSERT_NE(gate, nullptr);
    const Shown shown = read(gate);
    clearTrace();
    press(shown.answer(shown.a * shown.b));
    wait(0.3);
    EXPECT_TRUE(hasEvent("log right"));
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(find("popup_gate"), nullptr);
    ASSERT_NE(parentsArea(), nullptr);
    EXPECT_EQ(parentsArea()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(title()->isBusy);
    EXPECT_FALSE(management()->isModalOpen);
    EXPECT_EQ(FreedMarker::freed, 0);
}

// The index picks what lies behind the gate: 1 the parents area, 2 the host's list of apps, 3 the
// shop board.
struct OpenCase {
    int index;
    bool right;
};

class GateAnswerTest : public GateTest, public ::testing::WithParamInterface<OpenCase> {};

// Right or wrong, the gate goes and takes the flags with it; only a right
// answer opens what it guards.
TEST_P(GateAnswerTest, OnlyTheRightAnswerOpensAndEitherClosesTheGate) {
    const OpenCase c = GetParam();
    openTitle<index_page>();
    // Both flags start raised so that the checks below can see them fall. The busy flag stays up
    // in one case only, a right answer for index 1, because the parents area then covers the
    // title.
    title()->isBusy = true;
    management()->isModalOpen = true;
    popup_gate* gate = openGate(c.index, 11 + c.index);
    ASSERT_NE(gate, nullptr);
    markFreeing(gate);
    const Shown shown = read(gate);
    clearTrace();
    press(c.right ? shown.answer(shown.a * shown.b) : shown.wrong());
    wait(0.5);

    EXPECT_EQ(find("popup_gate"), nullptr);
    EXPECT_EQ(FreedMarker::freed, 1);
    EXPECT_FALSE(management()->isModalOpen);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    // Comparing the event with c.right tests both directions at once: it must be there after a
    // right answer and absent after a wrong one. The lines below do the same for each index.
    EXPECT_EQ(hasEvent("log right"), c.right);
    EXPECT_EQ(parentsArea()->getPosition() == engine::Vec2(0, 0), c.right && c.index == 1);
    EXPECT_EQ(title()->isBusy, c.right && c.index == 1);
    EXPECT_EQ(hasEvent("host openrecompanyapp ()V"), c.right && c.index == 2);
    EXPECT_EQ(hasEvent("host trackEvent (I)V 202"), c.right && c.index == 2);
    EXPECT_EQ(find("shop_detail") != nullptr, c.right && c.index == 3);
    if (!c.right) {
        EXPECT_TRUE(eventsStartingWith({"host"}).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Indexes, GateAnswerTest,
                         ::testing::Values(OpenCase{1, true}, OpenCase{2, true}, OpenCase{3, true},
                                           OpenCase{1, false}, OpenCase{2, false}, OpenCase{3, false}));

TEST_F(GateTest, EqualFactorsOfferTheSameWrongNumberTwiceAndBothAreWrong) {
    openTitle<index_page>();
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        const int a = std::rand() % 8 + 2, b = std::rand() % 8 + 2, r = std::rand() % 3;
        // With equal factors, row 0 repeats its wrong number: 5 X 5 gives 25, 20, 20. About one
        // seed in 24 fits, so the search is short.
        if (a == b && r == 0) break;
    }
    // The twins carry the same tag, so a lookup by number would return the left one both times.
    // Picking by position makes sure each button is pressed once.
    for (int pick : {1, 2}) {
        popup_gate* gate = openGate(2, seed);
        ASSERT_NE(gate, nullptr);
        const Shown shown = read(gate);
        ASSERT_EQ(shown.answers.size(), 3u);
        EXPECT_EQ(shown.numberOn(1), shown.numberOn(2));
        clearTrace();
        press(shown.answers[pick]);
        EXPECT_FALSE(hasEvent("log right"));
        EXPECT_FALSE(hasEvent("host openrecompanyapp ()V"));
        EXPECT_EQ(find("popup_gate"), nullptr);
    }
}

TEST_F(GateTest, LiftOutsideTheCardClosesTheGateAndOneOnTheCardDoesNot) {
    openTitle<index_page>();
    title()->isBusy = true;
    popup_gate* gate = openGate(1);
    ASSERT_NE(gate, nullptr);
    clearTrace();
    tap(512, 384 + 100);  // on the card, above the question
    frames(2);
    ASSERT_NE(find("popup_gate"), nullptr);
    EXPECT_TRUE(title()->isBusy);
    // Beneath the gate nothing is touched: not the title's parents button.
    tapButton("img/index/fire_index_parents.png");
    frames(2);
    EXPECT_EQ(find("popup_gate"), nullptr);
    EXPECT_FALSE(title()->isBusy);
    // The tap landed on the parents button under the gate. The area still being up at 768 shows
    // that the lift closed the gate and went no further.
    EXPECT_EQ(parentsArea()->getPosition(), engine::Vec2(0, 768));
    EXPECT_TRUE(eventsStartingWith({"host", "sfx", "log right"}).empty());
}

// --- the gate before one app's page, and the icon that opens it ------------------------------

TEST_F(GateTest, AppGateAsksForItsAppOnlyOnTheRightAnswer) {
    openTitle<index_page>();
    // The wrong answer goes first: it must close the gate without asking the host, and leave the
    // title fit to open another one.
    for (bool right : {false, true}) {
        std::srand(3);
        popup_apps* gate = popup_apps::create();
        ASSERT_NE(gate, nullptr);
        gate->setIndex(4);
        gate->show();
        frames(20);
        EXPECT_NE(spriteShowing("img/moreapps/parents_pop_bg_0.png"), nullptr);
        const Shown shown = read(gate);
        clearTrace();
        press(right ? shown.answer(shown.a * shown.b) : shown.wrong());
        EXPECT_EQ(find("popup_apps"), nullptr);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_EQ(hasEvent("host trackEvent (I)V 1000"), right);
        EXPECT_EQ(hasEvent("host moreapps (I)V 4"), right);
    }
}

class CornerTest : public GateTest {};

TEST_F(CornerTest, AppIconRisesAndItsTapPutsTheGateBeforeItsOwnApp) {
    openTitle<index_page>();
    std::srand(5);
    // The same seed is set twice: once to foretell the icon's number, 1 to 5, and again so that
    // the widget draws that very number when it is placed.
    const int number = std::rand() % 5 + 1;
    std::srand(5);
    moreapps* corner = placeWidget<moreapps>();
    ASSERT_NE(corner, nullptr);
    engine::MenuItemImage* icon = iconOf(corner);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(buttonShowing("img/moreapps/icon_" + std::to_string(number) + ".png", corner), icon);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.9f);
    // The icon needs time to rise before its place can be checked and tapped. It comes to rest 90
    // points from the right and bottom edges, at (934, 90).
    wait(2.5);
    EXPECT_EQ(centreOf(icon), engine::Vec2(1024 - 90, 90));

    clearTrace();
    tap(centreOf(icon));
    frames(20);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    auto* gate = dynamic_cast<popup_apps*>(find("popup_apps"));
    ASSERT_NE(gate, nullptr);
    // The number drawn for the picture travels with the tap into the gate's index, and from there
    // into the host call after the right answer.
    EXPECT_EQ(gate->index, number);
    const Shown shown = read(gate);
    press(shown.answer(shown.a * shown.b));
    EXPECT_TRUE(hasEvent("host moreapps (I)V " + std::to_string(number)));
}

TEST_F(CornerTest, AppIconAsksAtOnceOnChineseDevicesAndKeepsStillWhileTheTitleIsBusy) {
    launch();
    // The setting is written once the game runs but before the corner layer exists. With it on, a
    // tap skips the gate and asks the host with 0 instead of the icon's number.
    engine::Settings::get().setBool("ChinaMarket", true);
    openTitle<index_page>();
    moreapps* corner = placeWidget<moreapps>();
    ASSERT_NE(corner, nullptr);
    wait(2.5);
    clearTrace();
    tap(centreOf(iconOf(corner)));
    frames(2);
    EXPECT_EQ(find("popup_apps"), nullptr);
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 1000"));
    EXPECT_TRUE(hasEvent("host moreapps (I)V 0"));
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);

    // With the busy flag up the same tap must stay silent, which covers the time when a popup or
    // the parents area is over the title.
    title()->isBusy = true;
    clearTrace();
    tap(centreOf(iconOf(corner)));
    frames(2);
    EXPECT_TRUE(eventsStartingWith({"host", "sfx"}).empty());
}

TEST_F(CornerTest, ShopButtonLogsItsNameAndOpensTheBoard) {
    openTitle<index_page>();
    // The trace is cleared before the widget is placed, not after, because the name is logged
    // while the layer comes up.
    clearTrace();
    shop* corner = placeWidget<shop>();
    ASSERT_NE(corner, nullptr);
    frames(1);
    EXPECT_TRUE(hasEvent("log shop"));
    engine::MenuItemImage* icon = iconOf(corner);
    ASSERT_EQ(buttonShowing("img/shop/shop_bt02_00.png", corner), icon);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    wait(2.5);
    tap(centreOf(icon));
    frames(2);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_NE(find("shop_detail"), nullptr);
}

// --- the swipe gate ---------------------------------------------------------------------

class SwipeTest : public GateTest {
protected:
    // Opens the gate on a seed whose draw gives the wanted direction.
    popup_guesture* openSwipe(int index, int direction) {
        // The draw gives 1 or 2, so a fitting seed turns up within a few tries. The search has
        // used up that draw, so the seed is set again before the gate is created.
        unsigned seed = 1;
        for (;; ++seed) {
            std::srand(seed);
            if (std::rand() % 2 + 1 == direction) break;
        }
        std::srand(seed);
        popup_guesture* gate = popup_guesture::create();
        EXPECT_NE(gate, nullptr);
        if (!gate) return nullptr;
        gate->setIndex(index);
        gate->show();
        frames(20);
        return gate;
    }
    // Two fingers down together in an empty part of the title, then both
    // moved by dy in steps of at most 30 points.
    void swipe(float dy, int fingers = 2) {
        for (int f = 0; f < fingers; ++f) down(300 + 60.0f * f, 384, f);
        // The touches get a frame of their own, so that the gate has both starting points before
        // the first move arrives.
        frames(1);
        const int steps = 4;
        for (int s = 1; s <= steps; ++s) {
            // Positions are worked out from the start and not added up, so the last step ends at
            // exactly 384 + dy. A dy of 200 goes through 434, 484, 534 and 584.
            for (int f = 0; f < fingers; ++f) move(300 + 60.0f * f, 384 + dy * s / steps, f);
            frames(1);
        }
    }
    // Lifting is separate from swiping so that a test can look at the gate while the fingers are
    // still down. It needs the same dy and finger count as the swipe before it.
    void lift(float dy, int fingers = 2) {
        for (int f = 0; f < fingers; ++f) up(300 + 60.0f * f, 384 + dy, f);
        frames(2);
    }
};

TEST_F(SwipeTest, GateShowsTheDrawnDirectionAndMakesTheTitleBusy) {
    openTitle<index_page>();
    for (int direction : {1, 2}) {
        popup_guesture* gate = openSwipe(1, direction);
        ASSERT_NE(gate, nullptr);
        EXPECT_NE(spriteShowing("img/index/parents_pop_bg_0.png"), nullptr);
        EXPECT_NE(spriteShowing("img/index/parents_pop_tx_0" + std::to_string(direction) + "_0.png"), nullptr);
        EXPECT_TRUE(title()->isBusy);
        gate->dismiss();
        // The flag is lowered by hand so that the second round proves again that showing the gate
        // raises it.
        title()->isBusy = false;
    }
}

// Direction 1 wants an upward swipe, a positive dy, and direction 2 a downward one. The distance
// has to exceed 120 points, not just reach it.
struct SwipeCase {
    int direction;
    float dy;
    int fingers;
    bool passes;
};

class SwipeMoveTest : public SwipeTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeMoveTest, OnlyTwoFingersMovedFurtherThan120PointsTheRightWayPass) {
    const SwipeCase c = GetParam();
    openTitle<index_page>();
    management()->isModalOpen = true;
    ASSERT_NE(openSwipe(1, c.direction), nullptr);
    clearTrace();
    swipe(c.dy, c.fingers);
    EXPECT_EQ(hasEvent("log 2 touch"), c.fingers == 2);
    EXPECT_TRUE(hasEvent("log [" + std::to_string(c.fingers) + "]"));
    // A swipe that passes closes the gate during the moves, with the fingers still on the glass;
    // one that fails leaves it up until the lift.
    EXPECT_EQ(find("popup_guesture") == nullptr, c.passes);
    EXPECT_EQ(hasEvent(c.direction == 1 ? "log up" : "log down"), c.passes);
    lift(c.dy, c.fingers);
    wait(0.3);
    // Passed or not, the lift leaves no gate behind.
    EXPECT_EQ(find("popup_guesture"), nullptr);
    // This popup logs its own destructor, so it needs no marker to prove that it was freed.
    EXPECT_TRUE(hasEvent("log popup_guesture::~popup_guesture()"));
    EXPECT_FALSE(management()->isModalOpen);
    EXPECT_EQ(parentsArea()->getPosition() == engine::Vec2(0, 0), c.passes);
    EXPECT_EQ(title()->isBusy, c.passes);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), c.passes ? 1 : 0);
}

// Each direction gets four cases: one point past the limit, exactly on it, far enough but the
// wrong way, and far enough with a single finger.
INSTANTIATE_TEST_SUITE_P(Moves, SwipeMoveTest,
                         ::testing::Values(SwipeCase{1, 121, 2, true}, SwipeCase{1, 120, 2, false},
                                           SwipeCase{1, -200, 2, false}, SwipeCase{1, 200, 1, false},
                                           SwipeCase{2, -121, 2, true}, SwipeCase{2, -120, 2, false},
                                           SwipeCase{2, 200, 2, false}, SwipeCase{2, -200, 1, false}));

TEST_F(SwipeTest, SwipeForTheAppListAsksTheHostAndFreesTheTitle) {
    openTitle<index_page>();
    ASSERT_NE(openSwipe(2, 1), nullptr);
    clearTrace();
    swipe(150);
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 202"));
    EXPECT_TRUE(hasEvent("host openrecompanyapp ()V"));
    EXPECT_FALSE(title()->isBusy);
    EXPECT_FALSE(management()->isModalOpen);
    lift(150);
    // The host was already asked during the swipe. Counting again after the lift makes sure that
    // raising the fingers does not ask a second time.
    EXPECT_EQ(countEvent("host openrecompanyapp ()V"), 1);
}

TEST_F(SwipeTest, PassingSwipeThatOpensNothingGivesTheTitleItsTapsBack) {
    openTitle<index_page>();
    // Index 0 has nothing behind it, so no screen takes over the busy flag. The gate must lower it
    // itself, or the title would ignore its buttons from then on, which the tap at the end checks.
    ASSERT_NE(openSwipe(0, 1), nullptr);
    swipe(150);
    lift(150);
    EXPECT_EQ(find("popup_guesture"), nullptr);
    EXPECT_FALSE(title()->isBusy);
    clearTrace();
    tapButton("img/index/fire_index_parents.png");
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
}

// --- leaving with the scene ------------------------------------------------------------------

TEST_F(GateTest, GatesStillUpWhenTheSceneGoesAreFreedWithIt) {
    openTitle<index_page>();
    popup_gate* gate = openGate(1);
    ASSERT_NE(gate, nullptr);
    markFreeing(gate);
    popup_apps* apps = popup_apps::create();
    ASSERT_NE(apps, nullptr);
    // Two popups carry markers, so the count must reach 2; the swipe gate reports its end in the
    // log instead.
    markFreeing(apps);
    apps->show();
    popup_guesture* swipe = popup_guesture::create();
    ASSERT_NE(swipe, nullptr);
    swipe->show();
    frames(1);
    clearTrace();
    // The scene is replaced directly through the director, without an answer, a lift or a dismiss,
    // so the popups have only the scene's own teardown to free them.
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);
    EXPECT_TRUE(hasEvent("exit popup_gate"));
    EXPECT_TRUE(hasEvent("log popup_guesture::~popup_guesture()"));
    EXPECT_EQ(FreedMarker::freed, 2);
    EXPECT_TRUE(hasEvent("log index_page::~index_page()"));
}

TEST_F(CornerTest, CornerLayersGoWithTheirScene) {
    openTitle<index_page>();
    placeWidget<moreapps>();
    placeWidget<shop>();
    frames(1);
    // Neither corner layer is removed by hand. Their destructor lines show that nothing else still
    // held them once the title was gone.
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);
    EXPECT_TRUE(hasEvent("log moreapps::~moreapps()"));
    EXPECT_TRUE(hasEvent("log shop::~shop()"));
}

}  // namespace
