/*
 * Renders one character's dictionary page. CharacterPage fills a fixed HTML template from the
 * character's CharacterRow. WriteCharacterPage stores the result as a numbered page file for the
 * detail window's tabs. The template string is built once and shared by every call.
 */
#include "ui/details/pages/character_page.h"

#include <vector>

#include "engine/character_row.h"
#include "engine/page_file.h"
#include "engine/page_template.h"

namespace {

constexpr char kCharacterPageTemplate[] = R"page(<html>
<head>
<meta http-equiv="Content-Language" content="zh-cn">
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>{汉字}</title>
<style type="text/css">
body { font-family: 宋体; font-size: 12px; margin: 0; padding: 0; border: 0; border-top: 2px; background-position: center top; background-repeat: repeat-y; }
a { color: #4a4a48; font-family: 宋体; font-size: 12px; text-decoration: none; }
a:hover { color: #0482C6; }
td { color: #3C3C3C; font-family: 宋体; font-size: 14px; line-height: 20px; }
.font_14 { font-family: 宋体; font-size: 22px; line-height: 130%; }
.font_14 a:hover { color: #0482C6; }
.font_22 { font-family: 宋体; font-size: 52px; color: #FF0000; line-height: 130%; }
</style>
</head>
<body style="margin-top: 2px; margin-left: 0px" bgcolor="#FFFFEC">
<table width="580" border="0" align="center" cellpadding="0" cellspacing="0" style="word-break: break-all">
<tr><td>&nbsp;</td></tr>
<tr><td>
<table width="100%" height="47" border="0" cellpadding="0" cellspacing="0">
<tr>
<td width="90" align="center" valign="top" class="font_22">{汉字}</td>
<td>
<table width="95%" border="0" cellpadding="3" cellspacing="1" bgcolor="#FFFFFF">
<tr bgcolor="#E7ECF8">
<td width="15%">拼音：</td><td width="55%" class="font_14">{拼音}</td><td width="20%">简体笔划：</td><td width="10%">{简体笔划}</td>
</tr>
<tr bgcolor="#E7ECF8">
<td width="15%">部首：</td><td width="55%">{部首}</td><td width="20%">繁体笔划：</td><td width="10%">{繁体笔划}</td>
</tr>
</table>
</td>
</tr>
</table>
</td></tr>
<tr><td valign="top">
<table width="98%" border="0" align="center" cellpadding="0" cellspacing="0">
<tr><td><br><b>基本解释</b>：<hr>{基本解释}<br><br><b>详细解释</b>：<hr>{详细解释}<br><br></td></tr>
</table>
</td></tr>
</table>
</body>
</html>
)page";

}  // namespace

const std::string& CharacterPageTemplate() {
  // Initialized once, on the first call, and returned by reference afterwards.
  static const std::string page = kCharacterPageTemplate;
  return page;
}

std::string CharacterPage(const std::string& text) {
  // Bound, not pasted: a typed text holding a double quote simply has no row.
  const CharacterRow row(text);
  // The typed text must stay at index 0: the clearing below skips that first entry and blanks
  // every value read from the row.
  std::vector<TemplateValue> values = {{"{汉字}", HtmlEscape(text)},
                                       {"{拼音}", row.TonedPinyin()},
                                       {"{简体笔划}", row.SimplifiedStrokesText()},
                                       {"{部首}", row.Radical()},
                                       {"{繁体笔划}", row.KangxiStrokesText()},
                                       {"{基本解释}", row.BasicExplanation()},
                                       {"{详细解释}", row.DetailedExplanation()}};
  // Without a whole row, every value read from the row (all but the first)
  // is empty, as without a row.
  if (!row.Whole()) {
    // E.g. a text with no complete row still gives a page titled with the escaped text, with every
    // other field blank.
    for (size_t i = 1; i < values.size(); ++i) values[i].second.clear();
  }
  return FillTemplate(CharacterPageTemplate(), values);
}

bool WriteCharacterPage(const std::string& character, int k) {
  // Rewritten whether or not a row was found, so a tab never keeps the previous name's page for
  // this k; the result is true whatever the write did.
  WritePageFile("temp" + std::to_string(k) + ".html", CharacterPage(character));
  return true;
}
