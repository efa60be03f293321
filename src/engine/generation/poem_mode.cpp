/*
 * Builds the poem mode's pool from the ticked poem characters plus the family name, then hands
 * candidate building to the shared pair builder and scoring to the prepared-rows loop.
 */
#include "engine/generation/poem_mode.h"

#include "controls/main_window_controls.h"
#include "engine/generation/pair_builder.h"
#include "engine/generation/poem_char_boxes.h"
#include "engine/generation/pool_text.h"
#include "engine/generation/prepared_rows_loop.h"
#include "engine/run_state.h"
#include "frame/find_text.h"
#include "frame/split_characters.h"
#include "platform/forms.h"

namespace {

class PoemMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return main_controls::kPoemRadio; }

  void BuildPool(GenerationRun&) override {
    // Switches the poem tabs to the names page, where the scoring loop writes its rows.
    forms::SetCurrentIndex(main_controls::kMainWindow, main_controls::kPoemTabs, main_controls::kPoemNamesPage);
    std::string pool_text;
    for (const std::string& character : TickedPoemCharacters()) {
      // Drops a character that is ticked in several boxes: with ticks 春, 风, 春 the text becomes 春风.
      if (!ContainsText(pool_text, character)) pool_text += character;
    }
    AppendSurnameIfAbsent(&pool_text);
    SplitCharacters(pool_text, &CharacterPool);
  }

  bool BuildCandidates(GenerationRun& run) override { return BuildPairCandidates(run); }

  bool ScoreCandidates(GenerationRun&) override { return ScoreIntoPreparedRows(main_controls::kPoemList); }
};

}  // namespace

std::unique_ptr<NamingMode> MakePoemMode() { return std::make_unique<PoemMode>(); }
