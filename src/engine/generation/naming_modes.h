// The table of naming modes, in the order in which a run visits their blocks:
// high score, classic, super-auspicious, poem, combination, nickname,
// English. That order is also the order of the candidate builders and the
// scoring loops (the classic and English modes have neither).
#pragma once

#include <memory>
#include <vector>

#include "engine/generation/naming_mode.h"

// A fresh set of mode objects for one run, in table order.
std::vector<std::unique_ptr<NamingMode>> MakeNamingModes();

// True when the checked mode's radio button belongs to a mode that scores
// its names (none checked: false).
bool CheckedModeScoresNames();
