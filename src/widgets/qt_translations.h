// Qt's own texts (the standard buttons, the print and file dialogs) in
// Chinese, like the rest of the program, whatever the machine's locale.
#pragma once

namespace widgets {

// Installs Qt's Chinese (zh_CN) translations from Qt's translation folder
// into the application, once. False when they are not installed there (the
// texts then stay English).
bool InstallQtChineseTranslations();

}  // namespace widgets
