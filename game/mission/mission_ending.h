#pragma once
// What the five endings (three missions, two puzzles) share: the trophy
// counters with their award popups and the cheer, the fireworks loop, and
// the tap that takes the child back to the ground floor.
//
//   bool game_1_ending::init() {
//       if (!engine::Layer::init()) return false;
//       ...
//       raiseMissionEndingCounters(this, {"mission_6", "mission_7"});
//       createBG();
//       finishMissionBuild(this, kFrame, ...);
//       startFireworks(this, 1.5f);
//       runAfter(this, 4.0f, [this] { saytxt(); });
//       return true;
//   }
//   void game_1_ending::onTouchesBegan(const std::vector<engine::Touch*>&) { leaveEndingByTap(tapState); }
//
// The puzzle endings raise with raiseTrophyCountersLater (station/
// trophy_counter.h) and play the cheer themselves, whatever the counter does.
#include <initializer_list>

#include "station/trophy_counter.h"

namespace engine {
class Node;
}  // namespace engine

// "snd/sfx/children.mp3", once.
void playCheer();

// A mission ending's counters: each key read, raised by 1 and written, the
// store flushed once; each key now exactly at its award count gets its own
// award popup 2 s later, only if `scene` still shows then (left earlier, that
// award is lost for good). The cheer plays at once unless "mission_7" reached
// its count: its popup brings the cheer instead.
TrophyRaise raiseMissionEndingCounters(engine::Node* scene, std::initializer_list<const char*> keys);

// The fireworks: the first burst `firstDelay` seconds from now, then one
// every 1.5 s while `scene` shows. Each is "particle/star_par.plist" (gone
// once its particles are) at z 10 with "snd/sfx/fire_1.mp3" or "fire_2.mp3",
// at a whole point x in [100, W], y in [H/2 + 100, H], drawn from a fresh
// Mersenne twister seeded from the random device.
void startFireworks(engine::Node* scene, float firstDelay);

// The tap of a mission ending (its tap state 1 waiting, 2 leaving): the
// first touch-down takes the child to the ground floor with the pop, the
// music playing on; every later one does nothing.
void leaveEndingByTap(int& tapState);
