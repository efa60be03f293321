/*
 * Builds the score page template once and hands out that single copy. The raw text lays the page
 * out in boxed tables: a character table with simplified, traditional, pinyin, both stroke counts
 * and element for two family-name rows and two given-name rows, set beside the five grid numbers
 * and their elements; then a note, one analysis block per grid, the three-talent block, four
 * influence rows, one hint row per grid, and finally the verdict with the total score. Every {…}
 * placeholder is left as literal text for FillScoreTemplate to replace. Apart from the line ends,
 * the page text is fixed.
 */
#include "engine/score_template.h"

namespace {

// Written with LF line ends here; ScoreTemplate turns them into CR LF.
constexpr char kScoreTemplateText[] = R"page(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>名字评分</title>
<style type="text/css">
body { font-size: 14px; color: #000000; line-height: 26px; margin: 8px; }
td { font-size: 14px; color: #000000; line-height: 26px; }
table.box { background-color: #BBAC85; }
table.box td { background-color: #FDFBF2; padding: 3px 6px; }
.char { font-size: 18px; font-weight: bold; }
.grey { color: #808080; }
.note { font-size: 12px; color: #808080; }
.title { font-size: 18px; font-weight: bold; }
.credit { font-size: 1px; width: 1px; height: 1px; overflow: hidden; color: #f6f6f6; float: right; }
.spacer { height: 8px; font-size: 1px; line-height: 1px; }
.total { font-family: Arial; font-size: 24px; color: red; font-weight: bold; }
</style>
</head>
<body>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr>
<td>
<table width="100%" cellspacing="0" cellpadding="2">
<tr><td>&nbsp;</td><td>繁体</td><td>拼音</td><td>简体笔划</td><td>康熙笔划</td><td>字意五行</td></tr>
<tr><td class="char">{简体姓氏1}</td><td class="grey">{繁体姓氏1}</td><td class="grey">{姓氏1拼音}</td><td>{简体姓氏1笔划}</td><td>{繁体姓氏1笔划}</td><td>{姓氏1五行}</td></tr>
<tr><td class="char">{简体姓氏2}</td><td class="grey">{繁体姓氏2}</td><td class="grey">{姓氏2拼音}</td><td>{简体姓氏2笔划}</td><td>{繁体姓氏2笔划}</td><td>{姓氏2五行}</td></tr>
<tr><td class="char">{简体名字1}</td><td class="grey">{繁体名字1}</td><td class="grey">{名字1拼音}</td><td>{简体名字1笔划}</td><td>{繁体名字1笔划}</td><td>{名字1五行}</td></tr>
<tr><td class="char">{简体名字2}</td><td class="grey">{繁体名字2}</td><td class="grey">{名字2拼音}</td><td>{简体名字2笔划}</td><td>{繁体名字2笔划}</td><td>{名字2五行}</td></tr>
</table>
</td>
<td nowrap>天格→{天格}({天格五行})<br>
人格→{人格}({人格五行})<br>
地格→{地格}({地格五行})</td>
<td nowrap>外格→{外格}({外格五行})<br>
总格→{总格}({总格五行})</td>
</tr>
</table>
<div class="note">说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。特别注意的是,如果名字分数低或评价为凶,一旦使用,能冲破命象则能异于常人、大富大贵、高高在上,如冲不破,则可能一生坎坷,能冲破的人毕竟是少数,这就是为什么个别“名人”的名字测下来分数反而很低的原因,他们靠后天的不断努力及机遇压制了命理的限制.而分数高,命理好,则能少走很多弯路,更容易成功。本方法测命理只供参考,切勿影响生活!<span class="credit">[ 结果来源于： Dovel宝宝取名软件 ]</span></div>
<div class="spacer">&nbsp;</div>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr><td>
<span class="title">天格{天格}的解析：</span>天格数是先祖留传下来的，其数理对人影响不大。（由于姓是固定的，所以天格也是固定的，不论凶吉都无法改)<br>
{天格总论}（<font color=red>{天格吉凶}</font>）<br>
→ 详细解释：<br>
{天格释义}
</td></tr>
<tr><td>
<span class="title">人格{人格}的解析：</span>人格数又称主运，是整个姓名的中心点，影响人的一生命运。<br>
{人格总论}（<font color=red>{人格吉凶}</font>）<br>
→ 详细解释：<br>
{人格释义}
</td></tr>
<tr><td>
<span class="title">地格{地格}的解析：</span>地格数又称前运，影响人中年（36岁）以前的活动力。<br>
{地格总论}（<font color=red>{地格吉凶}</font>）<br>
→ 详细解释：<br>
{地格释义}
</td></tr>
<tr><td>
<span class="title">总格{总格}的解析：</span>总格又称后运，影响人中年（36岁）以后的命运。<br>
{总格总论}（<font color=red>{总格吉凶}</font>）<br>
→ 详细解释：<br>
{总格释义}
</td></tr>
<tr><td>
<span class="title">外格{外格}的解析：</span>外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。<br>
{外格总论}（<font color=red>{外格吉凶}</font>）<br>
→ 详细解释：<br>
{外格释义}
</td></tr>
</table>
<div class="spacer">&nbsp;</div>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr><td>
<span class="title">对三才数理的影响：</span>您的姓名三才配置为：{三才}。它具有如下数理诱导力，据此会对人生产生一定的影响。<br>
{三才总论}（<font color=red>{三才吉凶}</font>）<br>
→ 详细解释：<br>
{三才释义}
</td></tr>
</table>
<div class="spacer">&nbsp;</div>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr><td width="22%">对基础运的影响</td><td>{基础运}</td></tr>
<tr><td>对成功运的影响</td><td>{成功运}</td></tr>
<tr><td>对人际关系的影响</td><td>{人际关系}</td></tr>
<tr><td>对性格的影响</td><td>{性格}</td></tr>
</table>
<div class="spacer">&nbsp;</div>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr><td width="22%">天格{天格}有以下数理暗示</td><td>{天格数理暗示}</td></tr>
<tr><td>人格{人格}有以下数理暗示</td><td>{人格数理暗示}</td></tr>
<tr><td>地格{地格}有以下数理暗示</td><td>{地格数理暗示}</td></tr>
<tr><td>总格{总格}有以下数理暗示</td><td>{总格数理暗示}</td></tr>
<tr><td>外格{外格}有以下数理暗示</td><td>{外格数理暗示}</td></tr>
</table>
<div class="spacer">&nbsp;</div>
<table class="box" width="96%" align="center" cellspacing="1" cellpadding="0">
<tr>
<td><span class="title">总评及建议：</span>{总分建议}</td>
<td width="26%" nowrap>姓名五格评分：<span class="total">{评分总分}</span>分</td>
</tr>
</table>
</body>
</html>
)page";

// Walks the text byte by byte up to its terminating NUL and puts a CR in front of every LF, so
// "a\nb" (three bytes) becomes "a\r\nb" (four bytes). It does not look at the byte before the LF,
// so a CR LF pair already in the text would become CR CR LF. The other bytes, GBK pairs included,
// are copied unchanged.
std::string WithCrLf(const char* text) {
  std::string page;
  for (const char* p = text; *p != '\0'; ++p) {
    // The CR goes in before the LF is appended, so each pair comes out as CR LF and not LF CR.
    if (*p == '\n') page += '\r';
    page += *p;
  }
  return page;
}

}  // namespace

// The string is built on the first call. A function-local static is initialised exactly once, even
// when the first calls come from several threads at the same time. Every later call returns a
// reference to that same string, which lives until the program ends, so callers can hold the
// reference without copying it.
const std::string& ScoreTemplate() {
  static const std::string page = WithCrLf(kScoreTemplateText);
  return page;
}
