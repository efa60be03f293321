// Benchmark of ScoreName as a high-score run uses it: the boys' pool plus the
// family name in CharacterTable, every pair of pool characters scored once.
// Usage: bench_score [candidates]   (default: every pair, about 3.4 million)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/name_pools.h"
#include "engine/five_grids.h"
#include "engine/luck_table.h"
#include "engine/run_state.h"
#include "engine/score_name.h"
#include "store/name_database.h"

namespace {

// The five luck words; the tables below index them with modular arithmetic, so the luck values are
// mixed.
const char* const kLucks[] = {"大吉", "吉", "中", "凶", "大凶"};

bool Exec(const std::string& sql) {
  std::string error;
  if (NameDatabase.Execute(sql, &error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

// Opens an in-memory database (empty path) and creates only the two luck tables, with all their
// columns, but fills only Id, 三才 and 吉凶.
bool BuildDatabase() {
  if (!NameDatabase.OpenDatabase("", "", false, NAMESMITH_BENCH_ENGINE)) return false;
  bool ok = Exec("create table MK_三才配置 (Id Integer(10), 三才 VarChar(6), 吉凶 VarChar(4), 解释一 VarChar(140), "
                 "解释二 VarChar(80), 总论 VarChar(92), 性格 VarChar(200), 意志 VarChar(100), 事业 VarChar(100), "
                 "家庭 VarChar(100), 婚姻 VarChar(100), 子女 VarChar(100), 社交 VarChar(100), 精神 VarChar(100), "
                 "财运 VarChar(100), 健康 VarChar(100), 老运 VarChar(100), 对基础运的影响 VarChar(100), "
                 "对成功运的影响 VarChar(100), 对人际关系的影响 VarChar(100), 对性格的影响 VarChar(150))") &&
            Exec("create table MK_八一灵动数 (Id Integer(10), 吉凶 VarChar(4), 解释一 VarChar(100), "
                 "解释二 VarChar(100), 解释三 VarChar(1000), 基业 VarChar(1000), 家庭 VarChar(1000), "
                 "健康 VarChar(1000), 含义 VarChar(1000), 数理暗示 VarChar(1000))") &&
            Exec("CREATE INDEX NewIndex2 on MK_八一灵动数(Id ASC)") &&
            Exec("CREATE INDEX NewIndex3 on MK_三才配置(三才 ASC)");
  if (!ok) return false;
  for (int id = 1; id <= 81; ++id) {
    Statement stmt = NameDatabase.Query("insert into MK_八一灵动数 (Id, 吉凶) values (?, ?)",
                                        {SqlValue::Int(id), SqlValue::Text(kLucks[(id * 7) % 5])});
    NameDatabase.Finalize(stmt);
  }
  for (int i = 0; i < 125; ++i) {
    // Splits i into three base-5 digits and passes each one doubled to NumberToElement; for
    // example, i = 38 gives digits 1, 2, 3, so the calls are NumberToElement(2), (4) and (6).
    std::string talents(NumberToElement(i / 25 * 2));
    talents += NumberToElement(i / 5 % 5 * 2);
    talents += NumberToElement(i % 5 * 2);
    Statement stmt = NameDatabase.Query("insert into MK_三才配置 (Id, 三才, 吉凶) values (?, ?, ?)",
                                        {SqlValue::Int(i), SqlValue::Text(talents), SqlValue::Text(kLucks[i % 3])});
    NameDatabase.Finalize(stmt);
  }
  return true;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (!BuildDatabase()) {
    std::fprintf(stderr, "cannot open the in-memory database with %s\n", NAMESMITH_BENCH_ENGINE);
    return 1;
  }
  const std::string family = "张";
  SplitCharacters(std::string(MaleNameChars), &CharacterPool);
  // The family name is appended last to the pool, so it gets a row in CharacterTable like every
  // given-name character, and it also appears in the candidate pairs.
  CharacterPool.push_back(family);
  CharacterTable.Reset(CharacterPool.size());
  for (size_t k = 0; k < CharacterPool.size(); ++k) {
    // Made-up but varied counts: 2..25 Kangxi strokes, every element.
    int32_t kangxi = 2 + static_cast<int32_t>((k * 37) % 24);
    // k = 1 gives 2 + 37 % 24 = 15 Kangxi strokes and 14 simplified ones; the element cycles over
    // NumberToElement(0..9).
    CharacterTable.Set(k, {CharacterPool[k], kangxi - 1, kangxi, std::string(NumberToElement(k % 10))});
  }
  const size_t pool = CharacterPool.size();
  // The default limit is every ordered pair, pool squared; a smaller limit stops both loops once
  // that many candidates are built.
  size_t limit = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : pool * pool;

  // The candidates exist before scoring, as in a run.
  auto start = std::chrono::steady_clock::now();
  for (size_t k = 0; k < pool && RunGivenNames.size() < limit; ++k) {
    for (size_t l = 0; l < pool && RunGivenNames.size() < limit; ++l) {
      RunGivenNames.push_back(CharacterPool[k] + CharacterPool[l]);
    }
  }
  std::printf("built %zu candidates in %.2f s\n", RunGivenNames.size(), Seconds(start));

  start = std::chrono::steady_clock::now();
  // Read once before the loop, as a run does, so the scoring time below does not include it.
  const LuckTable luck = LuckTable::Read();
  std::printf("luck table read in %.4f s\n", Seconds(start));

  // A single record is reused for every call, so the loop measures scoring and not allocating a
  // new record each time.
  NameAnalysis record;
  size_t accepted = 0;
  // Summing every score gives a checksum that changes if any score changes between builds.
  int64_t total = 0;
  start = std::chrono::steady_clock::now();
  for (const std::string& candidate : RunGivenNames) {
    int32_t score = ScoreName(family, candidate, luck, &record);
    total += score;
    if (score >= 90) ++accepted;
  }
  double elapsed = Seconds(start);
  std::printf("ScoreName: %zu candidates in %.2f s = %.0f candidates/s (%zu scoring 90 or more, checksum %lld)\n",
              RunGivenNames.size(), elapsed, RunGivenNames.size() / elapsed, accepted,
              static_cast<long long>(total));

  // A family name the table lacks ("Sm": 天格 0, which has no row) costs no
  // more than any other.
  start = std::chrono::steady_clock::now();
  for (const std::string& candidate : RunGivenNames) total += ScoreName("Sm", candidate, luck, &record);
  elapsed = Seconds(start);
  std::printf("family name without strokes: %zu candidates in %.2f s = %.0f candidates/s\n", RunGivenNames.size(),
              elapsed, RunGivenNames.size() / elapsed);

  NameDatabase.CloseDatabase();
  return 0;
}
