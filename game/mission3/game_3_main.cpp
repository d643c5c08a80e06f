/*
 * Builds and runs a long hallway that scrolls under a darkness veil. init lays out the strip, the
 * six markers and the veil; from then on update turns the controller's direction into a scroll
 * offset every frame and redraws the veil around lightSprite. Touches move that light while nobody
 * is walking, and the two door buttons go through openRoom, which either rattles a locked knob or
 * slides a room in. Finds arrive through kidsFind, whose count lights the markers and, at six,
 * starts the chain from turnOn to moveEnding. s_shared gives access to the live instance from init
 * until onExit.
 */
#include "mission3/game_3_main.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/darkness_veil.h"
#include "mission3/game_3_cat.h"
#include "mission3/game_3_controller.h"
#include "mission3/game_3_ending.h"
#include "mission3/game_3_room_1.h"
#include "mission3/game_3_room_2.h"
#include "mission3/game_3_sink.h"
#include "mission3/game_3_spoon.h"
#include "mission3/game_3_window.h"
#include "mission3/kids_sp.h"
#include "mission3/search_helpers.h"
#include "shell/LoadingScene.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"

namespace {
// Set in init and cleared in both onExit and the destructor, each time only if it still points at
// the instance going away, so an old scene dying late can't wipe out its successor's pointer.
game_3_main* s_shared = nullptr;
const MissionFrame kFrame{.back = MissionFrame::Back::GiveUp, .backZ = 1002,
                          .entryAd = MissionFrame::EntryAd::VisitCount};
constexpr float kDarkness = 0.82f;
constexpr float kStep = 10;  // points a frame while an arrow is held
// The tags let a new slide or rattle find and stop the one before it, without touching other
// actions on the same node.
constexpr int kRoomSlideTag = 31;
constexpr int kRattleTag = 32;

// Four frames at 0.1 s make a 0.4 s opening. The original frame is not restored, so the door stays
// on the last picture, open, when the animation ends.
engine::Animation* sinkOpening(const char* frameFormat) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= 4; ++i)
        frames.push_back(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(engine::format(frameFormat, i)));
    engine::Animation* animation = engine::Animation::create(frames, 0.1f);
    if (animation) animation->setRestoreOriginalFrame(false);
    return animation;
}

// The tap hint on a room door: pulses for the scene's whole life, locked or not.
engine::Menu* addDoorHint(engine::Node* hall, engine::Vec2 place, engine::MenuItem::Callback callback) {
    engine::MenuItemImage* hint = addImageButton(hall, "img/btn/touch.png", place, 1003, std::move(callback));
    if (!hint) return nullptr;
    // Only the first cycle starts from the hint's own size. After that it swings between 1.2 and
    // 1.1, shrinking for 0.3 s and growing for 0.2 s, and doesn't return to 1.0.
    hint->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, 1.1f),
        engine::ScaleTo::create(0.2f, 1.2f),
    })));
    // The callers keep the menu that holds the button, not the button itself, so hiding or
    // disabling what is returned takes the whole hint with it.
    return static_cast<engine::Menu*>(hint->getParent());
}

game_3_window* addWindow(engine::Node* hall, engine::Vec2 place) {
    game_3_window* window = game_3_window::gameWithName("lwf/fire_g3_window/fire_g3_window.lwf", 300, 350);
    if (!window) return nullptr;
    window->setPosition(place);
    // The frame is drawn over the window's movie.
    const engine::Size box = window->getContentSize();
    // Placed in the window's own coordinates, so it moves with the window. For a content size of
    // 300 by 350 the frame's centre lands at (148, 140).
    addPicture(window, "img/game3/game03_obj_window.png", engine::Vec2(box.width / 2 - 2, box.height / 2 - 35), 1);
    hall->addChild(window, 10);
    return window;
}
}  // namespace

engine::Scene* game_3_main::createScene() { return sceneWith<game_3_main>(); }

game_3_main* game_3_main::create() { return engine::createAutoreleased<game_3_main>(); }

