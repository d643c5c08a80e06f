// The promotion widgets rising in the corner, the promotion board they open
// and the promoted-app picture.
#include <set>

#include "engine/platform/settings.h"
#include "parents/dabble_banner.h"
#include "parents/dabble_detail.h"
#include "parents/shop_detail.h"
#include "parents/shop_icn.h"
#include "station/f1_main.h"
#include "title_fixture.h"

namespace {

class PromotionTest : public TitleFixture {
protected:
    // The picture is read from the sprite inside the button's normal state. A normal image of
    // another type, or none at all, takes the fallback, so a caller's comparison fails instead of
    // a null being dereferenced. The item itself is used unchecked and must not be null.
    static std::string pictureOf(engine::MenuItemImage* item) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        return sprite ? sprite->getFile() : "";
    }
};

TEST_F(PromotionTest, IconWaitsASecondBelowTheScreenThenRisesAndSettles) {
    openTitle<index_page>();
    auto* widget = placeWidget<dabble_banner>();
    ASSERT_NE(widget, nullptr);
    engine::MenuItemImage* icon = iconOf(widget);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(pictureOf(icon), "img/moreapps/icon_1.png");
    // At 60 frames a second this stops one frame short of the first second, with the icon still at
    // its start, 110 below the bottom edge. By frame 120 it stands at 100, ten above its resting
    // place, and by frame 132 it has sunk to 90.
    frames(59);
    EXPECT_EQ(centreOf(icon), engine::Vec2(1024 - 90, -110));
    frames(61);
    EXPECT_EQ(centreOf(icon), engine::Vec2(1024 - 90, 100));
    frames(12);
    EXPECT_EQ(centreOf(icon), engine::Vec2(1024 - 90, 90));
    EXPECT_TRUE(hasEvent("log dabble_banner"));
}

TEST_F(PromotionTest, RestingIconLiesOverTheVideoButtonAndTakesItsTouches) {
    openTitle<index_page>();
    auto* widget = placeWidget<shop_icn>();
    ASSERT_NE(widget, nullptr);
    wait(2.5);
    engine::MenuItemImage* video = buttonShowing("img/btn/every.png");
    ASSERT_NE(video, nullptr);
    clearTrace();
    // The tap takes its x from the video button and its y from near the icon's resting height of
    // 90, so it falls on both. The open board and the missing host event together show that the
    // icon alone answered.
    tap(centreOf(video).x, 95);  // where both lie
    frames(2);
    EXPECT_NE(find("shop_detail"), nullptr);
    EXPECT_FALSE(hasEvent("host trackEvent (I)V 5"));
}

TEST_F(PromotionTest, BoardWidgetDrawsOneOfTenIcons) {
    launch();
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        openTitle<index_page>(seed);
        // Seeded again after the title is built, so the widget's draw starts from a known state
        // however many random numbers the title has used.
        std::srand(seed);
        auto* widget = placeWidget<shop_icn>();
        ASSERT_NE(widget, nullptr);
        seen.insert(pictureOf(iconOf(widget)));
    }
    for (const std::string& picture : seen) {
        // Cutting off the common prefix leaves text such as 10.png, and stoi stops at the first
        // character that is no digit, giving 10. A name without a number there makes stoi throw,
        // which fails the test.
        const int n = std::stoi(picture.substr(std::string("img/moreapps/icon_").size()));
        EXPECT_TRUE(n >= 1 && n <= 10) << picture;
    }
    // Forty draws from ten pictures can miss one by chance, so eight different ones suffice. A
    // widget stuck on one picture would pass the range check above but fail here.
    EXPECT_GE(seen.size(), 8u);
}

