#include <gtest/gtest.h>

#include <string>

#include "app/modules.h"
#include "engine/birth_chart.h"
#include "engine/birth_chart_tables.h"
#include "support/fake_forms.h"

namespace {

const char* const kWindow = "BirthChartWindow";
const char* const kEdit = "编辑框_八字信息";
const char* const kElements = "八字五行标签";
const char* const kMissing = "缺五行标签";

// The chart text split at its CR LF CR LF line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = text.find("\r\n\r\n", start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 4;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void Select(FakeForms& forms, const char* window, const char* combo, const std::string& text) {
  forms.At(window, combo).text = text;
  forms.At(window, combo).index = 0;
}

void SelectDate(FakeForms& forms, const char* window, const char* const combos[4], const char* y, const char* m,
                const char* d, const char* h) {
  Select(forms, window, combos[0], y);
  Select(forms, window, combos[1], m);
  Select(forms, window, combos[2], d);
  Select(forms, window, combos[3], h);
}

const char* const kMainCombos[4] = {"组合框_年份", "组合框_月份", "组合框_日子", "组合框_时间"};
const char* const kOwnCombos[4] = {"组合框_八字年份", "组合框_八字月份", "组合框_八字日子", "组合框_八字时间"};

class BirthChartTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateGlobals(); }
  void TearDown() override { FreeGlobals(); }
  FakeForms forms;
};

}  // namespace

// The start-up chart: the main window's default selection 2014, 1, 1, 0.
TEST_F(BirthChartTest, StartUpDateChart) {
  SelectDate(forms, "TalvoRarUzuMain", kMainCombos, "2014", "1", "1", "0");
  ComputeBirthChart();

  const std::string chart =
      "公历日期：2014年1月1日0时\r\n\r\n"
      "农历日期：癸巳年    腊月  初一日  庚子时\r\n\r\n"
      "八字四柱：癸巳年  甲子月  壬申日  庚子时\r\n\r\n"
      "八字五行：水,火,木,水,水,金,金,水, ( 五行缺：土 ) \r\n\r\n"
      "五行纳音：长流水  海中金  剑锋金  壁上土\r\n\r\n";
  EXPECT_EQ(forms.At(kWindow, kEdit).text, chart + ZodiacAdviceTexts[5] + ZodiacClosingNote);
  EXPECT_EQ(forms.At(kWindow, kElements).text, "水,火,木,水,水,金,金,水,");
  EXPECT_EQ(forms.At(kWindow, kMissing).text, "土");

  EXPECT_EQ(BirthChartState.yearText + BirthChartState.monthText + BirthChartState.dayText + BirthChartState.hourText,
            "2014110");
  EXPECT_EQ(*BirthChartState.birthDateTime, (calendar::DateTime{2014, 1, 1, 0, 0, 0}));
  EXPECT_EQ(BirthChartState.pillarsLine, "癸巳年  甲子月  壬申日  庚子时");
  EXPECT_EQ(BirthChartState.pillarNayin[3], "壁上土");

  // The name-score window calls MissingElements again and reads the label.
  EXPECT_EQ(MissingElements(), "五行缺：土");
  EXPECT_EQ(forms.At(kWindow, kMissing).text, "土");
}

// Pillars, advice animal and lunar date around the day change at 23:00 and
// the 立春 instant of 2014 (06:03:16 China time).
TEST_F(BirthChartTest, DayChangeAndBeginningOfSpring) {
  struct Case {
    const char *day, *hour, *lunar_line, *pillars_line, *animal;
  } cases[] = {
      {"1", "23", "农历日期：癸巳年    腊月  初一日  壬子时", "八字四柱：癸巳年  甲子月  癸酉日  壬子时", "蛇"},
      {"4", "6", "农历日期：癸巳年    正月  初五日  辛卯时", "八字四柱：癸巳年  乙丑月  丙午日  辛卯时", "蛇"},
      {"4", "7", "农历日期：甲午年    正月  初五日  壬辰时", "八字四柱：甲午年  丙寅月  丙午日  壬辰时", "马"},
  };
  for (const Case& c : cases) {
    ComputeBirthChart("2014", c.day == std::string("1") ? "1" : "2", c.day, c.hour);
    const std::vector<std::string> lines = Lines(forms.At(kWindow, kEdit).text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], c.lunar_line);
    EXPECT_EQ(lines[2], c.pillars_line);
    EXPECT_EQ(lines[5].rfind(std::string("生肖属相：") + c.animal + "。", 0), 0u) << lines[5];
  }
}