game_3_main* game_3_main::sharedgame_3_main() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool game_3_main::init() {
    if (!engine::Layer::init()) return false;
    isRoomOpen = false;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Set before createBG, so whatever is built there can already reach this scene through
    // sharedgame_3_main().
    s_shared = this;
    createBG();

    controller = game_3_controller::create();
    if (controller) {
        controller->setPosition(0, 0);
        addChild(controller, 1001);
    }
    // Starting at 1 means that five finds here bring the count to six; kidsFind relies on it both
    // for the marker index and for the ending.
    kidsCount = 1;  // the tutorial's child
    roomNo = 0;
    isRoom1Unlocked = false;
    isRoom2Unlocked = false;
    runAfter(this, 4.0f, [this] { createRoom(); });

    // The back button's parent is the menu wrapped around it; backMenu stays null if no button was
    // made.
    if (engine::MenuItemImage* back = finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); }))
        backMenu = static_cast<engine::Menu*>(back->getParent());
    return true;
}

void game_3_main::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    bgBack = addPicture(this, "img/game3/game03_bg_00.png", engine::Vec2(W / 2, H / 2), 0);

    // The panels are created first and placed later, because the scroll view needs the width of
    // the whole strip before anything is added to it.
    std::vector<engine::Sprite*> panels;
    float stripWidth = 0;
    for (int k = 1; k <= 4; ++k) {
        panels.push_back(engine::Sprite::create(engine::format("img/game3/game03_bg_0%d.png", k)));
        stripWidth += panels.back()->getContentSize().width;
    }

    hallLayer = engine::Layer::create();
    hallLayer->setContentSize(engine::Size(W, H));
    hallLayer->setAnchorPoint(engine::Vec2(0, 0));

    // hallLayer is the scroll view's container, so everything added to it moves with the offset,
    // while the markers, controller and rooms are added to the scene itself and stay fixed on the
    // screen.
    scrollView = engine::ScrollView::create(engine::Size(W, H), hallLayer);
    scrollView->setContentSize(engine::Size(stripWidth, H));
    scrollView->setBounceable(false);
    // Scrolling by finger is off: a drag is meant for the light, and only update moves the strip.
    scrollView->setTouchEnabled(false);
    scrollView->setAnchorPoint(engine::Vec2(0, 0));
    scrollView->setPosition(0, 0);
    scrollView->setClippingToBounds(true);
    scrollView->setDirection(engine::ScrollView::Direction::Horizontal);
    scrollView->setContentOffset(engine::Vec2(0, 0), false);
    addChild(scrollView, 5);

    // Sprites are placed by their centres, so each panel goes half its width past the running left
    // edge. Widths of 1000 and 800 would give centres at 500 and 1400, with no gap between them.
    float x = 0;
    for (engine::Sprite* panel : panels) {
        const float width = panel->getContentSize().width;
        panel->setPosition(x + width / 2, H / 2);
        hallLayer->addChild(panel, 1);
        x += width;
    }

    createHallway();

    for (int k = 0; k < 6; ++k) {
        // The markers run from W - 350 for the first to W - 50 for the sixth, 60 points apart.
        // Each lit picture lies one level above its unlit twin, so showing it is enough to cover
        // the other.
        const engine::Vec2 slot(W - 350 + 60 * k, H - 50);
        countOff[k] = addPicture(this, "img/game3/game03_obj_count_off.png", slot, 1002);
        countOn[k] = addPicture(this, "img/game3/game03_obj_count_on.png", slot, 1003);
        countOn[k]->setVisible(k == 0);  // the tutorial's child
    }

    // The first wandering child's first place lies behind this picture.
    addPicture(hallLayer, "img/game3/game03_obj_light.png", engine::Vec2(1130, H / 2), 10);
    addHiddenChild(hallLayer, "img/game3/6game03_obj_kid1.png", 2,
                   {engine::Vec2(1130, H / 2 - 10), engine::Vec2(4500, H / 2 + 60), engine::Vec2(7180, H / 2 + 60)}, 2);
    addHiddenChild(hallLayer, "img/game3/6game03_obj_kid2.png", 3,
                   {engine::Vec2(2120, H / 2 + 60), engine::Vec2(3150, H / 2 - 110), engine::Vec2(8300, H / 2 + 60)}, 2);

    darkTexture = addDarknessVeil(this, visibleSize);
    lightSprite = engine::Sprite::create("img/dummy/fire.png");
    setUpLight(lightSprite.get(), engine::Vec2(W / 2, H / 2));
    // Frames may start before init has made the controller, or without one if its creation fails;
    // update then takes the direction as 0.
    scheduleUpdate();
}

