/*
 * Gives scene props shared set-up, hit tests, touch listeners, dragging and random voice lines as
 * free functions that work on the caller's own node and state. The touch styles are layered:
 * listenAsTap() and listenAsCarried() supply handlers to listenAsHeld(), which filters them by
 * finger through a Hold and registers through listenAsProp(). The Hold, DragStart and move count
 * are captured by reference, so they must live as long as the listener; fields of the prop fit.
 * Listeners are set up in the prop's onEnter(), and stopProp() belongs in its onExit().
 */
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
    // Comes after initWithFile(), which sizes the sprite to its picture; the box size must have
    // the last word. For 200 x 100 the movie below sits at (0, 100), the top left, as y runs
    // upwards.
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
    // The strings are captured by value because the handler can run after the caller's arguments
    // are gone.
    return movie->addEventHandler(event, [instance, label](engine::Movie* m) { m->gotoAndPlay(instance, label); });
}

engine::Rect propRect(const engine::Node* prop) {
    // The bounding box gives the size with scale applied: a 100 x 60 prop at scale 2 gives (-100,
    // -60, 200, 120). Its position is dropped, since the touch is measured from the anchor.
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

namespace {

// Whether the holding finger's event acts now; a refusal after the prop took
// the finger lets it go for good.
bool holdActs(Hold& hold, const std::function<bool()>& takesTouches) {
    // Once took is set, the first refusal sets spent and it stays set: answers true, false, true
    // act on the first event only. Answers false, true do act on the second, because a refusal
    // before the prop took the finger spends nothing.
    const bool takes = !takesTouches || takesTouches();
    if (takes) {
        hold.took = true;
    } else if (hold.took) {
        hold.spent = true;
    }
    return takes && !hold.spent;
}

bool isHolder(const Hold& hold, const engine::Touch* touch) { return hold.held && touch->getId() == hold.finger; }

}  // namespace

engine::EventListenerTouchOneByOne* listenAsHeld(engine::Node* prop, bool swallow, Hold& hold,
                                                 std::function<bool()> takesTouches,
                                                 std::function<bool(engine::Touch*, engine::Event*)> began,
                                                 std::function<void(engine::Touch*, engine::Event*)> moved,
                                                 std::function<void(engine::Touch*, engine::Event*)> ended,
                                                 std::function<void(engine::Touch*, engine::Event*)> cancelled) {
    // A prop that enters the stage again has no finger on it.
    hold = Hold{};
    // Registered without a began handler first, because the one set below needs the listener
    // itself to ask whether it still claims the old finger.
    engine::EventListenerTouchOneByOne* listener = listenAsProp(prop, swallow, nullptr);
    listener->onTouchBegan = [&hold, listener, takesTouches, began = std::move(began)](engine::Touch* t,
                                                                                       engine::Event* e) {
        // A finger whose end never came (its touch was dropped during a
        // transition) holds the prop no longer.
        if (hold.held && !listener->claims(hold.finger)) hold = Hold{};
        // held is tested first, so a second finger doesn't run began, which could reset the move
        // count or drag start under the first.
        if (hold.held || !began(t, e)) return false;
        hold = Hold{true, t->getId(), false, false};
        // Records whether the state takes the finger as it lands; the claim stands either way.
        holdActs(hold, takesTouches);
        return true;
    };
    listener->onTouchMoved = [&hold, takesTouches, moved = std::move(moved)](engine::Touch* t, engine::Event* e) {
        if (isHolder(hold, t) && holdActs(hold, takesTouches) && moved) moved(t, e);
    };
    // The lift and the cancel free the prop before its handler runs, which
    // may change the state the next finger finds.
    auto finish = [&hold, takesTouches](std::function<void(engine::Touch*, engine::Event*)> handler) {
        return [&hold, takesTouches, handler = std::move(handler)](engine::Touch* t, engine::Event* e) {
            if (!isHolder(hold, t)) return;
            // Asked before the reset, which would wipe spent and let a finger already let go act
            // again.
            const bool acts = holdActs(hold, takesTouches);
            hold = Hold{};
            if (acts && handler) handler(t, e);
        };
    };
    listener->onTouchEnded = finish(std::move(ended));
    listener->onTouchCancelled = finish(std::move(cancelled));
    return listener;
}

bool tapBegan(const engine::Node* prop, const engine::Touch* touch, int& moveCount) {
    if (!propContains(prop, touch)) return false;
    moveCount = 0;
    return true;
}

void listenAsTap(engine::Node* prop, Hold& hold, int& moveCount, int limit, std::function<void()> tapped,
                 std::function<void()> touched) {
    listenAsHeld(
        prop, /*swallow=*/false, hold, nullptr,
        [prop, &moveCount, touch = std::move(touched)](engine::Touch* t, engine::Event*) {
            if (!tapBegan(prop, t, moveCount)) return false;
            if (touch) touch();
            return true;
        },
        [&moveCount](engine::Touch*, engine::Event*) { ++moveCount; },
        [&moveCount, limit, tap = std::move(tapped)](engine::Touch*, engine::Event*) {
            // The limit is inclusive: with 10, a lift after 10 moves is a tap and after 11 it is
            // not.
            if (isTap(moveCount, limit) && tap) tap();
        });
}

engine::Vec2 touchInParent(const engine::Node* prop, const engine::Touch* touch) {
    const engine::Node* parent = prop->getParent();
    // A prop's position is in its parent's coordinates, so the finger is put there too; without a
    // parent the raw location stands in.
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool dragBegan(const engine::Node* prop, const engine::Touch* touch, DragStart& start) {
    if (!propContains(prop, touch)) return false;
    start.touchStart = touchInParent(prop, touch);
    start.nodeStart = prop->getPosition();
    return true;
}

void dragMoved(engine::Node* prop, const engine::Touch* touch, const DragStart& start) {
    // Worked from the start points, not from the last move, so the finger keeps its grip and
    // errors don't add up. Prop from (100, 50), finger from (110, 60) to (150, 80): the prop goes
    // to (140, 70).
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
                     std::function<void()> letGo, std::function<void()> putDown) {
    listenAsHeld(
        prop, /*swallow=*/true, start.hold, nullptr,
        [prop, &start, &moveCount](engine::Touch* t, engine::Event*) { return dragBegan(prop, t, start, moveCount); },
        [prop, &start, &moveCount, grab = std::move(secondMove)](engine::Touch* t, engine::Event*) {
            dragMoved(prop, t, start, moveCount);
            // Equality makes the grab run once per carry. A finger lifted after fewer moves still
            // runs letGo, with no grab before it.
            if (moveCount == 2 && grab) grab();
        },
        [lift = std::move(letGo)](engine::Touch*, engine::Event*) {
            if (lift) lift();
        },
        [down = std::move(putDown)](engine::Touch*, engine::Event*) {
            if (down) down();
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
