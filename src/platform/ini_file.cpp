#include "platform/ini_file.h"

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

}  // namespace

IniDocument IniDocument::Read(const std::string& path) {
  IniDocument document;
  std::string content;
  document.read_ = ReadWholeFile(path, &content);
  document.lines_ = SplitLines(content);
  return document;
}

IniDocument IniDocument::Unreadable() {
  IniDocument document;
  document.read_ = FileRead::kFailed;
  return document;
}

std::string IniDocument::Value(const std::string& section, const std::string& key,
                               const std::string& default_value) const {
  std::string value = WholeValue(section, key, default_value);
  if (value.size() > kIniReadBuffer - 1) value.resize(kIniReadBuffer - 1);
  return value;
}

std::string IniDocument::WholeValue(const std::string& section, const std::string& key,
                                    const std::string& default_value) const {
  bool inside = false;
  for (const std::string& line : lines_) {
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

void IniDocument::SetValue(const std::string& section, const std::string& key, const std::string& value) {
  // The lines the written entry is read back as: a line break inside the
  // value starts a line of its own.
  const std::vector<std::string> entry = SplitLines(key + "=" + value + "\r\n");

  bool inside = false;
  bool found_section = false;
  size_t last_entry = 0;  // index after the section's last non-blank line
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string name;
    if (SectionOf(lines_[i], &name)) {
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
    if (KeyOf(lines_[i], &line_key, nullptr) && SameName(line_key, key)) {
      lines_.erase(lines_.begin() + static_cast<long>(i));
      lines_.insert(lines_.begin() + static_cast<long>(i), entry.begin(), entry.end());
      return;
    }
    if (!Trim(lines_[i]).empty()) last_entry = i + 1;
  }
  if (found_section) {
    lines_.insert(lines_.begin() + static_cast<long>(last_entry), entry.begin(), entry.end());
  } else {
    lines_.push_back("[" + section + "]");
    lines_.insert(lines_.end(), entry.begin(), entry.end());
  }
}

std::string IniDocument::Content() const {
  size_t size = 0;
  for (const std::string& line : lines_) size += line.size() + 2;
  std::string content;
  content.reserve(size);
  for (const std::string& line : lines_) content.append(line).append("\r\n");
  return content;
}

bool IniDocument::Write(const std::string& path) const {
  return read_ != FileRead::kFailed && WriteWholeFile(path, Content());
}

}  // namespace platform
