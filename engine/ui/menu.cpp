/*
 * Turns the touches of one finger into selecting and activating items, and lays items out in a
 * column or a row. A begin that hits an item claims the finger, moves change the selection, and an
 * end or a cancel clears it through reset(). The handlers share tracking_, trackingId_ and
 * selected_; selected_ changes only in select(), which tells the old and the new item.
 * removeChild() and onExit() also reset, so a press outlives neither its item nor the menu's stay
 * on the stage.
 */
#include "engine/ui/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

namespace engine {

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray(item ? std::vector<MenuItem*>{item} : std::vector<MenuItem*>{});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->initWithArray(items)) {
        menu->release();
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setAnchorPoint(Vec2(0, 0));
    setPosition(Vec2(0, 0));
    for (MenuItem* item : items)
        if (item) addChild(item);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambdas call the virtual handlers, so an override in a subclass gets these touches
    // without registering a listener.
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child)) out.push_back(item);
    return out;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    Vec2 p = convertToNodeSpace(touch->getLocation());
    const auto& kids = getChildren();
    // Walked from the last child to the first, so where two boxes overlap the later child wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // A hidden or disabled item is passed over rather than blocking, so an enabled one beneath
        // it can still be hit.
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->getBoundingBox().containsPoint(p)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_.get()) return;
    // Keeps the old item alive for unselected() after selected_ has let go of it.
    RefPtr<MenuItem> old = selected_;
    selected_ = item;
    if (old) old->unselected();
    if (item) item->selected();
}

void Menu::reset() {
    tracking_ = false;
    select(nullptr);
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // The same finger down again: its lift never reached us (the menu was
    // inert meanwhile), so that press is over.
    if (tracking_ && touch->getId() == trackingId_) reset();
    if (tracking_ || !enabled_ || !isVisibleUpToRoot()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracking_ = true;
    trackingId_ = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    // Off every item this selects null, but the finger stays tracked: sliding back onto an item
    // selects it again.
    select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    // Where the finger lifts decides, even if no move was reported on the way.
    RefPtr<MenuItem> item = itemForTouch(touch);
    RefPtr<Menu> self(this);
    // The press is cleared before the callback runs, so the callback finds no item held; self and
    // item keep both objects alive until the end.
    reset();
    // Last: the callback may dismiss the popup that holds this menu.
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    RefPtr<Menu> self(this);
    reset();
}

void Menu::alignItemsVertically(float padding) {
    auto list = items();
    // Starts one padding short because the loop adds one per item. Two items 40 high with padding
    // 5 give 85, so y starts at 42.5 and the centres land at 22.5 and -22.5.
    float height = -padding;
    for (MenuItem* item : list) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    auto list = items();
    float width = -padding;
    for (MenuItem* item : list) width += item->getContentSize().width * item->getScaleX() + padding;
    // Widths 60 and 40 with padding 5 make 105: x starts at -52.5 and the centres land at -22.5
    // and 32.5.
    float x = -width / 2;
    for (MenuItem* item : list) {
        float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (MenuItem* item : items()) item->setOpacity(opacity);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The null check matters: while a tracked finger is off every item selected_ is null too, and
    // removing null would end that press.
    if (child && child == selected_.get()) reset();
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // A menu that leaves the stage mid-press keeps nothing pressed.
    reset();
    Layer::onExit();
}

}  // namespace engine
