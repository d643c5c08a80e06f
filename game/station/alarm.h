#pragma once
// The station's alarm cycle, which the ground floor and the upper floor run
// alike, each with its own TV and alarm light and its own numbers. Every
// timer of the cycle is a delay-then-call on the floor layer, so all of them
// end when the floor leaves the stage; at most one is pending at a time.
//
// How a floor uses it (the upper floor passes kUpperFloorAlarm):
//
//   void f2_main::showSiren() { tryAlarm(this, alarmLight, alarmTv, kUpperFloorAlarm, [this] { showSiren(); }); }
//   void f2_main::hideSiren() { endAlarm(this, alarmLight, alarmTv, kUpperFloorAlarm, [this] { showSiren(); }); }
//   // last in createBG(), once the light and the TV are built and hidden:
//   enterAlarm(this, kUpperFloorAlarm, [this] { showSiren(); });
//
// The TV (tv.h) opens the emergency call (popup_emer.h), whose buttons call
// the live floor's hideSiren().
#include <functional>

namespace engine {
class Node;
}  // namespace engine

struct AlarmRule {
    // A floor entered with no alarm running tries to start one this late.
    float entryDelay = 50;
    // A start attempt while a floor popup is open (isPopupOpen) tries again
    // this late and starts nothing.
    float retryDelay = 50;
    // After the alarm ends, the next start attempt comes this late.
    float rearmDelay = 60;
    // The music volume the warning loop starts at; below 0 the volume is
    // left where it was.
    float volume = 0.6f;
};

constexpr AlarmRule kGroundFloorAlarm{};
constexpr AlarmRule kUpperFloorAlarm{.rearmDelay = 55, .volume = -1};

// The entry check, when the floor is built: an alarm still running (from
// another floor) starts again at once unless a floor popup is open;
// otherwise a start attempt after `entryDelay`.
void enterAlarm(engine::Node* floor, const AlarmRule& rule, const std::function<void()>& showSiren);

// One start attempt (the floor's showSiren()): while a floor popup is open,
// only another attempt after `retryDelay`. Otherwise isSirenOn is set, the
// warning loop replaces the music (from its beginning, also when it was
// already ringing), and the light and the TV show. Null props are skipped.
void tryAlarm(engine::Node* floor, engine::Node* light, engine::Node* tv, const AlarmRule& rule,
              const std::function<void()>& showSiren);

// The end steps (the floor's hideSiren()): isSirenOn cleared, the pop sound,
// the hub music back at 0.3, the light and the TV hidden, and a start
// attempt after `rearmDelay`.
void endAlarm(engine::Node* floor, engine::Node* light, engine::Node* tv, const AlarmRule& rule,
              const std::function<void()>& showSiren);
