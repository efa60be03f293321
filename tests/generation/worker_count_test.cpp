// Scoring on one worker and on many gives the same runs: the same rows in the
// same order, the same texts and boxes, and the same answers to pause, resume
// and stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/generation/generate_names.h"
#include "engine/generation/generation_thread.h"
#include "engine/generation/worker_pool.h"
#include "engine/run_state.h"
#include "frame/globals.h"
#include "support/run_fixture.h"

namespace {

using namespace main_controls;

// The first `count` characters of the boys' pool, with strokes and elements
// that vary from one to the next, and luck words that make some of their
// pairs score high and others low. The family name 张 is one of them.
TextArray SetUpManyCharacterWorld(RunFixture& fixture, size_t count) {
  const char* const elements[] = {"金", "木", "水", "火", "土"};
  const char* const lucks[] = {"吉", "大吉", "凶", "中", "吉", "大凶", "吉"};
  TextArray boys;
  SplitCharacters(std::string(MaleNameChars), &boys);
  boys.resize(count);
  boys.push_back("张");
  for (int32_t k = 0; k < static_cast<int32_t>(boys.size()); ++k) {
    fixture.db.AddCharacter({{boys[k], 3 + k % 17, 2 + k % 23, elements[k % 5]}});
  }
  for (int32_t id = 1; id <= 81; ++id) fixture.db.SetNumberLuck(id, lucks[id % 7]);
  fixture.db.SetAllTalentsLuck("吉");
  fixture.db.SetTalentsLuck("金木火", "凶");
  return boys;
}

// Scores on `count` workers while it lives, then on the machine's cores
// again, whatever the test found meanwhile (an assertion that fails returns
// from the test at once). On its way out it first ends a run that the test
// left going, so that no run outlives the fixture it writes to.
class ScopedWorkerCount {
 public:
  explicit ScopedWorkerCount(size_t count) { SetScoringWorkerCount(count); }
  ~ScopedWorkerCount() {
    StopGenerationRunAndWait();
    SetScoringWorkerCount(0);
  }
  ScopedWorkerCount(const ScopedWorkerCount&) = delete;
  ScopedWorkerCount& operator=(const ScopedWorkerCount&) = delete;
};

// What a run left behind.
struct RunOutcome {
  TextArray candidates;
  std::vector<std::vector<std::string>> appended;  // rows as they were appended
  std::vector<std::vector<std::string>> listed;    // the list at the end
  std::vector<std::string> messages;
  std::string status;
  std::string label;
};

RunOutcome RunWith(size_t workers, RunFixture& fixture, const std::string& list) {
  RunOutcome outcome;
  {
    ScopedWorkerCount count(workers);
    fixture.forms.on_append = [&](const std::string& l, int) {
      if (l == list) outcome.appended.push_back(fixture.Control(l).rows.back());
    };
    GenerateNames();
  }
  fixture.forms.on_append = nullptr;
  outcome.candidates = ToTextArray(RunGivenNames);
  outcome.listed = fixture.Rows(list);
  outcome.messages = fixture.messages.Texts();
  outcome.status = fixture.Control(kStatusBar).status_parts[0];
  outcome.label = fixture.Control(kStatusLabel).text;
  return outcome;
}

// The appended rows follow the candidates' order and are numbered from 1.
void ExpectRowsInCandidateOrder(const RunOutcome& outcome) {
  size_t at = 0;
  for (size_t r = 0; r < outcome.appended.size(); ++r) {
    const std::vector<std::string>& row = outcome.appended[r];
    ASSERT_EQ(row[0], std::to_string(r + 1));
    auto found = std::find(outcome.candidates.begin() + at, outcome.candidates.end(), row[1].substr(2));
    ASSERT_NE(found, outcome.candidates.end()) << "row " << r + 1 << " out of the candidates' order";
    at = found - outcome.candidates.begin() + 1;
  }
}

// Rows without their number, sorted: what a run found whatever the pool's
// shuffle put first.
std::vector<std::vector<std::string>> FoundRows(const RunOutcome& outcome) {
  std::vector<std::vector<std::string>> rows = outcome.appended;
  for (auto& row : rows) row.erase(row.begin());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The combination mode does not shuffle: its runs are equal row for row. The
// candidates fill several of the blocks that are scored ahead.
TEST(WorkerCount, CombinationRunsAreEqualRowForRow) {
  std::vector<RunOutcome> outcomes;
  for (size_t workers : {1, 8}) {
    RunFixture fixture;
    const TextArray chars = SetUpManyCharacterWorld(fixture, 200);
    fixture.SelectMode(kCombinationRadio);
    std::string text;
    for (const std::string& c : chars) text += c;
    fixture.Control(kCombinationText).text = text;
    outcomes.push_back(RunWith(workers, fixture, kCombinationList));
  }
  ASSERT_GT(outcomes[0].candidates.size(), 40000u);
  EXPECT_EQ(outcomes[1].candidates, outcomes[0].candidates);
  // Those holding 张 are skipped.
  EXPECT_LT(outcomes[0].appended.size(), outcomes[0].candidates.size());
  EXPECT_EQ(outcomes[1].appended, outcomes[0].appended);
  EXPECT_EQ(outcomes[1].listed, outcomes[0].listed);
  EXPECT_EQ(outcomes[1].messages, outcomes[0].messages);
  EXPECT_EQ(outcomes[1].label, outcomes[0].label);
}

// The scored modes shuffle their pools, so two runs differ in their order of
// candidates; on any number of workers each lists the accepted candidates in
// that order, the same ones, with the same texts and boxes.
TEST(WorkerCount, ScoredModesFindTheSameRowsInTheirCandidatesOrder) {
  struct Case {
    const std::string* radio;
    const std::string* list;
    const char* length;
  };
  const Case cases[] = {
      {&kSuperAuspiciousRadio, &kSuperList, "二字"},
      {&kHighScoreRadio, &kHighScoreList, "一字"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.radio);
    std::vector<RunOutcome> outcomes;
    for (size_t workers : {1, 8}) {
      RunFixture fixture;
      SetUpManyCharacterWorld(fixture, 200);
      fixture.SelectMode(*c.radio);
      fixture.Control(kNameLengthCombo).text = c.length;
      fixture.Control(kMustHaveMaster).checked = true;
      for (const char* element : {"金", "木", "水", "火", "土"}) {
        fixture.Control(std::string("选择框_") + element + "2").checked = true;
        fixture.Control(std::string("选择框_") + element + "2").text = element;
      }
      outcomes.push_back(RunWith(workers, fixture, *c.list));
      ExpectRowsInCandidateOrder(outcomes.back());
    }
    ASSERT_FALSE(outcomes[0].appended.empty());
    EXPECT_EQ(FoundRows(outcomes[1]), FoundRows(outcomes[0]));
    EXPECT_EQ(outcomes[1].messages, outcomes[0].messages);
    EXPECT_EQ(outcomes[1].status, outcomes[0].status);
    EXPECT_EQ(outcomes[1].listed.size(), outcomes[0].listed.size());
  }
}

// A pooled run: paused, it adds no row; resumed, it goes on where it stood;
// stopped, it ends with the rows it had and without its end steps.
TEST(WorkerCount, PauseResumeAndStopDuringAPooledRun) {
  RunFixture fixture;
  SetUpManyCharacterWorld(fixture, 300);
  std::atomic<int> rows{0};
  ScopedWorkerCount workers(8);  // after what the run writes to: ends first
  fixture.forms.on_append = [&](const std::string&, int count) {
    rows = count;
    if (count == 5) generationPaused = 1;
    if (count == 50) generationStopRequested = 1;
  };
  ASSERT_TRUE(StartGenerationThread());
  ASSERT_TRUE(WaitUntilHeldByPause(fixture.forms));
  EXPECT_EQ(rows.load(), 5);
  EXPECT_TRUE(GenerationRunActive());

  generationPaused = 0;
  ASSERT_TRUE(WaitFor([&] { return !GenerationRunActive(); }));
  StopGenerationRunAndWait();
  fixture.forms.on_append = nullptr;

  // The stop came with row 50: the run went no further.
  const auto numbers = fixture.Column(kHighScoreList, 0);
  ASSERT_EQ(numbers.size(), 50u);
  for (size_t r = 0; r < numbers.size(); ++r) EXPECT_EQ(numbers[r], std::to_string(r + 1));
  EXPECT_TRUE(fixture.messages.Boxes().empty());
  EXPECT_TRUE(fixture.Control(kHighScoreStop).enabled);
}

}  // namespace
