/*
 * Makes a movie prop rattle when it is rubbed. A touch resets the count through rubBegan, its
 * moves go to rubMoved, and the fifth one starts the rattle. isPlaying is set there and cleared by
 * the movie's own end event, which ties the two together.
 */
#include "mission3/game_3_spoon.h"

#include "engine/audio/audio.h"
#include "mission3/game_3_controller.h"
#include "mission3/search_helpers.h"
#include "station/prop.h"

game_3_spoon* game_3_spoon::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_3_spoon>(movie, width, height);
}

// The spoon's movie plays on its own until its first rattle; nothing is started here.
bool game_3_spoon::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    isPlaying = 0;
    if (lwfNode) lwfNode->addEventHandler("spoon_done", [this](engine::Movie*) { isPlaying = 0; });
    return true;
}

void game_3_spoon::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(
        this, /*swallow=*/false,
        [this](engine::Touch*, engine::Event*) { return rubBegan(rubCount, game_3_controller::isWalking()); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

void game_3_spoon::onTouchMoved(engine::Touch* touch) {
    // Moves during the rattle are refused, not saved up. The finger that caused it leaves the
    // count at 5, so its next counted move makes 6 and cannot answer; a second rattle needs a new
    // touch.
    if (!rubMoved(this, touch, rubCount, 5, game_3_controller::isWalking() || isPlaying == 1)) return;
    isPlaying = 1;
    engine::Audio::get().playEffect("snd/sfx/spoon.mp3");
    if (lwfNode) lwfNode->gotoAndPlay("game03_Spoon", "spoon");
}

void game_3_spoon::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
