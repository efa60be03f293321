/*
 * Checks the exact SQL text built from column definitions, and the fixed schema of the name
 * database. Column, attribute, type and trigger codes go in, and whole statement strings come out,
 * spaces included, so any change to spacing or word order shows here. The schema tests pin the
 * table order, each table's width and the column positions that code reads by number. The named
 * position constants are checked against the column names they stand for.
 */
#include <gtest/gtest.h>

#include "store/name_database_schema.h"
#include "store/schema_statements.h"

TEST(SchemaStatements, CreateTable) {
  // MK_Poet's columns come from the schema, so this also pins their types and sizes.
  EXPECT_EQ(CreateTableSql("MK_Poet", FindNameTable("MK_Poet")->columns),
            "create table MK_Poet (Id Integer(10),Poet VarChar(10),PoemCount VarChar(10),OrderId Integer(10))");
  // The size is written for every type; attributes and default follow it.
  EXPECT_EQ(CreateTableSql("T", {{"a", kTypeInteger, 10, kPrimaryKey | kAutoIncrement, ""},
                                 {"b", kTypeText, 0, kNotNull, "'x'"},
                                 {"c", 9, 0, 0, ""}}),
            "create table T (a Integer(10) Primary Key AutoIncrement,b Text  Not Null Default 'x',c )");
  // With no columns the statement ends at the table name, with no empty parentheses.
  EXPECT_EQ(CreateTableSql("T", {}), "create table T");
}

