#include "mission2/popup_card.h"

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/audio/audio.h"
#include "mission/mission_frame.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "mission2/game_2_ending.h"
#include "mission2/game_2_main.h"
#include "shell/LoadingScene.h"
#include "shell/scene_popup.h"

popup_card* popup_card::create() { return makePopup<popup_card>(); }

bool popup_card::init() {
    if (!engine::Layer::init()) return false;
    index = 0;
    runningScene_ = runningScene();
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void popup_card::show() {
    winSize = engine::Director::getInstance()->getWinSize();
    const float W = winSize.width, H = winSize.height;
    card = engine::Sprite::create(engine::format("img/game2/g2_card_%02d.png", index));
    card->setPosition(W / 2, H + 400);
    addChild(card);
    card->setScale(1.0f);
    card->setOpacity(255);
    card->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::EaseBounceOut::create(engine::MoveTo::create(0.8f, engine::Vec2(W / 2, H / 2))),
    }));
    presentPopup(this, runningScene_);
}

bool popup_card::touchBegan(engine::Touch* touch) {
    const engine::Vec2 where = touch->getLocation();
    if (card->getBoundingBox().containsPoint(where) && card->getNumberOfRunningActions() == 0) {
        card->stopAllActions();
        card->runAction(engine::Sequence::create({
            engine::ScaleTo::create(0.15f, 1.2f),
            engine::ScaleTo::create(0.1f, 0.95f),
            engine::ScaleTo::create(0.1f, 1.0f),
        }));
        engine::Audio::get().playEffect(engine::format("snd/word/word_%d.mp3", index));
        return true;
    }
    // Still coming down (or waiting above): the touch is the quiz's.
    if (card->getPositionY() > winSize.height / 2) return false;

    playPop();
    dismiss();  // frees the card: nothing of it below this line
    game_2_main* quiz = game_2_main::sharedgame_2_main();
    if (!quiz) return true;
    if (quiz->point >= kQuizRightAnswers)
        changeScene<game_2_ending>();
    else
        quiz->createBalloon();
    return true;
}

void popup_card::dismiss() { closePopup(this, closed_); }

void popup_card::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_card::~popup_card() { engine::log("popup_card::~popup_card()"); }
