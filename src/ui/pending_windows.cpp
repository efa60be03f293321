// Interim windows of other parts of the program (see pending_handlers.h):
// each holds only the controls that the main window fills, under their real
// names, so that the main window's commands show their effect.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/pending_handlers.h"
#include "ui/widget_factory.h"

void LoadCharacterLookupWindow(QWidget* owner) {
  auto* window = new QWidget(owner, Qt::Window);
  window->setObjectName(QStringLiteral("CharacterLookupWindow"));
  window->setProperty("formName", QStringLiteral("TalvoRarUzuWord"));
  window->setWindowTitle(QStringLiteral(u"汉字查询"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
}
