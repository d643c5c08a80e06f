#pragma once
// A fade through a colour from the running scene to a new one.
//
// The incoming scene enters the stage when the fade starts; the screen goes
// to the colour over the first half and shows the incoming scene over the
// second. At the end the outgoing scene leaves and is released, and the
// incoming scene gets its end-of-enter-transition step.
#include "engine/scene/scene.h"

namespace engine {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::black());

    Scene* inScene() const { return in_; }
    Scene* outScene() const { return out_; }
    const Color3B& fadeColor() const { return color_; }
    // 0 at the start, 1 at the end.
    float progress() const;
    // How dark the colour cover is now, 0..1 (1 at the midpoint).
    float coverAlpha() const;
    // True while the outgoing scene is the one to show.
    bool showsOutgoing() const { return progress() < 0.5f; }

    void onEnter() override;
    void update(float dt) override;
    void cleanup() override;
    ~TransitionFade() override;

private:
    friend class Director;
    bool initFade(float duration, Scene* scene, const Color3B& color);
    void start(Scene* outgoing);
    void finish();
    // The outgoing scene leaves the stage and is let go.
    void dropOutgoing();

    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    Color3B color_;
    int frames_ = 0;
    int elapsed_ = 0;
    bool finished_ = false;
};

}  // namespace engine
