// The poem mode: names from the characters that the user ticked in a poem
// (PoemCharBoxes). Each ticked character enters the pool once, in poem
// order, with the family name; the pair builder pairs them up and every
// candidate without the family name is listed in 超级列表框_诗名列表, sorted by
// score.
#pragma once

#include <memory>

#include "engine/generation/naming_mode.h"

std::unique_ptr<NamingMode> MakePoemMode();
