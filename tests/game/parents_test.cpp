// The parents area over the titles: sliding down and up, its links acting
// only while the title is busy, its pictures by language and market; and
// the title's more-apps button.
#include "engine/platform/settings.h"
#include "engine/ui/scroll_view.h"
#include "parents/apps_layer.h"
#include "parents/parents.h"
#include "shell/Management.h"
#include "station/f1_main.h"
#include "title_fixture.h"

namespace {

class ParentsTest : public TitleFixture {
protected:
    parents* area() const { return dynamic_cast<parents*>(find("parents")); }

    void openArea() {
        tapButton("img/index/fire_index_parents.png");
        // Twice the 0.15 s slide, so the area is at rest when this returns. closeArea below does
        // not wait: some of its callers test what happens while the area is still sliding up.
        wait(0.3);
    }
    void closeArea() { tapButton("img/parents/btn_x.png"); }

    // The finger pulls the list up until its buttons are in view.
    void scrollToTheLinks() {
        // y grows upward, so each drag moves the finger up by 500. The wait afterwards lets the
        // list come to rest before the positions of its buttons are read.
        for (int i = 0; i < 5; ++i) drag(512, 60, 512, 560, 10);
        wait(0.3);
    }
};

TEST_F(ParentsTest, ParentsButtonSlidesTheAreaDownAndCloseSlidesItBackUp) {
    openTitle<index_page>();
    ASSERT_NE(area(), nullptr);
    // 768 is the window's height, so the area waits just above the screen and slides down to y 0.
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 768));
    EXPECT_TRUE(Management::sharedManagement()->isModalOpen);  // set when the area was built

    clearTrace();
    tapButton("img/index/fire_index_parents.png");
    EXPECT_TRUE(index_page::sharedindex_page()->isBusy);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    tapButton("img/index/fire_index_parents.png");  // busy while it slides down: nothing more
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    frames(7);
    EXPECT_NE(area()->getPosition(), engine::Vec2(0, 0));
    frames(1);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 0));  // in 0.15 s: 9 frames after the tap

    closeArea();
    // Both flags fall at the tap and not at the end of the slide, so the title can be used again
    // while the area is still moving.
    EXPECT_FALSE(index_page::sharedindex_page()->isBusy);
    EXPECT_FALSE(Management::sharedManagement()->isModalOpen);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 2);
    frames(9);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 768));
}

struct LinkCase {
    const char* picture;
    const char* host;
    int code;
};

class ParentsLinkTest : public ParentsTest, public ::testing::WithParamInterface<LinkCase> {};

const LinkCase kLinks[] = {
    {"img/parents/banner02.png", "host openreview ()V", 201},
    {"img/parents/banner01.png", "host openrecompanyapp ()V", 202},
    {"img/parents/parents_bt_facebook.png", "host openfacebook ()V", 203},
    {"img/parents/parents_bt_home.png", "host openhome ()V", 200},
};

TEST_P(ParentsLinkTest, LinkActsOnceWhileDownAndNotDuringTheSlideUp) {
    openTitle<index_page>();
    openArea();
    scrollToTheLinks();
    const std::string analytics = "host trackEvent (I)V " + std::to_string(GetParam().code);
    ASSERT_NE(buttonShowing(GetParam().picture), nullptr);
    const engine::Vec2 at = centreOf(buttonShowing(GetParam().picture));
    EXPECT_GT(at.y, 0);  // in view, where a finger can reach it
    EXPECT_LT(at.y, 655);

    clearTrace();
    tapButton(GetParam().picture);
    EXPECT_EQ(countEvent(analytics), 1);
    EXPECT_EQ(countEvent(GetParam().host), 1);
    // Adding 1 turns the comparison into "no later than": both in frame 50 passes as 50 < 51,
    // while analytics in frame 51 and the host call in 50 fails as 51 < 51.
    EXPECT_LT(frameOf(analytics), frameOf(GetParam().host) + 1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 0));  // the area stays down

    closeArea();
    // The close button's own pop must be out of the trace before the link is tapped, or the count
    // of 0 below would fail.
    clearTrace();
    tapButton(GetParam().picture);  // sliding up: not even the sound
    EXPECT_FALSE(hasEvent(GetParam().host));
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, ParentsLinkTest, ::testing::ValuesIn(kLinks));

TEST_F(ParentsTest, ChristmasTitleServesTheAreaTheSameWay) {
    openTitle<index_xmas>();
    openArea();
    // The flag that counts is that of the title on screen, here index_xmas, set on opening and
    // cleared on closing.
    EXPECT_TRUE(index_xmas::sharedindex_xmas()->isBusy);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 0));
    scrollToTheLinks();
    clearTrace();
    tapButton("img/parents/parents_bt_home.png");
    EXPECT_TRUE(hasEvent("host openhome ()V"));
    closeArea();
    EXPECT_FALSE(index_xmas::sharedindex_xmas()->isBusy);
}

// The parents button is uncovered again while the area still slides up.
TEST_F(ParentsTest, ReopenedDuringTheSlideUpItComesAllTheWayDown) {
    openTitle<index_page>();
    openArea();
    closeArea();
    // Two frames into a nine-frame slide up. The new slide must take over from the one still
    // running; if both went on, the area could end away from y 0. The wait of 0.5 s outlasts
    // either slide.
    frames(2);
    tapButton("img/index/fire_index_parents.png");
    wait(0.5);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(index_page::sharedindex_page()->isBusy);
}

