/*
 * Creates touches and listeners already autoreleased, so whoever keeps one must retain it, and
 * reports changes in a listener's enabled state to the dispatcher.
 */
#include "engine/input/touch.h"

#include "engine/input/event_dispatcher.h"

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
    Touch* touch = new Touch();
    touch->id_ = id;
    // All three start equal, so getDelta() is zero until the first moveTo(), which leaves start_
    // alone.
    touch->location_ = touch->previous_ = touch->start_ = location;
    touch->autorelease();
    return touch;
}

void EventListener::setEnabled(bool enabled) {
    // Setting the same value again must not bump the shared liveness count, which would outdate
    // the live lists kept between events.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    EventDispatcher::livenessChanged();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace engine
