// Steps that the pool blocks of the scored modes share.
#pragma once

#include <string>

// The built-in character pool of the child's sex: MaleNameChars when
// 组合框_性别 shows "男", FemaleNameChars when it shows "女", else "".
std::string SexPoolText();

// Appends the characters of the family name (编辑框_姓氏, read now) to
// CharacterPool, each as an element of its own, in their order, whether or
// not the pool holds them already. ScoreName finds a character's strokes only
// in the pool, so the family name must stand there.
void AppendSurnameToPool();
