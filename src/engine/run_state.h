// The state of a generation run: the run's character pool, one CharacterInfo
// record per pool element, and the candidate given names. Module-level globals
// that every run empties at its start and refills. Only the run's thread
// writes them (CreateGlobals and FreeGlobals empty them while no run is
// going). While the scoring loop runs, its workers read CharacterTable and
// RunGivenNames at the same time as the run's thread, which writes neither
// until the loop has returned.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/candidate_names.h"
#include "frame/split_characters.h"

// One pool character with its MK_CNWord data (strokes and element). A record
// no builder has filled has an empty character, 0 counts and no element.
struct CharacterInfo {
  std::string character;
  int32_t simplifiedStrokes = 0;
  int32_t kangxiStrokes = 0;
  std::string element;
};

// The run's array of CharacterInfo: record k belongs to CharacterPool element
// k. Records are changed only through Reset and Set, so the table can keep an
// index that makes FindFirst cheap (scoring looks characters up millions of
// times). Only the run's thread changes it; from BuildIndex to the next Reset,
// Set or Clear it is only read, and any number of threads may then read it at
// the same time (the scoring workers do).
class CharacterInfoTable {
 public:
  // Empties the table and makes `count` unfilled records.
  void Reset(size_t count);

  // Empties the table and releases its memory.
  void Clear();

  // Replaces record k (k < size(); others are ignored).
  void Set(size_t k, CharacterInfo info);

  size_t size() const { return records_.size(); }
  const CharacterInfo& operator[](size_t k) const { return records_[k]; }

  // The first record (lowest index) whose character equals `character` byte
  // for byte; nullptr when none does. Same answer as a linear search from
  // record 0, without its cost for single characters.
  const CharacterInfo* FindFirst(std::string_view character) const;

  // Builds FindFirst's index now. Until the next Reset or Set, FindFirst
  // then only reads, so several threads may call it at the same time.
  void BuildIndex() const;

 private:
  // The index covers keys that SplitCharacters can produce: one byte, or two
  // bytes whose first is above 0x7A. Other keys are searched linearly.
  static int KeyOf(std::string_view character);

  std::vector<CharacterInfo> records_;
  mutable std::vector<int32_t> firstRecordOfKey_;  // -1: no record
  mutable bool indexValid_ = false;
};

// The pool of the run's mode; the family name's characters are appended to it
// in every scored mode.
extern TextArray CharacterPool;

// Exactly one record per CharacterPool element, same index; rebuilt for every
// run and filled by the candidate builders before anything is scored.
// ScoreName and SurnameHeavenFortune read their strokes and elements from it.
extern CharacterInfoTable CharacterTable;

// The candidate given names of the run, in scoring order.
extern CandidateNames RunGivenNames;

// Empties CharacterPool, CharacterTable and RunGivenNames and releases their
// memory.
void ResetRunState();
