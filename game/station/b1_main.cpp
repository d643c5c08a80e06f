/*
 * Builds the basement and answers its props. init registers the shared instance through which
 * doors and touch targets find the floor, then createBG places everything and opens the iris.
 * playAniChar starts a reaction and raises isActing; the movie's done events come back to
 * reactionDone, which lowers it and goes on to the mission chooser or the trophy counter.
 * playAniDoor carries out the step a door asks for, and its second step darkens the screen before
 * changing to f1_main.
 */
#include "station/b1_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/b1_dummy.h"
#include "station/door.h"
#include "station/f1_main.h"
#include "station/fireman_1.h"
#include "station/iris.h"
#include "station/map_sp.h"
#include "station/popup_mission.h"
#include "station/scrolling_floor.h"
#include "station/trophy_counter.h"

namespace {
b1_main* s_shared = nullptr;

constexpr const char* kFireman = "fireman_04_b1";

void playEffect(const std::string& path) { engine::Audio::get().playEffect(path); }
}  // namespace

engine::Scene* b1_main::createScene() { return sceneWith<b1_main>(); }

b1_main* b1_main::create() { return engine::createAutoreleased<b1_main>(); }

b1_main* b1_main::sharedb1_main() { return s_shared; }

bool b1_main::init() {
    if (!engine::Layer::init()) return false;
    // A chooser the back key left open never cleared it.
    Management::sharedManagement()->isModalOpen = false;
    startFloorMusic();
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Set after the base init has succeeded, so a layer that failed to set up is not handed out by
    // sharedb1_main.
    s_shared = this;
    isActing = 0;
    createBG();
    return true;
}

void b1_main::createBG() {
    const bool chinese = languageIndex() == 2;
    ScrollingFloor floor =
        addPictureFloor(this, this, {chinese ? "img/b1/fire_b1_bg_1.png" : "img/b1/fire_b1_bg.png"});
    content = floor.content;
    scrollView = floor.view;
    // With no content there is nothing to place props on. basementFireman then stays null, and
    // playAniChar ignores every request.
    if (!content) return;
    doorAnimation = makeFloorDoorAnimation("img/f1/f1_door.plist", "fire_f1_door_open_0%d.png");

    if (door* up = door::gameWithName("img/f1/fire_f1_door_open_01.png")) {
        // The door sits 15 units further right, 245 against 230, on the picture chosen for
        // language index 2.
        up->setPosition(chinese ? 245 : 230, 306);
        content->addChild(up, 2);
        // Kind 1 makes the door ask for step 1, then step 2, the two steps playAniDoor handles.
        up->kind = 1;
    }
    basementFireman = engine::Movie::create("lwf/fire_b1_cha/fire_b1_cha.lwf");
    if (basementFireman) {
        basementFireman->setPosition(690, 565);
        content->addChild(basementFireman, 2);
        // Each handler keeps the pointer to its event name after this loop ends. That works
        // because the names are string literals, which live as long as the program.
        for (const char* event : {"map_done", "click_done", "ringing_done"})
            basementFireman->addEventHandler(event, [this, event](engine::Movie*) { reactionDone(event); });
    }
    struct Picture {
        const char* path;
        engine::Vec2 place;
        int z;
    };
    for (const Picture& p : {Picture{"img/b1/fire_b1_obj_desk.png", {900, 260}, 3},
                             Picture{"img/b1/fire_b1_obj_light.png", {900, 400}, 10}}) {
        if (engine::Sprite* sprite = engine::Sprite::create(p.path)) {
            sprite->setPosition(p.place);
            content->addChild(sprite, p.z);
        }
    }
    if (map_sp* map = map_sp::gameWithName("img/b1/fire_b1_obj_map.png")) {
        map->setPosition(1560, 430);
        content->addChild(map, 1);
    }
    struct Target {
        const char* picture;
        engine::Vec2 place;
        int kind;
    };
    for (const Target& t : {Target{"img/b1/fire_b1_obj_tele.png", {1050, 300}, kTelephone},
                            Target{"img/b1/fire_b1_obj_pc.png", {800, 300}, kComputer}}) {
        if (b1_dummy* target = b1_dummy::gameWithName(t.picture)) {
            target->setPosition(t.place);
            content->addChild(target, 5);
            // The kind is read when a finger lands, so it can be set after the target has joined
            // the floor.
            target->reactionKind = t.kind;
            target->setColor(engine::Color3B(100, 100, 200));
        }
    }
    if (fireman_1* fireman = fireman_1::gameWithName("lwf/fire_man_01/fire_man_01.lwf", 300, 300)) {
        fireman->setPosition(440, 200);
        content->addChild(fireman, 10);
        fireman->setScale(0.9f);
        fireman->movie->gotoAndPlay("fireman_01", "breath");
    }

    // The iris hangs on the layer and not on content, so it stays in place while the floor
    // scrolls.
    hole = addIris(this);
    openIris(hole, 1.0f);
}

