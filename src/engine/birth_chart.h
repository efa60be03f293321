// The birth chart as the windows see it: computed on the UI thread and
// written into the controls of BirthChartWindow, whose hidden labels pass the
// element texts and the missing elements on to the name-score window.
#pragma once

#include <string>

#include "engine/birth_chart_text.h"

// The last computed chart (all texts empty before the first computation).
// Written only by ComputeBirthChart; reset by CreateGlobals / FreeGlobals.
extern BirthChart BirthChartState;

// Puts BirthChartState back into its initial state (all texts empty).
void ResetBirthChartState();

// Recomputes the whole chart and writes it into BirthChartWindow:
// 编辑框_八字信息 gets the five chart lines, the zodiac advice and the closing
// note (replacing what it held), 八字五行标签 the joined element texts,
// 缺五行标签 the missing elements. With a non-empty `yearText` the four texts
// are the date (the other three taken as they come, even empty); otherwise
// the date is the selected items of BirthChartWindow's 组合框_八字年份 ..
// 组合框_八字时间 when its 单选框_自定义日期 is checked, else of the main
// window's 组合框_年份 .. 组合框_时间 ("" for a combo box without selection).
// A date that does not exist or lies outside the calendar's range still
// writes all five lines (saying so) and both labels. UI thread only.
void ComputeBirthChart(const std::string& yearText = "", const std::string& monthText = "",
                       const std::string& dayText = "", const std::string& hourText = "");

// Writes the five chart lines of BirthChartState into 编辑框_八字信息 (replacing
// its text), its element texts into 八字五行标签, and the missing elements
// through MissingElements. Called by ComputeBirthChart.
void WriteBirthChart();

// Sets 缺五行标签 to the elements 金 木 水 火 土 (in that order) that the text of
// 八字五行标签 lacks, and returns "五行缺：" + them, or "五行不缺". For a chart
// without pillars it sets "（无法测算）" and returns "五行无法测算" instead of
// calling every element missing.
std::string MissingElements();

// Appends the advice of the year pillar's zodiac animal and the closing note
// to 编辑框_八字信息. Called by ComputeBirthChart after WriteBirthChart.
void AppendZodiacAdvice();
