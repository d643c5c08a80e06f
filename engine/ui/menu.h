#pragma once
// A layer of menu items that presses the item under the finger.
//
// The menu sits at the origin until the game places it; items keep the
// positions they are given (relative to the menu) unless alignItems... is
// asked. Its one-by-one listener swallows: it claims a touch that begins on
// an enabled, visible item while the menu and all its ancestors are visible,
// shows that item selected, follows the finger from item to item, activates
// the item under the finger when it lifts and only unselects on a cancel.
// One finger at a time.
//
// The four handlers are virtual so that a subclass can register a listener
// of its own (one that does not swallow, say) and call them.
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {

class Event;
class Touch;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // A disabled menu claims no new touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item a finger holds now, if any.
    MenuItem* getSelectedItem() const { return selected_.get(); }

    // Stack the items around the menu's origin, first item on top (or on
    // the left), `padding` points apart.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);
    static constexpr float kDefaultPadding = 5;

    // Passed on to the items, so that a menu faded out is an invisible but
    // live touch area.
    void setOpacity(uint8_t opacity) override;

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    // The topmost enabled, visible item whose box (in the menu's space)
    // holds the touch.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    std::vector<MenuItem*> items() const;
    void select(MenuItem* item);
    void reset();

    bool enabled_ = true;
    bool tracking_ = false;
    int trackingId_ = 0;
    RefPtr<MenuItem> selected_;
};

}  // namespace engine
