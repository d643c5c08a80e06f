#include "game_entry.h"

// Until the application object exists, the start hook has nothing to create.
void gameStartHook() {}
