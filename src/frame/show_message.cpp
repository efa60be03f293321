/*
 * Packs the arguments into a platform message-box request and shifts the returned button
 * identifier down by one.
 */
#include "frame/show_message.h"

#include "platform/message_box.h"

int ShowMessage(const std::string& message, unsigned flags, const std::string& title, void* owner,
                int timeout_ms) {
  platform::MessageBoxRequest request;
  request.text = message;
  request.title = title;
  request.flags = flags;
  request.owner = owner;
  request.timeout_ms = timeout_ms;
  return platform::ShowMessageBox(request) - 1;
}
