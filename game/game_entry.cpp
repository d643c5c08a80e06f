#include "game_entry.h"

#include "engine/base/log.h"
#include "shell/StationApp.h"

// The application object lives as long as the process; the engine's
// application base keeps it as the current one, and the front end that
// started the game deletes it when the game ends.
void gameStartHook() {
    engine::logDebug("main", "gameStartHook");
    new StationApp();
}
