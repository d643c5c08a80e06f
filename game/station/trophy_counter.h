#pragma once
// The trophy counters: stored ints "mission_1" .. "mission_7" that count
// activities across every run and only grow. The activity that brings a
// counter exactly to its award count opens the award popup; the upper
// floor's shelf lights a trophy while its counter is at or above it.
//
//   raiseTrophyCounter("mission_4");                       // a floor writer: popup at once
//   TrophyRaise r = raiseTrophyCountersLater(this, {"mission_6", "mission_7"});
//   if (!r.reached("mission_7")) playCheer();              // an ending: popups 2 s later
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

// The count that earns a counter's trophy ("mission_1" 3, "mission_2" 7,
// "mission_3" 5, "mission_4" 10, "mission_5" 5, "mission_6" 5,
// "mission_7" 15); 0 for any other key.
int trophyAwardCount(const std::string& key);

// The stored value of a counter (0 when never written).
int trophyCount(const std::string& key);

// What a raise did: the keys whose new value equals their award count, in
// the order raised.
struct TrophyRaise {
    std::vector<std::string> awarded;
    bool reached(const std::string& key) const;
};

// A floor writer's step: read, add 1, write, flush, read back; the award
// popup opens at once when the value equals the award count. A counter at
// the largest int stays there.
TrophyRaise raiseTrophyCounter(const std::string& key);

// An ending's step: every key is read, raised and written, then the store is
// flushed once; each key now at its award count gets its own award popup
// `delay` seconds later, run on `scene`, so it opens only if that scene
// still shows then (two keys can give two popups at the same moment).
TrophyRaise raiseTrophyCountersLater(engine::Node* scene, std::initializer_list<const char*> keys,
                                     float delay = 2.0f);
