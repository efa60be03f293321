#include "engine/luck_lookup.h"

#include <atomic>
#include <type_traits>
#include <unordered_map>

#include "engine/five_grids.h"
#include "engine/luck_score.h"
#include "store/name_database.h"
#include "store/name_database_schema.h"
#include "store/name_database_state.h"

namespace {

// Numbers 0..255 (grids of real names stay well below) and the 125
// configurations of three of the five elements are kept in arrays; anything
// else in a map beside them.
constexpr int kKeptNumbers = 256;
constexpr int kConfigurations = 125;

struct KeptFactor {
  bool known = false;
  float factor = 0.0f;
};

struct LuckMemory {
  uint64_t generation = 0;
  KeptFactor numbers[kKeptNumbers] = {};
  KeptFactor configurations[kConfigurations] = {};
  std::unordered_map<int32_t, KeptFactor> otherNumbers;
  std::unordered_map<std::string, KeptFactor> otherConfigurations;
};

// Starts at 1 so that a thread's fresh memory (generation 0) counts as stale.
std::atomic<uint64_t> memoryGeneration{1};

// Each thread keeps its own memory: no lock, no sharing between the worker
// and a window that scores a name.
thread_local LuckMemory threadMemory;

LuckMemory& CurrentMemory() {
  uint64_t generation = memoryGeneration.load(std::memory_order_acquire);
  if (threadMemory.generation != generation) {
    threadMemory = LuckMemory();
    threadMemory.generation = generation;
  }
  return threadMemory;
}

// The index 0..124 of a configuration of three elements, or -1 when the text
// is not three of 木 火 土 金 水.
int ConfigurationIndex(const std::string& threeTalents) {
  static const std::string_view kElements[5] = {NumberToElement(1), NumberToElement(3), NumberToElement(5),
                                                NumberToElement(7), NumberToElement(9)};
  if (threeTalents.size() != 6) return -1;
  int index = 0;
  for (int part = 0; part < 3; ++part) {
    std::string_view piece(threeTalents.data() + 2 * part, 2);
    int element = 0;
    while (element < 5 && kElements[element] != piece) ++element;
    if (element == 5) return -1;
    index = index * 5 + element;
  }
  return index;
}

// Asks `lookUp` for the luck word of `key` and weighs it. The answer is kept
// when it names a luck word, or when the database was ready before the
// question: an empty answer then is final, while one given during the load
// may be followed by the row.
template <typename Key>
KeptFactor WeighedAnswer(std::string (*lookUp)(Key), std::type_identity_t<Key> key) {
  const bool final_rows = NameDatabaseReady();
  const std::string luck = lookUp(key);
  return {final_rows || !luck.empty(), LuckWordFactor(luck)};
}

}  // namespace

Statement QueryNumberRow(int32_t number) {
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
  NameDatabase.Finalize(stmt);
  return luck;
}

std::string ThreeTalentsLuckWord(const std::string& threeTalents) {
  Statement stmt = QueryThreeTalentsRow(threeTalents);
  std::string luck = NameDatabase.ColumnText(stmt, three_talents_columns::kLuck);
  NameDatabase.Finalize(stmt);
  return luck;
}

float NumberLuckFactor(int32_t number) {
  LuckMemory& memory = CurrentMemory();
  KeptFactor& kept = number >= 0 && number < kKeptNumbers ? memory.numbers[number] : memory.otherNumbers[number];
  if (!kept.known) kept = WeighedAnswer(NumberLuckWord, number);
  return kept.factor;
}

float ThreeTalentsLuckFactor(const std::string& threeTalents) {
  LuckMemory& memory = CurrentMemory();
  const int index = ConfigurationIndex(threeTalents);
  KeptFactor& kept = index >= 0 ? memory.configurations[index] : memory.otherConfigurations[threeTalents];
  if (!kept.known) kept = WeighedAnswer(ThreeTalentsLuckWord, threeTalents);
  return kept.factor;
}

void ForgetCachedLuckWords() { memoryGeneration.fetch_add(1, std::memory_order_acq_rel); }
