/*
 * Builds a modal board in two steps: init() notes the running scene and claims the touches, then
 * show() adds the dim, the board and its buttons and presents the popup on that scene. Icon and
 * banner taps both end in a crosspromotion() call that differs only in its number. The two ways
 * out, dismiss() and onExit(), share the closed flag, which records that the popup's own reference
 * is gone.
 */
#include "parents/shop_detail.h"

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/scene_popup.h"

namespace {
const char* const kPopSound = "snd/sfx/pop_small.wav";
}  // namespace

shop_detail* shop_detail::create() { return makePopup<shop_detail>(); }

bool shop_detail::init() {
    if (!engine::Layer::init()) return false;
    // Taken here and not in show(), so a scene change between the two calls does not alter the
    // target. It may be null, which show() checks first.
    scene = runningScene();
    // Every touch its buttons leave is swallowed and does nothing.
    listenClaimingEveryTouch(this);
    return true;
}

void shop_detail::show() {
    if (!scene) {
        // Nowhere to show it: nothing else will ever free it.
        dismiss();
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    addDim(this, 100);

    const bool china = engine::Settings::get().getBool("ChinaMarket");
    board = engine::Sprite::create(china ? "img/shop/shop_bg_02.png" : "img/shop/shop_bg_00.png");
    if (board) {
        // Starts out of sight above the top edge. With H = 768 the centre is at 1536 and the
        // bounce at the end brings it down to 384.
        board->setPosition(W / 2, H + 768);
        addChild(board, 10);
        const float bw = board->getContentSize().width;
        // Two rows of five, 190 points apart, centred on the board.
        for (int n = 1; n <= 10; ++n) {
            // Icon 1 stands at bw / 2 - 380 and icon 5 at bw / 2 + 380; icon 6 wraps back to the
            // left column, one row lower.
            const float x = bw / 2 - 380 + 190 * ((n - 1) % 5);
            const float y = n <= 5 ? 270 : 100;
            engine::MenuItemImage* icon =
                addImageButton(board, engine::format("img/moreapps/icon_%d.png", n), engine::Vec2(x, y), 12,
                               [this](engine::Ref* s) { shop_detail_apps(s); });
            // shop_detail_apps() learns which icon was tapped from this tag alone, so it has to
            // stay equal to the picture's number.
            if (icon) icon->setTag(n);
        }
    }

    // Hung on the layer and not on the board: it keeps still while the board drops, and the popup
    // can be closed even if the board picture could not be made.
    addImageButton(this, "img/shop/bt_popup_end.png", engine::Vec2(W - 60, H - 60), 12,
                   [this](engine::Ref* s) { shop_detail_onClose(s); });

    if (board) {
        const float bw = board->getContentSize().width;
        if (auto* big = addImageButton(board, "img/moreapps/big_1.png", engine::Vec2(bw / 2 - 260, 520), 12,
                                       [this](engine::Ref* s) { shop_big1(s); }))
            big->setScale(1.65f);
        if (auto* big = addImageButton(board, "img/moreapps/big_2.png", engine::Vec2(bw / 2 + 260, 520), 12,
                                       [this](engine::Ref* s) { shop_big2(s); }))
            big->setScale(1.65f);
        board->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(0.8f, engine::Vec2(W / 2, H / 2))));
    }

    presentPopup(this, scene);
}

// --- the buttons ----------------------------------------------------------------

void shop_detail::shop_detail_apps(engine::Ref* sender) {
    // The tag belongs to Node, so a sender of another kind, or null, is ignored before any sound
    // plays.
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    engine::Audio::get().playEffect(kPopSound);
    engine::log("%d", item->getTag());
    Management::sharedManagement()->crosspromotion(item->getTag());
}

void shop_detail::shop_big1(engine::Ref*) {
    engine::Audio::get().playEffect(kPopSound);
    // The banners use 101 and 102, clear of the icon tags 1 to 10.
    Management::sharedManagement()->crosspromotion(101);
}

void shop_detail::shop_big2(engine::Ref*) {
    engine::Audio::get().playEffect(kPopSound);
    Management::sharedManagement()->crosspromotion(102);
}

void shop_detail::shop_detail_onClose(engine::Ref*) {
    engine::Audio::get().playEffect(kPopSound);
    dismiss();
}

// --- closing ----------------------------------------------------------------------

void shop_detail::dismiss() {
    // Cleared first, because closePopup() frees the popup and no member may be touched after it.
    board = nullptr;
    closePopup(this, closed);
}

void shop_detail::onExit() {
    // The base class leaves the stage first, since the call below may free this object.
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    popupLeftStage(this, closed);
}

shop_detail::~shop_detail() { engine::log("shop_detail::~shop_detail()"); }