TEST_F(BirthChartTest, MissingElementsInFixedOrder) {
  std::string label;
  EXPECT_EQ(MissingElementsOf("火,水,火,水,金,金,水,水,", &label), "五行缺：木土");
  EXPECT_EQ(label, "木土");
  EXPECT_EQ(MissingElementsOf("土,土,木,木,", &label), "五行缺：金水火");
  EXPECT_EQ(MissingElementsOf("木,火,土,金,水,水,水,水,", &label), "五行不缺");
  EXPECT_EQ(label, "");

  // A real chart with all five: at 2014年1月1日2时 the hour pillar 辛丑 brings 土.
  ComputeBirthChart("2014", "1", "1", "2");
  EXPECT_EQ(Lines(forms.At(kWindow, kEdit).text)[3], "八字五行：水,火,木,水,水,金,金,土, ( 五行不缺 ) ");
  EXPECT_EQ(forms.At(kWindow, kMissing).text, "");
}

// Without a date the chart takes the main window's selection unless
// 单选框_自定义日期 is checked; every computation replaces the whole text.
TEST_F(BirthChartTest, DateSourceAndReplacement) {
  SelectDate(forms, "TalvoRarUzuMain", kMainCombos, "2014", "1", "1", "0");
  SelectDate(forms, kWindow, kOwnCombos, "2020", "5", "23", "12");

  ComputeBirthChart();
  const std::string first = forms.At(kWindow, kEdit).text;
  EXPECT_EQ(Lines(first)[0], "公历日期：2014年1月1日0时");
  ComputeBirthChart();
  EXPECT_EQ(forms.At(kWindow, kEdit).text, first);

  forms.At(kWindow, "单选框_自定义日期").checked = true;
  ComputeBirthChart();
  EXPECT_EQ(Lines(forms.At(kWindow, kEdit).text)[0], "公历日期：2020年5月23日12时");
  EXPECT_EQ(Lines(forms.At(kWindow, kEdit).text)[1], "农历日期：庚子年    闰四月  初一日  甲午时");

  // Given texts win over both.
  ComputeBirthChart("2023", "3", "22", "0");
  EXPECT_EQ(Lines(forms.At(kWindow, kEdit).text)[0], "公历日期：2023年3月22日0时");
}

// A date that does not exist, a combo box without selection, and a date
// after the calendar's range: all five lines say so, both labels are written,
// and MissingElements does not call every element missing.
TEST_F(BirthChartTest, DatesWithoutChart) {
  struct Case {
    const char *y, *m, *d, *h;
    const char* reason;
  } cases[] = {
      {"2014", "2", "30", "0", "无（公历没有这个日期）"},
      {"2014", "", "1", "0", "无（公历没有这个日期）"},
      {"2101", "1", "1", "0", "无（超出可排范围，只能排1901年2月19日至2100年12月31日）"},
  };
  for (const Case& c : cases) {
    forms.At(kWindow, kElements).text = "stale";
    forms.At(kWindow, kMissing).text = "stale";
    ComputeBirthChart(c.y, c.m, c.d, c.h);
    const std::vector<std::string> lines = Lines(forms.At(kWindow, kEdit).text);
    ASSERT_EQ(lines.size(), 7u);  // five lines, the note's own blank line, the note
    EXPECT_EQ(lines[0], std::string("公历日期：") + c.y + "年" + c.m + "月" + c.d + "日" + c.h + "时");
    EXPECT_EQ(lines[1], std::string("农历日期：") + c.reason);
    EXPECT_EQ(lines[2], std::string("八字四柱：") + c.reason);
    EXPECT_EQ(lines[3], "八字五行：无 ( 五行无法测算 ) ");
    EXPECT_EQ(lines[4], "五行纳音：无");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ("\r\n\r\n" + lines[6], ZodiacClosingNote);
    EXPECT_EQ(forms.At(kWindow, kElements).text, "");
    EXPECT_EQ(forms.At(kWindow, kMissing).text, "（无法测算）");
    EXPECT_EQ(MissingElements(), "五行无法测算");
    EXPECT_EQ(forms.At(kWindow, kMissing).text, "（无法测算）");
  }
}

TEST(BirthChartTables, AdviceTextsAndTable) {
  const char* animals[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  for (int b = 0; b < 12; ++b) {
    const std::string text = ZodiacAdviceTexts[b];
    const std::string head = std::string("生肖属相：") + animals[b] + "。\r\n\r\n" + animals[b] +
                             "年出生的人取名偏旁部首：\r\n\r\n宜：";
    EXPECT_EQ(text.rfind(head, 0), 0u) << b;
    EXPECT_NE(text.find("\r\n\r\n忌："), std::string::npos) << b;
    // Only the advice for 蛇 and 马 ends in a blank.
    EXPECT_EQ(text.back() == ' ', b == 5 || b == 6) << b;
  }
  EXPECT_EQ(std::string(ZodiacClosingNote).substr(0, 9), "\r\n\r\n注:根");
  EXPECT_EQ(std::string(PillarElementTable[35].name) + PillarElementTable[35].elements + PillarElementTable[35].nayin,
            "己亥土,水,平地木");
  EXPECT_EQ(std::string(PillarElementTable[59].nayin), "大海水");
}
