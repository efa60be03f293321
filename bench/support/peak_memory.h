// What the benchmarks report about memory.
#pragma once

#include <fstream>
#include <string>

// The process's peak resident memory so far, in MiB (VmHWM); 0 when the
// system does not tell.
inline double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}
