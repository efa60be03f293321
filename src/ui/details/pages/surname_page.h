// The family-name page (SurnamePage): the origin of a family name, where it
// is common and its famous bearers, from the name's MK_百家姓 row.
#pragma once

#include <string>

// SurnamePageTemplate: GBK HTML with CR LF line ends declaring charset
// gb2312, with the placeholders {姓氏} (title and heading), {姓氏起源},
// {聚集地} and {历史名人}. The same object on every call.
const std::string& SurnamePageTemplate();

// The page of `family_name`: {姓氏} becomes the name escaped for HTML (it is
// typed by the user), the others the columns 姓氏起源, 聚集地 and 历史名人 of
// its MK_百家姓 row, inserted unchanged; empty without a row.
std::string SurnamePage(const std::string& family_name);

// Writes SurnamePage(family_name) to data/temp5.html, replacing the earlier
// file; a failed write is not reported.
void WriteSurnamePage(const std::string& family_name);
