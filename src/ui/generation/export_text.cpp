/*
 * Builds the export in one string. The constructor seeds it with the header, in the full form
 * only. Each AddRow appends one row's entry or line, and Finish returns the string built so far.
 * In the compact form, entries_in_line_ carries the count of entries on the current line across
 * calls.
 */
#include "ui/generation/export_text.h"

#include "engine/generation/name_list_row.h"

namespace {

constexpr const char* kColumnGap = "    ";
constexpr const char* kLineEnd = "\r\n";
constexpr int kEntriesPerLine = 8;

const std::string& CellOf(const std::vector<std::string>& cells, int column) {
  static const std::string kEmpty;
  // A cell past the row's end reads as one shared empty string, so a short row pads its missing
  // columns with nothing.
  return column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

void AppendWithoutLineBreaks(const std::string& text, std::string* out) {
  for (char c : text) {
    // Only the name column of the candidate list passes through here; for example "李\r\n志强" is
    // written as "李志强".
    if (c != '\r' && c != '\n') out->push_back(c);
  }
}

}  // namespace

ExportText::ExportText(bool compact, int columns, std::string header, bool join_name_lines)
    : compact_(compact), columns_(columns), join_name_lines_(join_name_lines) {
  if (!compact_) text_ = std::move(header);
}

void ExportText::Reserve(size_t bytes) { text_.reserve(text_.size() + bytes); }

void ExportText::AddRow(const std::vector<std::string>& cells) {
  if (compact_) {
    text_ += CellOf(cells, name_list_columns::kFullName);
    text_ += '[';
    text_ += CellOf(cells, name_list_columns::kScore);
    text_ += "]\t";
    // The eighth entry closes the line; for example, 10 rows give one CR LF after the eighth entry
    // and leave the last two entries on a line with no ending.
    if (++entries_in_line_ == kEntriesPerLine) {
      text_ += kLineEnd;
      entries_in_line_ = 0;
    }
    return;
  }
  for (int column = 0; column < columns_; ++column) {
    const std::string& cell = CellOf(cells, column);
    if (column == name_list_columns::kFullName && join_name_lines_) {
      AppendWithoutLineBreaks(cell, &text_);
    } else {
      text_ += cell;
    }
    // The last column takes no gap, so 8 columns take 7 gaps.
    if (column + 1 < columns_) text_ += kColumnGap;
  }
  text_ += kLineEnd;
}
