// Settings files in the INI format, with the semantics of the Windows profile
// routines that the settings code relies on. Texts, paths and the file's
// content are GBK bytes; lines end in CR LF when written (LF is accepted).
//
// Sections and keys are matched without regard to the case of A-Z; spaces and
// tabs around names and values are ignored; a value enclosed in one pair of
// matching quotes loses them when read. A key asked for or set is a name of
// one or more bytes that holds no "=", has no space or tab at either end and
// does not begin with ";" (the program's keys are fixed names of this kind).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"

namespace platform {

// The read buffer of the profile routines: a value comes back with at most
// kIniReadBuffer - 1 bytes.
constexpr size_t kIniReadBuffer = 10240;

// A settings file held in memory: read once, its values looked up and set
// there, and written back once as one whole file. Every line it does not set
// (other sections, other keys, comments, blank lines) is written back as read.
//
// The file's bytes are held once, as read; a lookup walks them without
// copying them, and the lines that SetValue replaces or adds are kept beside
// them, so a large file costs its own size in memory and one pass per lookup.
class IniDocument {
 public:
  // The document of a missing file: empty.
  IniDocument() = default;
  // Moved, never copied: a document may hold a large file.
  IniDocument(IniDocument&&) = default;
  IniDocument& operator=(IniDocument&&) = default;
  IniDocument(const IniDocument&) = delete;
  IniDocument& operator=(const IniDocument&) = delete;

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

  // As WholeValue, without copying it: the value as it stands in the
  // document, valid until the document is next changed, moved or destroyed.
  // A missing section or key gives "".
  std::string_view WholeValueInPlace(const std::string& section, const std::string& key) const;

  // Sets `key` of `section` to `value`: an existing key line is replaced in
  // place; a new key is added after the last entry of its section; a new
  // section is appended at the end. (Handing a long value over with
  // std::move spares one copy of it. The entry's line, made from it, is then
  // kept as it is when it takes the place of a line of the file as read or
  // comes after one; a line that goes among lines set before, or into a new
  // section, is copied there.)
  void SetValue(const std::string& section, const std::string& key, std::string value);

  // The file's bytes: every line followed by CR LF.
  std::string Content() const;

  // Replaces the file at `path` with Content() (see WriteWholeFile), which
  // creates it when missing. False when it cannot be written, and also when
  // the read found it there but could not read it: what it holds would be
  // lost.
  bool Write(const std::string& path) const;

  // As Write, for `path` taken from the folder open at `dir_fd` (see
  // WriteWholeFileInPiecesAt).
  bool WriteAt(int dir_fd, const std::string& path) const;

 private:
  // A run of whole lines of the document, in order: bytes [begin, end) of
  // the file as read (`read_bytes_`), or lines set since (`lines`, each
  // ending in CR LF).
  struct Piece {
    bool set = false;
    size_t begin = 0;
    size_t end = 0;
    std::string lines;
  };
  // Where a line stands: its piece and its bytes there, [begin, end), its
  // line end included.
  struct LinePlace {
    size_t piece = 0;
    size_t begin = 0;
    size_t end = 0;
  };

  std::string_view Bytes(const Piece& piece) const;
  // Calls `visit(line, place)` for each line, first to last, the line
  // without its line end, until `visit` returns false.
  template <typename Visit>
  void ForEachLine(Visit visit) const;
  // The value of the first entry `key` of a section `section`, as it stands
  // in the document (spaces and quotes taken off). False when there is none.
  bool Find(const std::string& section, const std::string& key, std::string_view* value) const;
  // Puts `lines` (whole lines, each ending in CR LF) in the place of bytes
  // [begin, end) of piece `piece`, which start and end lines (begin == end:
  // inserts them there).
  void Replace(const LinePlace& place, std::string lines);
  // Hands the file's bytes to `put` in order; false as soon as `put` does.
  bool Produce(const ByteSink& put) const;

  FileRead read_ = FileRead::kMissing;
  std::string read_bytes_;
  std::vector<Piece> pieces_;
};

}  // namespace platform
