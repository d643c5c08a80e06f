#include "station/f1_poleman.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "shell/language.h"

f1_poleman* f1_poleman::gameWithName(const char* movie, int width, int height) {
    return makeProp<f1_poleman>(movie, width, height);
}

bool f1_poleman::createWithName(const char* path, int width, int height) {
    frontMovie = initLwfProp(this, path, width, height);
    state = kSliding;
    sideMovie = engine::Movie::create("lwf/fire_man_022_side/fire_man_022_side.lwf");
    if (sideMovie) {
        sideMovie->setPosition(0, 300);
        addChild(sideMovie, 1);
        sideMovie->gotoAndPlay("fireman_02_side", "slide");
    }
    if (frontMovie) frontMovie->setVisible(false);

    loopLabel(sideMovie, "slide_done", "fireman_02_side", "slide");
    if (sideMovie) sideMovie->addEventHandler("walk_done", [this](engine::Movie*) { setNormal(); });
    loopLabel(frontMovie, "breath_done", "fireman_02", "breath");
    loopLabel(frontMovie, "grap_done", "fireman_02", "grap");
    if (frontMovie) frontMovie->addEventHandler("pole_done", [](engine::Movie*) { engine::log("pole_done"); });
    return true;
}

engine::Rect f1_poleman::getRect() const { return propRect(this); }

bool f1_poleman::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

// Exactly one of the two views shows.
void f1_poleman::showSide(bool side) {
    if (frontMovie) frontMovie->setVisible(!side);
    if (sideMovie) sideMovie->setVisible(side);
}

// --- the slides -------------------------------------------------------------------

void f1_poleman::moveDown() {
    runAction(engine::Sequence::create({
        engine::DelayTime::create(3.0f),
        engine::MoveBy::create(1.0f, engine::Vec2(0, -600)),
        engine::CallFunc::create([this] { jumpLand(); }),
    }));
}

void f1_poleman::moveDown2() {
    engine::Audio::get().playEffect(engine::format("snd/voice/poll_grap_%d.mp3", languageBit()));
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.5f),
        engine::MoveBy::create(1.0f, engine::Vec2(0, -400)),
        engine::CallFunc::create([this] { jumpLand(); }),
    }));
}

// He is draggable again only once the walk has ended ("walk_done").
void f1_poleman::jumpLand() {
    engine::Audio& audio = engine::Audio::get();
    audio.playEffect("snd/sfx/mole.mp3");
    showSide(true);
    runAction(engine::JumpBy::create(1.0f, engine::Vec2(150, -130), 100, 1));
    if (sideMovie) sideMovie->gotoAndPlay("fireman_02_side", "walk");
    if (frontMovie) frontMovie->gotoAndPlay("fireman_02", "breath");
    audio.playEffect(engine::format("snd/voice/poll_jump_%d.mp3", languageBit()));
}

void f1_poleman::setNormal() {
    state = kIdle;
    showSide(false);
}

// --- carrying him -----------------------------------------------------------------

// One finger carries him. Once he is back on the pole that finger is done
// with him: only a new touch, once he stands again, picks him up.
void f1_poleman::onEnter() {
    engine::Sprite::onEnter();
    listenAsHeld(
        this, /*swallow=*/true, start.hold, [this] { return state == kIdle; },
        [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); },
        [this](engine::Touch*, engine::Event*) { onTouchEnded(); },
        [this](engine::Touch*, engine::Event*) { onTouchCancelled(); });
}

bool f1_poleman::onTouchBegan(engine::Touch* touch) {
    if (state == kSliding || !dragBegan(this, touch, start, moveCount)) return false;
    if (frontMovie) frontMovie->gotoAndPlay("fireman_02", "grap");
    return true;
}

void f1_poleman::onTouchMoved(engine::Touch* touch) {
    dragMoved(this, touch, start, moveCount);
    if (moveCount == 2 && frontMovie) frontMovie->gotoAndPlay("fireman_02", "grap");
}

// No tap test: a touch without moves is a drop where he stands. Only his x
// counts, in the floor's content, whatever the scroll.
void f1_poleman::onTouchEnded() {
    const float x = getPositionX();
    engine::Audio& audio = engine::Audio::get();
    if (x > 350 && x < 550) {
        state = kSliding;
        setPosition(540, 700);
        moveDown2();
        showSide(true);
        if (sideMovie) sideMovie->gotoAndPlay("fireman_02_side", "slide");
        audio.playEffect("snd/sfx/pop_small.wav");
        return;
    }
    audio.playEffect(engine::format("snd/voice/mivo_%d_%d.mp3", 1, languageBit()));
    if (frontMovie) frontMovie->gotoAndPlay("fireman_02", "breath");
}

// A touch the system takes away is no drop: he stays where the last move
// put him, silent, and stops looking held.
void f1_poleman::onTouchCancelled() {
    if (frontMovie) frontMovie->gotoAndPlay("fireman_02", "breath");
}

void f1_poleman::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
