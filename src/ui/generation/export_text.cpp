#include "ui/generation/export_text.h"

#include "engine/generation/name_list_row.h"

namespace {

constexpr const char* kColumnGap = "    ";
constexpr const char* kLineEnd = "\r\n";
constexpr int kEntriesPerLine = 8;

std::string CellOf(const std::vector<std::string>& cells, int column) {
  return column < static_cast<int>(cells.size()) ? cells[column] : std::string();
}

std::string WithoutLineBreaks(std::string text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') kept.push_back(c);
  }
  return kept;
}

}  // namespace

ExportText::ExportText(bool compact, int columns, std::string header, bool join_name_lines)
    : compact_(compact), columns_(columns), header_(std::move(header)), join_name_lines_(join_name_lines) {}

void ExportText::AddRow(const std::vector<std::string>& cells) {
  if (compact_) {
    body_ += CellOf(cells, name_list_columns::kFullName) + "[" + CellOf(cells, name_list_columns::kScore) + "]\t";
    if (++entries_in_line_ == kEntriesPerLine) {
      body_ += kLineEnd;
      entries_in_line_ = 0;
    }
    return;
  }
  for (int column = 0; column < columns_; ++column) {
    std::string cell = CellOf(cells, column);
    if (column == name_list_columns::kFullName && join_name_lines_) cell = WithoutLineBreaks(std::move(cell));
    body_ += cell;
    if (column + 1 < columns_) body_ += kColumnGap;
  }
  body_ += kLineEnd;
}

std::string ExportText::Finish() const { return compact_ ? body_ : header_ + body_; }
