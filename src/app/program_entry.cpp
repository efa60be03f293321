#include "app/program_entry.h"

#include <QApplication>

#include "app/modules.h"
#include "app/start_window.h"
#include "widgets/qt_translations.h"

void ProgramExit() { FreeGlobals(); }

int ProgramEntry(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("namesmith"));
  widgets::InstallQtChineseTranslations();
  CreateGlobals();
  InitialiseModules();
  LoadStartWindow();
  app.exec();
  ProgramExit();
  return 0;
}
