/*
 * Builds SQL text by plain string joining: names, types, sizes and attribute words go in as given,
 * with no quoting or checking. CreateTableSql and AddColumnSql share TypeName and AttributeText,
 * so both spell types and attributes the same way.
 */
#include "store/schema_statements.h"

std::string TypeName(int32_t type_code) {
  switch (type_code) {
    case kTypeByte: return "Byte";
    case kTypeSmallint: return "Smallint";
    case kTypeInteger: return "Integer";
    case kTypeBigInt: return "BigInt";
    case kTypeDecimal: return "Decimal";
    case kTypeDouble: return "Double";
    case kTypeBit: return "Bit";
    case kTypeDateTime: return "DateTime";
    case kTypeVarChar: return "VarChar";
    case kTypeBlob: return "Blob";
    case kTypeText: return "Text";
  }
  // Unknown codes, 9 included, give "", which leaves just a blank after the column name in the
  // clause.
  return std::string();
}

std::string AttributeText(int32_t attributes) {
  std::string text;
  if (attributes & kPrimaryKey) text += "Primary Key";
  // Only the later words carry a leading blank. Bits 1|4 give "Primary Key Not Null", but bit 2
  // alone gives " AutoIncrement", and callers add a blank of their own in front.
  if (attributes & kAutoIncrement) text += " AutoIncrement";
  if (attributes & kNotNull) text += " Not Null";
  return text;
}

std::string CreateTableSql(const std::string& table, const std::vector<ColumnDef>& columns) {
  std::string sql = "create table " + table;
  if (columns.empty()) return sql;
  sql += " (";
  for (size_t i = 0; i < columns.size(); ++i) {
    const ColumnDef& column = columns[i];
    sql += column.name + " " + TypeName(column.type_code);
    // For example, Integer("Id") with size 10 writes "Id Integer(10)".
    if (column.size != 0) sql += "(" + std::to_string(column.size) + ")";
    if (column.attributes != 0) sql += " " + AttributeText(column.attributes);
    if (!column.default_value.empty()) sql += " Default " + column.default_value;
    if (i + 1 < columns.size()) sql += ",";
  }
  return sql + ")";
}

std::string AddColumnSql(const std::string& table, const ColumnDef& column) {
  std::string sql = "alter table " + table + " add column " + column.name + " " +
                    TypeName(column.type_code);
  // Unlike CreateTableSql, this writes a size for VarChar only.
  if (column.type_code == kTypeVarChar && column.size != 0) sql += "(" + std::to_string(column.size) + ")";
  if (column.attributes != 0) {
    sql += " " + AttributeText(column.attributes);
    // The default is appended only when the attribute bits are nonzero and include 8. Bit 8 alone
    // puts two blanks before the default text.
    if (column.attributes & kWithDefault) sql += " " + column.default_value;
  }
  return sql;
}

std::string CreateTriggerSql(const std::string& table, const std::string& trigger, const std::string& body,
                             int32_t event, const std::string& columns, int32_t timing, bool temporary) {
  std::string sql = "CREATE ";
  if (temporary) sql += "TEMPORARY ";
  sql += "TRIGGER " + trigger + " ";
  if (timing == kTriggerBefore) sql += "BEFORE ";
  if (timing == kTriggerAfter) sql += "AFTER ";
  switch (event) {
    case kTriggerInsert: sql += "INSERT "; break;
    case kTriggerDelete: sql += "DELETE "; break;
    case kTriggerUpdate: sql += "UPDATE "; break;
    case kTriggerUpdateOf: sql += "UPDATE OF " + columns + " "; break;
  }
  return sql + "ON " + table + " BEGIN " + body + " END";
}
