/*
 * Assembles a title screen piece by piece, then runs its timed steps and handles its input. The
 * pieces share one stacking order, which a new piece has to fit into: background 0, door inside 1,
 * closed door 2, character 5, parents button 12, more apps 99, parents area 100, promotion widget
 * 990. Touches and key releases reach the title through callbacks it passes in. The door and the
 * parents button act only when the state flags the title hands over allow it.
 */
#include "shell/title_parts.h"

#include "engine/action/actions.h"
#include "engine/action/animation.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/input/event_dispatcher.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "parents/apps_layer.h"
#include "parents/parents.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/popup_message.h"
#include "station/f1_main.h"

namespace {
engine::Size visible() { return engine::Director::getInstance()->getVisibleSize(); }
}  // namespace

// --- building ---------------------------------------------------------------------

void endAlarmOnTitle() {
    Management* m = Management::sharedManagement();
    // With no alarm running this returns before touching the music, so whatever is playing goes
    // on.
    if (!m->isSirenOn) return;
    m->isSirenOn = false;
    engine::Audio::get().stopBackgroundMusic();
}

engine::Sprite* addTitleBackground(engine::Layer* title, const char* picture) {
    const engine::Size size = visible();
    engine::Sprite* bg = engine::Sprite::create(picture);
    if (!bg) return nullptr;
    bg->setPosition(size.width / 2, size.height / 2);
    title->addChild(bg, 0);
    return bg;
}

engine::Action* makeTitleDoorAnimation(const char* plist, int first) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(plist);
    std::vector<engine::SpriteFrame*> frames;
    // With first = 1 the names run from fire_index_door01.png to fire_index_door05.png. The zero
    // is fixed text, so a frame number of 10 would ask for door010.
    for (int n = first; n < first + 5; ++n)
        frames.push_back(cache->getSpriteFrameByName(engine::format("fire_index_door0%d.png", n)));
    engine::Animation* animation = engine::Animation::create(frames, 0.1f);
    if (!animation) return nullptr;
    // Restoring would put the closed picture back as soon as the last frame ended.
    animation->setRestoreOriginalFrame(false);
    // Being autoreleased, the action needs a reference of the title's own if it is to be kept for
    // a later tap.
    return engine::Animate::create(animation);
}

engine::Sprite* addTitleDoor(engine::Layer* title, const char* closed, const char* inside) {
    const engine::Size size = visible();
    // Both pictures share this point, so the inside lines up with the door: a visible size of 1136
    // by 640 gives (568, 155).
    const engine::Vec2 at(size.width / 2, size.height / 2 - 165);
    engine::Sprite* door = engine::Sprite::create(closed);
    if (door) {
        door->setPosition(at);
        title->addChild(door, 2);
    }
    if (engine::Sprite* behind = engine::Sprite::create(inside)) {
        behind->setPosition(at);
        title->addChild(behind, 1);
    }
    // This can be null although the inside picture was added; openTitleDoor then turns down every
    // tap.
    return door;
}

engine::Movie* addTitleCharacter(engine::Layer* title) {
    engine::Movie* movie = engine::Movie::create("lwf/fire_index_cha/fire_index_cha.lwf");
    if (!movie) return nullptr;
    movie->setPosition(visible().width / 2 + 70, 390);
    title->addChild(movie, 5);
    return movie;
}

void addTitleParentsButton(engine::Layer* title, engine::MenuItem::Callback callback) {
    const engine::Size size = visible();
    // On a visible size of 1136 by 640 the button lands at (138, 560), near the top left corner.
    addImageButton(title, "img/index/fire_index_parents.png", engine::Vec2(size.width / 2 - 430, size.height - 80), 12,
                   std::move(callback));
}

engine::Node* addTitleParentsArea(engine::Layer* title) {
    parents* area = parents::create();
    if (!area) return nullptr;
    // The area waits with its origin on the screen's top edge, from where slideParentsDown brings
    // it to (0, 0).
    area->setPosition(0, visible().height);
    title->addChild(area, 100);
    return area;
}

void addTitleMoreApps(engine::Layer* title) {
    if (apps_layer* apps = apps_layer::create()) title->addChild(apps, 99);
}

void placePromotionWidget(engine::Layer* title, engine::Layer* widget) {
    if (!widget) return;
    widget->setPosition(0, 0);
    title->addChild(widget, 990);
}

// --- timed steps ---------------------------------------------------------------------

