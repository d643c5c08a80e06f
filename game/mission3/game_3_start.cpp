/*
 * Runs a dark room where a light follows the finger and one child waits to be found. A chain of
 * timed steps plays the voice line and then sets lightOn, which gates the veil's light, the finger
 * handling and the child's find alike. The child reaches the layer through the shared pointer and
 * calls findKids, then changes the scene itself. Each frame redraws the veil from the light's
 * position, so the update must end before the light is released.
 */
#include "mission3/game_3_start.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/darkness_veil.h"
#include "mission3/kids_sp.h"
#include "mission3/search_helpers.h"
#include "shell/scene_pattern.h"

namespace {
game_3_start* s_shared = nullptr;
const MissionFrame kFrame{.backZ = 1001};
constexpr float kDarkness = 0.85f;
}  // namespace

engine::Scene* game_3_start::createScene() { return sceneWith<game_3_start>(); }

game_3_start* game_3_start::create() { return engine::createAutoreleased<game_3_start>(); }

game_3_start* game_3_start::sharedgame_3_start() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool game_3_start::init() {
    if (!engine::Layer::init()) return false;
    lightOn = 0;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_3_start::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    runAfter(this, 2.0f, [this] { saytxt(); });

    bgFront = addPicture(this, "img/game3/game03_bg_10.png", engine::Vec2(W / 2, H / 2), 5);

    // The child stands between the two pictures.
    kids_sp* kid = kids_sp::gameWithName("img/game3/6game03_obj_kid3.png");
    // Z 2 puts the child over the back picture at z 1 and under the front one at z 5.
    kid->setPosition(W / 2 + 100, H / 2 + 50);
    kid->setRotation(-10);
    // Kind 1 sends the find to this layer and makes the child ignore the hallway's walking state.
    kid->kidKind = 1;
    addChild(kid, 2);
    addPicture(this, "img/game3/game03_bg_09.png", engine::Vec2(W / 2 + 2, H / 2), 1);

    // The same six slots as the hallway's; this child lights the leftmost.
    for (int i = 0; i < 6; ++i)
        countOff[i] = addPicture(this, "img/game3/game03_obj_count_off.png", engine::Vec2(W - 50 - 60 * i, H - 50), 1002);
    // Slot i = 5 above sits at W - 50 - 300 = W - 350, so the lit marker covers it exactly, one z
    // higher. Moving the row means moving this too.
    countOn = addPicture(this, "img/game3/game03_obj_count_on.png", engine::Vec2(W - 350, H - 50), 1003);
    // Stays hidden until lightMarker shows it on the find.
    countOn->setVisible(false);

    darkTexture = addDarknessVeil(this, visibleSize);
    // The light is not added as a child, so the RefPtr is what keeps it alive for update to draw.
    lightSprite = burn_sp::gameWithName("img/dummy/fire.png");
    setUpLight(lightSprite.get(), engine::Vec2(W / 2, H / 2 - 150));
    scheduleUpdate();
}

// --- the light ------------------------------------------------------------------------

void game_3_start::update(float) { drawDarknessVeil(darkTexture, lightSprite.get(), kDarkness, lightOn > 0); }

void game_3_start::onEnter() {
    engine::Layer::onEnter();
    MissionTouches touches;
    // One handler serves both events: the light jumps to a finger on touch-down and then follows
    // its moves.
    touches.began = touches.moved = [this](const std::vector<engine::Touch*>& t, engine::Event*) { onTouches(t); };
    enterMissionStage(this, kFrame, touches);
}

// Only the first finger of an event places the light, once it is on.
void game_3_start::onTouches(const std::vector<engine::Touch*>& touches) {
    // Touches can arrive before the light is on, or after onExit has released it.
    if (touches.empty() || lightOn == 0 || !lightSprite) return;
    lightSprite->setPosition(touches.front()->getLocation());
}

// --- timed steps ----------------------------------------------------------------------

void game_3_start::saytxt() {
    playVoice("snd/game_3/game3_man_flash_%d.mp3");
    runAfter(this, 2.5f, [this] { saytxt2(); });
}

void game_3_start::saytxt2() { lightOn = 1; }

// The child sets its isFound before calling this and finds nothing twice, so the marker is lit
// once.
void game_3_start::findKids() { lightMarker(this, countOn); }

// --- leaving --------------------------------------------------------------------------

void game_3_start::callbackClose(engine::Ref*) {
    unscheduleUpdate();
    pressMissionBack(kFrame);
}

// The veil's step stops before the light it draws is let go.
void game_3_start::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
        // After a find the child changes the scene without passing through callbackClose, so the
        // update may still be scheduled here.
        unscheduleUpdate();
        lightSprite.reset();
    });
}

game_3_start::~game_3_start() {
    // Covers a layer that ran init but was destroyed without ever leaving a stage.
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_start::~game_3_start()");
}
