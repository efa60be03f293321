// The engine's readers of a row's columns meet the connection held by another
// thread between two of their reads, as the load's long copies hold it: each
// row comes out whole or as not found, never with some columns read and the
// others empty. The test holds the connection inside the engine with an SQL
// function that waits at a gate, entered right after the reader's n-th read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "engine/analyze_name.h"
#include "engine/generation/character_records.h"
#include "store/name_database.h"
#include "support/connection_hold.h"
#include "support/fixture_db.h"

namespace {

// Once this thread has made `reads` more column reads, another thread holds
// the connection inside the engine (see ConnectionHold) until the object is
// destroyed. One at a time.
class HoldAfterReads {
 public:
  // Registers namesmith_hold with the open NameDatabase; once per
  // connection (a statement whose Finalize gave up stays open until the
  // close, and the engine refuses to replace a function meanwhile).
  static bool Install() { return ConnectionHold::Register(NameDatabase); }

  explicit HoldAfterReads(int reads) : reads_left_(reads) {
    current = this;
    NameDatabase.SetColumnReadHook(&HoldAfterReads::AfterRead);
  }
  ~HoldAfterReads() {
    NameDatabase.SetColumnReadHook(nullptr);
    hold_.Release();
    current = nullptr;
  }
  HoldAfterReads(const HoldAfterReads&) = delete;
  HoldAfterReads& operator=(const HoldAfterReads&) = delete;

  // True once the connection was held.
  bool Held() const { return hold_.Started(); }

 private:
  static void AfterRead(Statement) {
    HoldAfterReads* self = current;
    if (self == nullptr || std::this_thread::get_id() != self->reader_ || --self->reads_left_ != 0) return;
    self->hold_.Start(NameDatabase);
  }

  static inline HoldAfterReads* current = nullptr;
  const std::thread::id reader_ = std::this_thread::get_id();
  int reads_left_;
  ConnectionHold hold_;
};

// 张 with every column its readers use, and the rows its one-character
// family name's heaven grid (8 = 7 + 1) looks up, every text filled.
class WholeRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.AddCharacter({kZhang, "zhang", "zh", "zhang", "張"});
    db_.AddCharacter({{"三", 3, 3, "金"}, "san", "s", "san", "三"});
    db_.SetNumberLuck(8, "吉", {"a", "b", "c", "d", "e", "f", "g", "h"});
    ASSERT_TRUE(HoldAfterReads::Install());
  }

  const CharacterInfo kZhang{"张", 11, 7, "火"};
  MemoryNameDatabase db_{{"MK_CNWord", "MK_三才配置", "MK_八一灵动数", "MK_百家姓"}};
  FixtureProgramDir dir_;
};

// The record of one character, as read; and whether it is 张's whole row or
// no row at all.
::testing::AssertionResult WholeOrMissing(const std::string& element, int32_t simplified, int32_t kangxi,
                                          const CharacterInfo& whole) {
  if (element == whole.element && simplified == whole.simplifiedStrokes && kangxi == whole.kangxiStrokes)
    return ::testing::AssertionSuccess();
  if (element.empty() && simplified == 0 && kangxi == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "half a row: element \"" << element << "\", strokes " << simplified
                                       << "/" << kangxi;
}

// Each case holds the connection after a given number of the reader's column
// reads, so that the next read gives up: after the first read of a
// character's row (generation's record), after the second (the analysis
// reads the element and the simplified count before the rest), and after the
// first read of a grid's row (the luck word before its texts).
TEST_F(WholeRowsTest, AReadGivingUpMidRowLeavesTheRowWholeOrMissing) {
  {
    SCOPED_TRACE("ReadCharacterInfo, held after 1 read");
    HoldAfterReads hold(1);
    const CharacterInfo info = ReadCharacterInfo("张");
    EXPECT_TRUE(hold.Held());
    EXPECT_EQ(info.character, "张");
    EXPECT_TRUE(WholeOrMissing(info.element, info.simplifiedStrokes, info.kangxiStrokes, kZhang));
  }
  for (int reads : {2, 6}) {
    SCOPED_TRACE("AnalyzeName, held after " + std::to_string(reads) + " reads");
    NameAnalysis record;
    {
      HoldAfterReads hold(reads);
      AnalyzeName("张", "三", &record);
      EXPECT_TRUE(hold.Held());
    }
    EXPECT_TRUE(WholeOrMissing(record.charElements[kSurname1], record.charSimplifiedStrokes[kSurname1],
                               record.charKangxiStrokes[kSurname1], kZhang));
    EXPECT_TRUE(record.charPinyin[kSurname1].empty() == record.charElements[kSurname1].empty());
    const GridReading& heaven = record.grids[kHeavenGrid];
    EXPECT_EQ(heaven.luck.empty(), heaven.hints.empty()) << "luck \"" << heaven.luck << "\", hints \""
                                                         << heaven.hints << "\"";
  }
  // Undisturbed, the same reads find the whole rows.
  NameAnalysis record;
  AnalyzeName("张", "三", &record);
  EXPECT_TRUE(WholeOrMissing(record.charElements[kSurname1], record.charSimplifiedStrokes[kSurname1],
                             record.charKangxiStrokes[kSurname1], kZhang));
  EXPECT_EQ(record.charElements[kSurname1], "火");
  EXPECT_EQ(record.grids[kHeavenGrid].luck, "吉");
  EXPECT_FALSE(record.grids[kHeavenGrid].hints.empty());
}

}  // namespace
