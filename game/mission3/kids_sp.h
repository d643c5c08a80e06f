#pragma once
// A hidden child of the dark house, found by rubbing it: five moves of one
// finger inside its picture. What the find does depends on its kind:
//   1 the tutorial's child: lights its marker, steps aside, leads to the hallway;
//   2, 3 the hallway's wandering children: unlock room 1 or 2 and run off;
//   4 the child behind the sink door: stands up as a movie 2 s later;
//   5, 6 the children of room 1 and room 2: turn into their movie at once.
// It never swallows a touch, so a rub over the sink door counts for both.
#include <initializer_list>

#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"

class kids_sp : public engine::Sprite {
public:
    // Never null: a missing picture leaves an empty (still rubbable) child.
    static kids_sp* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    void standUp();   // kind 4, 2 s after its find
    void runaway();   // kinds 1 to 3, 1 s after their find
    void movenext();  // kind 1: on to the hallway

    engine::Movie* lwfNode = nullptr;  // the found child's movie (kinds 4 to 6)
    int kidKind = 0;
    int isFound = 0;
    int rubCount = 0;  // counted moves of the current touch

    kids_sp() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan();
    void onTouchMoved(engine::Touch* touch);
    void found();
    void becomeMovie(const char* movie, engine::Vec2 place);
};

// Makes a child of `kind` from `picture`, at one of three places drawn with
// the system generator, added to `parent` at z `z`.
kids_sp* addHiddenChild(engine::Node* parent, const char* picture, int kind, std::initializer_list<engine::Vec2> places,
                        int z);
