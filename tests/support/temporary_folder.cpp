/*
 * Replaces QTemporaryDir's removal with std::filesystem::remove_all on the path's encoded bytes,
 * ignoring any error.
 */
#include "support/temporary_folder.h"

#include <QFile>

#include <filesystem>
#include <system_error>

TemporaryFolder::~TemporaryFolder() {
  // An invalid folder was never made, so there is nothing to remove.
  if (!isValid()) return;
  std::error_code ignored;
  std::filesystem::remove_all(QFile::encodeName(path()).toStdString(), ignored);
}
