#include "app/program_entry.h"

#include <QApplication>

#include "app/modules.h"
#include "app/start_window.h"
#include "platform/program_dir.h"
#include "ui/main_window/unplanned_end.h"
#include "widgets/qt_translations.h"

void ProgramExit() { FreeGlobals(); }

int ProgramEntry(int argc, char** argv) {
  // First of all: the start path is taken against the working folder the
  // program was started in.
  platform::RecordStartPath();
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("namesmith"));
  widgets::InstallQtChineseTranslations();
  CreateGlobals();
  InitialiseModules();
  LoadStartWindow();
  // The start-up has finished: an end of the display from now on still
  // writes the settings.
  ArmUnplannedEndSave();
  // The exit sequence's code: 0, or 1 when a signal ended the program and
  // the settings could not be saved.
  const int code = app.exec();
  DisarmUnplannedEndSave();
  ProgramExit();
  return code;
}
