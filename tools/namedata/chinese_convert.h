// Simplified <-> traditional conversion through OpenCC (Debian's libopencc).
// OpenCC picks the usual form of a character far better than the first entry
// of Unihan's variant fields, and converts whole texts phrase by phrase.
#pragma once

#include <memory>
#include <string>

namespace opencc {
class SimpleConverter;
}

namespace namedata {

class ChineseConverter {
 public:
  // Loads OpenCC's standard s2t and t2s configurations; throws on failure.
  ChineseConverter();
  ~ChineseConverter();

  std::string ToTraditional(const std::string& text) const;
  std::string ToSimplified(const std::string& text) const;

 private:
  std::unique_ptr<opencc::SimpleConverter> s2t_;
  std::unique_ptr<opencc::SimpleConverter> t2s_;
};

}  // namespace namedata
