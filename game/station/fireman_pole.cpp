#include "station/fireman_pole.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/f2_main.h"

fireman_pole* fireman_pole::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_pole>(movie, width, height);
}

bool fireman_pole::createWithName(const char* movie, int width, int height) {
    state = 0;
    frontMovie = initLwfProp(this, movie, width, height);
    // The side view stands at 300 whatever his box is; it slides out of
    // sight until he is put on the pole.
    sideMovie = engine::Movie::create("lwf/fire_man_022_side/fire_man_022_side.lwf");
    if (sideMovie) {
        sideMovie->setPosition(0, 300);
        addChild(sideMovie, 1);
        sideMovie->setVisible(false);
        sideMovie->gotoAndPlay("fireman_02_side", "slide");
    }
    loopLabel(sideMovie, "slide_done", "fireman_02_side", "slide");
    loopLabel(frontMovie, "breath_done", "fireman_02", "breath");
    loopLabel(frontMovie, "grap_done", "fireman_02", "grap");
    return true;
}

// One finger carries him, and once he is on the pole no finger does: not
// even one that was already down on him.
void fireman_pole::onEnter() {
    engine::Sprite::onEnter();
    listenAsHeld(
        this, /*swallow=*/true, start.hold, [this] { return state != kOnThePole; },
        [this](engine::Touch* t, engine::Event*) {
            // On the pole he is gone for the finger: it scrolls the floor.
            return state != kOnThePole && dragBegan(this, t, start, moveCount);
        },
        [this](engine::Touch* t, engine::Event*) {
            dragMoved(this, t, start, moveCount);
            if (moveCount == 2) frontMovie->gotoAndPlay("fireman_02", "grap");
        },
        [this](engine::Touch*, engine::Event*) { dropped(); },
        // A cancelled touch is no drop: he stays, silent, out of the grab.
        [this](engine::Touch*, engine::Event*) {
            if (moveCount >= 2) frontMovie->gotoAndPlay("fireman_02", "breath");
        });
}

// A touch without moves is a drop where he stands: no tap test.
void fireman_pole::dropped() {
    if (getPositionX() >= kPoleX) {
        sayRandomLine("snd/voice/mivo_%d_%d.mp3");
        frontMovie->gotoAndPlay("fireman_02", "breath");
        return;
    }
    state = kOnThePole;
    if (sideMovie) sideMovie->setVisible(true);
    frontMovie->setVisible(false);
    setPosition(268, 450);
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    runAfter(this, 1.0f, [this] { moveDown(); });
}

void fireman_pole::moveDown() {
    runAction(engine::MoveTo::create(1.0f, engine::Vec2(268, 190)));
    engine::Audio::get().playEffect("snd/sfx/mole.mp3");
    engine::Audio::get().playEffect(engine::format("snd/voice/pole_2_%d.mp3", languageBit()));
    if (f2_main* floor = f2_main::sharedf2_main()) floor->moveAni();
}

void fireman_pole::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
