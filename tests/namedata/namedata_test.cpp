// Checks the built name database data/namedata.db through the program's own
// SqliteDatabase and engine: what every reader of the file relies on. Skipped
// only when the file has not been built (the set-up command builds it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/split_characters.h"
#include "store/name_database_load.h"
#include "store/sqlite_database.h"
#include "store/text_conversion.h"

namespace {

// The database lives in the build tree, not the source tree; every test skips when this file does
// not exist.
const char kDatabasePath[] = NAMESMITH_BUILD_DIR "/data/namedata.db";

// What the scoring reads of one character.
struct CharacterFacts {
  // Comes from column 5 (简体笔画数) of MK_CNWord; zero makes a character unusable.
  int simplified = 0;
  // Comes from column 6 (繁体笔画数); this is the count the scoring uses and the known-count test
  // checks.
  int kangxi = 0;
  // Comes from column 12 (五行属性); empty makes a character unusable, and otherwise it must be one of
  // 金木水火土.
  std::string element;
  std::string initial;  // 声母
  std::string plain;    // 拼音1
};

// A character counts as usable only when it is in the dictionary with a non-empty element and a
// non-zero simplified count; a character absent from the dictionary is simply unusable, not an
// error.
bool Usable(const std::map<std::string, CharacterFacts>& dictionary, const std::string& character) {
  auto found = dictionary.find(character);
  return found != dictionary.end() && !found->second.element.empty() && found->second.simplified != 0;
}

// The five built-in pools, from the plain-text copy beside this test.
struct NamePools {
  std::string male_chars, female_chars;
  std::vector<std::string> male_names, female_names;
};

// Splits at every comma. An empty piece between commas or before a leading comma is kept, but a
// trailing comma adds none: "a,,b" gives a, empty, b, while "a," gives only a. Empty text gives no
// pieces.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    names.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

NamePools ReadPools() {
  // The pools file sits in the source tree and is read as raw bytes; each kept line is converted
  // from UTF-8 to GBK so it compares with the database's text.
  std::ifstream in(NAMESMITH_SOURCE_DIR "/tests/namedata/name_pools.txt", std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines beginning with # are dropped before the lines are counted.
    if (!line.empty() && line[0] != '#') lines.push_back(Utf8ToGbk(line));
  }
  NamePools pools;
  // Anything other than exactly four kept lines yields empty pools, which the pool size checks
  // then report as failures.
  if (lines.size() == 4) {
    pools.male_chars = lines[0];
    pools.female_chars = lines[1];
    pools.male_names = SplitAtCommas(lines[2]);
    pools.female_names = SplitAtCommas(lines[3]);
  }
  return pools;
}

// Splits GBK text into one string per character, so sizes count characters, not bytes.
TextArray Characters(const std::string& text) {
  TextArray pieces;
  SplitCharacters(text, &pieces);
  return pieces;
}

class NameDataTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. When the file is missing, it leaves database_ null and opened_
  // false, and SetUp skips every test before either is used. When opening fails, SetUp fails each
  // test instead.
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(kDatabasePath)) return;
    database_ = new SqliteDatabase;
    opened_ = database_->OpenDatabase(kDatabasePath, NameDatabaseKey(), false, NAMESMITH_TEST_ENGINE);
    if (!opened_) return;
    // The whole dictionary in one pass: the file itself carries no index.
    Statement stmt = database_->Query("select * from MK_CNWord");
    // Query leaves the first row current, so a non-empty 汉字 column here means "there is a row";
    // NextRow then advances until it returns false.
    bool row = stmt != nullptr && database_->ColumnBytes(stmt, 2) > 0;
    while (row) {
      // Keyed by the 汉字 column; a character that appears twice keeps the facts of its last row.
      CharacterFacts& facts = dictionary_[database_->ColumnText(stmt, 2)];
      facts.simplified = database_->ColumnInt(stmt, 5);
      facts.kangxi = database_->ColumnInt(stmt, 6);
      facts.element = database_->ColumnText(stmt, 12);
      facts.initial = database_->ColumnText(stmt, 9);
      facts.plain = database_->ColumnText(stmt, 7);
      row = database_->NextRow(stmt);
    }
    database_->Finalize(stmt);
  }

  static void TearDownTestSuite() {
    // Closes only if set-up created the object; deleting a null pointer does nothing.
    if (database_) database_->CloseDatabase();
    delete database_;
    database_ = nullptr;
    dictionary_.clear();
  }

  void SetUp() override {
    if (!std::filesystem::exists(kDatabasePath)) GTEST_SKIP() << "data/namedata.db has not been built";
    ASSERT_TRUE(opened_) << "the engine cannot open the database with its key";
  }

  // The argument is pasted after "from", so a caller can pass a table followed by a where clause,
  // as the schema test does with sqlite_master.
  static int Count(const std::string& table) {
    Statement stmt = database_->Query("select count(*) from " + table);
    int count = database_->ColumnInt(stmt, 0);
    database_->Finalize(stmt);
    return count;
  }

  static SqliteDatabase* database_;
  static bool opened_;
  static std::map<std::string, CharacterFacts> dictionary_;
};

