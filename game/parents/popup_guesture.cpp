#include "parents/popup_guesture.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "parents/apps_layer.h"
#include "parents/title_busy.h"
#include "shell/Management.h"
#include "shell/index_page.h"
#include "shell/index_xmas.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

namespace {
// How far the first finger must travel for the swipe to count; exactly this
// far is not enough.
constexpr float kSwipe = 120;
}  // namespace

popup_guesture* popup_guesture::create() { return makePopup<popup_guesture>(); }

bool popup_guesture::init() {
    if (!engine::Layer::init()) return false;
    scene = runningScene();
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void popup_guesture::show() {
    if (!scene) {
        // Nowhere to show it: nothing else will ever free it.
        dismiss();
        return;
    }
    setBusyOnLiveTitles();

    addDim(this, 100, engine::Color3B::white());

    direction = std::rand() % 2 + 1;

    const int language = languageIndex();
    background = engine::Sprite::create(engine::format("img/index/parents_pop_bg_%d.png", language));
    if (background) {
        addChild(background);
        const engine::Size box = background->getContentSize();
        if (auto* words = engine::Sprite::create(
                engine::format("img/index/parents_pop_tx_0%d_%d.png", direction, language))) {
            words->setPosition(box.width / 2, box.height / 2 - 40);
            background->addChild(words);
        }
        scaleIn(background);
    }

    presentPopup(this, scene);
}

// --- the swipe ----------------------------------------------------------------------

void popup_guesture::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    engine::log("[%lu]", static_cast<unsigned long>(touches.size()));
    touchState = 0;
    if (touches.size() != 2) return;
    for (int i = 0; i < 2; ++i) {
        touchIds[i] = touches[i]->getId();
        startPoints[i] = touches[i]->getLocation();
    }
    touchState = 2;
    engine::log("2 touch");
}

void popup_guesture::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touchState != 2 || touches.empty()) return;
    const float rise = touches.front()->getLocation().y - startPoints[0].y;
    if (direction == 1 && rise > kSwipe) {
        engine::log("up");
        pass();
    } else if (direction == 2 && -rise > kSwipe) {
        engine::log("down");
        pass();
    }
}

void popup_guesture::pass() {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    const int opens = index;
    dismiss();  // frees the gate: only locals from here on

    Management* management = Management::sharedManagement();
    bool parentsDown = false;
    if (opens == 1) {
        if (index_page* page = index_page::sharedindex_page()) {
            page->showParents();
            parentsDown = true;
        } else if (index_xmas* xmas = index_xmas::sharedindex_xmas()) {
            xmas->showParents();
            parentsDown = true;
        }
        management->isModalOpen = false;
    } else if (opens == 2 && apps_layer::sharedapps_layer()) {
        management->isModalOpen = false;
        clearBusyOnLiveTitles();
        management->openCompanyApp();
    }
    // The busy flag stays set only for a parents area that came down;
    // otherwise the title would ignore its door and parents button for good.
    if (!parentsDown) clearBusyOnLiveTitles();
}

void popup_guesture::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {
    clearBusyOnLiveTitles();
    Management::sharedManagement()->isModalOpen = false;
    dismiss();  // frees the gate: last
}

// --- closing ----------------------------------------------------------------------

void popup_guesture::dismiss() {
    if (closed) return;
    Management::sharedManagement()->isModalOpen = false;
    background = nullptr;
    closePopup(this, closed);
}

void popup_guesture::onExit() {
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    popupLeftStage(this, closed);
}

popup_guesture::~popup_guesture() { engine::log("popup_guesture::~popup_guesture()"); }
