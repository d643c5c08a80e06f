#pragma once
// Mission 1's dialogue: the fireman and the boy, two speech cards (the
// boy's call, then the fireman's answer). A tap on the newest card brings
// the next; a tap on the last closes the iris and, 2.5 s later, opens the
// hose game. The intro's music plays on through it.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/speech_cards.h"

class game_1_boy;

class game_1_talk : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_1_talk* create();

    void callbackClose(engine::Ref* sender);

    // 0 before card 1, then the newest card's number, 100 after the last tap.
    int getStep() const { return talk_.step; }

    game_1_talk() = default;
    ~game_1_talk() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void setTxt1();
    void setTxt2();
    void moveNext();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);

    engine::Size visible_;
    game_1_boy* boy_ = nullptr;  // a child of the scene
    SpeechDialogue talk_;
};
