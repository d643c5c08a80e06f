/*
 * Shows the emergency call over a floor, draws one of three missions at random and acts on the two
 * buttons. Both buttons dismiss the popup and end the live floor's alarm through hideSiren(); the
 * OK button then also opens the garage. The drawn number travels on in Management's missionNo,
 * which the drive reads later. s_showing marks the popup on show and is cleared on each way out.
 */
#include "station/popup_emer.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "mission/mission_frame.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_popup.h"
#include "station/f1_main.h"
#include "station/f2_main.h"
#include "station/game_op_1.h"

namespace {
popup_emer* s_showing = nullptr;

// The button's answer, once the popup is gone: the live floor ends its
// alarm. False with neither floor live.
bool endFloorAlarm() {
    // The ground floor is asked first and the upper one only if it is not live, so at most one
    // hideSiren() runs.
    if (f1_main* ground = f1_main::sharedf1_main()) {
        ground->hideSiren();
        return true;
    }
    if (f2_main* upper = f2_main::sharedf2_main()) {
        upper->hideSiren();
        return true;
    }
    return false;
}
}  // namespace

// True for this popup as well as for whatever set Management's isPopupOpen.
bool floorPopupShowing() { return Management::sharedManagement()->isPopupOpen || s_showing != nullptr; }

popup_emer* popup_emer::create() { return makePopup<popup_emer>(); }

bool popup_emer::isShowing() { return s_showing != nullptr; }

bool popup_emer::init() {
    if (!engine::Layer::init()) return false;
    // Taken at creation, so show() presents the popup with the scene that was running then.
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

void popup_emer::show() {
    s_showing = this;
    engine::Audio& audio = engine::Audio::get();
    audio.stopBackgroundMusic();
    audio.playEffect(engine::format("snd/voice/ready_%d.mp3", languageBit()));
    addDim(this, 100);

    panel_ = engine::Sprite::create(panelPicture);
    if (panel_) {
        addChild(panel_);
        // Two calls within the same second draw the same mission.
        std::srand(static_cast<unsigned>(engine::WallClock::now()));
        // Ranges from 1 to 3: a draw of 7 gives 7 % 3 + 1 = 2, and the picture pop_03_bg_02.
        const int mission = std::rand() % 3 + 1;
        // Stored as soon as the popup shows, not when OK is pressed, so a cancel leaves the new
        // number in place.
        Management::sharedManagement()->missionNo = mission;

        const engine::Size p = panel_->getContentSize();
        addPicture(panel_, engine::format("img/f1/pop_03_bg_0%d.png", mission),
                   engine::Vec2(p.width / 2 + 72, p.height / 2 + 48), 1);
        const int lang = languageIndex();
        addImageButton(panel_, engine::format("img/f1/pop_03_bt_02_%d.png", lang),
                       engine::Vec2(p.width - 90, p.height / 2 - 180), 1,
                       [this](engine::Ref* s) { callbackCancel(s); });
        addImageButton(panel_, engine::format("img/f1/pop_03_bt_01_%d.png", lang),
                       engine::Vec2(p.width - 90, p.height / 2 - 30), 1, [this](engine::Ref* s) { callbackOk(s); });
        panel_->setScale(1);
        panel_->setOpacity(255);
        dropIn(panel_);
    }
    presentPopup(this, scene_);
}

void popup_emer::callbackOk(engine::Ref*) {
    // Nothing after this call may use a member, which is why endFloorAlarm() is a free function.
    dismiss();
    // The popup is gone now: only the floors and the director below.
    if (endFloorAlarm()) changeScene<game_op_1>();
}

void popup_emer::callbackCancel(engine::Ref*) {
    dismiss();
    endFloorAlarm();
}

void popup_emer::dismiss() {
    // Cleared before closing, so isShowing() is already false when the floor's hideSiren() runs.
    // The comparison keeps a popup from clearing the mark of another one shown since.
    if (s_showing == this) s_showing = nullptr;
    closePopup(this, closed_);
}

// Also covers leaving the stage without a button press, such as a scene change; after dismiss()
// the mark is already clear and the check does nothing.
void popup_emer::onExit() {
    if (s_showing == this) s_showing = nullptr;
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_emer::~popup_emer() {
    if (s_showing == this) s_showing = nullptr;
    engine::log("popup_emer::~popup_emer()");
}
