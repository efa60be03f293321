// Owned windows reach the X server marked transient for their owner
// (WM_TRANSIENT_FOR), the hint by which window managers keep them above it:
// otherwise a click in the main window raises it over a modal window, which
// then hides behind it while the main window takes no input.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "detail/detail_fixture.h"
#include "support/deadline.h"
#include "ui/details/character_lookup_window.h"
#include "ui/generation/generation_char_window.h"
#include "ui/details/name_detail_window.h"
#include "ui/main_window/main_window_commands.h"
#include "ui/main_window/waiting_window.h"
#include "ui/web/consultation_window.h"
#include "x11_server.h"

namespace {

// The window that `window`'s WM_TRANSIENT_FOR names on the X server, as
// xprop reads it; 0 when it has none.
WId TransientFor(QWidget* window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("WM_TRANSIENT_FOR")});
  if (!xprop.waitForFinished(kHangDeadlineMs)) return 0;
  const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)")).match(out);
  return match.hasMatch() ? match.captured(1).toULongLong(nullptr, 16) : 0;
}

using TransientForTest = OnX11Server<DetailTest>;

TEST_F(TransientForTest, EveryOwnedWindowIsTransientForItsOwner) {
  Start();
  QWidget* main = Window("TalvoRarUzuMain");
  ASSERT_NE(main, nullptr);
  main->show();
  LoadWaitingWindow(main);
  OnToolbarCommand(2);  // 生辰八字
  OpenNameDetails("", "张", "三");  // before any modal window, which would own it
  OnToolbarCommand(6);              // 备选名字, modal
  LoadConsultationWindow(main);
  OnGenerationCharLabelReleased();
  OnToolbarCommand(8);  // 汉字查询, modal
  forms::SetText("CharacterLookupWindow", "编辑框1", "张");
  OnLookupClicked();  // its page window, owned by the lookup window
  const struct {
    const char* window;
    const char* owner;
  } owned[] = {{"WaitingWindow", "TalvoRarUzuMain"},        {"BirthChartWindow", "TalvoRarUzuMain"},
               {"CandidateNamesWindow", "TalvoRarUzuMain"}, {"NameDetailWindow", "TalvoRarUzuMain"},
               {"ConsultationWindow", "TalvoRarUzuMain"},   {"GenerationCharWindow", "TalvoRarUzuMain"},
               {"CharacterLookupWindow", "TalvoRarUzuMain"}, {"WordPageWindow", "CharacterLookupWindow"}};
  for (const auto& [name, owner_name] : owned) {
    QWidget* window = Window(name);
    QWidget* owner = Window(owner_name);
    ASSERT_NE(window, nullptr) << name;
    ASSERT_NE(owner, nullptr) << owner_name;
    EXPECT_TRUE(window->isVisible()) << name;
    EXPECT_TRUE(QTest::qWaitFor([&] { return TransientFor(window) == owner->winId(); }, kHangDeadlineMs))
        << name << " is transient for " << TransientFor(window) << ", not " << owner_name << " " << owner->winId();
  }
  // A window without an owner is no one's.
  OnToolbarCommand(4);  // 姓名评分
  QWidget* score = Window("NameScoreWindow");
  ASSERT_NE(score, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(score, kHangDeadlineMs));  // its hints are set before it is mapped
  EXPECT_EQ(TransientFor(score), 0u);
}

}  // namespace
