/*
 * Builds the upper floor and runs what happens on it. init() publishes the layer through s_shared
 * and then createBG() fills the scrolling content, the z order deciding who is drawn over whom.
 * Props hold no pointer to the floor: the sandwich door finds it through sharedf2_main() and calls
 * playAni_door(). Each alarm call is handed showSiren() as its callback, so a later attempt comes
 * back to the same entry. The floor is left by moveAni(), which closes the iris and then changes
 * the scene, or by the back key; onExit() then withdraws the shared pointer and drops the door
 * animations.
 */
#include "station/f2_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "engine/ui/menu_item.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/ScrollMenu.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/alarm.h"
#include "station/burger.h"
#include "station/f1_main.h"
#include "station/f2_door.h"
#include "station/f2_door_close.h"
#include "station/fireman_3.h"
#include "station/fireman_pole.h"
#include "station/iris.h"
#include "station/light.h"
#include "station/popup_emer.h"
#include "station/popup_mission_f2.h"
#include "station/santa.h"
#include "station/scrolling_floor.h"
#include "station/trophy_counter.h"
#include "station/tv.h"

namespace {
// Set in init() and cleared in onExit() or the destructor. It is a plain pointer that does not
// keep the layer alive, so callers test it for null at each use.
f2_main* s_shared = nullptr;

// The shelf: trophy N stands at its place and is lit while its counter has
// reached its award count (trophy 1 always).
struct Trophy {
    // A position in the scrolling content, not on the screen.
    engine::Vec2 place;
    const char* counter;  // null: always lit
};
// The order matters: entry n - 1 is trophy n, and that number also picks the pictures and becomes
// the item's tag.
const Trophy kTrophies[8] = {
    {{1070, 662}, nullptr},     {{1210, 662}, "mission_1"}, {{1360, 662}, "mission_2"},
    {{1500, 662}, "mission_3"}, {{1690, 658}, "mission_4"}, {{1820, 645}, "mission_5"},
    {{1934, 654}, "mission_6"}, {{2060, 648}, "mission_7"},
};

void popSound() { engine::Audio::get().playEffect("snd/sfx/pop_small.wav"); }
}  // namespace

engine::Scene* f2_main::createScene() { return sceneWith<f2_main>(); }

f2_main* f2_main::create() { return engine::createAutoreleased<f2_main>(); }

f2_main* f2_main::sharedf2_main() { return s_shared; }

bool f2_main::init() {
    if (!engine::Layer::init()) return false;
    startFloorMusic();
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Published before createBG(), so that a prop built there can already find its floor.
    s_shared = this;
    createBG();
    Management::makeEntryAd(Management::EntryAd::BannerOnEven);
    return true;
}