SqliteDatabase* NameDataTest::database_ = nullptr;
bool NameDataTest::opened_ = false;
std::map<std::string, CharacterFacts> NameDataTest::dictionary_;

TEST_F(NameDataTest, NineTablesWithTheProgramsSchema) {
  // The statements the program's CreateTable builds for the same columns:
  // the file must hold the same columns in the same order.
  const std::pair<const char*, const char*> tables[] = {
      {"MK_CNWord",
       "create table MK_CNWord (Id Integer(10),code Integer(10),汉字 VarChar(2),简体 VarChar(2),"
       "繁体 VarChar(2),简体笔画数 Integer(10),繁体笔画数 Integer(10),拼音1 VarChar(20),拼音2 VarChar(20),"
       "声母 VarChar(1),韵母 VarChar(3),部首 VarChar(1),五行属性 VarChar(2),五笔 VarChar(4),"
       "基本解释 VarChar(700),详细解释 VarChar(700))"},
      {"MK_三才配置",
       "create table MK_三才配置 (Id Integer(10),三才 VarChar(6),吉凶 VarChar(4),解释一 VarChar(140),"
       "解释二 VarChar(80),总论 VarChar(92),性格 VarChar(200),意志 VarChar(100),事业 VarChar(100),"
       "家庭 VarChar(100),婚姻 VarChar(100),子女 VarChar(100),社交 VarChar(100),精神 VarChar(100),"
       "财运 VarChar(100),健康 VarChar(100),老运 VarChar(100),对基础运的影响 VarChar(100),"
       "对成功运的影响 VarChar(100),对人际关系的影响 VarChar(100),对性格的影响 VarChar(150))"},
      {"MK_八一灵动数",
       "create table MK_八一灵动数 (Id Integer(10),吉凶 VarChar(4),解释一 VarChar(100),解释二 VarChar(100),"
       "解释三 VarChar(1000),基业 VarChar(1000),家庭 VarChar(1000),健康 VarChar(1000),含义 VarChar(1000),"
       "数理暗示 VarChar(1000))"},
      {"MK_EName",
       "create table MK_EName (Id Integer(10),EIndex VarChar(1),EIndex2 VarChar(2),Name VarChar(20),"
       "NameLength VarChar(10),Sex Integer(10),Cnword VarChar(50),Morphology VarChar(20),"
       "Languag VarChar(20),Mean VarChar(20))"},
      {"MK_Poet", "create table MK_Poet (Id Integer(10),Poet VarChar(10),PoemCount VarChar(10),OrderId Integer(10))"},
      {"MK_全唐诗",
       "create table MK_全唐诗 (Id Integer(10),标题 VarChar(30),作者 VarChar(10),内容 VarChar(1000),"
       "首字母 VarChar(400),内容长度 Integer(10))"},
      {"MK_育儿百科",
       "create table MK_育儿百科 (ID Integer(10),分类ID VarChar(50),分类标题 VarChar(20),标题 VarChar(100),"
       "内容 VarChar(2000))"},
      {"MK_算命风水",
       "create table MK_算命风水 (ID Integer(10),分类ID VarChar(50),分类标题 VarChar(20),标题 VarChar(100),"
       "内容 VarChar(2000))"},
      {"MK_百家姓",
       "create table MK_百家姓 (Id Integer(10),姓 VarChar(8),姓氏起源 VarChar(1000),聚集地 VarChar(1000),"
       "历史名人 VarChar(1000))"},
  };
  // Requires exactly nine tables, so an extra table fails this check too.
  EXPECT_EQ(Count("sqlite_master where type='table'"), 9);
  for (const auto& [name, sql] : tables) {
    Statement stmt = database_->Query("select sql from sqlite_master where name=?", {SqlValue::Text(name)});
    // The engine keeps the statement as given, but for the leading keywords.
    EXPECT_EQ(database_->ColumnText(stmt, 0), "CREATE TABLE" + std::string(sql).substr(12)) << name;
    database_->Finalize(stmt);
  }
}

