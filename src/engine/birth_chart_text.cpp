/*
 * Builds a BirthChart from four date texts without touching any window. ComposeBirthChart joins
 * the texts into one Gregorian string, parses it and asks the calendar for the four pillars. It
 * then looks each pillar up in PillarElementTable for its elements and nayin. The joined elements
 * go through MissingElementsOf, which the window code also calls on the label text. A date that
 * cannot be parsed or is out of range returns early with lines that explain why and the fixed
 * unknown texts.
 */
#include "engine/birth_chart_text.h"

#include <algorithm>

#include "engine/birth_chart_tables.h"
#include "frame/split_characters.h"
#include "calendar/lunar_calendar.h"

const char* const kUnknownMissingLabel = "（无法测算）";
const char* const kUnknownMissingText = "五行无法测算";

namespace {

// Ends each chart line with two line breaks, so the edit box shows a blank line between chart
// lines.
const char* const kLineEnd = "\r\n\r\n";

// Why a chart has no pillars, in the words its lines use.
std::string Reason(BirthChartStatus status) {
  if (status == BirthChartStatus::kNoSuchDate) return "公历没有这个日期";
  return "超出可排范围，只能排1901年2月19日至2100年12月31日";
}

// The row of PillarElementTable whose name equals `pillar` byte for byte, or
// null.
const PillarElementRow* RowOf(const std::string& pillar) {
  for (int n = 1; n <= 60; ++n) {
    if (pillar == calendar::CycleName(n)) return &PillarElementTable[n - 1];
  }
  return nullptr;
}

}  // namespace

std::string MissingElementsOf(const std::string& elementsText, std::string* missingLabel) {
  // Compared character by character, so that a byte pair straddling two GBK
  // characters can never pass for an element.
  TextArray characters;
  SplitCharacters(elementsText, &characters);
  missingLabel->clear();
  for (const char* element : {"金", "木", "水", "火", "土"}) {
    // Example: "水,火,木,水,水,金,金,水," splits into characters that include no 土, so the label becomes 土
    // and the result 五行缺：土.
    if (std::find(characters.begin(), characters.end(), element) == characters.end()) *missingLabel += element;
  }
  return missingLabel->empty() ? "五行不缺" : "五行缺：" + *missingLabel;
}

BirthChart ComposeBirthChart(const std::string& yearText, const std::string& monthText,
                             const std::string& dayText, const std::string& hourText) {
  BirthChart c;
  c.yearText = yearText;
  c.monthText = monthText;
  c.dayText = dayText;
  c.hourText = hourText;
  const std::string gregorian = yearText + "年" + monthText + "月" + dayText + "日" + hourText + "时";
  c.birthDateTime = calendar::ParseDateTime(gregorian);

  // A failed parse takes precedence: FourPillars is called only with a parsed date-time, and only
  // its failure gives kOutOfRange.
  if (!c.birthDateTime) {
    c.status = BirthChartStatus::kNoSuchDate;
  } else if (!calendar::FourPillars(*c.birthDateTime, &c.yearPillar, &c.monthPillar, &c.dayPillar,
                                         &c.hourPillar)) {
    c.status = BirthChartStatus::kOutOfRange;
  }

  // The first line always shows the joined Gregorian text as given, even when it names no real
  // date.
  c.chartText = "公历日期：" + gregorian + kLineEnd;
  if (c.status != BirthChartStatus::kComplete) {
    // No pillars: say why, instead of empty pillars and a chart that lacks
    // all five elements.
    const std::string why = "无（" + Reason(c.status) + "）";
    c.missingLabel = kUnknownMissingLabel;
    c.missingText = kUnknownMissingText;
    c.chartText += "农历日期：" + why + kLineEnd;
    c.chartText += "八字四柱：" + why + kLineEnd;
    c.chartText += "八字五行：无 ( " + c.missingText + " ) " + kLineEnd;
    c.chartText += "五行纳音：无" + std::string(kLineEnd);
    c.adviceText = ZodiacClosingNote;
    return c;
  }

  c.pillarsLine = c.yearPillar + "年  " + c.monthPillar + "月  " + c.dayPillar + "日  " + c.hourPillar + "时";
  const std::string* pillars[4] = {&c.yearPillar, &c.monthPillar, &c.dayPillar, &c.hourPillar};
  for (int i = 0; i < 4; ++i) {
    // A pillar that matches no table row keeps empty element and nayin texts and adds nothing to
    // elementsText.
    if (const PillarElementRow* row = RowOf(*pillars[i])) {
      c.pillarElements[i] = row->elements;
      c.pillarNayin[i] = row->nayin;
    }
    c.elementsText += c.pillarElements[i];
  }
  c.missingText = MissingElementsOf(c.elementsText, &c.missingLabel);

  c.chartText += "农历日期：" + calendar::FormatLunarDate(*c.birthDateTime, "%Y年    %M  %D日  ") +
                 c.hourPillar + "时" + kLineEnd;
  c.chartText += "八字四柱：" + c.pillarsLine + kLineEnd;
  c.chartText += "八字五行：" + c.elementsText + " ( " + c.missingText + " ) " + kLineEnd;
  c.chartText += "五行纳音：" + c.pillarNayin[0] + "  " + c.pillarNayin[1] + "  " + c.pillarNayin[2] + "  " +
                 c.pillarNayin[3] + kLineEnd;

  // Each matching cycle number adds the advice of its branch, (n − 1) % 12; for example n = 13
  // gives branch 0. A year pillar that matches no name leaves only the closing note.
  for (int n = 1; n <= 60; ++n) {
    if (c.yearPillar == calendar::CycleName(n)) c.adviceText += ZodiacAdviceTexts[(n - 1) % 12];
  }
  c.adviceText += ZodiacClosingNote;
  return c;
}