void f2_main::createBG() {
    const float H = visibleSize.height;
    ScrollingFloor floor =
        addPictureFloor(this, this, {"img/f2/fire_f2_bg_01.png", "img/f2/fire_f2_bg_02.png"}, /*openAtRightEnd=*/true);
    content = floor.content;
    scrollView = floor.view;
    // Without the content layer nothing below is built: no door, no alarm, no iris. The member
    // pointers then stay null, which is why later code tests them.
    if (!content) return;

    // The sandwich fireman stands behind his door, one z lower.
    if (burger* eater = burger::gameWithName("lwf/fire_f2_sandwich/fire_f2_sandwich.lwf", 220, 290)) {
        // The same x as the sandwich door below, so the closed door covers him and the open one
        // reveals him.
        eater->setPosition(1190, 258);
        eater->setScale(0.8f);
        content->addChild(eater, 1);
    }
    doorAnimation = makeFloorDoorAnimation("img/f2/f2_door.plist", "fire_f2_obj_door_0%d.png");
    // reverse() gives a second action, held in its own RefPtr so that it is still there for later
    // taps. If the opening could not be made, this stays null too, and a tap then changes only the
    // door's state.
    if (doorAnimation) doorClosing = static_cast<engine::Animate*>(doorAnimation->reverse());
    sandwichDoor = f2_door::gameWithName("img/f2/fire_f2_obj_door_01.png");
    if (sandwichDoor) {
        sandwichDoor->setPosition(1190, 307);
        content->addChild(sandwichDoor, 2);
    }
    createtrophy();
    for (float x : {980.0f, 763.0f}) {
        if (f2_door_close* locked = f2_door_close::gameWithName("img/f2/fire_f2_obj_door.png")) {
            // The floor keeps no pointer to the locked doors: they handle their own taps, and the
            // content layer holds them as children.
            locked->setPosition(x, 307);
            content->addChild(locked, 2);
        }
    }
    // Drawn over the firemen.
    if (engine::Sprite* pole = engine::Sprite::create("img/f2/fire_f2_obj_pole.png")) {
        pole->setPosition(200, 370);
        content->addChild(pole, 20);
    }
    lightFixture = engine::Sprite::create("img/f2/fire_f2_obj_light.png");
    if (lightFixture) {
        lightFixture->setPosition(2490, H - 60);
        content->addChild(lightFixture, 20);
    }
    alarmTv = tv::gameWithName("lwf/fire_f1_tv/fire_f1_tv.lwf", 300, 250);
    if (alarmTv) {
        alarmTv->setPosition(2497, 478);
        content->addChild(alarmTv, 1);
        alarmTv->movie->gotoAndPlay("fire_tv", "phone");
    }
    alarmLight = light::gameWithName("lwf/fire_f0_light/fire_f0_light.lwf", 400, 150);
    if (alarmLight) {
        alarmLight->setPosition(2490, 700);
        content->addChild(alarmLight, 1);
    }

    // Both are hidden before enterAlarm() runs, not after, so nothing it may show is hidden again
    // here.
    if (alarmLight) alarmLight->setVisible(false);
    if (alarmTv) alarmTv->setVisible(false);
    enterAlarm(this, kUpperFloorAlarm, [this] { showSiren(); });

    if (fireman_pole* poleman = fireman_pole::gameWithName("lwf/fire_man_02/fire_man_02.lwf", 300, 300)) {
        poleman->setPosition(600, 150);
        content->addChild(poleman, 10);
        poleman->frontMovie->gotoAndPlay("fireman_02", "breath");
        poleman->setScale(0.8f);
    }
    strongFireman = fireman_3::gameWithName("lwf/fire_man_03/fire_man_03.lwf", 300, 300);
    if (strongFireman) {
        strongFireman->setPosition(2200, 150);
        content->addChild(strongFireman, 10);
        strongFireman->movie->gotoAndPlay("fireman_03", "breath");
        strongFireman->setScale(0.8f);
    }

    hole = addIris(this);
    openIris(hole, 1.0f);

    if (engine::Settings::get().getBool("xmas")) {
        if (santa* visitor = santa::gameWithName("lwf/santa_motion/santa_motion.lwf", 300, 300)) {
            // z 11 puts Santa in front of the firemen at 10 but still behind the pole at 20.
            visitor->setPosition(static_cast<float>(santa::drawPlace()), 130);
            content->addChild(visitor, 11);
        }
        if (engine::Sprite* socks = engine::Sprite::create("img/xmas/fire_f1_socks.png")) {
            socks->setPosition(2490, 300);
            content->addChild(socks, 1);
        }
    }
}

// --- the trophy shelf -------------------------------------------------------------------

// The counters are read once, here: a trophy earned while the floor shows
// lights on the next visit.
void f2_main::createtrophy() {
    for (int n = 1; n <= 8; ++n) {
        const Trophy& trophy = kTrophies[n - 1];
        const std::string lit = engine::format("img/f2/fire_f2_trophy_0%d_b.png", n);
        // Trophy 1 has no counter, so it is never disabled below and needs no unlit picture.
        const std::string unlit = n > 1 ? engine::format("img/f2/fire_f2_trophy_0%d_a.png", n) : std::string();
        // The lit picture serves both the normal and the pressed state; the unlit one is for the
        // disabled state.
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            lit, lit, unlit, [this](engine::Ref* sender) { callBacktrophy(sender); });
        if (!item) continue;
        // The tag carries the trophy number to callBacktrophy(), which has only the sender to go
        // by.
        item->setTag(n);
        // Its own drag-tolerant menu, so the floor still scrolls from a trophy.
        ScrollMenu* menu = ScrollMenu::create(item, nullptr);
        if (!menu) continue;
        menu->setPosition(trophy.place);
        content->addChild(menu, 1);
        // Reaching the award count is enough: with an award count of 5, a counter of 4 leaves the
        // trophy unlit and 5 lights it. An unlit trophy is a disabled item, so tapping it opens no
        // popup.
        if (trophy.counter && trophyCount(trophy.counter) < trophyAwardCount(trophy.counter))
            item->setEnabled(false);
    }
}

