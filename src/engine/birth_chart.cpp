/*
 * Drives the birth-chart window. ComputeBirthChart picks the date texts from its arguments, from
 * the chart window's combo boxes or from the main window's. It stores the ComposeBirthChart result
 * in the global BirthChartState, then writes it out through WriteBirthChart and
 * AppendZodiacAdvice. The element label is set before MissingElements runs, because that function
 * reads the label back from the window. The edit box is set last, replaced whole by chart plus
 * advice.
 */
#include "engine/birth_chart.h"

#include "controls/birth_chart_window_controls.h"
#include "controls/main_window_controls.h"
#include "platform/forms.h"

BirthChart BirthChartState;

// Assigning a default-constructed chart empties every text and sets status back to kComplete.
void ResetBirthChartState() { BirthChartState = BirthChart(); }

namespace {

using namespace birth_chart_controls;
using main_controls::kMainWindow;

// The text of the selected item of a combo box; "" when none is selected.
std::string SelectedText(const std::string& window, const std::string& combo) {
  return forms::GetCurrentIndex(window, combo) < 0 ? std::string() : forms::GetText(window, combo);
}

}  // namespace

void ComputeBirthChart(const std::string& yearText, const std::string& monthText, const std::string& dayText,
                       const std::string& hourText) {
  std::string y = yearText, m = monthText, d = dayText, h = hourText;
  if (yearText.empty()) {
    if (forms::IsChecked(kBirthChartWindow, kCustomDateRadio)) {
      y = SelectedText(kBirthChartWindow, kChartYearCombo);
      m = SelectedText(kBirthChartWindow, kChartMonthCombo);
      d = SelectedText(kBirthChartWindow, kChartDayCombo);
      h = SelectedText(kBirthChartWindow, kChartHourCombo);
    } else {
      y = SelectedText(kMainWindow, main_controls::kYearCombo);
      m = SelectedText(kMainWindow, main_controls::kMonthCombo);
      d = SelectedText(kMainWindow, main_controls::kDayCombo);
      h = SelectedText(kMainWindow, main_controls::kHourCombo);
    }
  }
  // Assigned before any writing: WriteBirthChart, MissingElements and AppendZodiacAdvice all read
  // this global, not an argument.
  BirthChartState = ComposeBirthChart(y, m, d, h);
  WriteBirthChart();
  AppendZodiacAdvice();
}

void WriteBirthChart() {
  forms::SetText(kBirthChartWindow, kChartEdit, "");
  forms::SetText(kBirthChartWindow, kElementsLabel, BirthChartState.elementsText);
  MissingElements();
  forms::SetText(kBirthChartWindow, kChartEdit, BirthChartState.chartText);
}

std::string MissingElements() {
  // An incomplete chart has an empty element label, so MissingElementsOf would report all five
  // elements missing; the fixed unknown texts are shown instead.
  if (BirthChartState.status != BirthChartStatus::kComplete) {
    forms::SetText(kBirthChartWindow, kMissingLabel, kUnknownMissingLabel);
    return kUnknownMissingText;
  }
  std::string missing;
  // Reads the element text from the label that WriteBirthChart has just set, not from
  // BirthChartState, so this must run after that SetText.
  const std::string result = MissingElementsOf(forms::GetText(kBirthChartWindow, kElementsLabel), &missing);
  forms::SetText(kBirthChartWindow, kMissingLabel, missing);
  return result;
}

void AppendZodiacAdvice() {
  // Written whole from the state rather than read back from the edit box and
  // extended: an edit box may hand back its line breaks in another form.
  forms::SetText(kBirthChartWindow, kChartEdit, BirthChartState.chartText + BirthChartState.adviceText);
}
