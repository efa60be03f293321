/*
 * Runs the high-score mode through the generic run blocks. BuildPool prepares the controls and a
 * shuffled pool for the child's sex, plus any fixed characters. BuildCandidates hands off to the
 * pair builder, and ScoreCandidates drives a HighScoreLoop that lists every candidate reaching its
 * threshold. After a complete loop the list is sorted, the again button comes back and a closing
 * message is shown. A stopped loop skips all of that.
 */
#include "engine/generation/high_score_mode.h"

#include "controls/main_window_controls.h"
#include "engine/generation/character_pool.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/list_sort.h"
#include "engine/generation/pair_builder.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/scoring_loop.h"
#include "engine/generation/shuffle_texts.h"
#include "engine/generation/surname_check.h"
#include "engine/run_state.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/forms.h"
#include "platform/message_box.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

class HighScoreLoop : public ScoringLoop {
 public:
  // Every start empties the list, so the loop's own rows are all the list
  // holds; it counts them instead of asking the list after every candidate.
  explicit HighScoreLoop(int32_t threshold) : threshold_(threshold) {}

 protected:
  bool WaitsWhilePaused() const override { return true; }

  bool Accepts(int32_t score) const override { return score >= threshold_; }

  // Posts two progress texts for each accepted row. Once candidateCount() reaches
  // kHighScoreRowLimit, the row-limit text replaces the analyzing count.
  void AddRow(const std::string& surname, const std::string& candidate, forms::Cells cells) override {
    const std::string n = std::to_string(nextRow());
    // Rows come faster than anyone reads these counts: posted, so that only
    // the latest waits for the window.
    if (candidateCount() >= static_cast<size_t>(kHighScoreRowLimit)) {
      ShowProgress(texts::kRowLimitBefore + n + texts::kCountAfter);
    } else {
      ShowProgress(texts::kAnalyzingBefore + std::to_string(candidateCount()) + texts::kAnalyzingMiddle + n +
                   texts::kCountAfter);
    }
    forms::ListAppendRow(kMainWindow, kHighScoreList, cells, /*select_and_show=*/true);
    forms::PostStatusText(kMainWindow, kStatusBar, 0,
                          texts::kAddedName + surname + candidate + texts::kAddedSoFar + n + texts::kCountAfter);
  }

  // Ends the loop once nextRow() - 1 reaches the limit: with nextRow() at 10001 the test is 10000
  // < 10000, which is false.
  bool AfterScored() override {
    EnablePauseOnFirstRow(kHighScorePause);
    return nextRow() - 1 < kHighScoreRowLimit;
  }

 private:
  int32_t threshold_;
};

class HighScoreMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return kHighScoreRadio; }

  // 按钮_再生成一次 starts runs as well, so the run checks the fixed
  // character again.
  bool AcceptsInputs() override { return !RefuseUnscorableFixedCharacter(); }

  void BuildPool(GenerationRun&) override {
    forms::SetEnabled(kMainWindow, kHighScorePause, false);
    forms::SetEnabled(kMainWindow, kHighScoreAgain, false);
    forms::SetEnabled(kMainWindow, kHighScoreExport, false);
    forms::SetCurrentIndex(kMainWindow, kMainTabs, kHighScorePage);
    forms::SetText(kMainWindow, kStatusLabel, texts::kHighScoreStarting);
    RunYield();

    std::string pool_text = SexPoolText();
    const FixedCharFields fixed = GenerationCharSettings.Get();
    // The third character is prepended after the second. With both fixed and a pool text "AB", the
    // text becomes third + second + "AB" before splitting and shuffling.
    if (fixed.secondCharFixed == 1) pool_text = fixed.secondChar + pool_text;
    if (fixed.thirdCharFixed == 1) pool_text = fixed.thirdChar + pool_text;

    TextArray pool;
    SplitCharacters(pool_text, &pool);
    ShuffleTexts(&pool);
    CharacterPool = std::move(pool);
    // Called after the shuffle, so whatever it adds keeps its place in the pool.
    AppendSurnameToPool();
  }

  bool BuildCandidates(GenerationRun& run) override { return BuildPairCandidates(run); }

  bool ScoreCandidates(GenerationRun& run) override {
    int32_t threshold = 0;
    // Only two-character names without a fixed character get the threshold of 90; one-character
    // names and fixed-character runs list every candidate at 0. The warning is skipped once a stop
    // is requested, so a stopping run shows no box.
    if (run.nameLength == 2) {
      threshold = 90;
      if (GenerationCharSettings.Get().anyFixed == 1) {
        threshold = 0;
        if (RunStopRequested()) return false;
        ShowMessage(texts::kFixedCharShowsAll, platform::kMbOk | platform::kMbIconWarning, texts::kHintTitle);
      }
    }
    HighScoreLoop loop(threshold);
    if (!loop.Run()) return false;

    SortHighScoreList();
    GiveControlsBack();
    // Runs with a fixed character and one-character runs both listed everything, so they share the
    // short status and box texts.
    const bool short_texts = GenerationCharSettings.Get().anyFixed == 1 || run.nameLength == 1;
    forms::SetStatusText(kMainWindow, kStatusBar, 0, short_texts ? texts::kDoneShortStatus : texts::kDoneLongStatus);
    ShowMessage(short_texts ? texts::kDoneShortBox : texts::kDoneLongBox, platform::kMbOk | platform::kMbSystemModal,
                texts::kHintTitle);
    return true;
  }

  void GiveControlsBack() override {
    forms::SetEnabled(kMainWindow, kHighScoreAgain, true);
    forms::SetEnabled(kMainWindow, kHighScoreStop, false);
  }
};

}  // namespace

std::unique_ptr<NamingMode> MakeHighScoreMode() { return std::make_unique<HighScoreMode>(); }
