#pragma once
// What every touchable or animated thing in a scene does the same way: the
// props share no base class, they call these.
//
// A prop file then holds only what is its own:
//
//   car* car::gameWithName(const char* movie, int w, int h) { return makeProp<car>(movie, w, h); }
//   bool car::createWithName(const char* movie, int w, int h) {
//       this->movie = initLwfProp(this, movie, w, h);
//       loopLabel(this->movie, "breath_done", "fireman_01", "breath");
//       return true;
//   }
//   void car::onEnter() {
//       engine::Sprite::onEnter();
//       listenAsTap(this, hold, moveCount, kTapMoveLimit, [this] { openPuzzle(); });
//   }
//   void car::onExit() { stopProp(this); engine::Sprite::onExit(); }
#include <functional>
#include <string>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

namespace engine {
class Movie;
}  // namespace engine

// The factory: allocates a prop of class T and runs its createWithName with
// the same arguments; handed to the automatic release on success, freed and
// null on failure.
template <typename T, typename... Args>
T* makeProp(Args&&... args) {
    T* prop = new T();
    if (!prop->createWithName(std::forward<Args>(args)...)) {
        prop->release();
        return nullptr;
    }
    prop->autorelease();
    return prop;
}

// --- the three forms of set-up --------------------------------------------------------

// Picture form: the prop shows `picture` and is as large as it. A missing
// picture leaves an empty prop (one warning), which is still a working node.
void initPictureProp(engine::Sprite* prop, const std::string& picture);

// LWF form: the prop is an invisible width x height box ("img/dummy/blank.png"
// at opacity 0) holding one movie node at (0, height), its top-left corner.
// Returns the movie (never null: a missing movie is an empty one).
engine::Movie* initLwfProp(engine::Sprite* prop, const std::string& movie, int width, int height);

// Picture-with-movie form: the prop shows `picture`; the movie is its child
// at `moviePlace`.
engine::Movie* initPictureWithMovieProp(engine::Sprite* prop, const std::string& picture, const std::string& movie,
                                        engine::Vec2 moviePlace);

// Loops a label: when `event` is raised (a label's end, "breath_done"), the
// movie plays (instance, label) again. Returns the handler's id.
int loopLabel(engine::Movie* movie, const std::string& event, const std::string& instance,
              const std::string& label);

// --- the hit test ----------------------------------------------------------------------

// The prop's box as its parent sees it (its scaled size), centred on the origin.
engine::Rect propRect(const engine::Node* prop);
// The touch, measured from the prop's anchor in its own coordinates, lies in
// propRect (edges included). At scale s this is s times the shown box.
bool propContains(const engine::Node* prop, const engine::Touch* touch);

// --- the listener and leaving the stage -------------------------------------------------

// From onEnter(), after the sprite's own: a one-by-one listener on the prop,
// with scene-graph priority (of overlapping props the one drawn on top is
// asked first). No cancelled handler unless one is given: a prop that must
// hear of a cancelled touch passes it.
engine::EventListenerTouchOneByOne* listenAsProp(
    engine::Node* prop, bool swallow, std::function<bool(engine::Touch*, engine::Event*)> began,
    std::function<void(engine::Touch*, engine::Event*)> moved = nullptr,
    std::function<void(engine::Touch*, engine::Event*)> ended = nullptr,
    std::function<void(engine::Touch*, engine::Event*)> cancelled = nullptr);

// From onExit(), before the sprite's own: every action and timed callback of
// the prop stops, so a delayed step it runs on itself dies with the scene.
void stopProp(engine::Node* prop);

// --- one finger at a time ----------------------------------------------------------------
// A child plays with both hands, so every prop that a finger carries or
// presses is held by one finger at a time. While a finger holds it, another
// one that lands on it is not claimed: it goes on to what lies below (the
// floor scrolls), as a touch the prop refuses does. Only the holding
// finger's moves, lift and cancel reach the prop's handlers. And once the
// prop has taken that finger and its state then refuses touches (he slides,
// he is on the pole), the finger is let go for good: its later moves and its
// lift do nothing, whatever the state comes back to.
struct Hold {
    bool held = false;
    int finger = 0;      // the holding finger's id, while held
    bool took = false;   // the prop's state took touches while this finger held it
    bool spent = false;  // and refused them after that: the finger acts no more
};

