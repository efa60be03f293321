// A small in-memory name database and a fake main window for running the
// naming modes: GenerateNames runs on the test's own thread against it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_forms.h"
#include "support/message_recorder.h"

// One MK_CNWord row: the character, its simplified and Kangxi strokes, its
// element, 拼音1 and 声母.
struct DictionaryChar {
  std::string character;
  int32_t simplified = 0;
  int32_t kangxi = 0;
  std::string element;
  std::string pinyin;
  std::string shengmu;
};

// One MK_EName row (Id is numbered by insertion).
struct EnglishName {
  std::string index;
  std::string index2;
  std::string name;
  int32_t sex = 0;
  std::string cnword;
  std::string mean;
};

// FakeForms that can run a test's step whenever a list cell is set (to
// request a stop in the middle of a run, for instance).
class ModeForms : public FakeForms {
 public:
  std::function<void(const std::string& list, int row)> onSetCell;

  void ListSetCell(const std::string& w, const std::string& l, int row, int column, const std::string& text) override {
    FakeForms::ListSetCell(w, l, row, column, text);
    if (onSetCell) onSetCell(l, row);
  }
};

class ModeTest : public ::testing::Test {
 protected:
  // Opens an in-memory NameDatabase with MK_CNWord, MK_八一灵动数 (81 numbers
  // whose luck words differ, so scores differ), MK_三才配置 and MK_EName, all
  // in their column order; no rows but the luck numbers. Resets the globals.
  void SetUp() override;
  void TearDown() override;

  void AddCharacters(const std::vector<DictionaryChar>& characters);
  // Adds each character with some strokes and an element (usable).
  void AddUsable(const std::vector<std::string>& characters);
  void AddEnglishNames(const std::vector<EnglishName>& names);

  // The main window's inputs: family name, sex, name length ("二字"/"一字"),
  // and the checked mode radio button.
  void SetInputs(const std::string& surname, const std::string& sex, int name_length, const std::string& mode_radio);

  // Runs one generation run on this thread.
  void Run();

  FakeForms::Control& Main(const std::string& control);
  // Column `column` of every row of a main-window list.
  std::vector<std::string> Column(const std::string& list, int column);

  ModeForms forms_;
  MessageRecorder messages_;

 private:
  int next_english_id_ = 1;
};

// The GBK text `text` split into its characters.
std::vector<std::string> Characters(const std::string& text);