void runTitleSteps(engine::Node* title, std::initializer_list<TitleStep> steps) {
    std::vector<engine::Action*> chain;
    for (const TitleStep& step : steps) {
        // Waits count from the step before, not from the start: steps with 1 and 2 seconds run at
        // 1 s and 3 s.
        chain.push_back(engine::DelayTime::create(step.after));
        // Unlike the calls of runAfter, these are not held back while a change of scene is
        // pending.
        chain.push_back(engine::CallFunc::create(step.call));
    }
    title->runAction(engine::Sequence::create(chain));
}

// The language bit becomes part of the file name: a bit of 1 plays snd/voice/title_1.mp3.
void sayTitleVoice() { playTitleEffect(engine::format("snd/voice/title_%d.mp3", languageBit())); }

void goToGroundFloor() {
    // If the loader scene cannot be made, the title simply stays on.
    if (engine::Scene* next = LoadingScene<f1_main>::scene()) engine::Director::getInstance()->replaceScene(next);
}

// --- input ---------------------------------------------------------------------------

void listenForTitleInput(engine::Layer* title,
                         std::function<void(const std::vector<engine::Touch*>&)> touchesBegan,
                         std::function<void(int keyCode)> keyReleased) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [began = std::move(touchesBegan)](const std::vector<engine::Touch*>& t,
                                                                engine::Event*) { began(t); };
    touches->onTouchesMoved = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    touches->onTouchesEnded = [](const std::vector<engine::Touch*>&, engine::Event*) {};
    dispatcher->addEventListenerWithSceneGraphPriority(touches, title);

    auto* keys = engine::EventListenerKeyboard::create();
    // Passes on only the key code, so the title's callback has no event through which to stop the
    // key from reaching other listeners.
    keys->onKeyReleased = [released = std::move(keyReleased)](int code, engine::Event*) { released(code); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, title);
}

bool openTitleDoor(const std::vector<engine::Touch*>& touches, int32_t& isOpened, engine::Sprite* doorSprite,
                   engine::Action* doorAnimation) {
    // These tests must come first: the lines below read the first touch and the door's parent
    // without checking again.
    if (touches.empty() || isOpened != 0 || !doorSprite || !doorSprite->getParent()) return false;
    // The door's bounding box is in its parent's coordinates, so the touch is converted to those
    // and not to the door's own.
    const engine::Vec2 p = doorSprite->getParent()->convertToNodeSpace(touches.front()->getLocation());
    if (!doorSprite->getBoundingBox().containsPoint(p)) return false;

    // Marked before the animation starts, so a second tap while the door is swinging fails the
    // test above and cannot run the same action twice.
    isOpened = 1;
    playTitleEffect("snd/sfx/door_open1.mp3");
    // Without an animation the door still counts as opened and its sound has played, but its
    // picture does not change.
    if (doorAnimation) doorSprite->runAction(doorAnimation);
    return true;
}

bool pressTitleParentsButton(bool& isBusy) {
    if (isBusy) return false;
    // Nothing here clears the flag. The title has to do so once the area is up again, or the
    // button stays dead.
    isBusy = true;
    playTitleEffect("snd/sfx/pop_small.wav");
    return true;
}

void slideParentsDown(engine::Node* parentsLayer) {
    if (!parentsLayer) return;
    // Moves add up: a slide up still running would carry the area past its place.
    parentsLayer->stopAllActions();
    // Takes 0.15 s from wherever the area stands, so a slide that starts half way down moves at
    // half the speed.
    parentsLayer->runAction(engine::MoveTo::create(0.15f, engine::Vec2(0, 0)));
}

void askToQuit(popup_message_Delegate* title, const std::string& text) {
    playTitleEffect("snd/sfx/pop_small.wav");
    popup_message* popup = popup_message::create();
    if (!popup) return;
    popup->setIndex(2);
    popup->setMesasge(text);
    popup->setDelegate(title);
    // Shown last, once the index, the text and the delegate that gets the answer are all set.
    popup->show();
}

void answerQuitQuestion(popup_message* popup, bool quit) {
    playTitleEffect("snd/sfx/pop_small.wav");
    // The question closes on either answer. A null popup skips only this step, and quitting still
    // works.
    if (popup) popup->dismiss();
    if (quit) engine::Director::getInstance()->end();
}

void playTitleEffect(const std::string& path) { engine::Audio::get().playEffect(path); }