TEST_F(NameDataTest, TheProgramsLoadAttachesTheFileWithTheKey) {
  SqliteDatabase memory;
  // An empty path opens a database with no file of its own; the file is then attached under the
  // schema name new_db, using the same key.
  ASSERT_TRUE(memory.OpenDatabase("", NameDatabaseKey(), false, NAMESMITH_TEST_ENGINE));
  std::string error;
  ASSERT_TRUE(memory.AttachDatabase(kDatabasePath, "new_db", &error, NameDatabaseKey())) << error;
  Statement stmt = memory.Query("select count(*) from new_db.MK_八一灵动数");
  // Expects 81 rows, one for each number of the 八一灵动数 table.
  EXPECT_EQ(memory.ColumnInt(stmt, 0), 81);
  memory.Finalize(stmt);
  memory.CloseDatabase();
}

TEST_F(NameDataTest, DictionaryCoversEveryGbkIdeograph) {
  // The range 0x4E00 through 0x9FA5 holds 20902 code points, so the dictionary needs at least that
  // many entries.
  EXPECT_GE(dictionary_.size(), 20902u);
  int missing = 0;
  std::string first_missing;
  for (char32_t cp = 0x4E00; cp <= 0x9FA5; ++cp) {
    // Builds three-byte UTF-8 by hand, which works for this whole range because it lies between
    // U+0800 and U+FFFF; for example, U+4E00 gives E4 B8 80.
    std::string utf8 = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                        static_cast<char>(0x80 | (cp & 0x3F))};
    std::string gbk = Utf8ToGbk(utf8);
    if (!dictionary_.count(gbk)) {
      // Counts every gap but remembers only the first, so the failure message names one concrete
      // character.
      if (missing++ == 0) first_missing = gbk;
    }
  }
  EXPECT_EQ(missing, 0) << "first missing: " << first_missing;
  for (const auto& [character, facts] : dictionary_) {
    EXPECT_LE(facts.initial.size(), 1u) << character;  // the column is one letter wide
    // 拼音1 may hold only lowercase ASCII letters.
    for (char c : facts.plain) EXPECT_TRUE(c >= 'a' && c <= 'z') << character;
    if (!facts.element.empty()) {
      EXPECT_NE(std::string("金木水火土").find(facts.element), std::string::npos) << character;
    }
  }
}

