/*
 * Steps a sprite through a list of frames as an action's progress runs from 0 to 1. Animation
 * holds the frames and timing; Animate takes its duration from them once, at init. startWithTarget
 * finds the sprite and resets the state update reads, so it must come first, and stop lets go of
 * the sprite. Clones and reversed copies get an Animation of their own but share the frame
 * objects.
 */
#include "engine/action/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_cache.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delay_ = delayPerFrame;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // getDuration counts stored frames, so a skipped null also shortens the play time.
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture* t = TextureCache::getInstance()->addImage(file);
    Rect r = t ? Rect(0, 0, float(t->width()), float(t->height())) : Rect();
    addSpriteFrame(SpriteFrame::create(t, r));
}

Animation* Animation::clone() const {
    Animation* a = create();
    a->frames_ = frames_;
    a->delay_ = delay_;
    a->loops_ = loops_;
    a->restore_ = restore_;
    return a;
}

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    if (!a->initWithAnimation(animation)) {
        a->release();
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // No real index is -1, so the first update sets a frame even on a rerun.
    current_ = -1;
    restored_ = false;
    original_ = (sprite_ && animation_->getRestoreOriginalFrame()) ? sprite_->getSpriteFrame() : nullptr;
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty() || restored_) return;
    int n = static_cast<int>(frames.size());
    // Zero loops would give no position at all, so it plays as one.
    unsigned loops = std::max(1u, animation_->getLoops());
    // Which loop and how far into it; the very end shows the last frame.
    double pos = std::min(1.0, std::max(0.0, double(t))) * loops;
    double within = pos - std::floor(pos);
    // With 4 frames and 2 loops, t = 0.7 gives pos 1.4, within 0.4 and index 1. The small addend
    // lifts products that rounding left just under a whole number, and the min keeps it from
    // reaching n.
    int index = (t >= 1.0f) ? n - 1 : std::min(n - 1, static_cast<int>(within * n + 1e-6));
    if (index != current_) {
        current_ = index;
        sprite_->setSpriteFrame(frames[index].get());
    }
    if (t >= 1.0f && original_) {
        sprite_->setSpriteFrame(original_.get());
        // Later updates return early, so the last frame cannot replace the restored picture.
        restored_ = true;
    }
}

void Animate::stop() {
    // Stopping part-way keeps the frame on show (a door stopped mid-opening
    // stays as it is); only a finished animation restores.
    sprite_ = nullptr;
    original_.reset();
    ActionInterval::stop();
}

Action* Animate::clone() const {
    return create(animation_->clone());
}

Action* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    std::vector<SpriteFrame*> backwards;
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) backwards.push_back(it->get());
    Animation* a = Animation::create(backwards, animation_->getDelayPerUnit(), animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

}  // namespace engine
