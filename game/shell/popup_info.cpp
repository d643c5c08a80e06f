#include "shell/popup_info.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "shell/scene_pattern.h"
#include "shell/scene_popup.h"

namespace {
// How many popups hold the game frozen: the loop starts again only when
// the last of them lets go.
int frozenPopups = 0;
}  // namespace

popup_info* popup_info::create() { return makePopup<popup_info>(); }

bool popup_info::init() {
    if (!engine::Layer::init()) return false;
    closeItem_ =
        holdImageButton("img/btn/bt_popup_end.png", [this](engine::Ref* sender) { popup_info_onClickOk(sender); });
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_info::~popup_info() {
    unfreeze();
    if (closeItem_) closeItem_->release();
    engine::log("popup_info::~popup_info()");
}

void popup_info::show() {
    addDim(this, 100, engine::Color3B::white());

    panel_ = engine::Sprite::create("img/btn/barn_popup_bg.png");
    if (panel_) {
        addChild(panel_);
        engine::Size p = panel_->getContentSize();

        if (!picturePath.empty()) {
            if (auto* picture = engine::Sprite::create(picturePath)) {
                picture->setPosition(p.width / 2, p.height / 2);
                panel_->addChild(picture, 1);
            }
        }

        if (!moviePath.empty()) {
            movie_ = engine::Movie::create(moviePath);
            if (movie_) {
                movie_->setPosition(105, 300);
                panel_->addChild(movie_);
            }
        }
        addRaisedButton(panel_, closeItem_, engine::Vec2(p.width - 50, p.height - 50), 10);
        scaleIn(panel_);
    }

    if (pauseFlag == 1) {
        // Half a second lets the panel settle before everything stands still.
        runAfter(this, 0.5f, [this] { pausegame(); });
    }
    presentPopup(this, scene_);
}

void popup_info::pausegame() {
    if (frozen_) return;
    frozen_ = true;
    if (frozenPopups++ > 0) return;  // already frozen by another
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::get().pauseBackgroundMusic();
}

void popup_info::unfreeze() {
    if (!frozen_) return;
    frozen_ = false;
    if (--frozenPopups > 0) return;  // another still holds the game
    // Late in a teardown the director may be gone already.
    if (engine::Director* director = engine::Director::getInstanceIfAlive()) director->startAnimation();
    engine::Audio::get().resumeBackgroundMusic();
}

void popup_info::popup_info_onClickOk(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();  // frees the popup: nothing after this
}

void popup_info::dismiss() {
    if (closed_) return;
    unfreeze();
    closePopup(this, closed_);
}

void popup_info::onExit() {
    engine::Layer::onExit();
    // Its scene went away under it: the game must not stay frozen.
    unfreeze();
    popupLeftStage(this, closed_);
}
