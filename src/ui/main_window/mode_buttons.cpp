/*
 * Each mode button's handler shows that mode's hint in part 0 of the main window's status bar.
 * SetHint looks up the status bar by the window's and the bar's names. It then sets that part's
 * icon to a coloured dot drawn by StatusImage and its text to the mode's hint. The seven handlers
 * pass indexes 0 to 6, so each mode gets its own colour.
 */
#include "ui/main_window/mode_buttons.h"

#include <QPainter>

#include "controls/main_window_controls.h"
#include "widgets/control_lookup.h"
#include "widgets/part_status_bar.h"
#include "platform/qt_text.h"

using namespace main_controls;

namespace {

// The icon of the status bar's image list at `index` (one per mode).
QIcon StatusImage(int index) {
  static const QColor colours[] = {QColor(0x4c, 0xaf, 0x50), QColor(0xe5, 0x39, 0x35), QColor(0x8e, 0x24, 0xaa),
                                   QColor(0x1e, 0x88, 0xe5), QColor(0xfb, 0x8c, 0x00), QColor(0x00, 0x89, 0x7b),
                                   QColor(0xfd, 0xd8, 0x35)};
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The double modulo keeps any index, negatives included, within 0..6. For example, -1 % 7 is -1,
  // adding 7 gives 6, so -1 picks the last colour.
  painter.setBrush(colours[(index % 7 + 7) % 7]);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(2, 2, 12, 12);
  return QIcon(pixmap);
}

void SetHint(int icon, const char16_t* hint) {
  auto* bar = widgets::FindControlAs<widgets::PartStatusBar>(platform::FromGbk(kMainWindow),
                                                               platform::FromGbk(kStatusBar));
  // With no such status bar, the hint is dropped and nothing changes.
  if (bar == nullptr) return;
  bar->SetPartIcon(0, StatusImage(icon));
  bar->SetPartText(0, QString::fromUtf16(hint));
}

}  // namespace

void OnClassicModeClicked() { SetHint(0, u"高速生成,以好听为主,不考虑名字的五行数理等因素"); }
void OnHighScoreModeClicked() {
  SetHint(1, u"取二字名能生成10000个90分以上的高分姓名,取单字名或指定辈份的最多只能生成一千多个名字并且分数可能不高");
}
void OnPoemModeClicked() { SetHint(2, u"使用近3000位诗人的数十万诗词进行组合起名"); }
void OnCombinationModeClicked() { SetHint(3, u"使用您自定义的字进行组合起名"); }
void OnNicknameModeClicked() { SetHint(4, u"小名即为乳名,以好听为主,侧重好记好听顺口,评分不用考虑"); }
void OnEnglishModeClicked() { SetHint(5, u"有了中文名之后,还应该给宝宝起个英文名字,向国际化接轨"); }
void OnSuperAuspiciousModeClicked() {
  SetHint(6, u"系统将在1000万个名字中提取超吉名字,起名时间较长,并且不考虑单字名");
}
