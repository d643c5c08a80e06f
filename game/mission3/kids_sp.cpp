#include "mission3/kids_sp.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "mission3/game_3_controller.h"
#include "mission3/game_3_main.h"
#include "mission3/game_3_room_1.h"
#include "mission3/game_3_room_2.h"
#include "mission3/game_3_start.h"
#include "mission3/search_helpers.h"
#include "shell/LoadingScene.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

kids_sp* kids_sp::gameWithName(const char* picture) { return makeProp<kids_sp>(picture); }

bool kids_sp::createWithName(const char* picture) {
    initPictureProp(this, picture);
    isFound = 0;
    rubCount = 0;
    return true;
}

kids_sp* addHiddenChild(engine::Node* parent, const char* picture, int kind, std::initializer_list<engine::Vec2> places,
                        int z) {
    kids_sp* kid = kids_sp::gameWithName(picture);
    kid->kidKind = kind;
    const int r = std::rand() % static_cast<int>(places.size());
    kid->setPosition(places.begin()[r]);
    parent->addChild(kid, z);
    return kid;
}

// --- rubbing ---------------------------------------------------------------------------

void kids_sp::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(
        this, /*swallow=*/false, [this](engine::Touch*, engine::Event*) { return onTouchBegan(); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

// Every touch anywhere starts a new rub; a touch that goes down while
// walking is not taken at all, so it never counts, even after the walk.
bool kids_sp::onTouchBegan() {
    rubCount = 0;
    return kidKind == 1 || !game_3_controller::isWalking();
}

void kids_sp::onTouchMoved(engine::Touch* touch) {
    const bool walking = kidKind != 1 && game_3_controller::isWalking();
    if (rubMoved(this, touch, rubCount, 5, walking || isFound == 1)) found();
}

void kids_sp::found() {
    if (kidKind == 1) {
        // In the dark the fifth move finds nothing, and this rub is spent.
        game_3_start* tutorial = game_3_start::sharedgame_3_start();
        if (!tutorial || tutorial->lightOn == 0) return;
        sayFound();
        isFound = 1;
        tutorial->findKids();
        runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            unlessLeaving([this] { runaway(); }),
            engine::DelayTime::create(1.5f),
            unlessLeaving([this] { movenext(); }),
        }));
        return;
    }
    if (kidKind < 2 || kidKind > 6) return;
    // The hallway's and the rooms' children all count on the hallway's markers.
    sayFound();
    isFound = 1;
    game_3_main* hallway = game_3_main::sharedgame_3_main();
    if (hallway) hallway->kidsFind();
    switch (kidKind) {
    case 2:
    case 3:
        runAfter(this, 1.0f, [this] { runaway(); });
        // The room opens from the moment its child is found, before it runs.
        if (hallway) (kidKind == 2 ? hallway->isRoom1Unlocked : hallway->isRoom2Unlocked) = true;
        return;
    case 4: runAfter(this, 2.0f, [this] { standUp(); }); return;
    case 5:
        becomeMovie("lwf/fire_g3_kid1/fire_g3_kid1.lwf", engine::Vec2(0, 200));
        if (game_3_room_1* room = game_3_room_1::sharedgame_3_room_1()) room->find(this);
        return;
    default:
        becomeMovie("lwf/fire_g3_kid3/fire_g3_kid3.lwf", engine::Vec2(0, 200));
        if (game_3_room_2* room = game_3_room_2::sharedgame_3_room_2()) room->find(this);
        return;
    }
}

// The picture gives way to the found child's movie, which plays by itself.
void kids_sp::becomeMovie(const char* movie, engine::Vec2 place) {
    lwfNode = engine::Movie::create(movie);
    if (lwfNode) {
        lwfNode->setPosition(place);
        addChild(lwfNode, 1);
    }
    setOpacity(0);
}

// --- after the find ---------------------------------------------------------------

void kids_sp::standUp() {
    becomeMovie("lwf/fire_g3_kid2/fire_g3_kid2.lwf", engine::Vec2(0, 300));
    if (game_3_main* hallway = game_3_main::sharedgame_3_main()) hallway->findSinkkids(this);
}

void kids_sp::runaway() {
    if (kidKind == 1) {
        runAction(engine::MoveBy::create(0.5f, engine::Vec2(200, 0)));
    } else if (kidKind == 2 || kidKind == 3) {
        // Gone for good at the end of the run: nothing holds on to it after.
        runAction(engine::Sequence::create({
            engine::MoveBy::create(kidKind == 2 ? 1.0f : 0.9f, engine::Vec2(900, 0)),
            engine::RemoveSelf::create(),
        }));
    }
    engine::Audio::get().playEffect("snd/sfx/step.mp3");
}

void kids_sp::movenext() {
    engine::Audio::get().playEffect(
        engine::format("snd/game_3/game3_man_where_%d_%d.mp3", std::rand() % 3 + 1, languageBit()));
    changeScene<game_3_main>();
}

void kids_sp::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
