#pragma once
// What both puzzle entries (puzzle 1's intro, puzzle 2's board) do first:
// a running alarm is ended and the hub music takes over from the warning
// loop; with no alarm the music goes on untouched. The intro stops the
// warning loop before it starts the hub music; the board starts the hub
// music straight over it.
enum class WarningLoop { Stop, Replace };
void endAlarmForPuzzle(WarningLoop warning);
