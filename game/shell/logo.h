#pragma once
// The maker-logo scene: the first scene of every launch. A logo movie on
// white with one sound; after 3.5 s it hands over to the brand intro. It
// takes no input.
#include "engine/scene/scene.h"

namespace engine {
class Movie;
}

class logo : public engine::Layer {
public:
    static engine::Scene* createScene();
    static logo* create();

    void createBG();
    void gotoNext();
    void sayTxt();

    logo() = default;
    ~logo() override;
    bool init() override;
    void onExit() override;

private:
    engine::Size visibleSize_;
    engine::Movie* logoMovie_ = nullptr;  // held by the scene as a child
};
