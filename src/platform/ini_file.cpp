#include "platform/ini_file.h"

#include <fcntl.h>

#include <cstring>
#include <utility>

namespace platform {
namespace {

// The end of the line that starts at `begin` of `bytes`: the index of its LF,
// or bytes.size() for a last line without one.
size_t LineEnd(std::string_view bytes, size_t begin) {
  const void* lf = std::memchr(bytes.data() + begin, '\n', bytes.size() - begin);
  return lf != nullptr ? static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
}

// The index of the first byte of `text` that is no space or tab
// (text.size() when there is none).
size_t FirstNonBlank(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

std::string_view Trim(std::string_view text) {
  const size_t begin = FirstNonBlank(text);
  if (begin == text.size()) return {};
  const size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The section a line opens ("[name]"), or false when it opens none.
bool SectionOf(std::string_view line, std::string_view* name) {
  const size_t first = FirstNonBlank(line);
  if (first == line.size() || line[first] != '[') return false;
  const std::string_view trimmed = Trim(line);
  if (trimmed.size() < 2) return false;
  const size_t close = trimmed.find(']');
  if (close == std::string_view::npos) return false;
  *name = Trim(trimmed.substr(1, close - 1));
  return true;
}

// Whether `line` is an entry ("key=value") of `key`, a name as IniDocument
// takes it (no "=", no blank at either end, no ";" first): the key stands at
// the line's first non-blank byte, with nothing but blanks between it and the
// "=". (So a comment is no entry, and a line of another key is told at its
// first bytes, however long it is.) `*value` (when given) is then the text
// after that "=", without its blanks.
bool IsEntryOf(std::string_view line, std::string_view key, std::string_view* value) {
  const size_t first = FirstNonBlank(line);
  if (line.size() - first < key.size() || !SameName(line.substr(first, key.size()), key)) return false;
  size_t equals = first + key.size();
  equals += FirstNonBlank(line.substr(equals));
  if (equals == line.size() || line[equals] != '=') return false;
  if (value != nullptr) *value = Trim(line.substr(equals + 1));
  return true;
}

// `text`, whole lines each ending in LF, as the lines it is read back as,
// each ending in CR LF: a LF without a CR before it gets one. (A CR before a
// LF belongs to the line end.)
std::string AsLines(std::string text) {
  size_t bare = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ++bare;
  }
  if (bare == 0) return text;
  std::string lines;
  lines.reserve(text.size() + bare);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines.push_back('\r');
    lines.push_back(text[i]);
  }
  return lines;
}

}  // namespace

IniDocument IniDocument::Read(const std::string& path) {
  IniDocument document;
  document.read_ = ReadWholeFile(path, &document.read_bytes_);
  if (!document.read_bytes_.empty()) document.pieces_.push_back({false, 0, document.read_bytes_.size(), {}});
  return document;
}

IniDocument IniDocument::Unreadable() {
  IniDocument document;
  document.read_ = FileRead::kFailed;
  return document;
}

std::string_view IniDocument::Bytes(const Piece& piece) const {
  if (piece.set) return piece.lines;
  return std::string_view(read_bytes_).substr(piece.begin, piece.end - piece.begin);
}

template <typename Visit>
void IniDocument::ForEachLine(Visit visit) const {
  for (size_t p = 0; p < pieces_.size(); ++p) {
    const std::string_view bytes = Bytes(pieces_[p]);
    size_t begin = 0;
    while (begin < bytes.size()) {
      const size_t end = LineEnd(bytes, begin);
      size_t stop = end;
      if (stop > begin && bytes[stop - 1] == '\r') --stop;  // part of the line end
      const size_t next = end < bytes.size() ? end + 1 : end;
      if (!visit(bytes.substr(begin, stop - begin), LinePlace{p, begin, next})) return;
      begin = next;
    }
  }
}

bool IniDocument::Find(const std::string& section, const std::string& key, std::string_view* value) const {
  bool inside = false;
  bool found = false;
  ForEachLine([&](std::string_view line, const LinePlace&) {
    std::string_view name;
    if (SectionOf(line, &name)) {
      inside = SameName(name, section);
      return true;
    }
    std::string_view line_value;
    if (!inside || !IsEntryOf(line, key, &line_value)) return true;
    if (line_value.size() >= 2 && (line_value.front() == '"' || line_value.front() == '\'') &&
        line_value.back() == line_value.front()) {
      line_value = line_value.substr(1, line_value.size() - 2);
    }
    *value = line_value;
    found = true;
    return false;
  });
  return found;
}

std::string IniDocument::Value(const std::string& section, const std::string& key,
                               const std::string& default_value) const {
  std::string_view value = default_value;
  Find(section, key, &value);
  return std::string(value.substr(0, kIniReadBuffer - 1));
}

std::string IniDocument::WholeValue(const std::string& section, const std::string& key,
                                    const std::string& default_value) const {
  std::string_view value;
  return Find(section, key, &value) ? std::string(value) : default_value;
}

std::string_view IniDocument::WholeValueInPlace(const std::string& section, const std::string& key) const {
  std::string_view value;
  return Find(section, key, &value) ? value : std::string_view();
}

void IniDocument::Replace(const LinePlace& place, std::string lines) {
  Piece& piece = pieces_[place.piece];
  if (piece.set) {
    piece.lines.replace(place.begin, place.end - place.begin, lines);
    return;
  }
  // The read piece splits around the new lines.
  const Piece before{false, piece.begin, piece.begin + place.begin, {}};
  const Piece after{false, piece.begin + place.end, piece.end, {}};
  std::vector<Piece> parts;
  if (before.end > before.begin) parts.push_back(before);
  parts.push_back({true, 0, 0, std::move(lines)});
  if (after.end > after.begin) parts.push_back(after);
  pieces_.erase(pieces_.begin() + static_cast<long>(place.piece));
  pieces_.insert(pieces_.begin() + static_cast<long>(place.piece), std::make_move_iterator(parts.begin()),
                 std::make_move_iterator(parts.end()));
}

void IniDocument::SetValue(const std::string& section, const std::string& key, std::string value) {
  // The lines the written entry is read back as: a line break inside the
  // value starts a line of its own. (The value's own buffer becomes the
  // entry's, unless a LF in it needs a CR.)
  std::string entry = std::move(value);
  entry.insert(0, key + "=");
  entry.append("\r\n");
  entry = AsLines(std::move(entry));

  bool inside = false;
  bool found_section = false;
  bool replace = false;
  LinePlace last_entry;  // the section's last non-blank line
  LinePlace key_line;
  ForEachLine([&](std::string_view line, const LinePlace& place) {
    std::string_view name;
    if (SectionOf(line, &name)) {
      if (inside) return false;  // the section ended without the key
      inside = SameName(name, section);
      if (inside) {
        found_section = true;
        last_entry = place;
      }
      return true;
    }
    if (!inside) return true;
    if (IsEntryOf(line, key, nullptr)) {
      replace = true;
      key_line = place;
      return false;
    }
    if (FirstNonBlank(line) < line.size()) last_entry = place;
    return true;
  });
  if (replace) {
    Replace(key_line, std::move(entry));
  } else if (found_section) {
    Replace({last_entry.piece, last_entry.end, last_entry.end}, std::move(entry));
  } else {
    pieces_.push_back({true, 0, 0, "[" + section + "]\r\n" + entry});
  }
}

bool IniDocument::Produce(const ByteSink& put) const {
  for (const Piece& piece : pieces_) {
    const std::string_view bytes = Bytes(piece);
    if (piece.set) {
      if (!put(bytes)) return false;
      continue;
    }
    // Lines that end in CR LF go out as they are, in runs; a LF alone gets
    // its CR, and a last line without a line end gets one.
    size_t run = 0;
    size_t begin = 0;
    while (begin < bytes.size()) {
      const size_t end = LineEnd(bytes, begin);
      if (end == bytes.size()) {
        const size_t stop = end > begin && bytes[end - 1] == '\r' ? end - 1 : end;
        if (!put(bytes.substr(run, stop - run)) || !put("\r\n")) return false;
        run = end;
        break;
      }
      if (end == begin || bytes[end - 1] != '\r') {
        if (!put(bytes.substr(run, end - run)) || !put("\r\n")) return false;
        run = end + 1;
      }
      begin = end + 1;
    }
    if (run < bytes.size() && !put(bytes.substr(run))) return false;
  }
  return true;
}

std::string IniDocument::Content() const {
  std::string content;
  Produce([&content](std::string_view bytes) {
    content.append(bytes);
    return true;
  });
  return content;
}

bool IniDocument::Write(const std::string& path) const { return WriteAt(AT_FDCWD, path); }

bool IniDocument::WriteAt(int dir_fd, const std::string& path) const {
  return read_ != FileRead::kFailed &&
         WriteWholeFileInPiecesAt(dir_fd, path, [this](const ByteSink& put) { return Produce(put); });
}

}  // namespace platform
