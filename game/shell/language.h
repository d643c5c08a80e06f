#pragma once
// How a screen turns the stored "language" into a file name.
//
// Start-up writes "language" at every launch (0 English and every language
// not listed, 1 Korean, 2 Chinese). Both rules read the store at the moment
// of use.

// The language index: "language" itself, for pictures that carry text.
int languageIndex();

// The language bit: 1 for Korean, else 0, for voice files (English speech
// serves every other language).
int languageBit();
