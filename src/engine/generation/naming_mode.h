// One naming mode's share of a generation run. The run frame (GenerateNames)
// calls the blocks of every mode whose radio button is checked at that step,
// in the fixed order of the mode table (naming_modes.h); a mode overrides the
// blocks it has. A mode object lives for one run, so whatever it keeps
// between its blocks starts empty with the run and is dropped at its end.
#pragma once

#include <cstdint>
#include <string>

// What the run frame hands every block.
struct GenerationRun {
  int32_t nameLength = 1;  // characters per given name: 2 or 1
};

class NamingMode {
 public:
  virtual ~NamingMode() = default;

  // The radio button of the main window that selects the mode.
  virtual const std::string& RadioButton() const = 0;

  // Whether the mode scores its names by the strokes of the full name (all
  // but the classic and English modes).
  virtual bool ScoresNames() const { return true; }

  // Checked before the pool blocks: false when the mode refuses its inputs;
  // it has then said why, and the run ends without a pool.
  virtual bool AcceptsInputs() { return true; }

  // Pool block: fills CharacterPool (the classic and English modes write
  // their whole output here instead).
  virtual void BuildPool(GenerationRun& run) {}

  // Candidate builder: fills CharacterTable's records while it visits the
  // pool and appends candidates to RunGivenNames. False when a stop request
  // ended it.
  virtual bool BuildCandidates(GenerationRun& run) { return true; }

  // Scoring loop with the mode's end steps. False when a stop request ended
  // it (the end steps are then skipped).
  virtual bool ScoreCandidates(GenerationRun& run) { return true; }

  // The controls that the mode's end steps give back (enabled again, or the
  // stop and pause buttons disabled). The run frame calls it as well when a
  // run ends early because memory ran out.
  virtual void GiveControlsBack() {}
};
