/*
 * Puts Santa on a floor as a movie prop that can be touched away once. onEnter() registers the
 * touch handler and onExit() calls stopProp() before the base class leaves. A touch inside his box
 * runs straight through onTouchBegan(): sound, puff, removal, with the removal last because the
 * puff's place is read from his own position.
 */
#include "station/santa.h"

#include <cstdlib>
#include <random>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/particles.h"
#include "engine/ui/scroll_view.h"
#include "station/f1_main.h"
#include "station/f2_main.h"
#include "station/prop.h"

namespace {
// The view owns the puff, so it plays on after Santa has gone and then removes itself. With no
// view or no particle system there is simply no puff.
void addPuff(engine::ScrollView* view, engine::Vec2 at) {
    if (!view) return;
    engine::ParticleSystem* puff = engine::ParticleSystem::create("particle/bomb.plist");
    if (!puff) return;
    puff->setAutoRemoveOnFinish(true);
    puff->setPosition(at);
    puff->setScale(0.5f);
    view->addChild(puff, 20);
}
}  // namespace

santa* santa::gameWithName(const char* movie, int width, int height) { return makeProp<santa>(movie, width, height); }

bool santa::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    return true;
}

int santa::drawPlace() {
    std::mt19937 generator(engine::randomDevice());
    return std::uniform_int_distribution<int>(900, 2900)(generator);
}

engine::Rect santa::getRect() const { return propRect(this); }

bool santa::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void santa::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/true, [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); });
}

bool santa::onTouchBegan(engine::Touch* touch) {
    if (!propContains(this, touch)) return false;
    engine::Audio::get().playEffect(engine::format("snd/sfx/santa_%d.mp3", std::rand() % 3 + 1));
    const engine::Vec2 puffAt(getPositionX() - 30, getPositionY());
    // A floor that does not exist gives null and is skipped. With Santa at x 1000, the puff lands
    // at 970.
    if (f1_main* ground = f1_main::sharedf1_main()) addPuff(ground->getScrollView(), puffAt);
    if (f2_main* upper = f2_main::sharedf2_main()) addPuff(upper->getScrollView(), puffAt);
    removeFromParent();
    // Gone: nothing of Santa may be touched from here on.
    return true;
}

void santa::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
