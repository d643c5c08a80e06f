#pragma once
// Wall-clock time and the random device, both injectable so that headless
// runs repeat exactly.
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

// The wall clock the game reads (time() and local time).
class WallClock {
public:
    // Seconds since the epoch, as time() gives them.
    static std::time_t now();
    // Local broken-down time for a value of now().
    static std::tm local(std::time_t t);

    // Headless runs: the clock starts at `localStart` (a local time) and
    // advances only with the frames the director counts.
    static void useVirtual(const std::tm& localStart);
    // The real system clock (the default).
    static void useSystem();
};

// The source behind std::random_device-style seeding of the game's
// Mersenne-twister draws. Never throws: when the source fails, a value
// from the clock stands in (one warning a run).
unsigned randomDevice();
void setRandomDeviceSource(std::function<unsigned()> source);

}  // namespace engine

namespace engine {

// Virtual time since launch in whole 1/60 s steps. The front end advances it
// once per step, also while the frame loop is stopped (time passes in the
// background too); the virtual wall clock is derived from it.
class FrameClock {
public:
    static int64_t frames();
    static void advance();
    static void reset();
};

}  // namespace engine
