/*
 * Builds the mission chooser over the running scene and lets the player switch between three
 * missions before starting. show() resets the choice to mission 1 and builds the panel; a lifted
 * finger goes through released() to setContents(), which keeps button look, name picture,
 * selection and Management's missionNo in step. The start and close buttons both end in dismiss(),
 * while onExit() covers a scene that goes away with the popup still up.
 */
#include "station/popup_mission.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_popup.h"
#include "station/game_op_1.h"

namespace {
struct Mission {
    const char* normal;
    const char* selected;
    float dx;  // the button's centre from the panel's middle, 130 above it
    const char* voice;
};
const Mission kMissions[3] = {
    {"img/b1/pop_04_bt_01.png", "img/b1/pop_04_bt_01_2.png", -210, "snd/game_1/gametitle_1_%d.mp3"},
    {"img/b1/pop_04_bt_02.png", "img/b1/pop_04_bt_02_2.png", 0, "snd/game_2/game2_title_%d.mp3"},
    {"img/b1/pop_04_bt_03.png", "img/b1/pop_04_bt_03_2.png", 210, "snd/game_3/game3_title_%d.mp3"},
};

std::string wordPicture(int k) { return engine::format("img/b1/pop_04_word_0%d_%d.png", k, languageIndex()); }
void popSound() { engine::Audio::get().playEffect("snd/sfx/pop_small.wav"); }
}  // namespace

popup_mission* popup_mission::create() { return makePopup<popup_mission>(); }

bool popup_mission::init() {
    if (!engine::Layer::init()) return false;
    scene_ = runningScene();
    engine::EventListenerTouchOneByOne* listener = listenClaimingEveryTouch(this);
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { released(t); };
    return true;
}

void popup_mission::show() {
    Management* m = Management::sharedManagement();
    m->isModalOpen = true;
    // Whatever selection the creator set is overwritten here, and missionNo gets the same 1, so
    // pressing start without picking leaves mission 1 chosen.
    selection = 1;
    voiceId = 0;
    m->missionNo = 1;

    addDim(this, 100);
    panel_ = engine::Sprite::create("img/b1/pop_04_bg.png");
    if (panel_) {
        addChild(panel_);
        const engine::Size p = panel_->getContentSize();
        word_ = engine::Sprite::create(wordPicture(1));
        if (word_) {
            word_->setPosition(p.width / 2, p.height / 2 - 100);
            panel_->addChild(word_, 1);
        }
        for (int k = 1; k <= 3; ++k) placeButton(k, k == selection);

        addImageButton(panel_, "img/f1/pop_bt_x.png", engine::Vec2(p.width - 30, p.height - 30), 1,
                       [this](engine::Ref* sender) { callbackClose(sender); });
        auto start = [this](engine::Ref* sender) { callbackStart(sender); };
        // Language 2 has its own start picture, shown at 0.8 scale and placed 20 lower (185 below
        // the middle instead of 165).
        if (languageIndex() == 2) {
            if (auto* item = addImageButton(panel_, "img/b1/pop_04_bt_00_2.png",
                                            engine::Vec2(p.width - 165, p.height / 2 - 185), 1, start))
                item->setScale(0.8f);
        } else {
            addImageButton(panel_, "img/b1/pop_04_bt_00.png", engine::Vec2(p.width - 165, p.height / 2 - 165), 1,
                           start);
        }
        dropIn(panel_);
    }
    presentPopup(this, scene_);
}

void popup_mission::placeButton(int k, bool selected) {
    engine::Sprite*& slot = buttons_[k - 1];
    if (slot) slot->removeFromParent();
    // Cleared before the early returns below, so a failed load leaves null here, not a pointer to
    // the removed sprite; released() skips null slots. slot is a reference, so these writes land
    // in buttons_.
    slot = nullptr;
    if (!panel_) return;
    const Mission& mission = kMissions[k - 1];
    const engine::Size p = panel_->getContentSize();
    slot = engine::Sprite::create(selected ? mission.selected : mission.normal);
    if (!slot) return;
    slot->setPosition(p.width / 2 + mission.dx, p.height / 2 + 130);
    panel_->addChild(slot, 1);
}

// Where the finger lifts picks, whatever it began on.
void popup_mission::released(const engine::Touch* touch) {
    if (!panel_) return;
    const engine::Vec2 p = panel_->convertToNodeSpace(touch->getLocation());
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* button = buttons_[k - 1];
        // The buttons are the panel's children, so their boxes are in the panel coordinates p was
        // converted to. The already picked button is skipped: lifting on it replays nothing.
        if (k == selection || !button || !button->getBoundingBox().containsPoint(p)) continue;
        setContents(k);
        engine::Audio& audio = engine::Audio::get();
        audio.stopEffect(voiceId);
        voiceId = audio.playEffect(engine::format(kMissions[k - 1].voice, languageBit()));
        return;
    }
}

void popup_mission::setContents(int k) {
    if (k < 1 || k > 3) return;
    popSound();
    if (word_) word_->setTexture(wordPicture(k));
    // selection still names the old button here, so it must change after this line. Going from 1
    // to 3 puts button 1 back to normal, gives button 3 its selected look, then sets selection and
    // missionNo to 3.
    if (selection >= 1 && selection <= 3) placeButton(selection, false);
    placeButton(k, true);
    selection = k;
    Management::sharedManagement()->missionNo = k;
}

// A title voice still playing is left to finish, here and in the garage.
void popup_mission::callbackStart(engine::Ref*) {
    popSound();
    // The popup may be freed by this call, so nothing after it reads a member.
    dismiss();
    changeScene<game_op_1>();
}

void popup_mission::callbackClose(engine::Ref*) {
    popSound();
    dismiss();
}

void popup_mission::dismiss() {
    Management::sharedManagement()->isModalOpen = false;
    closePopup(this, closed_);
}

// Gone with its scene (the back key left the basement): isModalOpen stays
// set, and the basement clears it whenever it is built.
void popup_mission::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_mission::~popup_mission() { engine::log("popup_mission::~popup_mission()"); }
