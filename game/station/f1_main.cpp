/*
 * Builds and runs the ground floor. init registers the shared instance, calls createBG, then adds
 * the back button and perhaps a promotion. createBG lays out the props, opens the iris, makes the
 * door animations and enters the alarm cycle, in that order. After that the floor is driven by
 * calls: doors ask playAniDoor for a step, the alarm helpers call back into showSiren, and the
 * back key or button leads to leaveForTitle. onExit drops the shared pointer, the animations and
 * the prop pointers.
 */
#include "station/f1_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "parents/dabble_banner.h"
#include "parents/shop_icn.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/scene_pattern.h"
#include "puzzles/puzzle_1_intro.h"
#include "puzzles/puzzle_2_main.h"
#include "shell/title_parts.h"
#include "station/alarm.h"
#include "station/b1_main.h"
#include "station/back_button.h"
#include "station/car.h"
#include "station/door.h"
#include "station/f1_poleman.h"
#include "station/f2_main.h"
#include "station/fireman_1.h"
#include "station/fireman_3.h"
#include "station/iris.h"
#include "station/light.h"
#include "station/santa.h"
#include "station/scrolling_floor.h"
#include "station/tv.h"
#include "station/water.h"
#include "station/water_btn.h"
#include "station/xmastree.h"

namespace {
f1_main* s_shared = nullptr;

// The touch hint on a door: at the middle of its picture, it shrinks to
// 0.75 and then pulses between 0.75 and 0.7 for the life of the floor.
void addTouchHint(door* onDoor) {
    engine::Sprite* hint = engine::Sprite::create("img/popup/touch.png");
    if (!hint) return;
    const engine::Size size = onDoor->getContentSize();
    // The hint is the door's child, so half the door's size is its middle: on a door 200 wide, x
    // is 100.
    hint->setPosition(size.width / 2, size.height / 2);
    onDoor->addChild(hint, 1);
    // Runs on the hint itself, so the stopAllActions that playAniDoor calls on the door does not
    // end the pulse. One round takes 0.5 s.
    hint->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, 0.75f),
        engine::ScaleTo::create(0.2f, 0.7f),
    })));
}
}  // namespace

engine::Scene* f1_main::createScene() { return sceneWith<f1_main>(); }

f1_main* f1_main::create() { return engine::createAutoreleased<f1_main>(); }

f1_main* f1_main::sharedf1_main() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool f1_main::init() {
    if (!engine::Layer::init()) return false;

    // The hub music from the title, or the warning loop of a running alarm,
    // plays on at its own volume.
    startFloorMusic();

    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // A layer whose base init failed has already returned, so sharedf1_main does not hand it out.
    s_shared = this;

    createBG();
    addBackButton(this, [this](engine::Ref* s) { callbackClose(s); });

    // The floor is complete at this point and the promotion is an extra. Outside the ad-free
    // window the parity of rand picks one of the two widgets, at about even odds.
    if (Management::isAdFreeWindow()) return true;
    if (std::rand() % 2 == 0)
        placePromotionWidget(this, shop_icn::create());
    else
        placePromotionWidget(this, dabble_banner::create());
    return true;
}