TEST_F(PromotionTest, BoardWidgetOpensTheBoardWhichStaysUntilClosed) {
    openTitle<index_page>();
    auto* widget = placeWidget<shop_icn>();
    ASSERT_NE(widget, nullptr);
    clearTrace();
    tap(centreOf(iconOf(widget)));  // during its first second, out of sight: it answers all the same
    frames(2);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_TRUE(hasEvent("enter shop_detail"));
    ASSERT_NE(find("shop_detail"), nullptr);
    EXPECT_NE(spriteShowing("img/shop/shop_bg_00.png"), nullptr);
    wait(1);  // the board has dropped in

    clearTrace();
    // The corner widget draws from the same icon files, so the search is limited to the board;
    // otherwise the tap could land on the widget. Tapping twice shows that an icon keeps answering
    // and leaves the board open.
    tapButton("img/moreapps/icon_7.png", find("shop_detail"));
    tapButton("img/moreapps/icon_7.png", find("shop_detail"));
    EXPECT_EQ(countEvent("log 7"), 2);
    // An icon sends 20000 plus its number to trackEvent, so icon 7 gives 20007, while
    // crosspromotion gets the bare 7. The big banners count from 101: banner 2 gives 20102 and
    // 102.
    EXPECT_EQ(countEvent("host trackEvent (I)V 20007"), 2);
    EXPECT_EQ(countEvent("host crosspromotion (I)V 7"), 2);
    tapButton("img/moreapps/big_1.png");
    tapButton("img/moreapps/big_2.png");
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 20101"));
    EXPECT_TRUE(hasEvent("host crosspromotion (I)V 101"));
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 20102"));
    EXPECT_TRUE(hasEvent("host crosspromotion (I)V 102"));
    // Two icon taps and two banner taps since the trace was cleared, one pop each.
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 4);

    // The dim and the board between the buttons take the touch and do nothing.
    clearTrace();
    tap(5, 5);
    frames(1);
    tap(512, 420);  // between the icons and the banners
    frames(2);
    EXPECT_TRUE(eventsStartingWith({"host", "sfx"}).empty());
    ASSERT_NE(find("shop_detail"), nullptr);

    tapButton("img/shop/bt_popup_end.png");
    EXPECT_EQ(find("shop_detail"), nullptr);
    EXPECT_TRUE(hasEvent("log shop_detail::~shop_detail()"));
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
}

TEST_F(PromotionTest, BoardIconsLieInTwoRowsOfFive) {
    openTitle<index_page>();
    shop_detail* board = shop_detail::create();
    ASSERT_NE(board, nullptr);
    board->show();
    wait(1);
    for (int n = 1; n <= 10; ++n) {
        engine::MenuItemImage* icon = buttonShowing("img/moreapps/icon_" + std::to_string(n) + ".png", board);
        ASSERT_NE(icon, nullptr) << n;
        EXPECT_EQ(icon->getTag(), n);
        const engine::Vec2 at = centreOf(icon);
        const engine::Vec2 first = centreOf(buttonShowing("img/moreapps/icon_1.png", board));
        // Places are measured from icon 1, so moving the whole board does not break the test. Icon
        // 8 gives (8 - 1) % 5 = 2, so it must lie 380 to the right and, being past 5, 170 lower.
        EXPECT_FLOAT_EQ(at.x - first.x, 190.0f * ((n - 1) % 5)) << n;
        EXPECT_FLOAT_EQ(at.y, first.y - (n <= 5 ? 0 : 170)) << n;
    }
    EXPECT_FLOAT_EQ(buttonShowing("img/moreapps/big_1.png")->getScale(), 1.65f);
    board->dismiss();
}

TEST_F(PromotionTest, ChineseMarketChangesOnlyTheBoardPicture) {
    launch();
    engine::Settings::get().setBool("ChinaMarket", true);
    openTitle<index_page>();
    shop_detail* board = shop_detail::create();
    ASSERT_NE(board, nullptr);
    board->show();
    frames(1);
    EXPECT_NE(spriteShowing("img/shop/shop_bg_02.png"), nullptr);
    EXPECT_EQ(spriteShowing("img/shop/shop_bg_00.png"), nullptr);
    EXPECT_NE(buttonShowing("img/moreapps/icon_10.png", board), nullptr);
    board->dismiss();
}

