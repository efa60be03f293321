// Writing bytes as C++ source, so the build can hold generated data (the kit's
// image, the skins) in the program as constant arrays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The initialiser list of `bytes` ("{0x4d,0x5a,...}"), 24 bytes a line.
std::string ByteArrayInitialiser(const std::vector<uint8_t>& bytes);

// Writes `text` to `path`; false (with a message on stderr) when it cannot.
bool WriteTextFile(const std::string& path, const std::string& text);
