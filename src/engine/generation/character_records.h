// Filling the run's CharacterTable from the character dictionary.
#pragma once

#include <cstddef>
#include <string>

#include "engine/run_state.h"

// Empties CharacterTable and gives it one unfilled record (empty character,
// 0 strokes, empty element) per CharacterPool element.
void RebuildCharacterTable();

// The MK_CNWord data of `character` as a record: the character, simplified
// strokes, Kangxi strokes and element; 0, 0 and "" without a whole row (also
// while the load has not copied the table, or when a read of it gave up).
CharacterInfo ReadCharacterInfo(const std::string& character);

// The usability test of a character: its element is not empty and its
// simplified stroke count is not 0.
bool IsUsableCharacter(const CharacterInfo& info);

// Fills record k (0-based) of CharacterTable for pool element k from its
// MK_CNWord row (as ReadCharacterInfo reads it) and returns whether the
// element is usable: its element is not empty and its simplified stroke
// count is not 0. Only usable elements start a candidate.
bool FillCharacterRecord(size_t k);
