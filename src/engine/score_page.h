// Filling ScoreTemplate with a name's analysis.
#pragma once

#include <string>

#include "engine/name_analysis.h"

// `page` with every placeholder of the score page replaced by the value of
// `record`, in this order: the family-name characters ({简体姓氏1}, {简体姓氏2},
// {繁体姓氏1}, {繁体姓氏2}, the simplified and Kangxi counts, the elements, the
// pinyin), the same twelve for the given name (名字1, 名字2), the grids (kinds
// number, element, luck, explanation, summary, hints; within a kind 人格, 天格,
// 地格, 总格, 外格), then {三才}, {三才吉凶}, {三才总论}, {三才释义}, {基础运},
// {成功运}, {人际关系}, {性格}, {总分建议} and {评分总分} (the truncated score).
// The second position of a one-character name part is filled with "" in all
// six places (counts included). The typed characters are escaped for HTML;
// the database texts are inserted as they are (they hold markup such as <BR>).
std::string FillScoreTemplate(const std::string& page, const NameAnalysis& record);
