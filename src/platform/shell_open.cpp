/*
 * Hands addresses and files to the desktop as URLs, or to a test hook that receives the fully
 * encoded URL instead.
 */
#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <mutex>

#include "platform/qt_text.h"

namespace platform {
namespace {

std::mutex hook_mutex;
ShellOpenHook hook;

bool OpenUrl(const QUrl& url) {
  // The hook is copied under the lock and called outside it.
  ShellOpenHook current;
  {
    std::lock_guard<std::mutex> guard(hook_mutex);
    current = hook;
  }
  if (current) return current(url.toString(QUrl::FullyEncoded).toStdString());
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace

// Strict parsing leaves a malformed address invalid, so it is never opened.
bool OpenInBrowser(const std::string& address) { return OpenUrl(QUrl(FromGbk(address), QUrl::StrictMode)); }

bool OpenDocument(const std::string& path, const std::string& /*parameters*/, int /*show_mode*/) {
  const QString file = FromPath(path);
  if (!QFileInfo(file).isFile()) return false;
  // Made absolute so that a relative path still yields a complete file URL.
  return OpenUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

void SetShellOpenHookForTesting(ShellOpenHook new_hook) {
  std::lock_guard<std::mutex> guard(hook_mutex);
  hook = std::move(new_hook);
}

}  // namespace platform
