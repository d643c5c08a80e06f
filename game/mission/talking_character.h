#pragma once
// The two big figures of a mission dialogue: an invisible box holding a
// movie that breathes without end and, when a finger goes down on it, plays
// its reaction and goes back to breathing. Six classes (one a figure) call
// these helpers; they differ only in their role:
//
//   class game_1_boy : public engine::Sprite {
//   public:
//       static constexpr TalkingRole kRole{.instance = "game1_boy_big", .reaction = "point"};
//       engine::Movie* lwfNode = nullptr;
//       ...
//   };
//   bool game_1_boy::createWithName(const char* movie, int w, int h) {
//       lwfNode = initTalkingCharacter(this, kRole, movie, w, h);
//       return true;
//   }
//   void game_1_boy::onEnter() {
//       engine::Sprite::onEnter();
//       listenAsTalkingCharacter(this, lwfNode, kRole);
//   }
//   void game_1_boy::onExit() { stopProp(this); engine::Sprite::onExit(); }
//
// and the dialogue puts one on its stage, breathing, in one line:
//
//   boy = addTalkingCharacter<game_1_boy>(this, "lwf/fire_g1_boy_big/fire_g1_boy_big.lwf", 400, 400,
//                                         {W / 2 + 150, H / 2 - 220}, 0.85f);
#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"

struct TalkingRole {
    // The movie instance every call of the class addresses.
    const char* instance = nullptr;
    // The label a finger on it plays (its end event is the label with
    // "_done"); null for a figure that only breathes.
    const char* reaction = nullptr;
};

// createWithName's work: the invisible width x height box with the movie
// at its top-left corner; "breath_done" (and the reaction's end) play
// "breath" again. Nothing is played yet. Returns the movie (the class's
// lwfNode; a missing file gives an empty movie and one warning).
engine::Movie* initTalkingCharacter(engine::Sprite* self, const TalkingRole& role, const char* movie, int width,
                                    int height);

// onEnter's listener, with scene-graph priority, never swallowing: the
// dialogue under the figure gets the same touch. A finger going down inside
// the box plays the reaction from its start (again, if it already plays).
// The box is the scaled size but the touch is measured unscaled, so a figure
// at scale s answers within s times its drawn box.
void listenAsTalkingCharacter(engine::Sprite* self, engine::Movie* movie, const TalkingRole& role);

// How a dialogue adds one: made with the movie and box, placed, breathing,
// scaled, added at z 1. Null (nothing added) only if it could not be made.
template <typename T>
T* addTalkingCharacter(engine::Node* scene, const char* movie, int width, int height, engine::Vec2 place,
                       float scale = 1) {
    T* figure = T::gameWithName(movie, width, height);
    if (!figure) return nullptr;
    figure->setPosition(place);
    if (figure->lwfNode) figure->lwfNode->gotoAndPlay(T::kRole.instance, "breath");
    figure->setScale(scale);
    scene->addChild(figure, 1);
    return figure;
}
