#pragma once
// The spoon on the sink: five moves of one finger over it make it rattle;
// it can be rubbed again once the rattle has played.
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"

class game_3_spoon : public engine::Sprite {
public:
    // A width x height invisible box holding the movie at its top-left corner.
    static game_3_spoon* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    int rubCount = 0;   // counted moves of the current touch
    int isPlaying = 0;  // 1 while the reaction plays
    engine::Movie* lwfNode = nullptr;

    game_3_spoon() = default;
    void onEnter() override;
    void onExit() override;

private:
    void onTouchMoved(engine::Touch* touch);
};
