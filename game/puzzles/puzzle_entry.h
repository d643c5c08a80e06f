#pragma once
// What both puzzle entries (puzzle 1's intro, puzzle 2's board) do first:
// a running alarm is ended and the hub music takes over from the warning
// loop; with no alarm the music goes on untouched.
void endAlarmForPuzzle();
