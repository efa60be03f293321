/*
 * Maps a total score to one of five fixed verdict texts. It tests the bounds from the highest
 * down, so the first bound the score reaches picks the text.
 */
#include "engine/score_verdict.h"

namespace {

bool Reaches(float score, double bound) { return static_cast<double>(score) - bound >= -0.0000001; }

}  // namespace

std::string_view ScoreVerdict(float score) {
  if (Reaches(score, 90)) {
    return "你的名字取得非常棒，如果与命理搭配得当，成功与惊喜将会伴随你的一生。但千万注意不要失去上进心。";
  }
  if (Reaches(score, 80)) return "你的名字取得不错，如果与命理搭配得当，相信它会助你一生顺利的，祝你好运！";
  if (Reaches(score, 70)) {
    return "你的名字可能不太理想，要想赢得成功，必须比别人付出更多的艰辛和汗水。如果有条件，改个名字也未尝不可。";
  }
  if (Reaches(score, 60)) return "你的名字不太好，如果可能的话，不妨尝试改变一下，也许会有事半功倍之效。";
  return "你的名字很不好！强烈建议你换个名字试试，也许人生会因此而改变的。";
}
