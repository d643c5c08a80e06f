/*
 * Loads the sheet and its frames in init(), then cycles them with one endless action on the child
 * sprite while animating_ is true. startAnimating() and stopAnimating() flip that flag and rely on
 * init() having made the sprite; updateVisibility() reads it together with hidesWhenStopped_.
 */
#include "shell/ActivityIndicator.h"

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/scene/director.h"

namespace {
constexpr int kFrameCount = 11;
// Eleven frames at 0.1 s make one turn last 1.1 s.
constexpr float kSecondsPerFrame = 0.1f;
}  // namespace

ActivityIndicator* ActivityIndicator::create() { return engine::createAutoreleased<ActivityIndicator>(); }

bool ActivityIndicator::init() {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet's frames must be in the cache before the lookups by name below.
    cache->addSpriteFramesWithFile("activityindicator.plist");
    if (!engine::SpriteBatchNode::initWithFile("activityindicator.png", 1)) return false;

    sprite_ = engine::Sprite::createWithSpriteFrameName("activityindicator_1.gif");
    if (!sprite_) return false;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    sprite_->setPosition(win.width / 2, win.height / 2 - 100);
    addChild(sprite_);

    animating_ = false;
    hidesWhenStopped_ = true;
    // File names count from 1, so the loop runs up to and including 11. frames_ holds its own
    // references, so the frames stay alive even if the cache lets them go.
    for (int i = 1; i <= kFrameCount; ++i)
        frames_.emplace_back(cache->getSpriteFrameByName(engine::format("activityindicator_%d.gif", i)));
    return true;
}

void ActivityIndicator::setPosition(const engine::Vec2& p) {
    // A position given before init() has made the sprite is dropped, not remembered.
    if (sprite_) sprite_->setPosition(p);
}

void ActivityIndicator::startAnimating() {
    if (animating_) return;
    // Set before the animation is built: with no frames to cycle the indicator still counts as
    // animating, and its sprite stands still but visible.
    animating_ = true;
    sprite_->setVisible(true);
    std::vector<engine::SpriteFrame*> frames;
    for (const auto& frame : frames_) frames.push_back(frame.get());
    engine::Animation* animation = engine::Animation::create(frames, kSecondsPerFrame);
    // Without the sheet there is nothing to cycle (the cache has warned).
    if (!animation || animation->getFrames().empty()) return;
    if (engine::Animate* animate = engine::Animate::create(animation))
        sprite_->runAction(engine::RepeatForever::create(animate));
}

void ActivityIndicator::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    sprite_->stopAllActions();  // the sprite keeps the frame it was on
    updateVisibility();
}

void ActivityIndicator::updateVisibility() {
    if (hidesWhenStopped_ && !animating_) sprite_->setVisible(false);
}

void ActivityIndicator::onEnter() {
    engine::SpriteBatchNode::onEnter();
    updateVisibility();
}

void ActivityIndicator::onExit() {
    // A spinner taken off the stage is done: it does not wait, paused, to
    // spin again wherever it turns up next.
    stopAnimating();
    engine::SpriteBatchNode::onExit();
}
