#include "engine/generation/pair_builder.h"

#include "controls/main_window_controls.h"
#include "engine/generation/character_records.h"
#include "engine/generation/generation_char_settings.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/run_state.h"
#include "frame/show_message.h"
#include "platform/forms.h"
#include "platform/message_box.h"

namespace {

// One pass over the pool: for every usable element k, `append(k)`.
template <typename Append>
bool VisitUsableElements(Append append) {
  const size_t pool_size = CharacterPool.size();
  for (size_t k = 0; k < pool_size; ++k) {
    if (RunStopRequested()) return false;
    if (FillCharacterRecord(k)) append(k);
    RunYield();
  }
  return true;
}

}  // namespace

bool BuildPairCandidates(const GenerationRun& run) {
  forms::SetText(main_controls::kMainWindow, main_controls::kStatusLabel, run_texts::kCountingNames);

  if (run.nameLength != 2) {
    // Nothing more of the mode's work happens once a stop is requested, the
    // message included.
    if (RunStopRequested()) return false;
    ShowMessage(run_texts::kOneCharacterNames, platform::kMbOk | platform::kMbIconInfo, run_texts::kHintTitle);
    return VisitUsableElements([](size_t k) { RunGivenNames.push_back(CharacterPool[k]); });
  }

  if (GenerationCharSettings.Get().anyFixed == 0 || !IsTicked(main_controls::kHighScoreRadio)) {
    // Every usable element is paired with the whole pool; the pairs already
    // found stay when a stop ends the visit.
    TextArray firsts;
    const bool went_through = VisitUsableElements([&firsts](size_t k) { firsts.push_back(CharacterPool[k]); });
    RunGivenNames.AppendPairs(firsts, CharacterPool);
    return went_through;
  }

  // A fixed character is in force: it stands in its place of every name.
  if (GenerationCharSettings.Get().secondCharFixed == 1) {
    const std::string second = GenerationCharSettings.Get().secondChar;
    if (!VisitUsableElements([&second](size_t k) { RunGivenNames.push_back(second + CharacterPool[k]); })) {
      return false;
    }
  }
  if (GenerationCharSettings.Get().thirdCharFixed == 1) {
    const std::string third = GenerationCharSettings.Get().thirdChar;
    if (!VisitUsableElements([&third](size_t k) { RunGivenNames.push_back(CharacterPool[k] + third); })) {
      return false;
    }
  }
  return true;
}
