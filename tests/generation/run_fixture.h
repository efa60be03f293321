// A small name database and a main window for generation runs: NameDatabase
// opened in memory with the three tables that a scored run reads (in their
// column order), and a FakeForms main window showing the family name 张, a
// boy, two-character names and the high-score mode.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "support/fake_forms.h"
#include "support/message_recorder.h"

// FakeForms that also keeps every text written to 透明标签_状态 and calls
// hooks on those texts and after each appended row; counts the yields made
// while the run is paused.
class RunForms : public FakeForms {
 public:
  void SetText(const std::string& w, const std::string& c, const std::string& text) override;
  int ListAppendRow(const std::string& w, const std::string& l, const forms::Cells& cells, bool show) override;
  void ProcessEvents() override;

  std::vector<std::string> LabelTexts();
  // How often the run has yielded while generationPaused was set.
  int YieldsWhilePaused() const { return yields_while_paused_.load(); }
  // Called on the run's thread with the list and its new row count.
  std::function<void(const std::string& list, int rows)> on_append;
  // Called on the run's thread with every text written to 透明标签_状态.
  std::function<void(const std::string& text)> on_label;

 private:
  std::mutex label_mutex_;
  std::vector<std::string> label_texts_;
  std::atomic<int> yields_while_paused_{0};
};

// Waits (at most 20 s) until `done` holds; returns whether it did.
bool WaitFor(const std::function<bool()>& done);

// Waits until a run that was paused is held at its check point: the first
// yield after the pause is the next check point, the ones after it come from
// the check point's wait. False when the run never got there.
bool WaitUntilHeldByPause(const RunForms& forms);

class RunFixture {
 public:
  RunFixture();
  ~RunFixture();

  // MK_CNWord row of one character.
  void AddCharacter(const std::string& character, int32_t simplified, int32_t kangxi, const std::string& element);
  // MK_八一灵动数 row: number `id` has luck word `luck`.
  void SetNumberLuck(int32_t id, const std::string& luck);
  void RemoveNumber(int32_t id);
  // The 125 MK_三才配置 rows, each with luck word `luck`.
  void SetAllTalentsLuck(const std::string& luck);
  // One MK_三才配置 row (replaces an earlier one of the same configuration).
  void SetTalentsLuck(const std::string& talents, const std::string& luck);

  // Main-window access.
  FakeForms::Control& Control(const std::string& name);
  std::vector<std::vector<std::string>> Rows(const std::string& list);
  // Column `column` of every row of `list`.
  std::vector<std::string> Column(const std::string& list, int column);
  // Ticks exactly this mode's radio button.
  void SelectMode(const std::string& radio);

  RunForms forms;
  MessageRecorder messages;
};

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
