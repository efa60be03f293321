/*
 * Formats bytes as a brace-enclosed initialiser list and writes generated text to a file.
 */
#include "byte_array_source.h"

#include <cstdio>
#include <fstream>

std::string ByteArrayInitialiser(const std::vector<uint8_t>& bytes) {
  std::string text = "{";
  char hex[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A line break precedes every 24th byte, the first included, and every byte keeps its trailing
    // comma, which initialiser lists allow.
    if (i % 24 == 0) text += "\n    ";
    std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
    text += hex;
  }
  text += "\n}";
  return text;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the stream, so a failed final write also shows in the check below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}
