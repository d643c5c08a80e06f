#include "mission1/game_1_window.h"

#include <cstdlib>
#include <initializer_list>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "mission/mission_frame.h"
#include "mission1/game_1_main.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

game_1_window* game_1_window::gameWithName(const char* picture) { return makeProp<game_1_window>(picture); }

bool game_1_window::createWithName(const char* picture) {
    initPictureProp(this, picture);
    const engine::Size size = getContentSize();

    // What shows inside once it has caught fire: one of four, drawn now.
    // Both movies play from the start, hidden until the fire breaks out.
    inside_ = addPicture(this, engine::format("img/game1/game01_obj_04-%d.png", std::rand() % 4 + 1),
                         engine::Vec2(size.width / 2, size.height / 2), 1);
    fire_ = addLoopingMovie(this, "lwf/fire_g1_fire/fire_g1_fire.lwf", "fire", "fire", engine::Vec2(0, 116), 6);
    smoke_ = addLoopingMovie(this, "lwf/fire_g1_smoke/fire_g1_smoke.lwf", "smoke", "smoke", engine::Vec2(-395, 300), 5);
    for (engine::Node* hidden : std::initializer_list<engine::Node*>{inside_, fire_, smoke_})
        if (hidden) hidden->setVisible(false);
    scheduleUpdate();
    return true;
}

engine::Rect game_1_window::getRect() const { return propRect(this); }

bool game_1_window::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_1_window::setFire(float delay) {
    runAfter(this, delay, [this] { getFire(); });
}

void game_1_window::getFire() {
    if (state_ != Waiting) return;
    state_ = Burning;
    if (fire_) fire_->setVisible(true);
    if (inside_) inside_->setVisible(true);
    if (smoke_ && kind == 2) smoke_->setVisible(true);
    static const char* const kSounds[] = {"snd/sfx/fire1.wav", "snd/sfx/fire2.wav", "snd/sfx/crash_2.mp3"};
    engine::Audio::get().playEffect(kSounds[std::rand() % 3]);
}

void game_1_window::update(float) {
    if (!touched_ || state_ != Burning) return;
    if (++count_ < threshold()) return;
    if (fire_) fire_->setVisible(false);
    if (smoke_) smoke_->setVisible(false);
    state_ = Out;
    // In the intro no hose game shows: the fire goes out unscored.
    if (game_1_main* game = game_1_main::sharedgame_1_main()) game->addPoint();
    engine::Audio::get().playEffect("snd/sfx/airblast.mp3");
}

void game_1_window::onEnter() {
    engine::Sprite::onEnter();
    // Every window claims every finger, so the flag follows whichever finger
    // spoke last: one landing beside the window clears it, any lift clears it.
    listenAsProp(
        this, /*swallow=*/false,
        [this](engine::Touch* touch, engine::Event*) {
            touched_ = containsTouchLocation(touch);
            return true;
        },
        [this](engine::Touch* touch, engine::Event*) {
            if (state_ != Out) touched_ = containsTouchLocation(touch);
        },
        [this](engine::Touch*, engine::Event*) { touched_ = false; });
}

void game_1_window::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_1_window::~game_1_window() { engine::log("game_1_window::~game_1_window()"); }
