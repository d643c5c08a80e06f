#pragma once
// Mission 3's dialogue: the boy and a fireman talk in three speech cards
// (numbered 1, 3 and 4); a tap on the last closes the iris and opens the
// front door.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/speech_cards.h"

class game_3_boy;
class game_3_man;

class game_3_talk : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_talk* create();

    void callbackClose(engine::Ref* sender);

    engine::Size visibleSize;
    SpeechDialogue talk;
    game_3_boy* boy = nullptr;
    game_3_man* man = nullptr;

    game_3_talk() = default;
    ~game_3_talk() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void setTxt1();
    void setTxt3();
    void setTxt4();
    void boyTalks();
    void moveNext();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
};
