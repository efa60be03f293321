// The text of a list export (GBK, CR LF line ends, no byte-order mark), built
// row by row as the export reads the list.
//
// Full form: a header line, then one line per row: its columns, each but the
// last followed by four spaces. Compact form (names and scores only): no
// header; per row column 1, "[", column 7, "]" and a TAB, with CR LF after
// every eighth entry.
#pragma once

#include <string>
#include <vector>

// The header lines of the full form.
inline constexpr const char* kNameListHeader = "编号    姓名    简体笔划    繁体笔划    五行    五格    三才    评分\r\n";
inline constexpr const char* kEnglishListHeader = "编号    英文名    中文读音    相关含义\r\n";

class ExportText {
 public:
  // `columns`: how many columns a full-form line holds (8, or 4 for the
  // English list). `header`: the full form's first line. `join_name_lines`:
  // column 1 holds the family name and the given name on two lines (the
  // candidate list); its line breaks are dropped in the export.
  ExportText(bool compact, int columns, std::string header, bool join_name_lines = false);

  // Makes room for `bytes` more bytes of rows, so that adding them does not
  // grow the text again and again.
  void Reserve(size_t bytes);

  // Appends the entry or line of one row; missing cells count as empty.
  void AddRow(const std::vector<std::string>& cells);

  // The whole text: in the full form the header comes first, so an empty
  // list gives the header alone; the compact form of no rows is empty.
  const std::string& Finish() const { return text_; }

 private:
  bool compact_;
  int columns_;
  bool join_name_lines_;
  std::string text_;
  int entries_in_line_ = 0;
};