TEST_F(NameDataTest, EveryPoolCharacterAndFamilyNameIsUsable) {
  NamePools pools = ReadPools();
  // Exact sizes pin the pools file: a changed or misread file fails here, before any character is
  // checked.
  ASSERT_EQ(Characters(pools.male_chars).size(), 1854u);
  ASSERT_EQ(Characters(pools.female_chars).size(), 973u);
  ASSERT_EQ(pools.male_names.size(), 2910u);
  ASSERT_EQ(pools.female_names.size(), 2134u);
  // Uses a set, so a character found in several pools or names is checked only once.
  std::set<std::string> characters;
  for (const std::string& text : {pools.male_chars, pools.female_chars}) {
    for (const std::string& c : Characters(text)) characters.insert(c);
  }
  for (const auto* names : {&pools.male_names, &pools.female_names}) {
    for (const std::string& name : *names) {
      for (const std::string& c : Characters(name)) characters.insert(c);
    }
  }
  Statement stmt = database_->Query("select * from MK_百家姓");
  // Column 1 is 姓; like the dictionary read, this relies on the first row being current after
  // Query.
  bool row = stmt != nullptr && database_->ColumnBytes(stmt, 1) > 0;
  int family_names = 0;
  while (row) {
    ++family_names;
    std::string name = database_->ColumnText(stmt, 1);
    // Columns 2 to 4 are 姓氏起源, 聚集地 and 历史名人, and each family name must have all three.
    for (int column = 2; column <= 4; ++column) {
      EXPECT_FALSE(database_->ColumnText(stmt, column).empty()) << name << " column " << column;
    }
    // A family name of more than one character contributes every one of its characters.
    for (const std::string& c : Characters(name)) characters.insert(c);
    row = database_->NextRow(stmt);
  }
  database_->Finalize(stmt);
  EXPECT_GE(family_names, 400);
  for (const std::string& c : characters) EXPECT_TRUE(Usable(dictionary_, c)) << c;
}

TEST_F(NameDataTest, KangxiStrokeCountsOfKnownCharacters) {
  // Radical in full plus residual strokes of the traditional form; numerals
  // count their value; family names that keep their simplified form (于, 范,
  // 余, 游) count that form.
  const std::pair<const char*, int> known[] = {
      {"张", 11}, {"王", 4},  {"李", 7},  {"刘", 15}, {"陈", 16}, {"杨", 13}, {"黄", 12}, {"赵", 14},
      {"吴", 7},  {"周", 8},  {"徐", 10}, {"孙", 10}, {"马", 10}, {"朱", 6},  {"胡", 11}, {"林", 8},
      {"郭", 15}, {"何", 7},  {"高", 10}, {"罗", 20}, {"郑", 19}, {"梁", 11}, {"谢", 17}, {"韩", 17},
      {"冯", 12}, {"邓", 19}, {"江", 7},  {"海", 11}, {"浩", 11}, {"涛", 18}, {"明", 8},  {"月", 4},
      {"思", 9},  {"恒", 10}, {"玲", 10}, {"芳", 10}, {"华", 14}, {"阳", 17}, {"邦", 11}, {"杰", 12},
      {"伟", 11}, {"胜", 12}, {"欧", 15}, {"一", 1},  {"四", 4},  {"五", 5},  {"十", 10}, {"于", 3},
      {"范", 11}, {"余", 7},  {"游", 13},
  };
  // Each listed character must be in the dictionary, and the check is made on its column-6 count.
  for (const auto& [character, strokes] : known) {
    auto found = dictionary_.find(character);
    ASSERT_NE(found, dictionary_.end()) << character;
    EXPECT_EQ(found->second.kangxi, strokes) << character;
  }
}

