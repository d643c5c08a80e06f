/*
 * Shows a promotion picture as a popup that drops in over the running scene. init notes that scene
 * and claims the touches, and show, called once after create, builds the contents and presents
 * them. A touch that ends on the layer opens the store page, while the close button dismisses the
 * popup. It ends either through dismiss or by leaving the stage with its scene, and both paths
 * work on the same closed flag.
 */
#include "parents/dabble_detail.h"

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

dabble_detail* dabble_detail::create() { return makePopup<dabble_detail>(); }

bool dabble_detail::init() {
    if (!engine::Layer::init()) return false;
    // Taken at creation, so show presents over the scene that was running then; it may be null,
    // which show handles.
    scene = runningScene();
    engine::EventListenerTouchOneByOne* listener = listenClaimingEveryTouch(this);
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    return true;
}

void dabble_detail::show() {
    if (!scene) {
        // Nowhere to show it: nothing else will ever free it.
        dismiss();
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    addDim(this, 100);

    // Language 1 picks the Korean picture; every other value gets the picture ending in 0.
    const bool korean = engine::Settings::get().getInt("language") == 1;
    picture = engine::Sprite::create(korean ? "img/moreapps/1500x768_1.png" : "img/moreapps/1500x768_0.png");
    if (picture) {
        // Starts 768 above the top edge, out of sight; the move below brings it to the centre in
        // 0.8 s with a bounce.
        picture->setPosition(W / 2, H + 768);
        addChild(picture, 10);
    }

    // Z 12 keeps the button above the picture at z 10. It is added even when the picture failed to
    // load, so the popup can still be closed.
    addImageButton(this, "img/moreapps/x.png", engine::Vec2(W - 60, H - 60), 12,
                   [this](engine::Ref* s) { dabble_detail_onClose(s); });

    if (picture)
        picture->runAction(engine::EaseBounceOut::create(engine::MoveTo::create(0.8f, engine::Vec2(W / 2, H / 2))));

    // Comes last, so the popup is complete when it goes up.
    presentPopup(this, scene);
}

// Anywhere but the close button, during the drop as well: the store page.
void dabble_detail::onTouchEnded(engine::Touch*, engine::Event*) { Management::sharedManagement()->openDabble(); }

void dabble_detail::dabble_detail_onClose(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();
}

// --- closing ----------------------------------------------------------------------

void dabble_detail::dismiss() {
    // The picture is a child and goes with the layer; the pointer is dropped before closing
    // begins.
    picture = nullptr;
    closePopup(this, closed);
}

void dabble_detail::onExit() {
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    popupLeftStage(this, closed);
}

dabble_detail::~dabble_detail() { engine::log("dabble_detail::~dabble_detail()"); }
