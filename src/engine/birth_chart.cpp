#include "engine/birth_chart.h"

#include "platform/forms.h"

BirthChart BirthChartState;

void ResetBirthChartState() { BirthChartState = BirthChart(); }

namespace {

const char* const kBirthChartWindow = "BirthChartWindow";
const char* const kMainWindow = "TalvoRarUzuMain";
const char* const kChartEdit = "编辑框_八字信息";
const char* const kElementsLabel = "八字五行标签";
const char* const kMissingLabel = "缺五行标签";

// The text of the selected item of a combo box; "" when none is selected.
std::string SelectedText(const char* window, const char* combo) {
  return forms::GetCurrentIndex(window, combo) < 0 ? std::string() : forms::GetText(window, combo);
}

}  // namespace

void ComputeBirthChart(const std::string& yearText, const std::string& monthText, const std::string& dayText,
                       const std::string& hourText) {
  std::string y = yearText, m = monthText, d = dayText, h = hourText;
  if (yearText.empty()) {
    if (forms::IsChecked(kBirthChartWindow, "单选框_自定义日期")) {
      y = SelectedText(kBirthChartWindow, "组合框_八字年份");
      m = SelectedText(kBirthChartWindow, "组合框_八字月份");
      d = SelectedText(kBirthChartWindow, "组合框_八字日子");
      h = SelectedText(kBirthChartWindow, "组合框_八字时间");
    } else {
      y = SelectedText(kMainWindow, "组合框_年份");
      m = SelectedText(kMainWindow, "组合框_月份");
      d = SelectedText(kMainWindow, "组合框_日子");
      h = SelectedText(kMainWindow, "组合框_时间");
    }
  }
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
  if (BirthChartState.status != BirthChartStatus::kComplete) {
    forms::SetText(kBirthChartWindow, kMissingLabel, kUnknownMissingLabel);
    return kUnknownMissingText;
  }
  std::string missing;
  const std::string result = MissingElementsOf(forms::GetText(kBirthChartWindow, kElementsLabel), &missing);
  forms::SetText(kBirthChartWindow, kMissingLabel, missing);
  return result;
}

void AppendZodiacAdvice() {
  // Written whole from the state rather than read back from the edit box and
  // extended: an edit box may hand back its line breaks in another form.
  forms::SetText(kBirthChartWindow, kChartEdit, BirthChartState.chartText + BirthChartState.adviceText);
}
