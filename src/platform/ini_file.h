// Settings files in the INI format, with the semantics of the Windows profile
// routines that the settings code relies on. Texts, paths and the file's
// content are GBK bytes; lines end in CR LF when written (LF is accepted).
//
// Sections and keys are matched without regard to the case of A-Z; spaces and
// tabs around names and values are ignored; a value enclosed in one pair of
// matching quotes loses them when read.
#pragma once

#include <string>
#include <vector>

#include "platform/whole_file.h"

namespace platform {

// The read buffer of the profile routines: a value comes back with at most
// kIniReadBuffer - 1 bytes.
constexpr size_t kIniReadBuffer = 10240;

// A settings file held in memory: read once, its values looked up and set
// there, and written back once as one whole file. Every line it does not set
// (other sections, other keys, comments, blank lines) is written back as read.
class IniDocument {
 public:
  // The document of a missing file: empty.
  IniDocument() = default;

  // Reads the file at `path` whole (see ReadWholeFile). A file that is there
  // but cannot be read gives an empty document that records so.
  static IniDocument Read(const std::string& path);

  // An empty document of a file that must be taken as unreadable.
  static IniDocument Unreadable();

  // What the read found: kRead, kMissing or kFailed.
  FileRead read() const { return read_; }

  // The value of `key` in `section`, cut to kIniReadBuffer - 1 bytes. A
  // missing section or key gives `default_value` (cut the same way).
  std::string Value(const std::string& section, const std::string& key, const std::string& default_value = "") const;

  // As Value, but the value comes back whole, however long: for a value that
  // the program itself wrote and must not lose a part of.
  std::string WholeValue(const std::string& section, const std::string& key,
                         const std::string& default_value = "") const;

  // Sets `key` of `section` to `value`: an existing key line is replaced in
  // place; a new key is added after the last entry of its section; a new
  // section is appended at the end.
  void SetValue(const std::string& section, const std::string& key, const std::string& value);

  // The file's bytes: every line followed by CR LF.
  std::string Content() const;

  // Replaces the file at `path` with Content() (see WriteWholeFile), which
  // creates it when missing. False when it cannot be written, and also when
  // the read found it there but could not read it: what it holds would be
  // lost.
  bool Write(const std::string& path) const;

 private:
  FileRead read_ = FileRead::kMissing;
  std::vector<std::string> lines_;  // without their line ends
};

}  // namespace platform
