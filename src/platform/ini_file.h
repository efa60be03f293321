// Settings files in the INI format, with the semantics of the Windows profile
// routines that the settings code relies on. Texts, paths and the file's
// content are GBK bytes; lines end in CR LF when written (LF is accepted).
//
// Sections and keys are matched without regard to the case of A-Z; spaces and
// tabs around names and values are ignored; a value enclosed in one pair of
// matching quotes loses them when read.
#pragma once

#include <string>

namespace platform {

// The read buffer of the profile routines: a value comes back with at most
// kIniReadBuffer - 1 bytes.
constexpr size_t kIniReadBuffer = 10240;

// Returns the value of `key` in `section` of the file at `path`, cut to
// kIniReadBuffer - 1 bytes. A missing file, section or key gives
// `default_value` (cut the same way), and so does a file that is there but
// cannot be read; `*read_failed`, when given, tells that case apart.
std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& default_value = "", bool* read_failed = nullptr);

// As ReadIniValue, but the value comes back whole, however long: for a value
// that the program itself wrote and must not lose a part of.
std::string ReadWholeIniValue(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& default_value = "", bool* read_failed = nullptr);

// Sets `key` of `section` to `value`: an existing key line is replaced in
// place; a new key is added after the last entry of its section; a new
// section is appended at the end of the file, which is created when missing.
// The file is rewritten whole (see WriteWholeFile). Returns false when it
// cannot be written, and also when it is there but cannot be read: what it
// holds would be lost.
bool WriteIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace platform