// What stands along the hallway, in strip coordinates (x from the first
// panel's left edge, y from the bottom of the screen).
void game_3_main::createHallway() {
    addPicture(hallLayer, "img/game3/game03_obj_tree.png", engine::Vec2(3300, 370), 10);

    addPicture(hallLayer, "img/game3/game03_obj_door1.png", engine::Vec2(4020, 510), 10);
    knob1 = addPicture(hallLayer, "img/game3/game03_obj_doorknob.png", engine::Vec2(3920, 500), 11);
    // With the anchor at the middle of its left edge the knob turns about that end when it
    // rattles. Its position names the same point, 100 points left of the door's centre, here 3920
    // against 4020; the second door repeats this with 6700 and 6800.
    knob1->setAnchorPoint(engine::Vec2(0, 0.5f));
    doorMenu1 = addDoorHint(hallLayer, engine::Vec2(4020, 510), [this](engine::Ref* s) { callbackRoom1(s); });

    addWindow(hallLayer, engine::Vec2(1400, 530));
    for (engine::Vec2 place : {engine::Vec2(1980, 510), engine::Vec2(3680, 510), engine::Vec2(4370, 510)})
        addPicture(hallLayer, "img/game3/game03_obj_window_2.png", place, 10);

    if (game_3_cat* cat = game_3_cat::gameWithName("lwf/fire_g3_cat/fire_g3_cat.lwf", 370, 250)) {
        cat->setPosition(5390, 343);
        hallLayer->addChild(cat, 10);
    }

    // The sheet must be in the cache before sinkOpening looks its frames up by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/game3/game3_sink.plist");
    // The numbers cross over: kind 1 is the door drawn as door4 and kind 2 the one drawn as door3.
    // The doorKind values set below have to match, since sinkAnimation chooses by them.
    sinkAni1 = sinkOpening("game03_obj_door4-%d.png");
    sinkAni2 = sinkOpening("game03_obj_door3-%d.png");

    if (game_3_sink* door = game_3_sink::gameWithName("img/game3/game03_obj_door4-1.png")) {
        door->doorKind = 1;
        door->setPosition(5095, 340);
        hallLayer->addChild(door, 10);
    }
    sinkKid = kids_sp::gameWithName("img/game3/6game03_obj_kid4.png");
    sinkKid->kidKind = 4;
    sinkKid->setPosition(5095, 340);
    hallLayer->addChild(sinkKid, 9);  // behind its door
    if (game_3_sink* door = game_3_sink::gameWithName("img/game3/game03_obj_door3-1.png")) {
        door->doorKind = 2;
        door->setPosition(5306, 612);
        hallLayer->addChild(door, 10);
    }
    if (game_3_spoon* spoon = game_3_spoon::gameWithName("lwf/fire_g3_spoon/fire_g3_spoon.lwf", 130, 110)) {
        spoon->setPosition(5130, 612);
        hallLayer->addChild(spoon, 10);
    }

    addWindow(hallLayer, engine::Vec2(6300, 530));
    for (engine::Vec2 place : {engine::Vec2(7310, 510), engine::Vec2(8400, 510)})
        addPicture(hallLayer, "img/game3/game03_obj_window_2.png", place, 10);

    // The fish plays whatever its movie plays by itself.
    fishNode = engine::Movie::create("lwf/fire_g3_fish/fire_g3_fish.lwf");
    if (fishNode) {
        fishNode->setPosition(7680, 620);
        hallLayer->addChild(fishNode, 20);
    }

    addPicture(hallLayer, "img/game3/game03_obj_door2.png", engine::Vec2(6800, 510), 10);
    knob2 = addPicture(hallLayer, "img/game3/game03_obj_doorknob.png", engine::Vec2(6700, 500), 11);
    knob2->setAnchorPoint(engine::Vec2(0, 0.5f));
    doorMenu2 = addDoorHint(hallLayer, engine::Vec2(6800, 510), [this](engine::Ref* s) { callbackRoom2(s); });
}

