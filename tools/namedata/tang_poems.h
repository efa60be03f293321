// MK_Poet and MK_全唐诗 from the package chinese-poetry (dist/quantangshi,
// files poet.tang.N.json, traditional characters), converted to simplified
// characters with OpenCC.
//
// 内容 is the poem's lines joined without separators (each line ends with its
// own punctuation); 内容长度 is its length in characters. 首字母 holds the
// first character of every clause (the text after each "，", "。", "？", "！"
// or "；"): the poem picker ticks these characters beforehand, so a name can
// be read off the heads of the lines. A poem whose title, poet or text holds
// a character that GBK cannot write is left out: the program looks poems up
// by title and poet in GBK and could neither find nor show it.
// Poets are ordered by their number of poems, most first, ties in the order of
// their first poem; OrderId and Id are that rank.
#pragma once

#include <string>
#include <vector>

#include "chinese_convert.h"
#include "database_writer.h"

namespace namedata {

struct PoemTables {
  std::vector<Row> poets;
  std::vector<Row> poems;
  int skipped = 0;  // poems left out (see above)
};

// Reads every poet.tang.N.json of `quantangshi_dir`, N ascending. False with a
// message when the folder holds no such file or a file cannot be parsed.
bool BuildPoemTables(const std::string& quantangshi_dir, const ChineseConverter& converter,
                     PoemTables* tables, std::string* error);

// The first character of every clause of a poem text (see above).
std::string ClauseHeads(const std::string& text);

}  // namespace namedata
