// Writing a file whole: a reader sees the old content or the new one, never a
// part of either.
#pragma once

#include <string>

namespace platform {

// Writes `bytes` to a new file beside `path` and renames it over `path`. True
// when the file now holds exactly `bytes`; on failure `path` keeps what it
// held before (or stays absent) and no temporary file is left behind.
bool WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace platform
