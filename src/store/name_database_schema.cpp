/*
 * Builds the fixed table and index definitions once, on first use, and then hands out references
 * into the same static vectors for the rest of the program. Each table's column order follows the
 * positions that readers use. For example, MK_CNWord's 繁体 is at position 4, where
 * cnword_columns::kTraditional points.
 */
#include "store/name_database_schema.h"

namespace {

// Integer columns carry size 10, so CreateTableSql writes them as "Integer(10)".
ColumnDef Integer(const char* name) { return ColumnDef{name, kTypeInteger, 10, 0, ""}; }
// The size is the declared length: VarChar("声母", 1) becomes "声母 VarChar(1)".
ColumnDef VarChar(const char* name, int32_t size) { return ColumnDef{name, kTypeVarChar, size, 0, ""}; }

std::vector<NameTable> BuildTables() {
  // The two article collections share one schema.
  const std::vector<ColumnDef> articles = {
      Integer("ID"), VarChar("分类ID", 50), VarChar("分类标题", 20), VarChar("标题", 100), VarChar("内容", 2000),
  };
  // This order is the order of creation and copy in the load, and moving a column shifts the
  // position of every column after it.
  return {
      {"MK_CNWord",
       {Integer("Id"), Integer("code"), VarChar("汉字", 2), VarChar("简体", 2), VarChar("繁体", 2),
        Integer("简体笔画数"), Integer("繁体笔画数"), VarChar("拼音1", 20), VarChar("拼音2", 20),
        VarChar("声母", 1), VarChar("韵母", 3), VarChar("部首", 1), VarChar("五行属性", 2), VarChar("五笔", 4),
        VarChar("基本解释", 700), VarChar("详细解释", 700)}},
      {"MK_三才配置",
       {Integer("Id"), VarChar("三才", 6), VarChar("吉凶", 4), VarChar("解释一", 140), VarChar("解释二", 80),
        VarChar("总论", 92), VarChar("性格", 200), VarChar("意志", 100), VarChar("事业", 100),
        VarChar("家庭", 100), VarChar("婚姻", 100), VarChar("子女", 100), VarChar("社交", 100),
        VarChar("精神", 100), VarChar("财运", 100), VarChar("健康", 100), VarChar("老运", 100),
        VarChar("对基础运的影响", 100), VarChar("对成功运的影响", 100), VarChar("对人际关系的影响", 100),
        VarChar("对性格的影响", 150)}},
      {"MK_八一灵动数",
       {Integer("Id"), VarChar("吉凶", 4), VarChar("解释一", 100), VarChar("解释二", 100), VarChar("解释三", 1000),
        VarChar("基业", 1000), VarChar("家庭", 1000), VarChar("健康", 1000), VarChar("含义", 1000),
        VarChar("数理暗示", 1000)}},
      {"MK_EName",
       {Integer("Id"), VarChar("EIndex", 1), VarChar("EIndex2", 2), VarChar("Name", 20), VarChar("NameLength", 10),
        Integer("Sex"), VarChar("Cnword", 50), VarChar("Morphology", 20), VarChar("Languag", 20),
        VarChar("Mean", 20)}},
      {"MK_Poet", {Integer("Id"), VarChar("Poet", 10), VarChar("PoemCount", 10), Integer("OrderId")}},
      {"MK_全唐诗",
       {Integer("Id"), VarChar("标题", 30), VarChar("作者", 10), VarChar("内容", 1000), VarChar("首字母", 400),
        Integer("内容长度")}},
      {"MK_育儿百科", articles},
      {"MK_算命风水", articles},
      {"MK_百家姓",
       {Integer("Id"), VarChar("姓", 8), VarChar("姓氏起源", 1000), VarChar("聚集地", 1000),
        VarChar("历史名人", 1000)}},
  };
}

}  // namespace

const std::vector<NameTable>& NameDatabaseTables() {
  // A function-local static, built at the first call with thread-safe initialization and never
  // rebuilt.
  static const std::vector<NameTable> tables = BuildTables();
  return tables;
}

const NameTable* FindNameTable(const std::string& name) {
  for (const NameTable& table : NameDatabaseTables()) {
    // Names compare byte for byte. The pointer points into the static vector, so it stays valid
    // for the program's lifetime.
    if (table.name == name) return &table;
  }
  return nullptr;
}

const std::vector<NameIndex>& NameDatabaseIndexes() {
  // Each index's column has to be a column of its table. The load creates these indexes only after
  // the copy.
  static const std::vector<NameIndex> indexes = {
      {"NewIndex1", "MK_CNWord", "汉字"},
      {"NewIndex2", "MK_八一灵动数", "Id"},
      {"NewIndex3", "MK_三才配置", "三才"},
  };
  return indexes;
}
