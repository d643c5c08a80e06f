#pragma once
// The start hook: what the host calls first. It creates the game's one
// application object, which the front end then asks for its GL context
// attributes and tells that launching has finished.
void gameStartHook();
