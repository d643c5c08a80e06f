#pragma once
// A white silhouette on puzzle 1's wall. The right picture dropped on it
// turns it into its colour picture for good.
#include <string>

#include "engine/graphics/sprite.h"

class puzzle_1_part : public engine::Sprite {
public:
    static puzzle_1_part* gameWithName(const char* whitePicture);
    bool createWithName(const char* whitePicture);
    // Makes the colour picture from colourPicture, hidden at the centre.
    void createSp();

    engine::Sprite* colourSprite = nullptr;
    int slotType = 0;   // the number of the tray picture that fits
    int isFilled = 0;   // 1 once coloured
    std::string colourPicture;

    void onEnter() override;
    void onExit() override;

private:
    void touchEnded(engine::Touch* touch);
};
