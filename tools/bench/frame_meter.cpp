/*
 * Wraps another renderer's drawFrame with clock readings and turns the running totals of
 * allocations and GL calls into per-frame differences. restart() stores the baselines; drawFrame
 * subtracts them, appends a record and calls restart() again. The functions at the end read the
 * process's memory use from the system and the C library.
 */
#include "tools/bench/frame_meter.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "tools/bench/allocations.h"
#include "tools/bench/gl_spy.h"

namespace bench {

namespace {
double microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}
}  // namespace

void FrameMeter::restart() {
    last_ = Clock::now();
    allocations_ = allocations::count();
    bytes_ = allocations::bytes();
    calls_ = gl_spy::calls();
}

void FrameMeter::drawFrame(engine::Node* runningScene) {
    const Clock::time_point start = Clock::now();
    inner_->drawFrame(runningScene);
    if (finish_) glFinish();
    const Clock::time_point end = Clock::now();
    FrameRecord r;
    // With last_ at 10 ms, start at 14 and end at 17, the tick is 4000 us and the drawing 3000.
    r.tickUs = microseconds(start - last_);
    r.drawUs = microseconds(end - start);
    r.allocations = allocations::count() - allocations_;
    r.allocatedBytes = allocations::bytes() - bytes_;
    r.glCalls = gl_spy::calls() - calls_;
    r.sceneChange = sceneChange_;
    sceneChange_ = false;
    records_.push_back(r);
    // The record's own growth is the bench's, not the frame's.
    restart();
}

namespace {

// Pages of /proc/self/statm: resident, and of those the file-backed ones.
void residentPages(long long& resident, long long& shared) {
    long long size = 0;
    resident = shared = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        // A partial read zeroes both numbers, so no difference is taken from half a line.
        if (std::fscanf(f, "%lld %lld %lld", &size, &resident, &shared) != 3) resident = shared = 0;
        std::fclose(f);
    }
}

}  // namespace

long long residentBytes() {
    long long resident = 0, shared = 0;
    residentPages(resident, shared);
    return resident * sysconf(_SC_PAGESIZE);
}

long long anonymousBytes() {
    long long resident = 0, shared = 0;
    residentPages(resident, shared);
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

long long heapInUseBytes() {
    struct mallinfo2 m = mallinfo2();
    // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so both are
    // needed.
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

}  // namespace bench
