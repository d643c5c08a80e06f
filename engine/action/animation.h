#pragma once
// Frame animations: a list of sheet frames shown one after another on a
// sprite (the doors, the spinner).
#include <vector>

#include "engine/action/action.h"
#include "engine/base/ref.h"
#include "engine/graphics/sprite_frame.h"

namespace engine {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create();
    // Null frames (names the cache did not know) are left out.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of a whole picture file.
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Whether the sprite goes back to the picture it had before once the
    // animation has played to its end (the doors do not).
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }
    // Seconds for all loops.
    float getDuration() const { return delay_ * frames_.size() * loops_; }

    Animation* clone() const;

    Animation() = default;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Plays an animation on a sprite over its duration. Each frame of the
// animation shows for the same share of the action's frames. Stopping it
// leaves the frame it was showing. Can be kept and run again; reverse()
// plays the frames backwards (the doors closing).
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    void setAnimation(Animation* animation) { animation_ = animation; }
    // The index of the frame shown now, -1 before the first.
    int currentFrameIndex() const { return current_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;
    Action* reverse() const override;

    Animate() = default;

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    int current_ = -1;
    bool restored_ = false;
};

}  // namespace engine