// Integer drops its size here, unlike in CreateTableSql, and a VarChar of size 0 gets none. The
// default text is used as given, since it already holds the word Default, and only when
// kWithDefault is among the attributes, so the third case's default is dropped.
TEST(SchemaStatements, AddColumnWritesSizeOnlyForVarCharAndDefaultOnlyWithBit8) {
  struct Case {
    ColumnDef column;
    std::string sql;
  } cases[] = {
      {{"n", kTypeInteger, 10, 0, ""}, "alter table T add column n Integer"},
      {{"s", kTypeVarChar, 20, 0, ""}, "alter table T add column s VarChar(20)"},
      {{"s", kTypeVarChar, 0, 0, "Default 'x'"}, "alter table T add column s VarChar"},
      {{"n", kTypeInteger, 0, kNotNull | kWithDefault, "Default 0"},
       "alter table T add column n Integer  Not Null Default 0"},
      {{"n", kTypeInteger, 0, kWithDefault, "Default 0"}, "alter table T add column n Integer  Default 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(AddColumnSql("T", c.column), c.sql);
}

// The columns are written only for kTriggerUpdateOf, so the plain update case ignores its "a". An
// event or timing code outside the known ones writes no word, leaving "tr ON T".
TEST(SchemaStatements, CreateTrigger) {
  struct Case {
    int32_t event;
    std::string columns;
    int32_t timing;
    bool temporary;
    std::string sql;
  } cases[] = {
      {kTriggerInsert, "", kTriggerNoTiming, false, "CREATE TRIGGER tr INSERT ON T BEGIN b; END"},
      {kTriggerDelete, "", kTriggerBefore, false, "CREATE TRIGGER tr BEFORE DELETE ON T BEGIN b; END"},
      {kTriggerUpdate, "a", kTriggerAfter, true, "CREATE TEMPORARY TRIGGER tr AFTER UPDATE ON T BEGIN b; END"},
      {kTriggerUpdateOf, "a,b", kTriggerAfter, false, "CREATE TRIGGER tr AFTER UPDATE OF a,b ON T BEGIN b; END"},
      {7, "a", 9, false, "CREATE TRIGGER tr ON T BEGIN b; END"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreateTriggerSql("T", "tr", "b;", c.event, c.columns, c.timing, c.temporary), c.sql);
}

TEST(SchemaStatements, TypeNameAndAttributeText) {
  const char* names[] = {"", "Byte", "Smallint", "Integer", "BigInt", "Decimal", "Double", "Bit",
                         "DateTime", "", "VarChar", "Blob", "Text", ""};
  // Codes 0, 9 and 13 have no name, and neither does any code outside 0 to 13, such as -1.
  for (int code = 0; code < 14; ++code) EXPECT_EQ(TypeName(code), names[code]) << code;
  EXPECT_EQ(TypeName(-1), "");
  // 7 sets three bits, each adding its words. In 6 the leading space stays where Primary Key would
  // go, which is where the double spaces in the create and add-column texts come from. 8 adds no
  // words.
  EXPECT_EQ(AttributeText(0), "");
  EXPECT_EQ(AttributeText(7), "Primary Key AutoIncrement Not Null");
  EXPECT_EQ(AttributeText(6), " AutoIncrement Not Null");
  EXPECT_EQ(AttributeText(8), "");
}

TEST(NameDatabaseSchema, TablesColumnsAndIndexes) {
  const std::vector<NameTable>& tables = NameDatabaseTables();
  std::vector<std::string> names;
  for (const NameTable& table : tables) names.push_back(table.name);
  EXPECT_EQ(names, (std::vector<std::string>{"MK_CNWord", "MK_三才配置", "MK_八一灵动数", "MK_EName", "MK_Poet",
                                             "MK_全唐诗", "MK_育儿百科", "MK_算命风水", "MK_百家姓"}));
  std::vector<size_t> widths;
  for (const NameTable& table : tables) widths.push_back(table.columns.size());
  // Widths are column counts: for example, 4 for MK_Poet matches the four columns in its create
  // statement above.
  EXPECT_EQ(widths, (std::vector<size_t>{16, 21, 10, 10, 4, 6, 5, 5, 5}));
  // Positions the readers rely on.
  EXPECT_EQ(tables[0].columns[2].name, "汉字");
  EXPECT_EQ(tables[0].columns[12].name, "五行属性");
  EXPECT_EQ(tables[1].columns[20].name, "对性格的影响");
  EXPECT_EQ(tables[8].columns[4].name, "历史名人");
  EXPECT_EQ(CreateTableSql("MK_百家姓", tables[8].columns),
            "create table MK_百家姓 (Id Integer(10),姓 VarChar(8),姓氏起源 VarChar(1000),聚集地 VarChar(1000),"
            "历史名人 VarChar(1000))");
  // Only the third index's name is pinned here; the load test checks each index against the
  // engine.
  ASSERT_EQ(NameDatabaseIndexes().size(), 3u);
  EXPECT_EQ(NameDatabaseIndexes()[2].name, "NewIndex3");
  EXPECT_EQ(FindNameTable("MK_none"), nullptr);
}

TEST(NameDatabaseSchema, NamedColumnPositionsMatchTheColumns) {
  struct Case {
    const char* table;
    std::vector<std::pair<int, std::string>> columns;  // position, column name
  } cases[] = {
      {"MK_CNWord",
       {{cnword_columns::kTraditional, "繁体"}, {cnword_columns::kSimplifiedStrokes, "简体笔画数"},
        {cnword_columns::kKangxiStrokes, "繁体笔画数"}, {cnword_columns::kPinyin, "拼音1"},
        {cnword_columns::kTonedPinyin, "拼音2"}, {cnword_columns::kShengmu, "声母"},
        {cnword_columns::kRadical, "部首"}, {cnword_columns::kElement, "五行属性"},
        {cnword_columns::kBasicExplanation, "基本解释"}, {cnword_columns::kDetailedExplanation, "详细解释"}}},
      {"MK_八一灵动数", {{number_columns::kLuck, "吉凶"}}},
      {"MK_三才配置", {{three_talents_columns::kLuck, "吉凶"}}},
  };
  for (const Case& c : cases) {
    const NameTable* table = FindNameTable(c.table);
    ASSERT_NE(table, nullptr) << c.table;
    for (const auto& [position, name] : c.columns) {
      // The bound is checked first, so a constant past the end fails the test instead of reading
      // out of range.
      ASSERT_LT(position, static_cast<int>(table->columns.size())) << c.table;
      EXPECT_EQ(table->columns[position].name, name) << c.table << " " << position;
    }
  }
}
