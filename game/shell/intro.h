#pragma once
// The brand-intro scene: a logo movie on white with the brand voice; after
// 3.5 s it hands over to the title (the seasonal one once "xmas" is set).
// It takes no input.
#include "engine/scene/scene.h"

namespace engine {
class Movie;
}

class intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static intro* create();

    void createBG();
    void gotoNext();
    void saytxt();

    intro() = default;
    ~intro() override;
    bool init() override;
    void onExit() override;

private:
    engine::Size visibleSize_;
    engine::Movie* logoMovie_ = nullptr;  // held by the scene as a child
};
