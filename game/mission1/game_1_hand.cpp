/*
 * Moves the hose nozzle with the finger and switches its jet between a short and a long form. The
 * finger's height against the middle line picks the form, and mode_ remembers it between events so
 * that moves act only on a crossing. The jet and the second picture are children of the nozzle, so
 * they travel with it. Fires are not touched here.
 */
#include "mission1/game_1_hand.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "station/prop.h"

namespace {
void waterShot() { engine::Audio::get().playEffect("snd/sfx/water_shot.mp3"); }
}  // namespace

game_1_hand* game_1_hand::gameWithName(const char* picture) { return makeProp<game_1_hand>(picture); }

bool game_1_hand::createWithName(const char* picture) {
    initPictureProp(this, picture);
    // Read after the picture is set, since the second picture is centred on this size.
    const engine::Size size = getContentSize();
    mode_ = Short;

    second_ = addPicture(this, "img/game1/game01_obj_01.png", engine::Vec2(size.width / 2, size.height / 2), 1);
    if (second_) second_->setVisible(false);
    // The jet hangs behind the nozzle, hidden until a finger is down.
    water_ = addLoopingMovie(this, "lwf/fire_g1_water/fire_g1_water.lwf", "hose_water", "short", engine::Vec2(50, 890), -1);
    if (water_) {
        // The movie was set up to repeat "short" only; the long jet needs its own repeat to last
        // as long as the finger stays down.
        loopLabel(water_, "long_done", "hose_water", "long");
        water_->setVisible(false);
    }
    return true;
}

engine::Rect game_1_hand::getRect() const { return propRect(this); }

bool game_1_hand::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

// Restarts the jet at the given label and shows it. Moves change the label directly instead,
// because the jet is already out by then.
void game_1_hand::jet(const char* label) {
    if (!water_) return;
    water_->gotoAndPlay("hose_water", label);
    water_->setVisible(true);
}

void game_1_hand::fingerDown(engine::Vec2 finger) {
    setPositionX(finger.x);
    playPop();
    // On the middle line itself neither jet shows.
    if (finger.y > middle_) {
        mode_ = Long;
        jet("long");
        setPosition(finger.x, 100);
    } else if (finger.y < middle_) {
        mode_ = Short;
        jet("short");
    }
    waterShot();
}

// Only a move across the middle line swaps the two nozzle pictures. The
// nozzle's own opacity is its own: the second picture keeps showing.
void game_1_hand::fingerMoved(engine::Vec2 finger) {
    setPositionX(finger.x);
    // With the middle at 384, a finger going from y 500 to 300 turns Long into Short once; further
    // moves below the line change only x, so the shot sound is not repeated. At exactly 384 the
    // mode stays as it was.
    if (mode_ == Long && finger.y < middle_) {
        mode_ = Short;
        if (water_) water_->gotoAndPlay("hose_water", "short");
        setPosition(finger.x, 20);
        waterShot();
        if (second_) second_->setVisible(false);
        setOpacity(255);
    } else if (mode_ == Short && finger.y > middle_) {
        mode_ = Long;
        if (water_) water_->gotoAndPlay("hose_water", "long");
        setPosition(finger.x, 100);
        waterShot();
        if (second_) second_->setVisible(true);
        // Opacity hides just the nozzle's own picture. Making the nozzle invisible would hide its
        // children too, the jet and the second picture.
        setOpacity(0);
    }
}

void game_1_hand::fingerUp(engine::Vec2 finger) {
    if (water_) water_->setVisible(false);
    // Only a raised nozzle has to come down; the next touch then starts from Short.
    if (mode_ == Long) {
        mode_ = Short;
        setPosition(finger.x, 20);
    }
}

void game_1_hand::onEnter() {
    engine::Sprite::onEnter();
    middle_ = engine::Director::getInstance()->getVisibleSize().height / 2;
    // It answers every finger anywhere, and the latest event of any finger
    // moves it.
    listenAsProp(
        this, /*swallow=*/false,
        [this](engine::Touch* touch, engine::Event*) {
            // The finger is taken in the parent's space, the one setPosition works in.
            fingerDown(touchInParent(this, touch));
            return true;
        },
        [this](engine::Touch* touch, engine::Event*) { fingerMoved(touchInParent(this, touch)); },
        [this](engine::Touch* touch, engine::Event*) { fingerUp(touchInParent(this, touch)); });
}

void game_1_hand::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_1_hand::~game_1_hand() { engine::log("game_1_hand::~game_1_hand()"); }
