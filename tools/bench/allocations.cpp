// This program's own operator new and delete: the standard ones, counted.
#include "tools/bench/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed atomics keep additions from several threads from being lost, but nothing orders the two
// totals against each other. Both only grow, so a span is measured by subtracting two readings.
std::atomic<long long> g_count{0};
std::atomic<long long> g_bytes{0};

void* take(std::size_t size) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would report as a failed allocation; asking
    // for one byte avoids that.
    return std::malloc(size ? size : 1);
}

void* takeAligned(std::size_t size, std::align_val_t align) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc may demand: 100 bytes at
    // 64 become 163 / 64 * 64 = 128. The byte total still grows by the 100 asked for.
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}

}  // namespace

namespace bench::allocations {

long long count() { return g_count.load(std::memory_order_relaxed); }
long long bytes() { return g_bytes.load(std::memory_order_relaxed); }

}  // namespace bench::allocations

void* operator new(std::size_t size) {
    if (void* p = take(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = takeAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }

// malloc and aligned_alloc memory both go back through free, so every form of delete can share it.
// The totals are not lowered.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
