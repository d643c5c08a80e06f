#pragma once
// A white silhouette on or around puzzle 2's vehicle. Its piece dropped on
// it turns it into the coloured piece for good; the two wheel slots take
// either wheel.
#include <string>

#include "engine/graphics/sprite.h"

class puzzle_2_part : public engine::Sprite {
public:
    static puzzle_2_part* gameWithName(const char* whitePicture);
    bool createWithName(const char* whitePicture);
    // Makes the colour picture from colourPicture, hidden at the centre.
    void createSp();

    engine::Sprite* colourSprite = nullptr;
    int slotType = 0;   // the number of the piece that fits (11 for both wheels)
    int isFilled = 0;   // 1 once coloured
    std::string colourPicture;

    void onEnter() override;
    void onExit() override;

private:
    void touchEnded(engine::Touch* touch);
};
