#include "shell/language.h"

#include "engine/platform/settings.h"

int languageIndex() {
    // Start-up always writes 0..2; a store edited by hand must not send the
    // screens after pictures that do not exist.
    int stored = engine::Settings::get().getInt("language");
    return stored >= 0 && stored <= 2 ? stored : 0;
}

int languageBit() { return languageIndex() == 1 ? 1 : 0; }
