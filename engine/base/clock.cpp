#include "engine/base/clock.h"

#include <exception>
#include <random>

#include "engine/base/log.h"

namespace engine {

namespace {
int64_t g_frames = 0;

struct VirtualStart {
    bool active = false;
    std::time_t start = 0;  // the local start read as if it were UTC
};
VirtualStart g_virtual;

std::function<unsigned()>& deviceSource() {
    static std::function<unsigned()> source = [] {
        static std::random_device device;
        return device();
    };
    return source;
}
}  // namespace

int64_t FrameClock::frames() { return g_frames; }
void FrameClock::advance() { ++g_frames; }
void FrameClock::reset() { g_frames = 0; }

std::time_t WallClock::now() {
    if (!g_virtual.active) return std::time(nullptr);
    return g_virtual.start + static_cast<std::time_t>(g_frames / 60);
}

std::tm WallClock::local(std::time_t t) {
    std::tm out{};
    // A virtual clock keeps its local time in UTC form, so that runs do not
    // depend on the machine's time zone.
    if (g_virtual.active)
        gmtime_r(&t, &out);
    else
        localtime_r(&t, &out);
    return out;
}

void WallClock::useVirtual(const std::tm& localStart) {
    std::tm copy = localStart;
    g_virtual.active = true;
    g_virtual.start = timegm(&copy);
}

void WallClock::useSystem() { g_virtual = {}; }

unsigned randomDevice() {
    try {
        return deviceSource()();
    } catch (const std::exception& e) {
        // A device that cannot be opened or read (no entropy source) must not
        // end the game over a firework's place: the clock stands in.
        static bool warned = false;
        if (!warned) log("warning: no random device (%s): seeding from the clock", e.what());
        warned = true;
        return static_cast<unsigned>(WallClock::now()) ^ static_cast<unsigned>(static_cast<uint64_t>(g_frames) * 2654435761u);
    }
}
void setRandomDeviceSource(std::function<unsigned()> source) { deviceSource() = std::move(source); }

}  // namespace engine