TEST_F(ParentsTest, ReopeningShowsTheTopOfTheListAgain) {
    openTitle<index_page>();
    auto* list = dynamic_cast<engine::ScrollView*>(find("ScrollView"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getContentOffset(), engine::Vec2(0, parents::kStartOffsetY));
    openArea();
    scrollToTheLinks();
    // Without this check the last one would also pass for a list that never moved.
    EXPECT_NE(list->getContentOffset(), engine::Vec2(0, parents::kStartOffsetY));
    closeArea();
    // Read right after the close, so the reset belongs to closing and does not wait for the next
    // opening.
    EXPECT_EQ(list->getContentOffset(), engine::Vec2(0, parents::kStartOffsetY));
}

TEST_F(ParentsTest, CloseWorksWithoutTheBusyFlag) {
    openTitle<index_page>();
    area()->setPosition(0, 0);  // down, but no title set its flag
    clearTrace();
    closeArea();
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    frames(10);
    EXPECT_EQ(area()->getPosition(), engine::Vec2(0, 768));
}

// storeLinks tells whether the two banner buttons are shown; the Facebook and home links are
// expected in each case.
struct MarketCase {
    const char* lang;
    const char* first;
    const char* second;
    bool storeLinks;
};

class ParentsMarketTest : public ParentsTest, public ::testing::WithParamInterface<MarketCase> {};

// Chinese gets the pictures ending in _c and loses the banners, while English and Korean differ by
// the 0 or 1 in the name.
const MarketCase kMarkets[] = {
    {"en", "img/parents/fire_parents1_0.png", "img/parents/fire_parents2_0.png", true},
    {"ko", "img/parents/fire_parents1_1.png", "img/parents/fire_parents2_1.png", true},
    {"zh", "img/parents/fire_parents1_0_c.png", "img/parents/fire_parents2_0_c.png", false},
};

TEST_P(ParentsMarketTest, PicturesAndLinksFollowLanguageAndMarket) {
    options.lang = GetParam().lang;
    openTitle<index_page>();
    EXPECT_NE(spriteShowing(GetParam().first), nullptr);
    EXPECT_NE(spriteShowing(GetParam().second), nullptr);
    for (const char* link : {"img/parents/banner02.png", "img/parents/banner01.png"}) {
        // buttonShowing has to find hidden buttons as well: the assertion on the next line must
        // hold for zh too, and visibility is judged separately.
        engine::MenuItemImage* item = buttonShowing(link);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), GetParam().storeLinks) << link;
    }
    EXPECT_TRUE(buttonShowing("img/parents/parents_bt_facebook.png")->isVisible());
    EXPECT_TRUE(buttonShowing("img/parents/parents_bt_home.png")->isVisible());

    if (!GetParam().storeLinks) {
        openArea();
        scrollToTheLinks();
        clearTrace();
        tapButton("img/parents/banner02.png");  // hidden: no answer
        EXPECT_FALSE(hasEvent("host openreview ()V"));
    }
}

INSTANTIATE_TEST_SUITE_P(Markets, ParentsMarketTest, ::testing::ValuesIn(kMarkets));

TEST_F(ParentsTest, ChineseMarketPicturesFollowChinalanguageNotLanguage) {
    launch();
    engine::Settings::get().setBool("ChinaMarket", true);
    engine::Settings::get().setInt("Chinalanguage", 0);
    // The two language settings get different values so that the picture shows which one was read:
    // Chinalanguage at 0 gives the _0_c files, which a choice by language at 1 should not.
    engine::Settings::get().setInt("language", 1);
    openTitle<index_page>();
    EXPECT_NE(spriteShowing("img/parents/fire_parents1_0_c.png"), nullptr);
    EXPECT_NE(spriteShowing("img/parents/fire_parents2_0_c.png"), nullptr);
}

// --- the more-apps button ---------------------------------------------------------------

TEST_F(ParentsTest, MoreAppsButtonOpensTheStorePageOnlyWhileNoTitleIsBusy) {
    openTitle<index_page>();
    clearTrace();
    tapButton("img/index/fire_index_apps.png");
    // One tap leaves three entries: the analytics call, the pop and the store request. The next
    // two checks fix their order, with analytics ahead of the pop and the store request as the
    // last host call.
    EXPECT_EQ(eventsStartingWith({"host", "sfx"}).size(), 3u);
    EXPECT_EQ(eventsStartingWith({"host", "sfx snd/sfx/pop_small.wav"}).front(), "host trackEvent (I)V 204");
    EXPECT_EQ(eventsStartingWith({"host"}).back(), "host openmoreApps ()V");
    EXPECT_EQ(frameOf("host trackEvent (I)V 204"), sfxFrame("snd/sfx/pop_small.wav"));

    tapButton("img/index/fire_index_parents.png");  // sliding down
    clearTrace();
    // Two taps are tried, one during the slide and one after the area has come down; the busy
    // title must silence both.
    tapButton("img/index/fire_index_apps.png");
    wait(0.3);
    tapButton("img/index/fire_index_apps.png");
    EXPECT_TRUE(eventsStartingWith({"host", "sfx"}).empty());

    closeArea();
    clearTrace();
    tapButton("img/index/fire_index_apps.png");  // at once again
    EXPECT_TRUE(hasEvent("host openmoreApps ()V"));
}

TEST_F(ParentsTest, MoreAppsLayerIsReachableWhileItsTitleShows) {
    openTitle<index_xmas>();
    EXPECT_NE(apps_layer::sharedapps_layer(), nullptr);
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);
    // The shared pointer must be null within two frames of the scene change, while the
    // destructors' log lines are given another 1.5 s to appear.
    EXPECT_EQ(apps_layer::sharedapps_layer(), nullptr);
    wait(1.5);
    EXPECT_TRUE(hasEvent("log apps_layer::~apps_layer()"));
    EXPECT_TRUE(hasEvent("log parents::~parents()"));
}

}  // namespace
