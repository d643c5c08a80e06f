/*
 * Asks whether to leave a game, with a yes and a no on a board that drops in over a dim. show()
 * ties the buttons to callbackClose() and callbackStart(), and both go through dismiss(), which
 * lowers the game-wide modal flag and closes the popup. Only yes goes on to change the scene, so
 * its steps are ordered around the moment the popup is freed.
 */
#include "shell/popup_giveup.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "mission3/game_3_main.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_popup.h"
#include "station/f1_main.h"

namespace {
// One beat of 0.75 s (0.45 + 0.15 + 0.15). It ends at scale 1.0, so a repeat starts from the
// normal size. Each call makes a new action, one per button.
engine::ActionInterval* pulse() {
    return engine::Sequence::create({
        engine::ScaleTo::create(0.45f, 1.2f),
        engine::ScaleTo::create(0.15f, 0.95f),
        engine::ScaleTo::create(0.15f, 1.0f),
    });
}
}  // namespace

popup_giveup* popup_giveup::create() { return makePopup<popup_giveup>(); }

bool popup_giveup::init() {
    if (!engine::Layer::init()) return false;
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

void popup_giveup::show() {
    addDim(this, 100);
    int lang = languageIndex();
    board_ = engine::Sprite::create(engine::format("img/game_popup/fire_quit_pop_%d.png", lang));
    if (board_) {
        addChild(board_);
        engine::Size b = board_->getContentSize();

        std::string yesPicture = engine::format("img/game_popup/fire_quit_yes_%d.png", lang);
        // Yes beats and then rests 3 s, no rests 3 s and then beats. Both cycles last 3.75 s: yes
        // moves from 0 to 0.75 s and no from 3 to 3.75 s, so they take turns. On a board 1000 wide
        // they sit at x 310 and 690.
        if (auto* yes = addImageButton(board_, yesPicture, engine::Vec2(b.width / 2 - 190, b.height / 2 + 30), 1,
                                       [this](engine::Ref* sender) { callbackClose(sender); }))
            yes->runAction(engine::RepeatForever::create(
                engine::Sequence::create({pulse(), engine::DelayTime::create(3.0f)})));

        std::string noPicture = engine::format("img/game_popup/fire_quit_no_%d.png", lang);
        if (auto* no = addImageButton(board_, noPicture, engine::Vec2(b.width / 2 + 190, b.height / 2 + 30), 1,
                                      [this](engine::Ref* sender) { callbackStart(sender); }))
            no->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::DelayTime::create(3.0f), pulse()})));
        dropIn(board_);
    }
    presentPopup(this, scene_);
}

void popup_giveup::callbackClose(engine::Ref*) {
    // Skipped when there is no such game to stop. It comes before the scene change at the end.
    if (game_3_main* hallway = game_3_main::sharedgame_3_main()) hallway->stopGame();
    engine::Audio::get().stopBackgroundMusic();
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();
    // The popup is gone now: only the game-wide state and the director below.
    Management::sharedManagement()->isSirenOn = false;
    changeScene<f1_main>();
}

// No leaves the music, the siren flag and the scene as they are.
void popup_giveup::callbackStart(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();
}

void popup_giveup::dismiss() {
    Management::sharedManagement()->isModalOpen = false;
    closePopup(this, closed_);
}

void popup_giveup::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_giveup::~popup_giveup() { engine::log("popup_giveup::~popup_giveup()"); }
