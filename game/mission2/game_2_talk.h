#pragma once
// Mission 2's dialogue: the girl and a fireman talk in four speech cards;
// a tap on the last closes the iris and opens the quiz.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/speech_cards.h"

class game_2_girl;
class game_2_man;

class game_2_talk : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_talk* create();

    void callbackClose(engine::Ref* sender);

    SpeechDialogue talk;
    game_2_girl* girl = nullptr;
    game_2_man* man = nullptr;

    game_2_talk() = default;
    ~game_2_talk() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void setTxt1();
    void setTxt2();
    void setTxt3();
    void setTxt4();
    void moveNext();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);

    float W = 0, H = 0;
};
