#pragma once
// Mission 3's house search: the long dark hallway seen through the
// flashlight. The child walks it with the arrows, rubs the dark to find
// five more children (two wandering the hallway, one behind a sink door,
// one in each of two locked rooms that the wandering children unlock), and
// six markers count the finds. After the sixth the lights come on and the
// ending follows.
#include <vector>

#include "engine/action/animation.h"
#include "engine/base/ref.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "engine/movie/movie.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"
#include "engine/ui/scroll_view.h"

class game_3_controller;
class game_3_room_1;
class game_3_room_2;
class kids_sp;

class game_3_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_main* create();
    // The live house search, or null while it is not showing.
    static game_3_main* sharedgame_3_main();

    // Stops the per-frame step, every action on the layer and its timed
    // callbacks, so nothing of the search runs on while the scene is left.
    void stopGame();

    void kidsFind();                // a child of kind 2 to 6 has been found
    void findSinkkids(kids_sp* kid);  // the sink child has stood up
    void callbackRoom1(engine::Ref* sender);
    void callbackRoom2(engine::Ref* sender);
    void callbackClose(engine::Ref* sender);
    // Slides a room down over the hallway (open) or back above the screen,
    // from wherever an unfinished slide left it. Null-safe.
    void moveRoom(engine::Node* room, bool open);
    // The kept opening animation of a sink door of kind 1 or 2 (null for others).
    engine::Animation* sinkAnimation(int doorKind) const;
    void update(float dt) override;

    engine::Sprite* bgBack = nullptr;
    engine::Size visibleSize;
    engine::ScrollView* scrollView = nullptr;
    engine::Layer* hallLayer = nullptr;  // the strip: panels and everything in the hallway
    engine::RenderTexture* darkTexture = nullptr;
    engine::RefPtr<engine::Sprite> lightSprite;  // held here, drawn only into the veil
    game_3_room_1* room1 = nullptr;              // null for the first 4 s
    game_3_room_2* room2 = nullptr;
    game_3_controller* controller = nullptr;
    engine::Movie* fishNode = nullptr;
    engine::Sprite* countOff[6] = {};
    engine::Sprite* countOn[6] = {};
    kids_sp* sinkKid = nullptr;
    engine::Sprite* knob1 = nullptr;
    engine::Sprite* knob2 = nullptr;
    bool isRoomOpen = false;
    int roomNo = 0;  // the open room: 0 none, 1 or 2
    engine::RefPtr<engine::Animation> sinkAni1, sinkAni2;
    int kidsCount = 0;  // children found, the tutorial's included
    engine::Menu* doorMenu1 = nullptr;
    engine::Menu* doorMenu2 = nullptr;
    bool isRoom1Unlocked = false;
    bool isRoom2Unlocked = false;
    engine::Menu* backMenu = nullptr;

    game_3_main() = default;
    ~game_3_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void createHallway();
    void createRoom();
    void openRoom(int number, bool unlocked, engine::Sprite* knob, engine::Node* room);
    void sayRoom();
    void turnOn();
    void moveEnding();
    void onTouches(const std::vector<engine::Touch*>& touches);
};
