#pragma once
// The busy spinner: one sprite over the spinner sheet that cycles its eleven
// frames while the indicator is animating, and hides when it stops (unless
// told not to). Placing the indicator places its sprite; the batch node
// itself stays at its parent's origin.
//   auto* spinner = ActivityIndicator::create();
//   spinner->setPosition(x, y);
//   parent->addChild(spinner);
//   spinner->startAnimating();
#include <vector>

#include "engine/base/ref.h"
#include "engine/graphics/sprite_batch_node.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {
class Sprite;
}

class ActivityIndicator : public engine::SpriteBatchNode {
public:
    // Autoreleased like any node: its parent keeps it.
    static ActivityIndicator* create();

    virtual bool getHidesWhenStopped() const { return hidesWhenStopped_; }
    virtual void setHidesWhenStopped(bool hides) { hidesWhenStopped_ = hides; }

    // A call that asks for the state the indicator is already in does nothing.
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }

    // Hides the sprite when stopped and told to hide; never shows it.
    void updateVisibility();

    // Moves the sprite, not the batch node.
    void setPosition(const engine::Vec2& p) override;
    using engine::SpriteBatchNode::setPosition;

    engine::Sprite* getSprite() const { return sprite_; }

    ActivityIndicator() = default;
    bool init() override;
    // A node hears nothing of being given a parent, so a stopped indicator
    // that hides when stopped hides as it enters the stage with its parent.
    void onEnter() override;
    // Leaving the stage stops the spin.
    void onExit() override;

private:
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames_;
    engine::Sprite* sprite_ = nullptr;  // our child
};
