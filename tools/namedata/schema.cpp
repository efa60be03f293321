/*
 * Holds the column layout of each table of the name database as TableSpec values and turns one
 * spec into its create-table SQL. The list is built on the first call and lasts for the rest of
 * the program; TableNamed searches it by name.
 */
#include "schema.h"

#include <cstdio>
#include <cstdlib>

namespace namedata {

const std::vector<TableSpec>& NameDatabaseTables() {
  // Each column is name, integer flag and declared width; the row builders in own_tables.cpp lay
  // out their cells in this same order, e.g. MK_百家姓 is Id then four texts.
  static const std::vector<TableSpec> tables = {
      {"MK_CNWord",
       {{"Id", true, 10}, {"code", true, 10}, {"汉字", false, 2}, {"简体", false, 2},
        {"繁体", false, 2}, {"简体笔画数", true, 10}, {"繁体笔画数", true, 10},
        {"拼音1", false, 20}, {"拼音2", false, 20}, {"声母", false, 1}, {"韵母", false, 3},
        {"部首", false, 1}, {"五行属性", false, 2}, {"五笔", false, 4}, {"基本解释", false, 700},
        {"详细解释", false, 700}}},
      {"MK_三才配置",
       {{"Id", true, 10}, {"三才", false, 6}, {"吉凶", false, 4}, {"解释一", false, 140},
        {"解释二", false, 80}, {"总论", false, 92}, {"性格", false, 200}, {"意志", false, 100},
        {"事业", false, 100}, {"家庭", false, 100}, {"婚姻", false, 100}, {"子女", false, 100},
        {"社交", false, 100}, {"精神", false, 100}, {"财运", false, 100}, {"健康", false, 100},
        {"老运", false, 100}, {"对基础运的影响", false, 100}, {"对成功运的影响", false, 100},
        {"对人际关系的影响", false, 100}, {"对性格的影响", false, 150}}},
      {"MK_八一灵动数",
       {{"Id", true, 10}, {"吉凶", false, 4}, {"解释一", false, 100}, {"解释二", false, 100},
        {"解释三", false, 1000}, {"基业", false, 1000}, {"家庭", false, 1000}, {"健康", false, 1000},
        {"含义", false, 1000}, {"数理暗示", false, 1000}}},
      {"MK_EName",
       {{"Id", true, 10}, {"EIndex", false, 1}, {"EIndex2", false, 2}, {"Name", false, 20},
        {"NameLength", false, 10}, {"Sex", true, 10}, {"Cnword", false, 50},
        {"Morphology", false, 20}, {"Languag", false, 20}, {"Mean", false, 20}}},
      {"MK_Poet", {{"Id", true, 10}, {"Poet", false, 10}, {"PoemCount", false, 10}, {"OrderId", true, 10}}},
      {"MK_全唐诗",
       {{"Id", true, 10}, {"标题", false, 30}, {"作者", false, 10}, {"内容", false, 1000},
        {"首字母", false, 400}, {"内容长度", true, 10}}},
      {"MK_育儿百科",
       {{"ID", true, 10}, {"分类ID", false, 50}, {"分类标题", false, 20}, {"标题", false, 100},
        {"内容", false, 2000}}},
      {"MK_算命风水",
       {{"ID", true, 10}, {"分类ID", false, 50}, {"分类标题", false, 20}, {"标题", false, 100},
        {"内容", false, 2000}}},
      {"MK_百家姓",
       {{"Id", true, 10}, {"姓", false, 8}, {"姓氏起源", false, 1000}, {"聚集地", false, 1000},
        {"历史名人", false, 1000}}},
  };
  return tables;
}

// A linear search by exact name; an unknown name is treated as a programming error, so it prints
// to stderr and aborts instead of returning.
const TableSpec& TableNamed(const std::string& name) {
  for (const TableSpec& table : NameDatabaseTables()) {
    if (name == table.name) return table;
  }
  std::fprintf(stderr, "namedata: no table %s\n", name.c_str());
  std::abort();
}

std::string CreateStatement(const TableSpec& table) {
  std::string sql = std::string("create table ") + table.name + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnSpec& column = table.columns[i];
    if (i > 0) sql += ",";
    sql += column.name;
    // MK_Poet gives "create table MK_Poet (Id Integer(10),Poet VarChar(10),PoemCount
    // VarChar(10),OrderId Integer(10))"; names go in unquoted, commas without spaces.
    sql += column.integer ? " Integer(" : " VarChar(";
    sql += std::to_string(column.size) + ")";
  }
  return sql + ")";
}

}  // namespace namedata
