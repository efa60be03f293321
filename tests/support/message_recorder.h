// Records every message box instead of showing it, and answers it at once.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/message_box.h"

class MessageRecorder {
 public:
  // Installs the hook; every box is answered with `answer`.
  explicit MessageRecorder(int answer = platform::kIdOk);
  // Removes the hook.
  ~MessageRecorder();

  std::vector<platform::MessageBoxRequest> Boxes() const;
  // The texts of the boxes so far, in order (GBK).
  std::vector<std::string> Texts() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<platform::MessageBoxRequest> boxes_;
};
