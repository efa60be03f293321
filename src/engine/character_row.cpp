/*
 * Wraps one MK_CNWord query. The constructor binds the character and keeps the statement. Each
 * accessor reads one column of it through NameDatabase, by index from cnword_columns, and the
 * destructor finalizes the statement. The typed accessors are thin mappings from a column to Text
 * or Int.
 */
#include "engine/character_row.h"

#include "store/name_database.h"
#include "store/name_database_schema.h"

CharacterRow::CharacterRow(const std::string& character) {
  // Static, so the SQL text is built once; the character is bound as a parameter and never pasted
  // into the text.
  static const std::string kSql = "select * from MK_CNWord where 汉字=?";
  stmt_ = NameDatabase.Query(kSql, {SqlValue::Text(character)});
}

// Each object finalizes only the statement it created; copying is deleted, so no second object can
// finalize it again.
CharacterRow::~CharacterRow() { NameDatabase.Finalize(stmt_); }

std::string CharacterRow::Text(int column) const { return NameDatabase.ColumnText(stmt_, column); }
int32_t CharacterRow::Int(int column) const { return NameDatabase.ColumnInt(stmt_, column); }

bool CharacterRow::Whole() const { return NameDatabase.RowWhole(stmt_); }

std::string CharacterRow::Traditional() const { return Text(cnword_columns::kTraditional); }
int32_t CharacterRow::SimplifiedStrokes() const { return Int(cnword_columns::kSimplifiedStrokes); }
int32_t CharacterRow::KangxiStrokes() const { return Int(cnword_columns::kKangxiStrokes); }
// The text forms read the same stroke columns as the Int forms, telling an empty column ("") apart
// from a count that reads 0.
std::string CharacterRow::SimplifiedStrokesText() const { return Text(cnword_columns::kSimplifiedStrokes); }
std::string CharacterRow::KangxiStrokesText() const { return Text(cnword_columns::kKangxiStrokes); }
std::string CharacterRow::Pinyin() const { return Text(cnword_columns::kPinyin); }
std::string CharacterRow::TonedPinyin() const { return Text(cnword_columns::kTonedPinyin); }
std::string CharacterRow::Shengmu() const { return Text(cnword_columns::kShengmu); }
std::string CharacterRow::Radical() const { return Text(cnword_columns::kRadical); }
std::string CharacterRow::Element() const { return Text(cnword_columns::kElement); }
std::string CharacterRow::BasicExplanation() const { return Text(cnword_columns::kBasicExplanation); }
std::string CharacterRow::DetailedExplanation() const { return Text(cnword_columns::kDetailedExplanation); }
