#include "engine/generation/combination_mode.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/hanzi_filter.h"
#include "engine/generation/list_sort.h"
#include "engine/generation/mode_texts.h"
#include "engine/generation/pair_builder.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/scoring_loop.h"
#include "engine/run_state.h"
#include "frame/find_text.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/forms.h"
#include "platform/message_box.h"

namespace {

using main_controls::kMainWindow;

class CombinationLoop : public ScoringLoop {
 protected:
  bool WaitsWhilePaused() const override { return false; }

  // The count of candidates still to come, down to 0 at the last one.
  void BeforeSkipTest(size_t i) override {
    if (!ProgressDue(i)) return;
    forms::PostText(kMainWindow, main_controls::kStatusLabel,
                    mode_texts::kCombinationRemainingBefore + std::to_string(candidateCount() - i) +
                        mode_texts::kCombinationRemainingAfter);
  }

  bool Accepts(int32_t) const override { return true; }

  void AddRow(const std::string&, const std::string&, forms::Cells cells) override {
    forms::ListAppendRow(kMainWindow, main_controls::kCombinationList, cells, /*select_and_show=*/false);
  }
};

class CombinationMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return main_controls::kCombinationRadio; }

  // The text is read once, here; the pool block uses this copy.
  bool AcceptsInputs() override {
    text_ = forms::GetText(kMainWindow, main_controls::kCombinationText);
    if (KeepHanzi(text_).size() / 2 <= mode_texts::kMostCombinationChars) return true;
    ShowMessage(mode_texts::kCombinationTooLongBefore + std::to_string(mode_texts::kMostCombinationChars) +
                    mode_texts::kCombinationTooLongAfter,
                platform::kMbOk | platform::kMbIconWarning, run_texts::kHintTitle);
    return false;
  }

  // The filter is for the typed characters only: the family name goes into
  // the pool after it, whole, when the text as typed lacks it or the filter
  // dropped it (a family name outside GB2312, such as 鬱), so that every one
  // of its characters is scored.
  void BuildPool(GenerationRun&) override {
    const std::string surname = ReadSurname();
    std::string pool_text = KeepHanzi(text_);
    if (!ContainsText(text_, surname) || !ContainsText(pool_text, surname)) pool_text += surname;
    std::string().swap(text_);
    SplitCharacters(pool_text, &CharacterPool);
  }

  bool BuildCandidates(GenerationRun& run) override { return BuildPairCandidates(run); }

  bool ScoreCandidates(GenerationRun&) override {
    forms::SetEnabled(kMainWindow, main_controls::kCombinationGenerate, false);
    forms::SetEnabled(kMainWindow, main_controls::kCombinationStop, true);
    forms::SetEnabled(kMainWindow, main_controls::kCombinationExport, false);
    CombinationLoop loop;
    if (!loop.Run()) return false;

    SortCombinationList();
    GiveControlsBack();
    return true;
  }

  void GiveControlsBack() override {
    forms::SetEnabled(kMainWindow, main_controls::kCombinationGenerate, true);
    forms::SetEnabled(kMainWindow, main_controls::kCombinationExport, true);
    forms::SetEnabled(kMainWindow, main_controls::kCombinationStop, false);
  }

 private:
  std::string text_;
};

}  // namespace

std::unique_ptr<NamingMode> MakeCombinationMode() { return std::make_unique<CombinationMode>(); }