// --- the basement fireman ---------------------------------------------------------------

void b1_main::playAniChar(int kind) {
    // A request made during a reaction is dropped, not queued. isActing goes up inside the known
    // cases, so an unknown kind cannot block later reactions.
    if (isActing == 1 || !basementFireman) return;
    const int bit = languageBit();
    switch (kind) {
    case kMap:
        isActing = 1;
        playEffect(engine::format("snd/b1/b1_5_%d.mp3", bit));
        basementFireman->gotoAndPlay(kFireman, "map");
        break;
    case kComputer:
        isActing = 1;
        basementFireman->gotoAndPlay(kFireman, "click");
        playEffect(engine::format("snd/b1/b1_1_%d.mp3", bit));
        break;
    case kTelephone:
        isActing = 1;
        basementFireman->gotoAndPlay(kFireman, "ringing");
        playEffect("snd/sfx/ring.mp3");
        // The ring starts at once and the voice follows a second later. The timer does not wait
        // for ringing_done, which ends the reaction separately.
        runAfter(this, 1.0f, [this] { saytelephone(); });
        break;
    default: break;
    }
}

void b1_main::saytelephone() {
    // The remainder 0, 1 or 2 becomes clip 2, 3 or 4; a remainder of 1, for example, plays b1_3.
    // Clips 1 and 5 belong to the computer and the map.
    playEffect(engine::format("snd/b1/b1_%d_%d.mp3", std::rand() % 3 + 2, languageBit()));
}

void b1_main::reactionDone(const char* event) {
    engine::log("%s", event);
    // Lowered before anything else, so the early return below cannot leave the fireman refusing
    // further reactions.
    isActing = 0;
    const std::string name = event;
    if (name == "map_done") {
        basementFireman->gotoAndPlay(kFireman, 1);
        // One chooser at a time, however the event came.
        if (Management::sharedManagement()->isModalOpen) return;
        if (popup_mission* chooser = popup_mission::create()) {
            chooser->selection = 1;
            chooser->show();
        }
    } else if (name == "click_done") {
        raiseTrophyCounter("mission_2");
    }
}

// --- the door and the way up ------------------------------------------------------------

void b1_main::playAniDoor(door* d, int step) {
    if (!d) return;
    // This also has to come before the run below, because every opening reuses the one
    // doorAnimation object.
    d->stopAllActions();  // an opening under way freezes where it is
    if (step == 1) {
        if (doorAnimation) d->runAction(doorAnimation.get());
        playEffect("snd/sfx/door_open1.mp3");
    } else if (step == 2) {
        playEffect("snd/sfx/step.mp3");
        // The sequence runs on the floor, not on the door, so stopping the door's actions does not
        // cancel a walk already begun. The iris gets 1.35 s before the scene changes.
        runAction(engine::Sequence::create({
            engine::CallFunc::create([this] { createDark(); }),
            engine::DelayTime::create(1.35f),
            engine::CallFunc::create([this] { move1Floor(); }),
        }));
    }
}

void b1_main::createDark() { closeIris(hole); }

void b1_main::move1Floor() { changeScene<f1_main>(); }

// --- keys and leaving -------------------------------------------------------------------

void b1_main::onEnter() {
    engine::Layer::onEnter();
    listenForFloorBackKey(this, [] {
        playEffect("snd/sfx/pop_small.wav");
        goToTitle();
    });
}

void b1_main::onExit() {
    // The comparison protects a newer basement that may have registered itself in init before this
    // one leaves; clearing blindly would lose it.
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
    doorAnimation.reset();  // the door's animation goes with the floor
}

b1_main::~b1_main() {
    // Covers a basement that was initialised but destroyed without leaving the stage through
    // onExit.
    if (s_shared == this) s_shared = nullptr;
    engine::log("b1_main::~b1_main()");
}
