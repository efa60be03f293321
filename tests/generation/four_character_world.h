#pragma once

#include "support/run_fixture.h"

// The scoring world most tests share. 张 (Kangxi 11, so 天格 12) and four pool
// characters with Kangxi counts chosen so that no grid number of a pair of
// them equals the count of one of them: 志 2, 明 5, 华 8, 强 11 (elements 木,
// 金, 水, 火; 张 is 火). Every grid number of such a pair is 吉 and every
// three-talent configuration is 吉, except:
// - 9, the 外格 of a name ending in 华, has no row: such names score 90;
// - 木火金, the three talents of 张志明, is 大凶: it scores 89;
// - a second character missing from the dictionary counts 0 strokes, so its
//   外格 is 1 and its 地格 the first character's own count, neither of which
//   has a row: such names score 70.
// All other pairs of the four score 100.
void SetUpFourCharacterWorld(RunFixture& fixture);
