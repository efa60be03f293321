// The scoring loop of the poem and nickname modes, which list every candidate
// that does not hold the family name, whatever its score. The list gets one
// blank row per candidate before the first one is scored; each accepted
// candidate then fills the next blank row in place, so the list shows how
// far the run has come. No status text, no selection, no pause.
#pragma once

#include <string>

// Runs the loop over RunGivenNames into `list` of the main window, which the
// start emptied. When it went through: removes the rows that stayed blank
// from the end, sorts the list by score (column 7, highest first) and numbers
// it from 1, and returns true. Returns false when a stop request ended it; the blank rows then stay
// and nothing is sorted.
bool ScoreIntoPreparedRows(const std::string& list);
