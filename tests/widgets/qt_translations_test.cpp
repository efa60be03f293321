#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "widgets/qt_translations.h"

namespace {

// Qt's own dialogs and standard buttons speak Chinese, whatever the
// machine's locale (the tests run with the C locale).
TEST(QtTranslations, QtsOwnTextsAreChinese) {
  ASSERT_TRUE(widgets::InstallQtChineseTranslations());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral(u"取消"));
  QPrinter printer;
  QPrintDialog dialog(&printer);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(u"打印"));
}

}  // namespace
