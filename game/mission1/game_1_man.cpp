#include "mission1/game_1_man.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "mission1/game_1_intro.h"
#include "station/prop.h"

game_1_man* game_1_man::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_1_man>(movie, width, height);
}

bool game_1_man::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    if (lwfNode)
        lwfNode->addEventHandler("run_done", [this](engine::Movie* m) {
            if (getPositionX() < 430) {
                m->gotoAndPlay("hose_run", "run");
                return;
            }
            // Arrived: he stays at the start of his movie, and the child may go on.
            m->gotoAndPlay("hose_run", 0);
            arrived();
        });
    return true;
}

void game_1_man::playAni() {
    runAction(engine::Sequence::create({
        engine::DelayTime::create(2.0f),
        engine::MoveBy::create(2.0f, engine::Vec2(700, 0)),
        // A movie that could not be read never ends its run: his arrival
        // itself lets the child go on.
        engine::CallFunc::create([this] {
            if (!lwfNode || !lwfNode->hasInstance("hose_run")) arrived();
        }),
    }));
}

void game_1_man::arrived() {
    if (game_1_intro* intro = game_1_intro::sharedgame_1_intro()) intro->openGate();
}

engine::Rect game_1_man::getRect() const { return propRect(this); }

bool game_1_man::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_1_man::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_1_man::~game_1_man() { engine::log("game_1_man::~game_1_man()"); }
