// Shuffling the character pools and name lists of a run.
#pragma once

#include "frame/split_characters.h"

// Shuffles `texts` in place: seeds a fresh random generator from the clock,
// then for i = 1 .. N-1 (positions from 1) swaps position i with a position r
// drawn as i + |rand()| mod (N - i + 1), r = i included. Lists of 0 or 1
// elements stay as they are.
void ShuffleTexts(TextArray* texts);