TEST_F(PromotionTest, PromotedAppPictureAsksForTheStorePageOnEveryTouchButClose) {
    openTitle<index_page>();
    auto* widget = placeWidget<dabble_banner>();
    ASSERT_NE(widget, nullptr);
    wait(2.5);
    clearTrace();
    tap(centreOf(iconOf(widget)));
    frames(2);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    ASSERT_NE(find("dabble_detail"), nullptr);
    EXPECT_NE(spriteShowing("img/moreapps/1500x768_0.png"), nullptr);

    clearTrace();
    // The three taps fall during the drop, at the centre once it is over, and near a corner, which
    // gives the counts of 3 below.
    tap(512, 384);  // during the drop as well
    frames(1);
    wait(1);
    tap(512, 384);
    frames(1);
    tap(10, 10);
    frames(1);
    EXPECT_EQ(countEvent("host trackEvent (I)V 888"), 3);
    EXPECT_EQ(countEvent("host opendabble ()V"), 3);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);
    ASSERT_NE(find("dabble_detail"), nullptr);

    clearTrace();
    tapButton("img/moreapps/x.png");
    // The close button's touch must not reach the picture as well, or closing would also ask for
    // the store page.
    EXPECT_FALSE(hasEvent("host opendabble ()V"));
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(find("dabble_detail"), nullptr);
    EXPECT_TRUE(hasEvent("log dabble_detail::~dabble_detail()"));
}

struct PictureCase {
    const char* lang;
    const char* picture;
};

class PromotedPictureTest : public PromotionTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PromotedPictureTest, PictureFollowsTheLanguage) {
    options.lang = GetParam().lang;
    openTitle<index_page>();
    dabble_detail* picture = dabble_detail::create();
    ASSERT_NE(picture, nullptr);
    picture->show();
    frames(1);
    EXPECT_NE(spriteShowing(GetParam().picture), nullptr);
    picture->dismiss();
    EXPECT_EQ(find("dabble_detail"), nullptr);
}

// Korean has a picture of its own; Chinese shares the English one.
INSTANTIATE_TEST_SUITE_P(Languages, PromotedPictureTest,
                         ::testing::Values(PictureCase{"en", "img/moreapps/1500x768_0.png"},
                                           PictureCase{"ko", "img/moreapps/1500x768_1.png"},
                                           PictureCase{"zh", "img/moreapps/1500x768_0.png"}));

TEST_F(PromotionTest, WidgetWorksOverTheParentsAreaAndItsPopupBlocksEverythingBeneath) {
    openTitle<index_page>();
    auto* widget = placeWidget<shop_icn>();
    ASSERT_NE(widget, nullptr);
    wait(2.5);
    tapButton("img/index/fire_index_parents.png");
    wait(0.3);
    clearTrace();
    tap(centreOf(iconOf(widget)));
    frames(2);
    ASSERT_NE(find("shop_detail"), nullptr);
    // While the board is up the widget and the title cannot be touched.
    clearTrace();
    tap(centreOf(iconOf(widget)));
    frames(2);
    // Index 1 asks for a second board. The first is still up, so looking for just any board would
    // not show whether the tap got through to the widget.
    EXPECT_EQ(find("shop_detail", 1), nullptr);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);
}

TEST_F(PromotionTest, PopupStillUpWhenTheSceneGoesIsFreedWithIt) {
    openTitle<index_page>();
    // Neither popup is dismissed here. The running scene holds them, so replacing it must run both
    // destructors; a missing log line would mean that something still held a reference.
    if (shop_detail* board = shop_detail::create()) board->show();
    if (dabble_detail* picture = dabble_detail::create()) picture->show();
    frames(1);
    clearTrace();
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);
    EXPECT_TRUE(hasEvent("exit shop_detail"));
    EXPECT_TRUE(hasEvent("log shop_detail::~shop_detail()"));
    EXPECT_TRUE(hasEvent("log dabble_detail::~dabble_detail()"));
    EXPECT_TRUE(hasEvent("log index_page::~index_page()"));
}

TEST_F(PromotionTest, WidgetsLogTheirNamesAndGoWithTheirTitle) {
    openTitle<index_page>();
    placeWidget<shop_icn>();
    placeWidget<dabble_banner>();
    frames(1);
    EXPECT_TRUE(hasEvent("log shop_icn"));
    EXPECT_TRUE(hasEvent("log dabble_banner"));
    engine::Director::getInstance()->replaceScene(LoadingScene<f1_main>::scene());
    frames(2);
    EXPECT_TRUE(hasEvent("log shop_icn::~shop_icn()"));
    EXPECT_TRUE(hasEvent("log dabble_banner::~dabble_banner()"));
}

}  // namespace
