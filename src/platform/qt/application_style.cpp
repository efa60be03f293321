/*
 * Sets one style sheet on the QApplication, if one exists.
 */
#include "platform/qt/application_style.h"

#include <QApplication>

namespace platform {

bool SetApplicationStyleSheet(std::string_view sheet) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr) return false;
  // Latin-1 decoding keeps ASCII text unchanged.
  application->setStyleSheet(QString::fromLatin1(sheet.data(), static_cast<qsizetype>(sheet.size())));
  return true;
}

}  // namespace platform
