/*
 * Collects failed asset paths and turns their number into warnings. Every Shortfall enters a
 * shared registry when built and leaves it when destroyed, so the final telling reaches those
 * still alive. That telling takes the registry lock first and each object's own lock second;
 * warnings go out with locks held, so a log sink must not call back in here.
 */
#include "engine/base/shortfall.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"

namespace engine {

namespace {
std::mutex& registryMutex() {
    static auto* m = new std::mutex();  // outlives every static Shortfall
    return *m;
}
std::vector<Shortfall*>& registry() {
    static auto* r = new std::vector<Shortfall*>();
    return *r;
}
}  // namespace

Shortfall::Shortfall(const char* thing, const char* things, const char* effect)
    : thing_(thing), things_(things), effect_(effect) {
    std::lock_guard<std::mutex> lock(registryMutex());
    registry().push_back(this);
}

Shortfall::~Shortfall() {
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Shortfall::add(const std::string& path, bool missing) {
    std::lock_guard<std::mutex> lock(mutex_);
    Kind& kind = missing ? missing_ : unreadable_;
    if (!kind.paths.insert(path).second) return false;
    // Counted per kind, so one Shortfall can warn twice here: for its first missing path and its
    // first unreadable one.
    if (kind.paths.size() == 1 && !logIsVerbose())
        warn("%s %s %s (the first: %s)", things_, kind.words, effect_, path.c_str());
    return true;
}

void Shortfall::tell() {
    std::lock_guard<std::mutex> lock(mutex_);
    tellKind(missing_);
    tellKind(unreadable_);
}

void Shortfall::tellKind(Kind& kind) {
    const size_t n = kind.paths.size();
    // After telling 3, a call with 3 paths is silent; with 5 it reports the full 5, not the 2 new
    // ones.
    if (n == kind.told) return;
    kind.told = n;
    warn("%zu %s %s", n, n == 1 ? thing_ : things_, kind.words);
}

void tellShortfalls() {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (Shortfall* s : registry()) s->tell();
}

bool assetMissing(const std::string& path) {
    std::error_code ec;
    // A check that itself fails, say for lack of permission, sets `ec` and does not count as
    // missing.
    return !path.empty() && !std::filesystem::exists(assetPath(path), ec) && !ec;
}

}  // namespace engine