// listenAsProp under that rule. `takesTouches` says whether the prop's state
// takes touches now (null: always). `began` decides the claim as before; the
// other handlers hear only the holding finger, and only while it acts. A
// cancelled touch runs `cancelled` (ending a carry without a drop), or
// nothing.
engine::EventListenerTouchOneByOne* listenAsHeld(
    engine::Node* prop, bool swallow, Hold& hold, std::function<bool()> takesTouches,
    std::function<bool(engine::Touch*, engine::Event*)> began,
    std::function<void(engine::Touch*, engine::Event*)> moved = nullptr,
    std::function<void(engine::Touch*, engine::Event*)> ended = nullptr,
    std::function<void(engine::Touch*, engine::Event*)> cancelled = nullptr);

// --- the touch styles ------------------------------------------------------------------
// Each style first tests the box: a touch that begins outside is not claimed.

// Touch-down: the prop acts at once and does not claim the touch (the same
// finger goes on to scroll the floor). True when the touch began on it.
inline bool touchDown(const engine::Node* prop, const engine::Touch* touch) { return propContains(prop, touch); }

// Tap: claims, counts moves from 0; the end acts only within the move limit
// (the end does not test the box again).
bool tapBegan(const engine::Node* prop, const engine::Touch* touch, int& moveCount);
inline bool isTap(int moveCount, int limit) { return moveCount <= limit; }
constexpr int kTapMoveLimit = 10;
// The tap prop's listener, not swallowing, one finger at a time: `tapped`
// runs when the holding finger lifts within `limit` moves; `touched`, if
// given, when a touch on it is claimed.
void listenAsTap(engine::Node* prop, Hold& hold, int& moveCount, int limit, std::function<void()> tapped,
                 std::function<void()> touched = nullptr);

// Drag: claims and keeps where the finger and the prop started; every move
// adds one and puts the prop at nodeStart + (finger - touchStart) in its
// parent's coordinates. `hold` is the finger that carries it (listenAsHeld).
struct DragStart {
    engine::Vec2 touchStart;
    engine::Vec2 nodeStart;
    Hold hold;
};
bool dragBegan(const engine::Node* prop, const engine::Touch* touch, DragStart& start, int& moveCount);
void dragMoved(engine::Node* prop, const engine::Touch* touch, const DragStart& start, int& moveCount);
// The same for a prop that counts no moves.
bool dragBegan(const engine::Node* prop, const engine::Touch* touch, DragStart& start);
void dragMoved(engine::Node* prop, const engine::Touch* touch, const DragStart& start);
// The carried figures' listener: a swallowing drag, one finger at a time,
// whose second move calls `secondMove` (a grab) and whose lift calls
// `letGo`. A cancelled carry is no drop: the figure stays where the last
// move put him and `putDown` (back from the grab) runs in place of `letGo`.
void listenAsCarried(engine::Node* prop, DragStart& start, int& moveCount, std::function<void()> secondMove,
                     std::function<void()> letGo, std::function<void()> putDown);
// The finger's place in the prop's parent's coordinates.
engine::Vec2 touchInParent(const engine::Node* prop, const engine::Touch* touch);

// Inert: claims a touch that begins inside and does nothing with it.
inline bool inertBegan(const engine::Node* prop, const engine::Touch* touch) { return propContains(prop, touch); }

// --- voices ----------------------------------------------------------------------------

// A figure's spoken line: `pattern` ("snd/voice/mivo_%d_%d.mp3") filled with
// a random 1..3 (the system library's generator) and the language bit,
// played once. Returns its effect id, for a figure that cuts its own last
// line off before the next.
unsigned sayRandomLine(const char* pattern);
// The same for a figure that cuts its own last line off (`voiceId`, 0 for
// none) and keeps the new one's id there.
void sayOwnLine(unsigned& voiceId, const char* pattern);
