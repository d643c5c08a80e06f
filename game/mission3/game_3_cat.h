#pragma once
// The hallway's cat: fifteen moves of one finger over it make it jump out
// with a hiss ("boo") and startle the fireman; it can be rubbed again once
// the jump has played.
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"

class game_3_cat : public engine::Sprite {
public:
    // A width x height invisible box holding the movie at its top-left corner.
    static game_3_cat* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);
    void saytxt();  // the fireman's startled voice, 0.5 s after the reaction

    int rubCount = 0;   // counted moves of the current touch
    int isPlaying = 0;  // 1 while the reaction plays
    engine::Movie* lwfNode = nullptr;

    game_3_cat() = default;
    void onEnter() override;
    void onExit() override;

private:
    void onTouchMoved(engine::Touch* touch);
};
