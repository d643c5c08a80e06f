/*
 * Raises counters in the settings store and opens the award popup when one hits its award count.
 * Both raising functions write through raiseOne(), flush, and then compare the value read back
 * from the store. The test is for equality, so mission_1 gives its popup on going from 2 to 3 and
 * none at 4.
 */
#include "station/trophy_counter.h"

#include <algorithm>
#include <climits>

#include "engine/platform/settings.h"
#include "shell/popup_archive.h"
#include "shell/scene_pattern.h"

namespace {
void openAwardPopup() {
    if (popup_archive* popup = popup_archive::create()) popup->show();
}

// Read, add 1 (saturating: a hand-edited store at the top must not wrap to
// a negative count), write. The caller flushes.
void raiseOne(const std::string& key) {
    engine::Settings& store = engine::Settings::get();
    int value = store.getInt(key);
    store.setInt(key, value == INT_MAX ? value : value + 1);
}
}  // namespace

int trophyAwardCount(const std::string& key) {
    static const struct {
        const char* key;
        int count;
    } table[] = {{"mission_1", 3}, {"mission_2", 7}, {"mission_3", 5}, {"mission_4", 10},
                 {"mission_5", 5}, {"mission_6", 5}, {"mission_7", 15}};
    for (const auto& row : table)
        if (key == row.key) return row.count;
    // A counter raised from 0 or more is at least 1, so an unknown key does not match this 0 and
    // earns no popup.
    return 0;
}

int trophyCount(const std::string& key) { return engine::Settings::get().getInt(key); }

bool TrophyRaise::reached(const std::string& key) const {
    return std::find(awarded.begin(), awarded.end(), key) != awarded.end();
}

TrophyRaise raiseTrophyCounter(const std::string& key) {
    raiseOne(key);
    engine::Settings::get().flush();
    TrophyRaise out;
    if (trophyCount(key) == trophyAwardCount(key)) {
        out.awarded.push_back(key);
        openAwardPopup();
    }
    return out;
}

TrophyRaise raiseTrophyCountersLater(engine::Node* scene, std::initializer_list<const char*> keys, float delay) {
    // A key listed twice is raised twice here, and the loop below checks it twice against the
    // final value.
    for (const char* key : keys) raiseOne(key);
    engine::Settings::get().flush();
    TrophyRaise out;
    for (const char* key : keys) {
        if (trophyCount(key) != trophyAwardCount(key)) continue;
        out.awarded.push_back(key);
        // Without a scene the key is still reported as awarded, but no popup follows.
        if (scene) runAfter(scene, delay, openAwardPopup);
    }
    return out;
}
