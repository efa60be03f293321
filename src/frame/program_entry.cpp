/*
 * Sets up the Qt application, then creates the globals and runs the modules in order, runs the
 * event loop, and frees the globals after the loop ends.
 */
#include "frame/program_entry.h"

#include <QApplication>

#include "frame/globals.h"
#include "frame/modules.h"
#include "platform/qt/qt_translations.h"

void ProgramExit() { FreeGlobals(); }

int ProgramEntry(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("namesmith"));
  platform::InstallQtChineseTranslations();
  // The globals must exist before the initialisers run, because an initialiser fills SkinModule.
  CreateGlobals();
  InitialiseModules();
  LoadStartWindow();
  app.exec();
  ProgramExit();
  return 0;
}
