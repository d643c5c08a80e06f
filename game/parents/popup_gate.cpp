#include "parents/popup_gate.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/settings.h"
#include "engine/ui/menu.h"
#include "parents/shop_detail.h"
#include "shell/Management.h"
#include "shell/index_page.h"
#include "shell/scene_popup.h"

namespace {
const char* const kFont = "Arial";
constexpr float kFontSize = 60;

// A text button: the number in black, its hit area the size of the text.
engine::MenuItem* makeAnswer(int number, const engine::MenuItem::Callback& onAnswer) {
    engine::Label* text = engine::Label::createWithSystemFont(engine::format("%d", number), kFont, kFontSize);
    engine::MenuItem* item = engine::MenuItem::create(onAnswer);
    if (!text || !item) return nullptr;
    text->setTextColor(engine::Color4B(0, 0, 0, 255));
    item->setContentSize(text->getContentSize());
    text->setPosition(text->getContentSize().width / 2, text->getContentSize().height / 2);
    item->addChild(text);
    item->setTag(number);
    return item;
}
}  // namespace

MultiplicationQuestion addMultiplicationQuestion(engine::Node* card, const engine::MenuItem::Callback& onAnswer) {
    MultiplicationQuestion q;
    q.a = std::rand() % 8 + 2;
    q.b = std::rand() % 8 + 2;
    const int a = q.a, b = q.b;

    const engine::Size box = card->getContentSize();
    engine::Label* label = engine::Label::createWithSystemFont(engine::format("%d X %d = ?", a, b), kFont, kFontSize,
                                                               box, engine::TextHAlignment::CENTER,
                                                               engine::TextVAlignment::CENTER);
    if (label) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        label->setPosition(box.width / 2, 180);
        card->addChild(label, 10);
    }

    // The right product stands in the row's place r; the two others are
    // one factor less (row 0) or more (rows 1, 2), never the product itself.
    const int rows[3][3] = {
        {a * b, (a - 1) * b, a * (b - 1)},
        {(a + 1) * b, a * b, a * (b + 1)},
        {(a + 1) * b, a * (b + 1), a * b},
    };
    const int r = std::rand() % 3;
    for (int i = 0; i < 3; ++i) {
        engine::MenuItem* item = makeAnswer(rows[r][i], onAnswer);
        if (!item) continue;
        engine::Menu* menu = engine::Menu::createWithItem(item);
        if (!menu) continue;
        menu->setPosition(box.width / 2 - 130 + 130 * i, 60);
        card->addChild(menu);
    }
    return q;
}

bool liftedOutside(engine::Node* popup, engine::Node* card, engine::Touch* touch) {
    if (!card) return true;
    return !card->getBoundingBox().containsPoint(popup->convertToNodeSpace(touch->getLocation()));
}

// --- building ---------------------------------------------------------------------

popup_gate* popup_gate::create() { return makePopup<popup_gate>(); }

bool popup_gate::init() {
    if (!engine::Layer::init()) return false;
    scene = runningScene();
    engine::EventListenerTouchOneByOne* listener = listenClaimingEveryTouch(this);
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    return true;
}

void popup_gate::show() {
    if (!scene) {
        // Nowhere to show it: nothing else will ever free it.
        dismiss();
        return;
    }
    passed = false;

    addDim(this, 180, engine::Color3B::black(), 1);

    const int language = engine::Settings::get().getInt("language");
    const int picture = language == 1 ? 1 : language == 2 ? 2 : 0;
    background = engine::Sprite::create(engine::format("img/moreapps/parents_pop_bg_%d.png", picture));
    if (background) {
        addChild(background, 5);
        question = addMultiplicationQuestion(background, [this](engine::Ref* s) { popup_gate_onClickOk(s); });
        scaleIn(background);
    }

    presentPopup(this, scene);
}

// --- answering ----------------------------------------------------------------------

void popup_gate::popup_gate_onClickOk(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    if (item && item->getTag() == question.product()) {
        engine::log("right");
        index_page* title = index_page::sharedindex_page();
        switch (index) {
        case 1:
            if (title) {
                title->showParents();
                title->isBusy = true;
                passed = true;
            }
            break;
        case 2:
            if (title) title->isBusy = false;
            Management::sharedManagement()->openCompanyApp();
            break;
        case 3:
            if (shop_detail* board = shop_detail::create()) board->show();
            break;
        default:
            break;
        }
    }
    dismiss();  // frees the gate: last
}

// A lift outside the card closes the gate; one on the card does nothing.
void popup_gate::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (liftedOutside(this, background, touch)) dismiss();
}

// --- closing ----------------------------------------------------------------------

void popup_gate::dismiss() {
    if (closed) return;
    Management::sharedManagement()->isModalOpen = false;
    // The parents area keeps the title busy while it is down; any other
    // close gives the title back its taps.
    if (index_page* title = index_page::sharedindex_page(); title && !passed) title->isBusy = false;
    background = nullptr;
    closePopup(this, closed);
}

void popup_gate::onExit() {
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    popupLeftStage(this, closed);
}
