// Plain file access for the platform tests, independent of the code under
// test. Paths are those of the file system.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The bytes of the file at `path` ("" when it cannot be read).
inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Creates or replaces the file at `path` with `content`.
inline void Put(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}
