/*
 * Turns rubbing into a single opening of a cabinet door. Moves of a taken touch go to rubMoved
 * with a count that is zeroed at creation and not again. The fifth counted move marks the door
 * open, plays its sound and runs the hallway's animation for its doorKind.
 */
#include "mission3/game_3_sink.h"

#include "engine/action/animation.h"
#include "engine/audio/audio.h"
#include "mission3/game_3_controller.h"
#include "mission3/game_3_main.h"
#include "mission3/search_helpers.h"
#include "station/prop.h"

game_3_sink* game_3_sink::gameWithName(const char* picture) { return makeProp<game_3_sink>(picture); }

bool game_3_sink::createWithName(const char* picture) {
    initPictureProp(this, picture);
    isOpen = 0;
    rubCount = 0;
    return true;
}

// The count is kept across touches: a touch is taken unless walking, and
// never resets it.
void game_3_sink::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(
        this, /*swallow=*/false, [](engine::Touch*, engine::Event*) { return !game_3_controller::isWalking(); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

void game_3_sink::onTouchMoved(engine::Touch* touch) {
    // Three moves in one touch and two in the next make five and open the door. Moves made while
    // walking are not counted.
    if (!rubMoved(this, touch, rubCount, 5, game_3_controller::isWalking() || isOpen == 1)) return;
    isOpen = 1;
    engine::Audio::get().playEffect("snd/sfx/door2.mp3");
    game_3_main* hallway = game_3_main::sharedgame_3_main();
    // With no hallway or no animation the door still counts as open, but its picture stays as it
    // was.
    engine::Animation* opening = hallway ? hallway->sinkAnimation(doorKind) : nullptr;
    if (opening) runAction(engine::Animate::create(opening));
}

void game_3_sink::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
