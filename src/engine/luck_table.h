// The weighed luck words that scoring needs: the factor of every MK_八一灵动数
// number and of every MK_三才配置 configuration, read from the name database in
// one go and never changed afterwards, so any number of threads may read one
// table at the same time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class LuckTable {
 public:
  // LuckWordFactor of number `number`'s luck word; 0 when it has no row.
  float NumberFactor(int32_t number) const;

  // LuckWordFactor of the luck word of `threeTalents` (three of 木 火 土 金 水);
  // 0 when it has no row or is no such configuration.
  float ThreeTalentsFactor(const std::string& threeTalents) const;

  // Reads both tables of NameDatabase as they are now. Numbers outside
  // 0..kMostNumber are not kept (grid numbers of real strokes stay far below).
  static LuckTable Read();

  static constexpr int32_t kMostNumber = 65535;

 private:
  std::vector<float> numberFactors_;                // by number
  std::array<float, 125> configurationFactors_{};  // by ConfigurationIndex
};
