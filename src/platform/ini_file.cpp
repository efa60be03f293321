#include "platform/ini_file.h"

#include <vector>

#include "platform/whole_file.h"

namespace platform {
namespace {

// Splits at LF; a CR before the LF belongs to the line ending, not the line.
std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    size_t stop = end;
    if (stop > start && content[stop - 1] == '\r') --stop;
    lines.push_back(content.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The section a line opens ("[name]"), or false when it opens none.
bool SectionOf(const std::string& line, std::string* name) {
  std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') return false;
  size_t close = trimmed.find(']');
  if (close == std::string::npos) return false;
  *name = Trim(trimmed.substr(1, close - 1));
  return true;
}

// The key of an entry line ("key=value"), or false for comments and others.
bool KeyOf(const std::string& line, std::string* key, std::string* value) {
  std::string trimmed = Trim(line);
  if (trimmed.empty() || trimmed[0] == ';') return false;
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  *key = Trim(line.substr(0, equals));
  if (value != nullptr) *value = Trim(line.substr(equals + 1));
  return true;
}

std::string CutToBuffer(std::string value) {
  if (value.size() > kIniReadBuffer - 1) value.resize(kIniReadBuffer - 1);
  return value;
}

}  // namespace

std::string ReadIniValue(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& default_value, bool* read_failed) {
  return CutToBuffer(ReadWholeIniValue(path, section, key, default_value, read_failed));
}

std::string ReadWholeIniValue(const std::string& path, const std::string& section, const std::string& key,
                              const std::string& default_value, bool* read_failed) {
  std::string content;
  const FileRead read = ReadWholeFile(path, &content);
  if (read_failed != nullptr) *read_failed = read == FileRead::kFailed;
  if (read != FileRead::kRead) return default_value;
  bool inside = false;
  for (const std::string& line : SplitLines(content)) {
    std::string name;
    if (SectionOf(line, &name)) {
      inside = SameName(name, section);
      continue;
    }
    std::string line_key, value;
    if (!inside || !KeyOf(line, &line_key, &value) || !SameName(line_key, key)) continue;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return default_value;
}

bool WriteIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
  std::string content;
  if (ReadWholeFile(path, &content) == FileRead::kFailed) return false;
  std::vector<std::string> lines = SplitLines(content);
  const std::string entry = key + "=" + value;

  bool inside = false;
  bool found_section = false;
  size_t last_entry = 0;  // index after the section's last non-blank line
  bool replaced = false;
  for (size_t i = 0; i < lines.size() && !replaced; ++i) {
    std::string name;
    if (SectionOf(lines[i], &name)) {
      if (inside) break;  // the section ended without the key
      inside = SameName(name, section);
      if (inside) {
        found_section = true;
        last_entry = i + 1;
      }
      continue;
    }
    if (!inside) continue;
    std::string line_key;
    if (KeyOf(lines[i], &line_key, nullptr) && SameName(line_key, key)) {
      lines[i] = entry;
      replaced = true;
    } else if (!Trim(lines[i]).empty()) {
      last_entry = i + 1;
    }
  }
  if (!replaced) {
    if (found_section) {
      lines.insert(lines.begin() + static_cast<long>(last_entry), entry);
    } else {
      lines.push_back("[" + section + "]");
      lines.push_back(entry);
    }
  }

  std::string output;
  for (const std::string& line : lines) output += line + "\r\n";
  return WriteWholeFile(path, output);
}

}  // namespace platform
