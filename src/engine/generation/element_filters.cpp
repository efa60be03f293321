/*
 * Reads the super-auspicious mode's element filters from the main window. Each master box is read
 * first, then each row's ticked element boxes are joined into one caption string. Rows 0 to 2 fall
 * back to all five elements when they yield nothing.
 */
#include "engine/generation/element_filters.h"

#include "controls/main_window_controls.h"
#include "engine/generation/generation_texts.h"
#include "engine/generation/run_inputs.h"
#include "platform/forms.h"

namespace {

// The captions of row `row`'s ticked element boxes, in box order.
std::string TickedElements(int row) {
  std::string elements;
  // A box's name is a prefix from kElementBoxPrefixes followed by the row number, and each ticked
  // box adds its caption.
  for (const char* prefix : main_controls::kElementBoxPrefixes) {
    const std::string box = prefix + std::to_string(row);
    if (IsTicked(box)) elements += forms::GetText(main_controls::kMainWindow, box);
  }
  return elements;
}

// Rows 0 to 2: an unticked master, or no ticked element, allows every element.
std::string AllowedElements(bool master, int row) {
  std::string elements = master ? TickedElements(row) : std::string();
  return elements.empty() ? std::string(run_texts::kAllElements) : elements;
}

}  // namespace

ElementFilters ReadElementFilters() {
  ElementFilters filters;
  filters.secondCharMaster = IsTicked(main_controls::kSecondCharMaster);
  filters.thirdCharMaster = IsTicked(main_controls::kThirdCharMaster);
  filters.mustHaveMaster = IsTicked(main_controls::kMustHaveMaster);
  filters.mustNotHaveMaster = IsTicked(main_controls::kMustNotHaveMaster);
  filters.secondCharElements = AllowedElements(filters.secondCharMaster, 0);
  filters.thirdCharElements = AllowedElements(filters.thirdCharMaster, 1);
  filters.mustHaveElements = AllowedElements(filters.mustHaveMaster, 2);
  // Row 3 has no fallback: with its master ticked but no element box ticked, it stays empty,
  // unlike rows 0 to 2.
  filters.mustNotHaveElements = filters.mustNotHaveMaster ? TickedElements(3) : std::string();
  return filters;
}
