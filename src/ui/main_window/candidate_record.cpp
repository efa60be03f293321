#include "ui/main_window/candidate_record.h"

#include "frame/text_spaces.h"

std::vector<std::string> SplitAtCharacter(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  for (size_t i = 0; i < text.size(); ++i) {
    if (CharacterLengthAt(text, i) == 2) {
      piece.append(text, i, 2);
      ++i;
    } else if (text[i] == separator) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece.push_back(text[i]);
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

std::string EncodeCandidateRecord(const CandidateFields& fields) {
  std::string record;
  const std::string& name = fields[0];
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') {
      record.push_back(' ');
      ++i;
    } else if (name[i] == '\r' || name[i] == '\n') {
      // A lone line break (pasted with the family name) would end the
      // settings line and with it every later record.
      record.push_back(' ');
    } else {
      record.push_back(name[i]);
    }
  }
  for (size_t i = 1; i < fields.size(); ++i) record.append(";").append(fields[i]);
  return record + "|";
}

std::vector<CandidateFields> DecodeCandidateRecords(const std::string& value) {
  std::string text;
  for (char c : value) {
    if (c == ' ') text += "\r\n";
    else text.push_back(c);
  }
  std::vector<CandidateFields> rows;
  for (const std::string& record : SplitAtCharacter(text, '|')) {
    std::vector<std::string> pieces = SplitAtCharacter(record, ';');
    CandidateFields fields;
    for (size_t i = 0; i < fields.size() && i < pieces.size(); ++i) fields[i] = pieces[i];
    rows.push_back(fields);
  }
  return rows;
}