// 4 s in: both rooms wait just above the screen.
void game_3_main::createRoom() {
    const float H = visibleSize.height;
    room1 = game_3_room_1::create();
    if (room1) {
        // One visible height up puts the room's bottom edge on the screen's top edge. At level 10
        // it covers the scroll view at 5, door hints included, because their 1003 only counts
        // inside hallLayer.
        room1->setPosition(0, H);
        addChild(room1, 10);
    }
    room2 = game_3_room_2::create();
    if (room2) {
        room2->setPosition(0, H);
        addChild(room2, 10);
    }
}

// The pointer is borrowed: the scene keeps the reference and drops it in onExit, after which this
// returns null for every kind.
engine::Animation* game_3_main::sinkAnimation(int doorKind) const {
    if (doorKind == 1) return sinkAni1.get();
    if (doorKind == 2) return sinkAni2.get();
    return nullptr;
}

// --- every frame: walking and the veil -------------------------------------------------

// The scroll view is not bounceable, so every offset is clamped into the
// strip: walking stops exactly at either end whatever the panels' widths.
void game_3_main::update(float) {
    const int direction = controller ? controller->direction : 0;
    const engine::Vec2 offset = scrollView->getContentOffset();
    // The offset is 0 at the left end and negative further right, so direction 1 walks left and 2
    // walks right. From -5 a step left asks for 5, which the clamp turns into 0.
    if (direction == 1 && offset.x < 0) scrollView->setContentOffset(engine::Vec2(offset.x + kStep, 0), false);
    if (direction == 2 && offset.x > -scrollView->getContentSize().width)
        scrollView->setContentOffset(engine::Vec2(offset.x - kStep, 0), false);
    // While walking, the light is put back in the middle on every frame; onTouches ignores fingers
    // during that time, so the two don't compete for it.
    if (direction > 0 && lightSprite) lightSprite->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    drawDarknessVeil(darkTexture, lightSprite.get(), kDarkness, direction == 0);
}

void game_3_main::onEnter() {
    engine::Layer::onEnter();
    MissionTouches touches;
    // One handler serves both events, so the light jumps to a finger as it lands and then follows
    // the drag.
    touches.began = touches.moved = [this](const std::vector<engine::Touch*>& t, engine::Event*) { onTouches(t); };
    enterMissionStage(this, kFrame, touches);
}

// The light follows the first finger of each event, unless walking or all six are found.
void game_3_main::onTouches(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || kidsCount >= 6 || game_3_controller::isWalking() || !lightSprite) return;
    lightSprite->setPosition(touches.front()->getLocation());
}

// --- the rooms -------------------------------------------------------------------------

void game_3_main::callbackRoom1(engine::Ref*) { openRoom(1, isRoom1Unlocked, knob1, room1); }

void game_3_main::callbackRoom2(engine::Ref*) { openRoom(2, isRoom2Unlocked, knob2, room2); }

