#include "frame/program_entry.h"

#include <QApplication>

#include <vector>

#include "frame/globals.h"

namespace {

std::vector<void (*)()>& Initialisers() {
  static std::vector<void (*)()> list;
  return list;
}

}  // namespace

bool RegisterModuleInitialiser(void (*initialiser)()) {
  Initialisers().push_back(initialiser);
  return true;
}

void ProgramExit() { FreeGlobals(); }

int ProgramEntry(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("namesmith"));
  CreateGlobals();
  for (auto initialiser : Initialisers()) initialiser();
  LoadStartWindow();
  app.exec();
  ProgramExit();
  return 0;
}
