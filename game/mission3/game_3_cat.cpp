#include "mission3/game_3_cat.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "mission3/game_3_controller.h"
#include "mission3/search_helpers.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

game_3_cat* game_3_cat::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_3_cat>(movie, width, height);
}

// The cat's movie plays on its own until its first jump; nothing is started here.
bool game_3_cat::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    isPlaying = 0;
    if (lwfNode) lwfNode->addEventHandler("boo_done", [this](engine::Movie*) { isPlaying = 0; });
    return true;
}

void game_3_cat::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(
        this, /*swallow=*/false,
        [this](engine::Touch*, engine::Event*) { return rubBegan(rubCount, game_3_controller::isWalking()); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

void game_3_cat::onTouchMoved(engine::Touch* touch) {
    if (!rubMoved(this, touch, rubCount, 15, game_3_controller::isWalking() || isPlaying == 1)) return;
    isPlaying = 1;
    engine::Audio::get().playEffect(engine::format("snd/game_2/cat0%d.mp3", std::rand() % 3 + 1));
    if (lwfNode) lwfNode->gotoAndPlay("game03_cat", "boo");
    runAfter(this, 0.5f, [this] { saytxt(); });
}

void game_3_cat::saytxt() { sayAh(); }

void game_3_cat::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
