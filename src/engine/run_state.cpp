/*
 * Defines the run's globals and the character table's lookup index. Reset and Set replace records
 * and mark the index stale. FindFirst rebuilds the index lazily: a 65536-slot map from one- or
 * two-byte keys to the lowest record index, with a linear scan for any other text.
 */
#include "engine/run_state.h"

TextArray CharacterPool;
CharacterInfoTable CharacterTable;
CandidateNames RunGivenNames;

namespace {
// One slot per possible two-byte value.
constexpr int kKeyCount = 1 << 16;
}  // namespace

void ResetRunState() {
  CharacterPool.clear();
  // shrink_to_fit after clear releases the pool's memory between runs.
  CharacterPool.shrink_to_fit();
  CharacterTable.Clear();
  RunGivenNames.clear();
}

void CharacterInfoTable::Reset(size_t count) {
  records_.clear();
  records_.resize(count);
  // Any record change makes the index stale.
  indexValid_ = false;
}

void CharacterInfoTable::Clear() {
  records_.clear();
  records_.shrink_to_fit();
  firstRecordOfKey_.clear();
  firstRecordOfKey_.shrink_to_fit();
  indexValid_ = false;
}

void CharacterInfoTable::Set(size_t k, CharacterInfo info) {
  if (k >= records_.size()) return;
  records_[k] = std::move(info);
  indexValid_ = false;
}

int CharacterInfoTable::KeyOf(std::string_view character) {
  if (character.size() == 1) return static_cast<unsigned char>(character[0]);
  if (character.size() == 2 && static_cast<unsigned char>(character[0]) > 0x7A) {
    // At least 0x7B00, so never equal to a one-byte key.
    return (static_cast<unsigned char>(character[0]) << 8) | static_cast<unsigned char>(character[1]);
  }
  return -1;
}

void CharacterInfoTable::BuildIndex() const {
  firstRecordOfKey_.assign(kKeyCount, -1);
  // Walks from the last record down, so a lower index overwrites a higher one with the same key:
  // records 2 and 5 holding one character leave 2.
  for (size_t k = records_.size(); k-- > 0;) {
    int key = KeyOf(records_[k].character);
    if (key >= 0) firstRecordOfKey_[key] = static_cast<int32_t>(k);  // lower k wins
  }
  indexValid_ = true;
}

const CharacterInfo* CharacterInfoTable::FindFirst(std::string_view character) const {
  int key = KeyOf(character);
  if (key < 0) {
    for (const CharacterInfo& info : records_) {
      if (info.character == character) return &info;
    }
    return nullptr;
  }
  // A const call may write the mutable index here.
  if (!indexValid_) BuildIndex();
  int32_t k = firstRecordOfKey_[key];
  return k < 0 ? nullptr : &records_[k];
}
