// The candidate builder of the high-score, poem and combination modes.
#pragma once

#include "engine/generation/naming_mode.h"

// Visits the pool elements in pool order, filling each one's CharacterTable
// record, and appends to RunGivenNames:
// - two-character names, no fixed character in force (or a mode other than
//   high score): every usable element followed by every pool element;
// - two-character names with a fixed character (high score only): the fixed
//   second character before every usable element, then every usable element
//   before the fixed third character, as the position flags say;
// - one-character names: after a message box, every usable element alone.
// Tests the stop request before each pool element; false when it ended the
// build.
bool BuildPairCandidates(const GenerationRun& run);
