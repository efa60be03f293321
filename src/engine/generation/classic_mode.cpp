/*
 * Produces the classic mode's whole output during the pool step. ClassicNames splits the built-in
 * list for the sex and length, the list is shuffled, and each name becomes a ClassicEntry appended
 * to one text. The output box is cleared first and written once at the end, so it shows nothing
 * while the text is built. The mode reports that it scores no names.
 */
#include "engine/generation/classic_mode.h"

#include "controls/main_window_controls.h"
#include "engine/data/name_pools.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/mode_texts.h"
#include "engine/generation/run_check_point.h"
#include "engine/generation/run_inputs.h"
#include "engine/generation/shuffle_texts.h"
#include "frame/split_characters.h"
#include "platform/forms.h"

namespace {

using main_controls::kMainWindow;
namespace texts = mode_texts;

// The names of a list in which every name is followed by `separator`, the
// last one too; the empty rest after the last separator is no name.
TextArray SplitNameList(std::string_view list, char separator) {
  TextArray names;
  size_t start = 0;
  // Example with separator ',': "ab,cd," gives "ab" and "cd", then start equals the size and the
  // loop stops. A list without a final separator still yields its last piece, and two adjacent
  // separators give an empty name.
  while (start < list.size()) {
    size_t end = list.find(separator, start);
    if (end == std::string_view::npos) end = list.size();
    names.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The names the classic mode lists for this sex and name length, in their
// stored order; none for a sex other than "男" and "女".
TextArray ClassicNames(const std::string& sex, int32_t nameLength) {
  TextArray names;
  // Only lengths 1 and 2 match; any other length or sex leaves the list empty, so the page is
  // written empty.
  if (sex == run_texts::kMale && nameLength == 2) names = SplitNameList(MaleGivenNames, texts::kGivenNameSeparator);
  if (sex == run_texts::kFemale && nameLength == 2) names = SplitNameList(FemaleGivenNames, texts::kGivenNameSeparator);
  // One-character names come from the character lists, one character per element.
  if (sex == run_texts::kMale && nameLength == 1) SplitCharacters(std::string(MaleNameChars), &names);
  if (sex == run_texts::kFemale && nameLength == 1) SplitCharacters(std::string(FemaleNameChars), &names);
  return names;
}

class ClassicMode : public NamingMode {
 public:
  const std::string& RadioButton() const override { return main_controls::kClassicRadio; }
  bool ScoresNames() const override { return false; }

  void BuildPool(GenerationRun& run) override {
    forms::SetCurrentIndex(kMainWindow, main_controls::kMainTabs, main_controls::kClassicPage);
    forms::SetText(kMainWindow, main_controls::kClassicText, std::string());
    TextArray names = ClassicNames(ReadSex(), run.nameLength);
    ShuffleTexts(&names);
    const std::string surname = ReadSurname();
    std::string text;
    // i counts from 1 because ClassicEntry breaks blocks on index % per_block; an index of 0 would
    // break before the first entry. RunYield is called after each entry.
    for (size_t i = 1; i <= names.size(); ++i) {
      text += ClassicEntry(surname, names[i - 1], i, run.nameLength);
      RunYield();
    }
    forms::SetText(kMainWindow, main_controls::kClassicText, text);
  }
};

}  // namespace

std::string ClassicEntry(const std::string& surname, const std::string& name, size_t index, int32_t nameLength) {
  const bool two = nameLength == 2;
  const size_t per_block = two ? texts::kClassicEntriesPerBlockTwo : texts::kClassicEntriesPerBlockOne;
  std::string entry = surname + name + (two ? texts::kClassicGapTwo : texts::kClassicGapOne);
  // Example for two-character names: entries 14, 28 and so on end with two line breaks, so blocks
  // of 14 are separated by an empty line.
  if (index % per_block == 0) {
    entry += texts::kClassicLineBreak;
    entry += texts::kClassicLineBreak;
  }
  return entry;
}

std::unique_ptr<NamingMode> MakeClassicMode() { return std::make_unique<ClassicMode>(); }
