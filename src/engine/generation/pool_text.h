// A step of the pool blocks that build their pool as one text before
// splitting it (poem and nickname modes; the combination mode has its own
// rule around its filter).
#pragma once

#include <string>

// Appends the family name (编辑框_姓氏, read now) to `pool_text` when the text
// search does not find it there. The search matches at character boundaries
// only, so a two-character family name counts as present only when its two
// characters stand next to each other in its order. Once split, each of its
// characters is a pool element, which ScoreName needs to find its strokes.
void AppendSurnameIfAbsent(std::string* pool_text);
