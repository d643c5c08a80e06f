#pragma once
// The frame every mission and puzzle screen is built on: its back button,
// what a released key does, its touch listener, its entry ad and what it
// clears first when it leaves. Each scene class keeps its row as a constant
// and calls these helpers at the fixed points of its story:
//
//   const MissionFrame kFrame{.back = MissionFrame::Back::GiveUp, .entryAd = MissionFrame::EntryAd::Panel};
//
//   bool game_1_main::init() {
//       if (!engine::Layer::init()) return false;
//       ...own fields, s_shared = this, visible size...
//       createBG();
//       finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
//       return true;
//   }
//   void game_1_main::onEnter() {
//       engine::Layer::onEnter();
//       enterMissionStage(this, kFrame, {.began = [this](auto& t, auto*) { onTouchesBegan(t); }});
//   }
//   void game_1_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }
//   void game_1_main::onExit() {
//       leaveMissionStage(this, kFrame, [this] { if (s_shared == this) s_shared = nullptr; });
//   }
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Movie;
class Sprite;
}  // namespace engine

// Whether a way out leaves the background music playing into the ground floor.
enum class Music { Stop, Keep };

struct MissionFrame {
    enum class Back { Hub, GiveUp };
    enum class Touches { AllAtOnce, OneByOne, None };
    enum class EntryAd { None, Panel, VisitCount };

    // The back button: pop and the ground floor (with the music stopped or
    // kept), or pop and the give-up question.
    Back back = Back::Hub;
    Music backMusic = Music::Stop;
    int backZ = 20;
    // Any released key, whatever its code: pop and the ground floor.
    bool listensToKeys = true;
    Music keyMusic = Music::Stop;
    Touches touches = Touches::AllAtOnce;
    // Outside the ad-free window: the panel, or the shared visit count's
    // panel on odd and banner on even entries. A screen that makes an entry
    // ad hides the panel first when it leaves, asked for or not.
    EntryAd entryAd = EntryAd::None;
    // Leaving also stops every action of the scene before its clean-up.
    bool stopActionsOnLeave = false;
};

// The scene's own handlers for its row's listener; unset ones do nothing.
// The initialisers let a scene name only the handlers it has
// ({.began = ...}) without a missing-initialiser warning.
struct MissionTouches {
    using Many = std::function<void(const std::vector<engine::Touch*>&, engine::Event*)>;
    using One = std::function<void(engine::Touch*, engine::Event*)>;
    // All at once.
    Many began = nullptr, moved = nullptr, ended = nullptr, cancelled = nullptr;
    // One by one, not swallowing.
    std::function<bool(engine::Touch*, engine::Event*)> oneBegan = nullptr;
    One oneMoved = nullptr, oneEnded = nullptr, oneCancelled = nullptr;
};

// The end of the building step, after createBG(): the back button (calling
// the scene's callbackClose) and, for the main games and boards, the entry
// ad with its date line. Returns the back button (null if it could not be made).
engine::MenuItemImage* finishMissionBuild(engine::Layer* scene, const MissionFrame& frame,
                                          engine::MenuItem::Callback callbackClose);

// From onEnter(), after engine::Layer::onEnter(): the row's touch listener on
// the scene with the given handlers, then (unless the row has none) the key
// listener doing the row's key action.
void enterMissionStage(engine::Layer* scene, const MissionFrame& frame, const MissionTouches& touches = {});

// The back button's action of the row (from the scene's callbackClose).
void pressMissionBack(const MissionFrame& frame);

// Pop, stop or keep the music, and the ground floor. Nothing at all when a
// scene change was already asked for in this frame: the first one stands.
void leaveForGroundFloor(Music music);

// The whole of onExit(): the panel hidden first (rows with an entry ad),
// then the scene's own steps (clearing its accessor, dropping nodes it kept),
// the actions stopped (rows that ask), the engine's leaving step, and the
// scene pattern's clean-up (timed callbacks, children, unused textures).
void leaveMissionStage(engine::Layer* scene, const MissionFrame& frame, const std::function<void()>& ownSteps);

// --- what the scenes put on the stage and play, the same way everywhere ---------

// The pop sound "snd/sfx/pop_small.wav", once.
void playPop();
// A voice line: `format` holds one %d, filled with the language bit (1
// Korean, else 0; English speech serves every other language).
void playVoice(const char* format);

// A picture at `place`, z `z`, on `parent`; a missing file is an empty sprite
// (one warning). Returns the sprite, null only if it could not be made.
engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, engine::Vec2 place, int z);

// A movie that plays (instance, label) at once and again whenever `event`
// is raised (the label's end; empty: the label's name with "_done"), at
// `place`, z `z`, on `parent`. A missing movie is an empty one (one warning).
engine::Movie* addLoopingMovie(engine::Node* parent, const std::string& movie, const std::string& instance,
                               const std::string& label, engine::Vec2 place, int z, const std::string& event = "");