TEST_F(NameDataTest, LuckTablesUseOnlyTheFiveWords) {
  const std::set<std::string> words = {"大吉", "吉", "中", "凶", "大凶"};
  // Ordered by Id so the ids can be checked as the unbroken run 1, 2, 3 and so on; ending at 82
  // means exactly 81 rows.
  Statement stmt = database_->Query("select * from MK_八一灵动数 order by Id");
  int expected_id = 1;
  // An Id of zero on the first row is taken to mean there are no rows.
  bool row = stmt != nullptr && database_->ColumnInt(stmt, 0) != 0;
  while (row) {
    EXPECT_EQ(database_->ColumnInt(stmt, 0), expected_id++);
    EXPECT_TRUE(words.count(database_->ColumnText(stmt, 1))) << database_->ColumnInt(stmt, 0);
    // Columns 2 to 9 are the eight text columns after 吉凶, and none may be empty.
    for (int column = 2; column <= 9; ++column) EXPECT_FALSE(database_->ColumnText(stmt, column).empty());
    row = database_->NextRow(stmt);
  }
  database_->Finalize(stmt);
  EXPECT_EQ(expected_id, 82);

  std::set<std::string> configurations;
  stmt = database_->Query("select * from MK_三才配置");
  row = stmt != nullptr && database_->ColumnBytes(stmt, 1) > 0;
  while (row) {
    std::string configuration = database_->ColumnText(stmt, 1);
    configurations.insert(configuration);
    // Each 三才 value must be three characters, matching the three elements the scorer joins into
    // its key.
    EXPECT_EQ(Characters(configuration).size(), 3u) << configuration;
    EXPECT_TRUE(words.count(database_->ColumnText(stmt, 2))) << configuration;
    for (int column = 3; column <= 20; ++column) EXPECT_FALSE(database_->ColumnText(stmt, column).empty());
    row = database_->NextRow(stmt);
  }
  database_->Finalize(stmt);
  // 125 distinct values is 5 × 5 × 5, every ordered triple of the five elements; the row count of
  // 125 then rules out duplicate rows.
  EXPECT_EQ(configurations.size(), 125u);
  EXPECT_EQ(Count("MK_三才配置"), 125);
}

// The score of the scoring core, from the tables: weights 5, 30, 20, 20, 10, 15
// on the luck words of 天格, 人格, 地格, 总格, 外格 and 三才, in single precision.
class Scorer {
 public:
  // Reads both luck tables whole at construction; the first row is current right after Query, so
  // each loop tests it before calling NextRow.
  explicit Scorer(SqliteDatabase* database) {
    Statement stmt = database->Query("select * from MK_八一灵动数");
    for (bool row = stmt != nullptr; row; row = database->NextRow(stmt)) {
      numbers_[database->ColumnInt(stmt, 0)] = database->ColumnText(stmt, 1);
    }
    database->Finalize(stmt);
    stmt = database->Query("select * from MK_三才配置");
    for (bool row = stmt != nullptr; row; row = database->NextRow(stmt)) {
      talents_[database->ColumnText(stmt, 1)] = database->ColumnText(stmt, 2);
    }
    database->Finalize(stmt);
  }

  // A one-character family name with Kangxi count k and a two-character given name.
  float Score(int k, int l1, int l2) const {
    // For 张 (11) with 明 (8) and 月 (4), this gives 天格 12, 人格 19, 地格 12, 总格 23 and 外格 5.
    int heaven = k + 1, person = k + l1, earth = l1 + l2, total = k + l1 + l2, outer = l2 + 1;
    // The last digit of each of the first three picks an element: 12, 19 and 12 give 木, 水 and 木,
    // which are joined into the key looked up in 三才配置.
    std::string talents = Element(heaven % 10) + Element(person % 10) + Element(earth % 10);
    const std::string lucks[] = {Luck(heaven), Luck(person), Luck(earth), Luck(total), Luck(outer),
                                 Find(talents_, talents)};
    const int weights[] = {5, 30, 20, 20, 10, 15};
    float s = 0;
    // Each step adds in double and rounds back to float, as a single-precision running total
    // would. When every word is 吉 or 大吉, the weights sum to a full 100.
    for (int i = 0; i < 6; ++i) s = static_cast<float>(double(s) + double(Factor(lucks[i])) * weights[i]);
    return s;
  }

