/*
 * Wraps two OpenCC converters, one for each direction, created once when the object is built. Each
 * call converts the whole text it is given. BuildCharacterRows passes it single characters.
 */
#include "chinese_convert.h"

#include <SimpleConverter.hpp>

namespace namedata {

ChineseConverter::ChineseConverter()
    : s2t_(std::make_unique<opencc::SimpleConverter>("s2t.json")),
      t2s_(std::make_unique<opencc::SimpleConverter>("t2s.json")) {}

ChineseConverter::~ChineseConverter() = default;

std::string ChineseConverter::ToTraditional(const std::string& text) const { return s2t_->Convert(text); }

std::string ChineseConverter::ToSimplified(const std::string& text) const { return t2s_->Convert(text); }

}  // namespace namedata