void game_3_main::openRoom(int number, bool unlocked, engine::Sprite* knob, engine::Node* room) {
    if (!unlocked) {
        engine::Audio::get().playEffect("snd/sfx/door.mp3");
        // RotateTo aims at absolute angles, so a rattle cut short by another tap still ends with
        // the knob level at 0 instead of drifting.
        knob->stopActionByTag(kRattleTag);
        engine::Action* rattle = knob->runAction(engine::Sequence::create({
            engine::RotateTo::create(0.15f, -10),
            engine::RotateTo::create(0.15f, 5),
            engine::RotateTo::create(0.15f, 0),
        }));
        if (rattle) rattle->setTag(kRattleTag);
        return;
    }
    // Busy with a room, or (the first 4 s) the rooms are not made yet.
    if (isRoomOpen || !room) return;
    // Raised before the slide starts, so a second tap on either unlocked door is refused while the
    // room is still coming down.
    isRoomOpen = true;
    engine::Audio::get().playEffect("snd/sfx/door_open1.mp3");
    moveRoom(room, /*open=*/true);
    // The slide takes 0.15 s, so the room is fully in place by the time the voice speaks.
    runAfter(this, 1.0f, [this] { sayRoom(); });
    if (controller) {
        controller->hideSide();
        controller->showDown();
    }
    if (lightSprite) lightSprite->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    roomNo = number;
}

void game_3_main::moveRoom(engine::Node* room, bool open) {
    if (!room) return;
    // Without this an unfinished slide the other way would go on pulling the room towards its old
    // goal.
    room->stopActionByTag(kRoomSlideTag);
    const engine::Vec2 to = open ? engine::Vec2(0, 0) : engine::Vec2(0, visibleSize.height);
    if (engine::Action* slide = room->runAction(engine::MoveTo::create(0.15f, to))) slide->setTag(kRoomSlideTag);
}

// The first number is a random 1 or 2 and does not depend on roomNo: both rooms draw on the same
// two recordings, and the second number picks the language.
void game_3_main::sayRoom() {
    engine::Audio::get().playEffect(
        engine::format("snd/game_3/game3_room_%d_%d.mp3", std::rand() % 2 + 1, languageBit()));
}

// --- the finds -------------------------------------------------------------------------

void game_3_main::kidsFind() {
    engine::log("game_3_main::kidsFind()");
    ++kidsCount;
    // The test is for exactly six, so the ending is set off once even if the count went higher.
    // The lights come on 2.5 s after the last find and the scene changes 2.5 s after that, 5 s in
    // all.
    if (kidsCount == 6) runAfter(this, 2.5f, [this] { turnOn(); });
    // The first find here raises the count to 2 and lights countOn[1]. The clamp keeps the index
    // inside the array for any count.
    lightMarker(this, countOn[std::clamp(kidsCount - 1, 0, 5)]);
}

void game_3_main::findSinkkids(kids_sp* kid) {
    // Reordering only makes sense for a child of hallLayer, so null or a child from elsewhere,
    // such as a room's, is ignored.
    if (!kid || kid->getParent() != hallLayer) return;
    hallLayer->reorderChild(kid, 11);  // in front of its door
    kid->setPosition(5050, 90);
}

// The lights come on: no veil, no walking, and the ending 2.5 s later.
void game_3_main::turnOn() {
    playVoice("snd/game_3/game3_end_man_%d.mp3");
    // The step has to stop first: another update would draw the veil back at kDarkness over the
    // cleared one.
    unscheduleUpdate();
    drawDarknessVeil(darkTexture, nullptr, 0, false);
    runAfter(this, 2.5f, [this] { moveEnding(); });
}

void game_3_main::moveEnding() { changeScene<game_3_ending>(); }

// --- leaving --------------------------------------------------------------------------

void game_3_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

// Releases nothing, unlike onExit: s_shared, the light and the sink animations stay valid until
// the scene is left.
void game_3_main::stopGame() {
    unscheduleUpdate();
    stopAllActions();
    unscheduleAllCallbacks();
}

// The veil's step stops before the light it draws is let go.
void game_3_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
        unscheduleUpdate();
        lightSprite.reset();
        sinkAni1.reset();
        sinkAni2.reset();
    });
}

game_3_main::~game_3_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_main::~game_3_main()");
}
