// A temporary folder that leaves nothing behind: a QTemporaryDir whose whole
// tree is removed by the bytes of its names. Qt's own removal reads names as
// UTF-8 and cannot spell one that is not, so it would leave such an entry
// (and the folders above it) in place.
#pragma once

#include <QTemporaryDir>

class TemporaryFolder : public QTemporaryDir {
 public:
  TemporaryFolder() = default;
  // Removes the folder and everything in it, whatever the names.
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
};
