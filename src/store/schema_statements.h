// The texts of the schema statements that SqliteDatabase runs. Pure functions,
// so the exact statement text can be checked without an engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Column type codes (TypeName gives their names; 9 has none).
enum ColumnTypeCode : int32_t {
  kTypeByte = 1, kTypeSmallint = 2, kTypeInteger = 3, kTypeBigInt = 4, kTypeDecimal = 5, kTypeDouble = 6,
  kTypeBit = 7, kTypeDateTime = 8, kTypeVarChar = 10, kTypeBlob = 11, kTypeText = 12,
};

// Column attribute bits (AttributeText gives the text of the first three).
enum ColumnAttribute : int32_t {
  kPrimaryKey = 1, kAutoIncrement = 2, kNotNull = 4,
  kWithDefault = 8,  // AddColumn only: append the default text as it is
};

// CreateTrigger's event and timing codes.
enum TriggerEvent : int32_t { kTriggerInsert = 0, kTriggerDelete = 1, kTriggerUpdate = 2, kTriggerUpdateOf = 3 };
enum TriggerTiming : int32_t { kTriggerNoTiming = 0, kTriggerBefore = 1, kTriggerAfter = 2 };

// One column of CreateTable / AddColumn.
struct ColumnDef {
  std::string name;
  int32_t type_code = 0;   // see TypeName
  int32_t size = 0;        // 0: none
  int32_t attributes = 0;  // 1 primary key, 2 auto-increment, 4 not null (8: AddColumn default)
  std::string default_value;
};

// "Byte", "Smallint", "Integer", ... for codes 1..8, 10..12; "" otherwise.
std::string TypeName(int32_t type_code);
// "Primary Key", " AutoIncrement", " Not Null" joined for bits 1, 2, 4.
std::string AttributeText(int32_t attributes);

// "create table NAME (col Type(size) Attributes Default d,col2 ...)": every
// column writes its size in parentheses when it is not 0 (for every type),
// its attribute text when it has bits and " Default " + the default when the
// default is not empty. No blank follows a comma. Without columns the text
// ends after the table name (and the engine refuses it).
std::string CreateTableSql(const std::string& table, const std::vector<ColumnDef>& columns);

// "alter table TABLE add column " + the column clause: name, type name, the
// size only for VarChar (type 10), the attribute text when there are bits,
// and then, with bit 8 set, the default text unchanged (it carries its own
// keyword, e.g. "Default 0").
std::string AddColumnSql(const std::string& table, const ColumnDef& column);

// "CREATE [TEMPORARY ]TRIGGER name [BEFORE |AFTER ][INSERT |DELETE |UPDATE |
// UPDATE OF columns ]ON table BEGIN body END". An unknown timing or event
// code writes nothing in its place.
std::string CreateTriggerSql(const std::string& table, const std::string& trigger, const std::string& body,
                             int32_t event, const std::string& columns = "", int32_t timing = kTriggerNoTiming,
                             bool temporary = false);
