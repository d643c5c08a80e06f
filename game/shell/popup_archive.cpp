/*
 * Drops a picture in over a dim, with a sound, and closes on the first touch that ends. init()
 * remembers the scene and hooks the touch, show() puts up the picture, and dismiss() lowers the
 * game-wide modal flag before closing.
 */
#include "shell/popup_archive.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

popup_archive* popup_archive::create() { return makePopup<popup_archive>(); }

bool popup_archive::init() {
    if (!engine::Layer::init()) return false;
    scene_ = runningScene();
    engine::EventListenerTouchOneByOne* listener = listenClaimingEveryTouch(this);
    // Any touch that ends closes it, wherever and however long.
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        // Played before dismiss(), which frees the popup: nothing in this handler may follow that
        // call.
        engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
        dismiss();
    };
    return true;
}

void popup_archive::show() {
    engine::Audio::get().playEffect("snd/sfx/children.mp3");
    addDim(this, 100);
    picture_ = engine::Sprite::create(engine::format("img/game_popup/fire_trophy_pop_%d.png", languageIndex()));
    // A missing picture leaves the dim alone on the screen; a touch still closes it, as the
    // listener was set up for the layer.
    if (picture_) {
        addChild(picture_);
        dropIn(picture_);
    }
    presentPopup(this, scene_);
}

void popup_archive::dismiss() {
    // show() does not raise this flag; the class only lowers it.
    Management::sharedManagement()->isModalOpen = false;
    closePopup(this, closed_);
}

void popup_archive::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_archive::~popup_archive() { engine::log("popup_archive::~popup_archive()"); }
