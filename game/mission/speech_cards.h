#pragma once
// The dialogue pattern of the three missions: two talking characters on a
// background seen through an open iris, speech cards dropping in one after
// another, each with its voice; a tap on the newest card brings the next,
// and a tap on the last closes the iris and moves on.
//
//   void game_1_talk::createBG() {
//       beginDialogue(this, talk, "img/game1/game01_bg_03.png", [this] { setTxt1(); });
//       ...the two characters (talking_character.h)...
//   }
//   void game_1_talk::setTxt1() {
//       sayCard("snd/game_1/game1_boy_%d.mp3", /*stopEffectsFirst=*/false);
//       dropCard(this, talk, 1, "img/game1/game01_obj_05_%d.png");
//   }
//   void game_1_talk::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
//       if (!tapsNewestCard(talk, touches)) return;
//       if (talk.step == 1) setTxt2();
//       else endDialogue(this, talk, [this] { moveNext(); });
//   }
#include <functional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

struct SpeechDialogue {
    static constexpr int kDone = 100;
    // 0 until the first card shows; then the newest card's number; 100 once
    // the last card was tapped.
    int step = 0;
    // The card a tap must land on, and the one before it, shrunk above it.
    // A card older than these has gone from the scene and is held nowhere.
    engine::Sprite* newest = nullptr;
    engine::Sprite* previous = nullptr;
    // The iris's hole, built open.
    engine::Sprite* hole = nullptr;
};

// createBG's first steps: the iris over the scene, already open (its hole at
// 2.2, no animation); the first card's step `firstCard` 2 s from now; the
// background picture at the centre, z 0.
void beginDialogue(engine::Node* scene, SpeechDialogue& dialogue, const char* background,
                   std::function<void()> firstCard);

// A card's sound: every effect stopped first (each card after the first, so
// one voice never plays over the next), then the pop and the voice, whose
// %d is the language bit.
void sayCard(const char* voiceFormat, bool stopEffectsFirst);

// The card numbered `number` (its picture's %d the language index) drops
// from (W/2, -200) to the centre in 0.4 s with a bounce, at z 10; the newest
// card before it shrinks to 0.8 and rises by 190 in 0.3 s; the one before
// that shrinks to nothing in 0.15 s and is removed. The step becomes
// `number`. Returns the new card.
engine::Sprite* dropCard(engine::Node* scene, SpeechDialogue& dialogue, int number, const char* pictureFormat);

// The tap rule: a card is up, the last was not yet tapped, and the first
// touch of the event (only that one) lies in the newest card's box where the
// card is now (also while it is still dropping).
bool tapsNewestCard(const SpeechDialogue& dialogue, const std::vector<engine::Touch*>& touches);

// The tap on the last card: the pop, the step 100 (later taps do nothing),
// the iris closing after 1 s over 1.25 s, and `moveNext` 2.5 s after the tap
// (dropped if the scene leaves first).
void endDialogue(engine::Node* scene, SpeechDialogue& dialogue, std::function<void()> moveNext);
