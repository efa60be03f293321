/*
 * Renders the family-name page. SurnamePage looks up the name's MK_百家姓 row and fills the CR LF
 * template with its origin, regions and famous bearers. WriteSurnamePage stores the result as
 * temp5.html, the file the detail window's last tab loads.
 */
#include "ui/details/pages/surname_page.h"

#include "engine/page_file.h"
#include "engine/page_template.h"
#include "store/name_database.h"

namespace {

// Written with LF line ends here; SurnamePageTemplate turns them into CR LF.
constexpr char kSurnamePageTemplate[] = R"page(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>百家姓_{姓氏}</title>
</head>
<body style="margin: 30px" bgcolor="#FFFFEC">
<b><font color="#FF0000" size="5">{姓氏}</font></b><br>
<br><b>姓氏起源</b>： <br>{姓氏起源}<br><br>
<b>分布地域</b>： <br>{聚集地}<br><br>
<b>历史名人</b>： <br>{历史名人}<br>
</body>
</html>
)page";

}  // namespace

const std::string& SurnamePageTemplate() {
  // Converted once, on the first call; every later call returns the same converted string.
  static const std::string page = [] {
    std::string text = kSurnamePageTemplate;
    ReplaceAll(&text, "\n", "\r\n");
    return text;
  }();
  return page;
}

std::string SurnamePage(const std::string& family_name) {
  // The name is bound as a parameter, so a quote in a typed name only fails to match.
  Statement stmt = NameDatabase.Query("select * from MK_百家姓 where 姓=?", {SqlValue::Text(family_name)});
  // Columns 2 to 4 are read by position from select *, so they follow the table's column order.
  std::string origin = NameDatabase.ColumnText(stmt, 2);
  std::string regions = NameDatabase.ColumnText(stmt, 3);
  std::string famous = NameDatabase.ColumnText(stmt, 4);
  if (!NameDatabase.RowWhole(stmt)) origin = regions = famous = "";  // as without a row
  // Finalized after the reads whether or not a row came back.
  NameDatabase.Finalize(stmt);
  return FillTemplate(SurnamePageTemplate(), {{"{姓氏}", HtmlEscape(family_name)},
                                              {"{姓氏起源}", origin},
                                              {"{聚集地}", regions},
                                              {"{历史名人}", famous}});
}

// temp5.html is shared with a fifth character's page; OpenNameDetails calls this last so the
// family-name page wins.
void WriteSurnamePage(const std::string& family_name) { WritePageFile("temp5.html", SurnamePage(family_name)); }
