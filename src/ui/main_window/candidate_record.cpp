#include "ui/main_window/candidate_record.h"

namespace {

// Appends `text` with each CR LF, and any lone CR or LF, as one space.
void AppendWithoutLineBreaks(const std::string& text, std::string* record) {
  size_t at = 0;
  for (size_t brk = text.find_first_of("\r\n"); brk != std::string::npos; brk = text.find_first_of("\r\n", at)) {
    record->append(text, at, brk - at).push_back(' ');
    at = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
  record->append(text, at, std::string::npos);
}

}  // namespace

std::string EncodeCandidateRecord(const CandidateFields& fields) {
  std::string record;
  AppendCandidateRecord(fields, &record);
  return record;
}

void AppendCandidateRecord(const CandidateFields& fields, std::string* records) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) records->push_back(';');
    AppendWithoutLineBreaks(fields[i], records);
  }
  records->push_back('|');
}

std::vector<CandidateFields> DecodeCandidateRecords(const std::string& value) {
  std::vector<CandidateFields> rows;
  ForEachCandidateRecord(value, [&rows](const CandidateFields& fields) { rows.push_back(fields); });
  return rows;
}

void ForEachCandidateRecord(std::string_view value, const std::function<void(const CandidateFields&)>& visit) {
  // One walk over the value as it reads with every space as CR LF, taking
  // characters as CharacterLengthAt does: at "|" a record ends (an empty last
  // one is dropped), at ";" a field.
  size_t at = 0;
  bool line_feed_due = false;  // the LF of a space's CR LF
  auto more = [&] { return line_feed_due || at < value.size(); };
  auto next = [&]() -> char {
    if (line_feed_due) {
      line_feed_due = false;
      return '\n';
    }
    const char c = value[at++];
    if (c != ' ') return c;
    line_feed_due = true;
    return '\r';
  };
  CandidateFields fields;
  size_t field = 0;
  bool record_open = false;  // bytes read since the last "|"
  while (more()) {
    const char c = next();
    if (static_cast<unsigned char>(c) >= 0x80 && more()) {
      const char trail = next();
      if (field < fields.size()) fields[field].append({c, trail});
      record_open = true;
    } else if (c == '|') {
      visit(fields);
      for (std::string& text : fields) text.clear();
      field = 0;
      record_open = false;
    } else {
      if (c == ';') ++field;
      else if (field < fields.size()) fields[field].push_back(c);
      record_open = true;
    }
  }
  if (record_open) visit(fields);
}
