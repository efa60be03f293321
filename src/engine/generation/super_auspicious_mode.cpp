#include "engine/generation/super_auspicious_mode.h"

#include "controls/main_window_controls.h"
#include "engine/generation/character_pool.h"
#include "engine/generation/character_records.h"
#include "engine/generation/element_filters.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/list_sort.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/scoring_loop.h"
#include "engine/generation/shuffle_texts.h"
#include "engine/generation/super_auspicious_threshold.h"
#include "engine/run_state.h"
#include "engine/score_name.h"
#include "frame/find_text.h"
#include "frame/show_message.h"
#include "frame/split_characters.h"
#include "platform/forms.h"
#include "platform/message_box.h"

namespace {

using namespace main_controls;
namespace texts = run_texts;

constexpr int kStartPauseMs = 1000;

class SuperAuspiciousLoop : public ScoringLoop {
 public:
  explicit SuperAuspiciousLoop(int32_t threshold) : threshold_(threshold) {}

 protected:
  bool WaitsWhilePaused() const override { return true; }

  void BeforeScoring(size_t i) override {
    if (nextRow() < 2 || !ProgressDue(i)) return;
    ShowProgress(texts::kSuperRemainingBefore + std::to_string(candidateCount() - i) + texts::kSuperRemainingAfter);
  }

  bool Accepts(int32_t score) const override { return score >= threshold_; }

  void AddRow(const std::string& surname, const std::string& candidate, forms::Cells cells) override {
    // Posted: rows come faster than anyone reads the count (see PostText).
    forms::PostStatusText(kMainWindow, kStatusBar, 0,
                          texts::kAddedName + surname + candidate + texts::kSuperAddedSoFar +
                              std::to_string(nextRow()) + texts::kSuperAddedAfter);
    forms::ListAppendRow(kMainWindow, kSuperList, cells, /*select_and_show=*/true);
  }

  bool AfterScored() override {
    EnablePauseOnFirstRow(kSuperPause);
    return true;
  }

 private:
  int32_t threshold_;
};

class SuperAuspiciousMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return kSuperAuspiciousRadio; }

  void BuildPool(GenerationRun&) override {
    forms::SetText(kMainWindow, kStatusLabel, texts::kSuperStarting);
    // A stop cuts the pause short; the rest of the block still runs, so the
    // buttons end up as after any stopped run.
    WaitYielding(kStartPauseMs);
    forms::SetEnabled(kMainWindow, kSuperGenerate, false);
    forms::SetEnabled(kMainWindow, kSuperPause, false);
    forms::SetEnabled(kMainWindow, kSuperExport, false);

    TextArray pool;
    SplitCharacters(SexPoolText(), &pool);
    ShuffleTexts(&pool);
    CharacterPool = std::move(pool);
    AppendSurnameToPool();
  }

  // The element-set builder: sorts the usable pool elements into the sets of
  // the filters, then pairs them up.
  bool BuildCandidates(GenerationRun&) override {
    forms::SetEnabled(kMainWindow, kElementFilterGroup, false);
    // The filter group is disabled from here on, so the boxes read now stay
    // as they are for the whole analysis.
    const ElementFilters filters = ReadElementFilters();
    const size_t pool_size = CharacterPool.size();
    for (size_t k = 1; k <= pool_size; ++k) {
      if (RunStopRequested()) return false;
      RunYield();
      forms::PostText(kMainWindow, kStatusLabel,
                      texts::kSuperAnalyzingBefore + std::to_string(pool_size - k) + texts::kSuperAnalyzingAfter);
      if (!FillCharacterRecord(k - 1)) continue;
      const std::string& character = CharacterPool[k - 1];
      const std::string& element = CharacterTable[k - 1].element;
      if (filters.AnyPositionMaster()) {
        if (ContainsText(filters.secondCharElements, element)) second_char_set_.push_back(character);
        if (ContainsText(filters.thirdCharElements, element)) third_char_set_.push_back(character);
      }
      if (filters.AnyAllCharacterMaster()) {
        if (ContainsText(filters.mustHaveElements, element) && !ContainsText(filters.mustNotHaveElements, element)) {
          all_char_set_.push_back(character);
        }
      }
    }
    forms::SetText(kMainWindow, kStatusLabel, texts::kSuperSetsDone);

    // The masters are read again for the pairing.
    const bool position_pairs = IsTicked(kSecondCharMaster) || IsTicked(kThirdCharMaster);
    const bool all_pairs = IsTicked(kMustHaveMaster) || IsTicked(kMustNotHaveMaster);
    if (position_pairs) RunGivenNames.AppendPairs(second_char_set_, third_char_set_);
    if (all_pairs) RunGivenNames.AppendPairs(all_char_set_, all_char_set_);
    return true;
  }

  bool ScoreCandidates(GenerationRun&) override {
    forms::SetEnabled(kMainWindow, kElementFilterGroup, false);
    forms::SetVisible(kMainWindow, kProgressShape, true);
    forms::SetText(kMainWindow, kStatusLabel, texts::kSuperScoring);
    // With the family name emptied meanwhile every candidate is skipped, so
    // the threshold does not matter; SurnameHeavenFortune is never asked
    // about an empty name.
    const std::string surname = ReadSurname();
    const int32_t threshold = surname.empty() ? 0 : SuperAuspiciousThreshold(SurnameHeavenFortune(surname));
    SuperAuspiciousLoop loop(threshold);
    if (!loop.Run()) return false;

    SortSuperAuspiciousList();
    GiveControlsBack();
    forms::SetStatusText(kMainWindow, kStatusBar, 0, texts::kSuperDone);
    ShowMessage(texts::kSuperDone, platform::kMbOk | platform::kMbSystemModal, texts::kHintTitle);
    return true;
  }

  void GiveControlsBack() override {
    forms::SetEnabled(kMainWindow, kSuperStop, false);
    forms::SetEnabled(kMainWindow, kSuperGenerate, true);
    forms::SetEnabled(kMainWindow, kSuperExport, true);
    forms::SetEnabled(kMainWindow, kSuperPause, false);
    forms::SetEnabled(kMainWindow, kElementFilterGroup, true);
    forms::SetVisible(kMainWindow, kProgressShape, false);
  }

 private:
  // The pool characters whose element suits the given name's first character,
  // its second, and every character.
  TextArray second_char_set_;
  TextArray third_char_set_;
  TextArray all_char_set_;
};

}  // namespace

std::unique_ptr<NamingMode> MakeSuperAuspiciousMode() { return std::make_unique<SuperAuspiciousMode>(); }
