// The checks that a typed name can be scored by its strokes.
#pragma once

#include <string>

// The first character of `name` (as SplitCharacters cuts it) without a
// usable MK_CNWord row, that is, one whose strokes the scoring cannot know;
// "" when every character has one. Always "" while NameDatabaseReady() is
// false: during the load a lookup may miss a row that comes later, and
// without a database there is nothing to check against.
std::string FirstUnscorableCharacter(const std::string& name);

// When `familyName` holds such a character: shows "姓氏中的“c”不是字库中的
// 汉字，无法按笔画评分。" (title "提示", OK) and returns true. Runs on any
// thread; the box goes to the UI thread.
bool RefuseUnscorableFamilyName(const std::string& familyName);

// The same for a given name, with "名字中的“c”不是字库中的汉字，无法按笔画评分。".
bool RefuseUnscorableGivenName(const std::string& givenName);

// The same as RefuseUnscorableGivenName for the fixed character that the
// high-score mode would put into its names (GenerationCharSettings: the
// second or third character, while anyFixed is 1); false when none is set.
bool RefuseUnscorableFixedCharacter();
