/*
 * Nickname mode. The pool is the built-in nickname characters plus the family name when absent.
 * Each usable pool element becomes one two-character candidate through the checked pattern, and
 * the prepared-rows loop scores them into the nickname list.
 */
#include "engine/generation/nickname_mode.h"

#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/generation/character_records.h"
#include "engine/generation/mode_texts.h"
#include "engine/generation/pool_text.h"
#include "engine/generation/prepared_rows_loop.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/run_state.h"
#include "frame/split_characters.h"
#include "platform/forms.h"

namespace {

using main_controls::kMainWindow;

class NicknameMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return main_controls::kNicknameRadio; }

  void BuildPool(GenerationRun&) override {
    std::string pool_text(NicknameChars);
    AppendSurnameIfAbsent(&pool_text);
    SplitCharacters(pool_text, &CharacterPool);
  }

  // The pattern builder: one candidate per usable pool element.
  bool BuildCandidates(GenerationRun&) override {
    // Disabled first. Each element then checks for a stop and fills its character record, and only
    // elements whose record fills get a candidate.
    forms::SetEnabled(kMainWindow, main_controls::kNicknameGenerate, false);
    const size_t pool_size = CharacterPool.size();
    for (size_t k = 0; k < pool_size; ++k) {
      if (RunStopRequested()) return false;
      if (FillCharacterRecord(k)) {
        std::string candidate = NicknameCandidate(CharacterPool[k]);
        // The candidate is empty when no pattern is ticked, so such a run collects no candidates
        // at all.
        if (!candidate.empty()) RunGivenNames.push_back(std::move(candidate));
      }
      // Yields to the UI after every element, usable or not.
      RunYield();
    }
    return true;
  }

  bool ScoreCandidates(GenerationRun&) override { return ScoreIntoPreparedRows(main_controls::kNicknameList); }
};

}  // namespace

// With 乐 as the character: AA gives 乐乐, 小A gives 小乐, A儿 gives 乐儿 and 阿A gives 阿乐. A pattern tested
// earlier hides any later ticked ones.
std::string NicknameCandidate(const std::string& character) {
  if (IsTicked(main_controls::kPatternDouble)) return character + character;
  if (IsTicked(main_controls::kPatternLittle)) return mode_texts::kNicknameLittle + character;
  if (IsTicked(main_controls::kPatternSuffix)) return character + mode_texts::kNicknameSuffix;
  if (IsTicked(main_controls::kPatternDear)) return mode_texts::kNicknameDear + character;
  return std::string();
}

std::unique_ptr<NamingMode> MakeNicknameMode() { return std::make_unique<NicknameMode>(); }
