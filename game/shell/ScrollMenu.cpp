#include "shell/ScrollMenu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

ScrollMenu* ScrollMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new ScrollMenu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool ScrollMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    if (!engine::Menu::initWithArray(items)) return false;

    // The base menu swallows what it claims; this one lets the same finger
    // reach the scroll view beneath.
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListenersForTarget(this);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { engine::Menu::onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Only the finger the menu takes: another landing elsewhere meanwhile
    // must not move where the press began.
    if (!engine::Menu::onTouchBegan(touch, event)) return false;
    touchStart = touch->getLocation();
    return true;
}

void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    touchEnd = touch->getLocation();
    engine::Vec2 d = touchStart - touchEnd;
    // Only where the finger began and lifted counts, not the path between.
    if (d.x > kDragLimit || d.y > kDragLimit || d.x < -kDragLimit || d.y < -kDragLimit)
        engine::Menu::onTouchCancelled(touch, event);
    else
        engine::Menu::onTouchEnded(touch, event);
}