void f2_main::callBacktrophy(engine::Ref* sender) {
    // One popup at a time: a second finger lifting from another trophy
    // while a detail or the emergency call is up opens nothing.
    if (floorPopupShowing()) return;
    // The cast holds because createtrophy() alone registers this callback, on menu items.
    auto* item = static_cast<engine::MenuItem*>(sender);
    popSound();
    if (popup_mission_f2* popup = popup_mission_f2::create()) {
        // The number is set before show(), so the popup already knows its trophy when it appears.
        popup->trophyNumber = item->getTag();
        popup->show();
    }
}

// --- the sandwich door ------------------------------------------------------------------

void f2_main::playAni_door() {
    if (!sandwichDoor) return;
    sandwichDoor->stopAllActions();  // an opening or closing under way stops where it is
    // The state flips when an animation starts, not when it ends. A second tap during the opening
    // therefore finds 1, sets 0 and runs the closing from its own first frame.
    if (sandwichDoor->isOpen == 0) {
        sandwichDoor->isOpen = 1;
        if (doorAnimation) sandwichDoor->runAction(doorAnimation.get());
        // This reseeds the generator the whole program shares, so the firemen's later std::rand()
        // picks follow from this seed as well.
        std::srand(static_cast<unsigned>(engine::WallClock::now()));
        const int line = std::rand() % 4 + 1;
        engine::Audio::get().playEffect(engine::format("snd/voice/sanwich_%d_%d.mp3", line, languageBit()));
        // Counted on opening only, so an open and close pair adds one step towards trophy 5, which
        // reads "mission_4".
        raiseTrophyCounter("mission_4");
    } else {
        sandwichDoor->isOpen = 0;
        if (doorClosing) sandwichDoor->runAction(doorClosing.get());
    }
}

// --- the alarm ------------------------------------------------------------------------

void f2_main::showSiren() { tryAlarm(this, alarmLight, alarmTv, kUpperFloorAlarm, [this] { showSiren(); }); }

// Takes showSiren() as its callback, just as createBG() does, so the re-armed alarm starts by the
// same path as the first.
void f2_main::hideSiren() { endAlarm(this, alarmLight, alarmTv, kUpperFloorAlarm, [this] { showSiren(); }); }

// --- the ways out -----------------------------------------------------------------------

void f2_main::moveAni() {
    runAction(engine::Sequence::create({
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { createDark(); }),
        engine::DelayTime::create(2.0f),
        engine::CallFunc::create([this] { move1Floor(); }),
    }));
}

void f2_main::createDark() { closeIris(hole); }

void f2_main::move1Floor() { changeScene<f1_main>(); }

void f2_main::pressBackKey() {
    popSound();
    Management* m = Management::sharedManagement();
    // The flag lives in the shared Management, not in this layer, so it is cleared by hand before
    // the title comes up. The music is stopped here only when the siren was on.
    if (m->isSirenOn) {
        engine::Audio::get().stopBackgroundMusic();
        m->isSirenOn = false;
    }
    goToTitle();
}

void f2_main::onEnter() {
    engine::Layer::onEnter();
    listenForFloorBackKey(this, [this] { pressBackKey(); });
}

void f2_main::onExit() {
    // The test matters when floors overlap: if a new upper floor has run init() before this one
    // exits, s_shared already points to the new one and must be left alone.
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
    // The door's animations go with the floor.
    doorAnimation.reset();
    doorClosing.reset();
}

f2_main::~f2_main() {
    // Covers a layer that was initialised but destroyed without ever being entered, for which
    // onExit() never ran.
    if (s_shared == this) s_shared = nullptr;
    engine::log("f2_main::~f2_main()");
}
