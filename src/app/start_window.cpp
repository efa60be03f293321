/*
 * Installs the forms backend before constructing the main window, then runs its start-up hook.
 */
#include "app/start_window.h"

#include "widgets/qt_forms_backend.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/startup_exit.h"

void LoadStartWindow() {
  widgets::InstallQtFormsBackend();
  new MainWindow;  // lives until the program ends
  OnMainWindowCreated();
}
