#include "app/program_entry.h"

#include <QApplication>

#include "frame/globals.h"
#include "app/modules.h"

void ProgramExit() { FreeGlobals(); }

int ProgramEntry(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("namesmith"));
  CreateGlobals();
  InitialiseModules();
  LoadStartWindow();
  app.exec();
  ProgramExit();
  return 0;
}