 private:
  static std::string Element(int digit) {
    static const char* const kElements[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    // Indexed by a last digit from 0 to 9; every caller passes a value taken % 10.
    return kElements[digit];
  }
  static float Factor(const std::string& luck) {
    if (luck == "大吉" || luck == "吉") return 1.0f;
    if (luck == "中") return 0.85f;
    if (luck == "凶") return 0.6f;
    if (luck == "大凶") return 0.3f;
    // Any other text, including the empty string of a failed lookup, scores 0.
    return 0.0f;
  }
  template <typename Key>
  static std::string Find(const std::map<Key, std::string>& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? "" : found->second;
  }
  std::string Luck(int number) const { return Find(numbers_, number); }

  std::map<int, std::string> numbers_;
  std::map<std::string, std::string> talents_;
};

TEST_F(NameDataTest, HighScoresAreReachable) {
  // The high-score mode pairs every usable boys' character with every pool
  // character and keeps the names scoring 90 or more, up to 10,000 of them:
  // with the family name 张 it must be able to fill its list.
  Scorer scorer(database_);
  // The boys' pool characters plus 张; 张 is in the list but is skipped in both given-name
  // positions.
  TextArray pool = Characters(ReadPools().male_chars);
  pool.push_back("张");
  int k = dictionary_.at("张").kangxi;
  int high = 0;
  for (const std::string& first : pool) {
    // Only the first given character must be usable; the second may even be missing from the
    // dictionary, in which case it counts 0 strokes.
    if (first == "张" || !Usable(dictionary_, first)) continue;
    for (const std::string& second : pool) {
      if (second == "张") continue;
      auto found = dictionary_.find(second);
      int l2 = found == dictionary_.end() ? 0 : found->second.kangxi;
      // Counts ordered pairs, including a character paired with itself, once for each pair scoring
      // 90 or more.
      if (scorer.Score(k, dictionary_.at(first).kangxi, l2) >= 90.0f) ++high;
    }
  }
  EXPECT_GE(high, 10000);
}

TEST_F(NameDataTest, EnglishNamesServeEveryKeyInEveryStyle) {
  std::set<std::pair<std::string, int>> served;
  int names = 0;
  Statement stmt = database_->Query("select * from MK_EName");
  // A non-empty Name column (column 3) on the first row means there are rows.
  bool row = stmt != nullptr && database_->ColumnBytes(stmt, 3) > 0;
  while (row) {
    ++names;
    std::string key = database_->ColumnText(stmt, 2);
    // The two-letter EIndex2 is the key when it is present; otherwise the one-letter EIndex is
    // used.
    if (key.empty()) key = database_->ColumnText(stmt, 1);
    // The Sex column's value is paired with the key as its style; the check below needs styles 1,
    // 2 and 3 for every listed key.
    served.insert({key, database_->ColumnInt(stmt, 5)});
    // The Cnword and Mean columns must be filled on every row.
    EXPECT_FALSE(database_->ColumnText(stmt, 6).empty());
    EXPECT_FALSE(database_->ColumnText(stmt, 9).empty());
    row = database_->NextRow(stmt);
  }
  database_->Finalize(stmt);
  EXPECT_GE(names, 1000);
  // The keys the English mode derives from a Chinese initial.
  for (const char* key : {"a", "b", "ch", "d", "e", "f", "g", "h", "i", "l", "m", "n", "p", "r", "s", "sh", "t",
                          "th", "w"}) {
    for (int style = 1; style <= 3; ++style) EXPECT_TRUE(served.count({key, style})) << key << " " << style;
  }
}

TEST_F(NameDataTest, PoemsAndPoets) {
  EXPECT_GE(Count("MK_全唐诗"), 40000);
  EXPECT_GE(Count("MK_Poet"), 2000);
  // Only the first row is read, which is the poet with the lowest OrderId.
  Statement stmt = database_->Query("select * from MK_Poet order by OrderId ASC");
  std::string first_poet = database_->ColumnText(stmt, 1);
  database_->Finalize(stmt);
  ASSERT_FALSE(first_poet.empty());
  // The name is bound as a parameter, so it is matched exactly; the first poem found must have
  // text in both 内容 and 首字母.
  stmt = database_->Query("select * from MK_全唐诗 where 作者=?", {SqlValue::Text(first_poet)});
  EXPECT_FALSE(database_->ColumnText(stmt, 3).empty());
  EXPECT_FALSE(database_->ColumnText(stmt, 4).empty());
  database_->Finalize(stmt);
}

}  // namespace
