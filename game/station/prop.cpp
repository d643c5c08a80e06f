#include "station/prop.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "shell/language.h"

void initPictureProp(engine::Sprite* prop, const std::string& picture) {
    // A missing picture leaves the sprite empty but alive; the prop still works.
    prop->initWithFile(picture);
}

engine::Movie* initLwfProp(engine::Sprite* prop, const std::string& movie, int width, int height) {
    prop->initWithFile("img/dummy/blank.png");
    prop->setOpacity(0);
    engine::Movie* node = engine::Movie::create(movie);
    prop->setTextureRect(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    if (node) {
        node->setPosition(0, static_cast<float>(height));
        prop->addChild(node);
    }
    return node;
}

engine::Movie* initPictureWithMovieProp(engine::Sprite* prop, const std::string& picture, const std::string& movie,
                                        engine::Vec2 moviePlace) {
    prop->initWithFile(picture);
    engine::Movie* node = engine::Movie::create(movie);
    if (node) {
        node->setPosition(moviePlace);
        prop->addChild(node);
    }
    return node;
}

int loopLabel(engine::Movie* movie, const std::string& event, const std::string& instance,
              const std::string& label) {
    if (!movie) return 0;
    return movie->addEventHandler(event, [instance, label](engine::Movie* m) { m->gotoAndPlay(instance, label); });
}

engine::Rect propRect(const engine::Node* prop) {
    engine::Size size = prop->getBoundingBox().size;
    return engine::Rect(-size.width / 2, -size.height / 2, size.width, size.height);
}

bool propContains(const engine::Node* prop, const engine::Touch* touch) {
    return propRect(prop).containsPoint(prop->convertTouchToNodeSpaceAR(touch));
}

engine::EventListenerTouchOneByOne* listenAsProp(engine::Node* prop, bool swallow,
                                                 std::function<bool(engine::Touch*, engine::Event*)> began,
                                                 std::function<void(engine::Touch*, engine::Event*)> moved,
                                                 std::function<void(engine::Touch*, engine::Event*)> ended,
                                                 std::function<void(engine::Touch*, engine::Event*)> cancelled) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    listener->onTouchCancelled = std::move(cancelled);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, prop);
    return listener;
}

void stopProp(engine::Node* prop) {
    prop->stopAllActions();
    prop->unscheduleAllCallbacks();
}

bool tapBegan(const engine::Node* prop, const engine::Touch* touch, int& moveCount) {
    if (!propContains(prop, touch)) return false;
    moveCount = 0;
    return true;
}

engine::Vec2 touchInParent(const engine::Node* prop, const engine::Touch* touch) {
    const engine::Node* parent = prop->getParent();
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool dragBegan(const engine::Node* prop, const engine::Touch* touch, DragStart& start) {
    if (!propContains(prop, touch)) return false;
    start.touchStart = touchInParent(prop, touch);
    start.nodeStart = prop->getPosition();
    return true;
}

void dragMoved(engine::Node* prop, const engine::Touch* touch, const DragStart& start) {
    prop->setPosition(start.nodeStart + (touchInParent(prop, touch) - start.touchStart));
}

bool dragBegan(const engine::Node* prop, const engine::Touch* touch, DragStart& start, int& moveCount) {
    if (!dragBegan(prop, touch, start)) return false;
    moveCount = 0;
    return true;
}

void dragMoved(engine::Node* prop, const engine::Touch* touch, const DragStart& start, int& moveCount) {
    ++moveCount;
    dragMoved(prop, touch, start);
}

void listenAsCarried(engine::Node* prop, DragStart& start, int& moveCount, std::function<void()> secondMove,
                     std::function<void()> letGo) {
    listenAsProp(
        prop, /*swallow=*/true,
        [prop, &start, &moveCount](engine::Touch* t, engine::Event*) { return dragBegan(prop, t, start, moveCount); },
        [prop, &start, &moveCount, grab = std::move(secondMove)](engine::Touch* t, engine::Event*) {
            dragMoved(prop, t, start, moveCount);
            if (moveCount == 2 && grab) grab();
        },
        [lift = std::move(letGo)](engine::Touch*, engine::Event*) {
            if (lift) lift();
        });
}

void sayOwnLine(unsigned& voiceId, const char* pattern) {
    engine::Audio::get().stopEffect(voiceId);
    voiceId = sayRandomLine(pattern);
}

unsigned sayRandomLine(const char* pattern) {
    const int line = std::rand() % 3 + 1;
    return engine::Audio::get().playEffect(engine::format(pattern, line, languageBit()));
}
