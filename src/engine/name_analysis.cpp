/*
 * Empties a NameAnalysis field by field for the next name.
 */
#include "engine/name_analysis.h"

void NameAnalysis::Clear() {
  surnameChars.clear();
  givenChars.clear();
  charSimplifiedStrokes.fill(0);
  charKangxiStrokes.fill(0);
  for (int i = 0; i < 4; ++i) {
    // Covers the four positions S1, S2, N1, N2.
    charElements[i].clear();
    charPinyin[i].clear();
    charTraditional[i].clear();
  }
  elementsText.clear();
  totalSimplified = 0;
  // Each grid's strings are cleared one by one rather than replaced by a fresh GridReading, so
  // their storage is reused.
  for (GridReading& grid : grids) {
    grid.number = 0;
    grid.gridElement.clear();
    grid.luck.clear();
    grid.summary.clear();
    grid.explanation.clear();
    grid.hints.clear();
  }
  threeTalents.clear();
  threeTalentsLuck.clear();
  threeTalentsSummary.clear();
  threeTalentsExplanation.clear();
  baseLuckInfluence.clear();
  successLuckInfluence.clear();
  relationsInfluence.clear();
  characterInfluence.clear();
  score = 0;
  verdict.clear();
}
