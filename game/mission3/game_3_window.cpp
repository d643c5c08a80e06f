/*
 * Shows a window movie that idles in a loop and answers a rub with thunder. Five counted moves of
 * one touch set isPlaying, switch the movie to its thunder label and, half a second later, trigger
 * the fireman's cry. The thunder's end event returns the movie to the idle label and clears
 * isPlaying, so the window can be rubbed again.
 */
#include "mission3/game_3_window.h"

#include "engine/audio/audio.h"
#include "mission3/game_3_controller.h"
#include "mission3/game_3_main.h"
#include "mission3/search_helpers.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

namespace {
// Walking, or a room open over the hallway: the windows are out of reach.
bool outOfReach() {
    // Without a live hallway only the walking state counts; with one, any roomNo other than 0
    // blocks as well.
    game_3_main* hallway = game_3_main::sharedgame_3_main();
    return game_3_controller::isWalking() || (hallway && hallway->roomNo != 0);
}
}  // namespace

game_3_window* game_3_window::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_3_window>(movie, width, height);
}

bool game_3_window::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    isPlaying = 0;
    if (lwfNode) {
        loopLabel(lwfNode, "window_done", "game03_window", "window");
        // Thunder needs its own handler because its end must also reopen the window to rubbing,
        // besides going back to idle.
        lwfNode->addEventHandler("thunder_done", [this](engine::Movie* m) {
            m->gotoAndPlay("game03_window", "window");
            isPlaying = 0;
        });
        // Started after both handlers are in place, so no end event can go by unheard.
        lwfNode->gotoAndPlay("game03_window", "window");
    }
    return true;
}

void game_3_window::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(
        this, /*swallow=*/false,
        [this](engine::Touch*, engine::Event*) { return rubBegan(rubCount, outOfReach()); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

void game_3_window::onTouchMoved(engine::Touch* touch) {
    // Reach is tested again on each move, since a walk can begin or a room open after the finger
    // went down.
    if (!rubMoved(this, touch, rubCount, 5, outOfReach() || isPlaying == 1)) return;
    isPlaying = 1;
    engine::Audio::get().playEffect("snd/sfx/sfx_thunder.mp3");
    if (lwfNode) lwfNode->gotoAndPlay("game03_window", "thunder");
    runAfter(this, 0.5f, [this] { saytxt(); });
}

void game_3_window::saytxt() { sayAh(); }

void game_3_window::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
