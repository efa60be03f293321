// Interim start window: a bare main window that starts the name database load.
// Replaced by the real main window.
#include <QMainWindow>

#include <thread>

#include "frame/program_entry.h"
#include "store/name_database_load.h"

void LoadStartWindow() {
  auto* window = new QMainWindow;
  window->setObjectName(QStringLiteral("TalvoRarUzuMain"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("namesmith"));
  window->resize(800, 600);
  window->show();
  std::thread(DatabaseThreadMain).detach();
}