void f1_main::createBG() {
    ScrollingFloor floor = addPictureFloor(this, this, {"img/f1/fire_f1_bg_01.png", "img/f1/fire_f1_bg_02.png"});
    content = floor.content;
    scrollView = floor.view;
    // Without content the floor gets no props, iris, door animations or alarm. The prop pointers
    // stay null, which feelWater and car2Ani check for.
    if (!content) return;

    // Accepts null, so a factory's result can be passed straight in and a prop that could not be
    // made is simply left out.
    auto place = [this](engine::Node* prop, float x, float y, int z) {
        if (!prop) return;
        prop->setPosition(x, y);
        content->addChild(prop, z);
    };
    auto picture = [this](const char* file, float x, float y, int z) { addPicture(content, file, {x, y}, z); };

    door* downDoor = door::gameWithName("img/f1/fire_f1_door_open_01.png");
    place(downDoor, 205, 302, 2);
    // The kinds are spaced two apart because each door uses two steps: 1 and 2 for this one, 3 and
    // 4 for the right-hand door.
    if (downDoor) downDoor->kind = 1;
    door* upDoor = door::gameWithName("img/f1/fire_f1_door_open_01_2.png");
    place(upDoor, 2942, 304, 2);
    if (upDoor) upDoor->kind = 3;

    alarmTv = tv::gameWithName("lwf/fire_f1_tv/fire_f1_tv.lwf", 300, 250);
    place(alarmTv, 746, 482, 1);
    if (alarmTv && alarmTv->movie) alarmTv->movie->gotoAndPlay("fire_tv", "phone");
    alarmLight = light::gameWithName("lwf/fire_f0_light/fire_f0_light.lwf", 400, 150);
    place(alarmLight, 746, 700, 1);
    // The TV and the light are built hidden, and their pointers go to the alarm helpers in
    // showSiren and hideSiren.
    if (alarmTv) alarmTv->setVisible(false);
    if (alarmLight) alarmLight->setVisible(false);

    picture("img/f1/fire_f1_obj_light.png", 745, 710, 1);
    picture("img/f1/fire_f1_obj_pole.png", 470, 380, 20);

    if (fireman_1* phoning = fireman_1::gameWithName("lwf/fire_man_01_side/fire_man_01_side.lwf", 300, 350)) {
        place(phoning, 1400, 629, 10);
        phoning->kind = 1;
        if (phoning->movie) phoning->movie->gotoAndPlay("fireman_01_side", "phone");
        phoning->setScale(0.8f);
    }
    if (fireman_3* strong = fireman_3::gameWithName("lwf/fire_man_03/fire_man_03.lwf", 300, 300)) {
        place(strong, 1900, 150, 10);
        strong->kind = 1;
        strong->setScale(0.8f);
        if (strong->movie) strong->movie->gotoAndPlay("fireman_03", "breath");
    }
    // Above the top edge, out of sight, until his slide.
    f1_poleman* poleman = f1_poleman::gameWithName("lwf/fire_man_02/fire_man_02.lwf", 300, 300);
    if (poleman) {
        place(poleman, 540, 930, 10);
        poleman->moveDown();
        if (poleman->frontMovie) poleman->frontMovie->gotoAndPlay("fireman_02", "pole");
        poleman->setScale(0.8f);
    }
    firstCar = car::gameWithName("lwf/fire_car_01/fire_car_01.lwf", 500, 560);
    place(firstCar, 1380, 330, 5);
    if (firstCar) firstCar->kind = 2;
    secondCar = car::gameWithName("lwf/fire_car_02/fire_car_02.lwf", 500, 500);
    place(secondCar, 2100, 295, 5);
    // The numbers run crosswise: firstCar has kind 2 and opens puzzle 1, while secondCar has kind
    // 1 and opens puzzle 2.
    if (secondCar) secondCar->kind = 1;
    picture("img/f1/fire_f1_obj_pipe.png", 2523, 565, 7);
    if (water_btn* valve = water_btn::gameWithName("img/f1/fire_f1_obj_button.png")) {
        place(valve, 2320, 570, 5);
        valve->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    waterProp = water::gameWithName("lwf/fire_f1_water/fire_f1_water.lwf", 270, 300);
    place(waterProp, 2422, 248, 6);

    if (downDoor) addTouchHint(downDoor);
    if (upDoor) addTouchHint(upDoor);

    // Read once while the floor is being built, so a change to the setting shows the next time the
    // floor is made.
    if (engine::Settings::get().getBool("xmas")) {
        place(xmastree::gameWithName("lwf/tree_light/tree_light.lwf", 240, 400), 2700, 320, 7);
        place(santa::gameWithName("lwf/santa_motion/santa_motion.lwf", 300, 300), santa::drawPlace(), 130, 11);
        picture("img/xmas/fire_f1_socks.png", 740, 300, 1);
    }

    // Added to the layer and not to content, so the opening does not slide away when the hall is
    // dragged.
    hole = addIris(this);
    openIris(hole, 1.0f);
    createAni();
    // Comes last, so the light and TV that showSiren passes on have been made before the alarm
    // cycle can call it.
    enterAlarm(this, kGroundFloorAlarm, [this] { showSiren(); });
}

void f1_main::createAni() {
    // Both doors take their frames from one plist; the right-hand door's frame names end in _2.
    // Each animation is made once and reused, and the member reference keeps it alive between
    // openings.
    leftDoorAnimation = makeFloorDoorAnimation("img/f1/f1_door.plist", "fire_f1_door_open_0%d.png");
    rightDoorAnimation = makeFloorDoorAnimation("img/f1/f1_door.plist", "fire_f1_door_open_0%d_2.png");
}

// --- input ------------------------------------------------------------------------

// The back key leaves the alarm to the title, which ends it when it is built.
void f1_main::onEnter() {
    engine::Layer::onEnter();
    listenForFloorBackKey(this, [this] { leaveForTitle(); });
}

void f1_main::callbackClose(engine::Ref*) {
    Management* m = Management::sharedManagement();
    // Unlike the back key, the button ends a running alarm here: it stops the warning loop and
    // clears the flag before leaving. With no alarm the music is left alone.
    if (m->isSirenOn) {
        engine::Audio::get().stopBackgroundMusic();
        m->isSirenOn = false;
    }
    leaveForTitle();
}

void f1_main::leaveForTitle() {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    goToTitle();
}

void f1_main::playAniDoor(door* onDoor, int step) {
    if (!onDoor) return;
    // An opening still under way is stopped first, because steps 1 and 3 run the same stored
    // animation object again on the next opening.
    onDoor->stopAllActions();
    engine::Audio& audio = engine::Audio::get();
    // Steps 2 and 4 differ just in their destination, passed as a member function. The sequence
    // outlives this call, so the last callback holds its own copy of move. It runs on the floor,
    // so stopping the door's actions leaves it going while the iris closes for 1.35 s.
    auto walkThrough = [this](void (f1_main::*move)()) {
        engine::Audio::get().playEffect("snd/sfx/step.mp3");
        runAction(engine::Sequence::create({
            engine::CallFunc::create([this] { createDark(); }),
            engine::DelayTime::create(1.35f),
            engine::CallFunc::create([this, move] { (this->*move)(); }),
        }));
    };
    // A door of kind 3 sends 3 on the first tap, which plays the right-hand opening, and 4 on the
    // next, which goes to f2_main. An unknown step does nothing beyond the stop above.
    switch (step) {
    case 1:
        if (leftDoorAnimation) onDoor->runAction(leftDoorAnimation.get());
        audio.playEffect("snd/sfx/door_open1.mp3");
        break;
    case 2: walkThrough(&f1_main::moveb1Floor); break;
    case 3:
        if (rightDoorAnimation) onDoor->runAction(rightDoorAnimation.get());
        audio.playEffect("snd/sfx/door_open1.mp3");
        break;
    case 4: walkThrough(&f1_main::move2Floor); break;
    default: break;
    }
}

// --- timed steps --------------------------------------------------------------------

void f1_main::showSiren() { tryAlarm(this, alarmLight, alarmTv, kGroundFloorAlarm, [this] { showSiren(); }); }

// Passes showSiren along as the callback, as enterAlarm and tryAlarm also receive it, so the next
// attempt comes back to the same method.
void f1_main::hideSiren() { endAlarm(this, alarmLight, alarmTv, kGroundFloorAlarm, [this] { showSiren(); }); }

void f1_main::createDark() { closeIris(hole); }

void f1_main::startPuzzle1() { openPuzzle1(); }

void f1_main::openPuzzle1() { changeScene<puzzle_1_intro>(); }

void f1_main::startPuzzle2() { changeScene<puzzle_2_main>(); }

void f1_main::feelWater() {
    // Water that is not idle ignores the valve. The state changes before the movie starts, so a
    // second call during the pour restarts neither the movie nor the sound.
    if (!waterProp || waterProp->state != water::kIdle) return;
    waterProp->state = water::kPouring;
    if (waterProp->movie) waterProp->movie->gotoAndPlay("water", "pour");
    engine::Audio::get().playEffect("snd/sfx/water1.mp3");
}

void f1_main::car2Ani() {
    // Once the floor has left the stage secondCar is null, so a late call does nothing.
    if (secondCar && secondCar->movie) secondCar->movie->gotoAndPlay("firecar_02", "breath");
}

void f1_main::moveb1Floor() { changeScene<b1_main>(); }

void f1_main::move2Floor() { changeScene<f2_main>(); }

// --- leaving the stage --------------------------------------------------------------

void f1_main::onExit() {
    // Cleared just when it still points here, since the next ground floor may have registered
    // itself in init before this one exits.
    if (s_shared == this) s_shared = nullptr;
    leftDoorAnimation.reset();
    rightDoorAnimation.reset();
    engine::Layer::onExit();
    leaveStageCleanup(this);
    // These pointers do not own their props. Nulling them makes getScrollView return null and
    // turns late calls to feelWater and car2Ani into no-ops, instead of reaching props that may be
    // gone.
    content = nullptr;
    firstCar = nullptr;
    secondCar = nullptr;
    hole = nullptr;
    waterProp = nullptr;
    alarmTv = nullptr;
    alarmLight = nullptr;
    scrollView = nullptr;
}

f1_main::~f1_main() {
    // Needed for a floor that was initialised but destroyed without onExit; after a normal exit
    // the pointer no longer refers to this floor.
    if (s_shared == this) s_shared = nullptr;
    engine::log("f1_main::~f1_main()");
}
