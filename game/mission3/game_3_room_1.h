#pragma once
// Room 1 of the dark house, behind a hallway door that opens once its
// hallway child is found: a full-screen layer that slides down over the
// hallway and back up, hiding one more child behind its furniture.
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

class kids_sp;

class game_3_room_1 : public engine::Layer {
public:
    static game_3_room_1* create();
    // The live room, or null before the hallway makes it and after it leaves.
    static game_3_room_1* sharedgame_3_room_1();

    // The room's child is found: it comes out in front of the furniture.
    void find(kids_sp* kid);

    engine::Sprite* bgRoom = nullptr;
    engine::Size visibleSize;

    game_3_room_1() = default;
    ~game_3_room_1() override;
    bool init() override;
    void onExit() override;

private:
    void createBG();
};
