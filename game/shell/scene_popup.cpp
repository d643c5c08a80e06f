/*
 * Builds a popup from shared pieces and ends its life by one of two paths. The popup starts with a
 * reference of its own, and presentPopup adds the scene's. closePopup and popupLeftStage both give
 * up the popup's own reference, and the closed flag they share lets only the first of them do so.
 */
#include "shell/scene_popup.h"

#include <climits>

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/graphics/layer_color.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/ui/menu.h"

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

engine::EventListenerTouchOneByOne* listenClaimingEveryTouch(engine::Node* popup) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, popup);
    return listener;
}

engine::MenuItemImage* holdImageButton(const std::string& picture, engine::MenuItem::Callback callback) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(picture, picture, std::move(callback));
    if (item) item->retain();
    return item;
}

void addRaisedButton(engine::Node* parent, engine::MenuItem* item, engine::Vec2 place, int z) {
    if (!item) return;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return;
    menu->setGlobalZOrder(kPopupButtonGlobalZ);
    menu->setPosition(place);
    parent->addChild(menu, z);
}

void addDim(engine::Node* popup, uint8_t alpha, engine::Color3B colour, int z) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (auto* dim = engine::LayerColor::create(engine::Color4B(colour.r, colour.g, colour.b, alpha), win.width,
                                               win.height))
        popup->addChild(dim, z);
}

void dropIn(engine::Node* panel) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Starts 400 points above the window's top edge: in a window 640 high the panel falls from y =
    // 1040 to 320.
    panel->setPosition(win.width / 2, win.height + 400);
    panel->runAction(engine::EaseBounceOut::create(
        engine::MoveTo::create(0.8f, engine::Vec2(win.width / 2, win.height / 2))));
}

engine::Size messageBox(const engine::Node* panel) {
    engine::Size p = panel->getContentSize();
    // Taking 100 off each dimension leaves 50 on every side, so a 600 by 400 panel gives a 500 by
    // 300 box.
    return engine::Size(p.width - 100, p.height - 100);
}

void placeMessage(engine::Node* panel, engine::Label* label, float raise, engine::Color4B colour) {
    if (!label) return;
    engine::Size p = panel->getContentSize();
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Half the panel's own size is its middle in its children's coordinates: on a panel 400 high,
    // a raise of 30 gives y = 230.
    label->setPosition(p.width / 2, p.height / 2 + raise);
    label->setTextColor(colour);
    panel->addChild(label);
}

void scaleIn(engine::Node* panel, float seconds) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    panel->setPosition(win.width / 2, win.height / 2);
    // The actions start from the scale and opacity set here, so both must be in place before they
    // run. Back-out carries the scale a little past 1 before it settles.
    panel->setScale(0.5f);
    panel->setOpacity(0);
    panel->runAction(engine::Spawn::create({
        engine::EaseBackOut::create(engine::ScaleTo::create(seconds, 1.0f)),
        engine::FadeIn::create(seconds),
    }));
}

void presentPopup(engine::Node* popup, engine::Scene* scene) {
    if (scene) scene->addChild(popup, INT_MAX);
}

// The flag is a member of the popup, so once the popup is released the flag must not be read
// either.
void closePopup(engine::Node* popup, bool& closed) {
    if (closed) return;
    // Set before the removal: leaving the stage makes the popup's onExit() call popupLeftStage,
    // which would otherwise release the same reference a second time.
    closed = true;
    popup->removeAllChildren();
    // This drops the scene's reference; the popup's own one keeps it alive until the release
    // below.
    popup->removeFromParent();
    popup->release();  // may free the popup: nothing after this
}

void popupLeftStage(engine::Node* popup, bool& closed) {
    if (closed) return;
    closed = true;
    // The scene still holds the popup as its child, so this never frees it
    // here; the scene's own release does.
    popup->release();
}
