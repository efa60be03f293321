// ScoreTemplate: the HTML page of a name's five-grid score (GBK, lines ended
// by CR LF, charset gb2312, title 名字评分). It holds 64 distinct placeholders
// with 74 occurrences: each of the five grid numbers ({天格} ...) three times,
// every other placeholder once. FillScoreTemplate fills it.
#pragma once

#include <string>

// The template text; the same object on every call.
const std::string& ScoreTemplate();
