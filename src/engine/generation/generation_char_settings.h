// The fixed generation character 辈份 of the high-score mode: written by the
// fixed-character window on the UI thread, read by the generation run on the
// worker. All fields are 0 or empty at program start.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct FixedCharFields {
  int32_t anyFixed = 0;         // 1 while a fixed character is in force
  int32_t secondCharFixed = 0;  // 1: the given name's first character is fixed
  std::string secondChar;
  int32_t thirdCharFixed = 0;   // 1: the given name's second character is fixed
  std::string thirdChar;
};

// The record behind a lock, so the two threads never see a half-written
// text. A reader takes a copy and looks at the fields it needs at that moment.
class FixedCharSettings {
 public:
  FixedCharFields Get() const;
  void Set(const FixedCharFields& fields);
  // Changes anyFixed alone (the window's cancel keeps the rest).
  void SetAnyFixed(int32_t any_fixed);
  // Back to all 0 and empty.
  void Reset();

 private:
  mutable std::mutex mutex_;
  FixedCharFields fields_;
};

extern FixedCharSettings GenerationCharSettings;
