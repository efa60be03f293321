/*
 * Reads single rows of the number and three-talent tables through NameDatabase; each lookup
 * prepares, reads and finalizes its own statement.
 */
#include "engine/luck_lookup.h"

#include "store/name_database.h"
#include "store/name_database_schema.h"

Statement QueryNumberRow(int32_t number) {
  // Static so the query text is built once; the number is bound as a parameter, not pasted into
  // the SQL.
  static const std::string kSql = "select * from MK_八一灵动数 where Id=?";
  return NameDatabase.Query(kSql, {SqlValue::Int(number)});
}

Statement QueryThreeTalentsRow(const std::string& threeTalents) {
  static const std::string kSql = "select * from MK_三才配置 where 三才=?";
  return NameDatabase.Query(kSql, {SqlValue::Text(threeTalents)});
}

std::string NumberLuckWord(int32_t number) {
  Statement stmt = QueryNumberRow(number);
  std::string luck = NameDatabase.ColumnText(stmt, number_columns::kLuck);
  // Finalized only after ColumnText has returned its text as a string of its own.
  NameDatabase.Finalize(stmt);
  return luck;
}

std::string ThreeTalentsLuckWord(const std::string& threeTalents) {
  Statement stmt = QueryThreeTalentsRow(threeTalents);
  std::string luck = NameDatabase.ColumnText(stmt, three_talents_columns::kLuck);
  NameDatabase.Finalize(stmt);
  return luck;
}
