/*
 * Hands every message box to a hook instead of showing it. The constructor installs a lambda that
 * appends each request to boxes_ under mutex_ and returns the fixed answer, and the destructor
 * clears the hook. The readers copy out under the same lock, so the run's thread and the test can
 * use it together.
 */
#include "support/message_recorder.h"

MessageRecorder::MessageRecorder(int answer) {
  // The lambda captures this, so the recorder must stay alive for as long as the hook is
  // installed.
  platform::SetMessageBoxHook([this, answer](const platform::MessageBoxRequest& request) {
    std::lock_guard<std::mutex> guard(mutex_);
    boxes_.push_back(request);
    return answer;
  });
}

MessageRecorder::~MessageRecorder() { platform::SetMessageBoxHook(nullptr); }

std::vector<platform::MessageBoxRequest> MessageRecorder::Boxes() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return boxes_;
}

std::vector<std::string> MessageRecorder::Texts() const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<std::string> texts;
  for (const auto& box : boxes_) texts.push_back(box.text);
  return texts;
}

void MessageRecorder::Clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  boxes_.clear();
}
