/*
 * Runs a dialogue told in cards: the newest drops to the centre, the one before it rises and
 * shrinks a little, and the one before that vanishes. SpeechDialogue carries the state between
 * calls, its step holding the number of the card last dropped and finally kDone. beginDialogue()
 * opens the scene and books the first card, tapsNewestCard() tells whether a touch answers the
 * current one, and endDialogue() closes the iris and moves on.
 */
#include "mission/speech_cards.h"

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

void beginDialogue(engine::Node* scene, SpeechDialogue& dialogue, const char* background,
                   std::function<void()> firstCard) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    dialogue.hole = addIris(scene, kIrisOpen);
    runAfter(scene, 2.0f, std::move(firstCard));
    addPicture(scene, background, engine::Vec2(size.width / 2, size.height / 2), 0);
}

void sayCard(const char* voiceFormat, bool stopEffectsFirst) {
    // Stopping comes first; done later it would silence the pop and the voice started here.
    if (stopEffectsFirst) engine::Audio::get().stopAllEffects();
    playPop();
    playVoice(voiceFormat);
}

namespace {
constexpr engine::Size kMissingCardBox{600, 300};
}  // namespace

engine::Sprite* dropCard(engine::Node* scene, SpeechDialogue& dialogue, int number, const char* pictureFormat) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    dialogue.step = number;

    if (engine::Sprite* old = dialogue.previous) {
        dialogue.previous = nullptr;
        old->stopAllActions();  // its rise, if the taps came quickly
        old->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 0), engine::RemoveSelf::create()}));
    }
    // A card still dropping keeps dropping: the rise adds to its fall.
    if (engine::Sprite* before = dialogue.newest) {
        // The move is relative: a card at rest at y 384, on a screen 768 high, ends at 574 and at
        // 0.8 scale.
        before->runAction(engine::Spawn::create({
            engine::ScaleTo::create(0.3f, 0.8f),
            engine::MoveBy::create(0.3f, engine::Vec2(0, 190)),
        }));
        dialogue.previous = before;
    }

    engine::Sprite* card = engine::Sprite::create(engine::format(pictureFormat, languageIndex()));
    dialogue.newest = card;
    if (!card) return nullptr;
    // A card without its picture (one language's file missing) must still
    // take its tap, or the child could never get past it.
    if (!card->getTexture() && card->getContentSize().width <= 0) {
        // tapsNewestCard() tests the bounding box, which has no area while the content size is
        // empty.
        card->setContentSize(kMissingCardBox);
        engine::log("warning: speech card \"%s\" has no picture; it answers touches over %g x %g points",
                    card->getFile().c_str(), kMissingCardBox.width, kMissingCardBox.height);
    }
    card->setPosition(size.width / 2, -200);
    scene->addChild(card, 10);
    card->runAction(engine::EaseBounceOut::create(
        engine::MoveTo::create(0.4f, engine::Vec2(size.width / 2, size.height / 2))));
    return card;
}

bool tapsNewestCard(const SpeechDialogue& dialogue, const std::vector<engine::Touch*>& touches) {
    if (dialogue.step == 0 || dialogue.step == SpeechDialogue::kDone) return false;
    if (touches.empty() || !dialogue.newest || !dialogue.newest->getParent()) return false;
    const engine::Node* parent = dialogue.newest->getParent();
    // The box is in the parent's coordinates, so the touch is converted to them before the test;
    // only the first touch counts.
    return dialogue.newest->getBoundingBox().containsPoint(parent->convertToNodeSpace(touches.front()->getLocation()));
}

void endDialogue(engine::Node* scene, SpeechDialogue& dialogue, std::function<void()> moveNext) {
    playPop();
    // From here on tapsNewestCard() returns false, which turns away taps during the 2.5 s wait.
    dialogue.step = SpeechDialogue::kDone;
    if (dialogue.hole)
        dialogue.hole->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            engine::ScaleTo::create(kIrisSeconds, 0),
        }));
    // Moving on has a timer of its own, so it happens even when there is no hole to close.
    runAfter(scene, 2.5f, std::move(moveNext));
}
