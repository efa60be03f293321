#include "engine/score_page.h"

#include "engine/luck_score.h"
#include "engine/page_template.h"

namespace {

// The six values of one character position: X is 姓氏1, 姓氏2, 名字1 or 名字2.
void AddCharacterValues(const std::string& x, const NameAnalysis& record, const TextArray& characters,
                        size_t index, int position, std::vector<TemplateValue>* values) {
  // A second position exists only when the name part has two characters.
  bool filled = index == 0 || index < characters.size();
  auto value = [&](const std::string& text) { return filled ? text : std::string(); };
  auto number = [&](int32_t n) { return filled ? std::to_string(n) : std::string(); };
  std::string typed = index < characters.size() ? HtmlEscape(characters[index]) : std::string();
  values->emplace_back("{简体" + x + "}", typed);
  values->emplace_back("{繁体" + x + "}", value(record.charTraditional[position]));
  values->emplace_back("{简体" + x + "笔划}", number(record.charSimplifiedStrokes[position]));
  values->emplace_back("{繁体" + x + "笔划}", number(record.charKangxiStrokes[position]));
  values->emplace_back("{" + x + "五行}", value(record.charElements[position]));
  values->emplace_back("{" + x + "拼音}", value(record.charPinyin[position]));
}

// The six placeholders of a position, in the filling order: both positions'
// characters first, then both traditional forms, and so on.
void AddNamePartValues(const std::string& part, const NameAnalysis& record, const TextArray& characters,
                       int firstPosition, std::vector<TemplateValue>* values) {
  std::vector<TemplateValue> first;
  std::vector<TemplateValue> second;
  AddCharacterValues(part + "1", record, characters, 0, firstPosition, &first);
  AddCharacterValues(part + "2", record, characters, 1, firstPosition + 1, &second);
  for (size_t i = 0; i < first.size(); ++i) {
    values->push_back(std::move(first[i]));
    values->push_back(std::move(second[i]));
  }
}

}  // namespace

std::string FillScoreTemplate(const std::string& page, const NameAnalysis& record) {
  std::vector<TemplateValue> values;
  values.reserve(64);
  AddNamePartValues("姓氏", record, record.surnameChars, kSurname1, &values);
  AddNamePartValues("名字", record, record.givenChars, kGiven1, &values);

  // The grids: kinds in the order number, element, luck, explanation,
  // summary, hints; within a kind 人格, 天格, 地格, 总格, 外格.
  static const struct {
    const char* name;
    GridIndex grid;
  } kGrids[] = {{"人格", kPersonGrid}, {"天格", kHeavenGrid}, {"地格", kEarthGrid},
                {"总格", kTotalGrid},  {"外格", kOuterGrid}};
  auto addKind = [&](const char* kind, auto valueOf) {
    for (const auto& g : kGrids) {
      values.emplace_back("{" + std::string(g.name) + kind + "}", valueOf(record.grids[g.grid]));
    }
  };
  addKind("", [](const GridReading& r) { return std::to_string(r.number); });
  addKind("五行", [](const GridReading& r) { return r.gridElement; });
  addKind("吉凶", [](const GridReading& r) { return r.luck; });
  addKind("释义", [](const GridReading& r) { return r.explanation; });
  addKind("总论", [](const GridReading& r) { return r.summary; });
  addKind("数理暗示", [](const GridReading& r) { return r.hints; });

  values.emplace_back("{三才}", record.threeTalents);
  values.emplace_back("{三才吉凶}", record.threeTalentsLuck);
  values.emplace_back("{三才总论}", record.threeTalentsSummary);
  values.emplace_back("{三才释义}", record.threeTalentsExplanation);
  values.emplace_back("{基础运}", record.baseLuckInfluence);
  values.emplace_back("{成功运}", record.successLuckInfluence);
  values.emplace_back("{人际关系}", record.relationsInfluence);
  values.emplace_back("{性格}", record.characterInfluence);
  values.emplace_back("{总分建议}", record.verdict);
  values.emplace_back("{评分总分}", std::to_string(TruncatedScore(record.score)));
  return FillTemplate(page, values);
}
