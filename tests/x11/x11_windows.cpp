/*
 * Lets a test query and drive windows on an X server: it runs the command-line tools xwininfo and
 * xprop as child processes and parses their text output, and it sends key events directly through
 * Xlib. ShownWindows finds windows by title in the root window tree, then checks each match
 * separately, and WindowShown is built on it. WindowProcess and PressKey take the ids that
 * ShownWindows returns. Neither takes a display argument, so both act on the server named by the
 * inherited DISPLAY.
 */
#include "x11_windows.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "support/deadline.h"

// Last: its macros (None, Bool, Status, ...) would clash with names of Qt's.
#include <X11/Xlib.h>

namespace {

// Runs `program` (xwininfo, xprop) with `arguments` on the server `display`
// (the test's own when empty); its output, UTF-8.
QString Run(const QString& program, const QStringList& arguments, const QString& display = QString()) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // window names as UTF-8
  if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // If the tool does not finish within the hang deadline, the result is an empty string. Callers
  // then see no windows or no pid instead of blocking. The tool's exit status is not checked.
  if (!process.waitForFinished(kHangDeadlineMs)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

std::vector<unsigned long> ShownWindows(const QString& title, const QString& display) {
  const QString tree = Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, display);
  // The title is escaped so that its characters match literally. The closing quote and colon stop
  // a title from matching a longer title that begins with it.
  const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"") + QRegularExpression::escape(title) +
                                QStringLiteral("\":"));
  std::vector<unsigned long> shown;
  // Every tree line carrying this title is a candidate. Each one gets its own "xwininfo -id" call,
  // and only windows whose Map State line reads IsViewable are kept.
  for (QRegularExpressionMatchIterator it = line.globalMatch(tree); it.hasNext();) {
    const QString id = it.next().captured(1);
    const QString state = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}, display);
    if (state.contains(QStringLiteral("Map State: IsViewable"))) {
      shown.push_back(id.toULong(nullptr, 16));
    }
  }
  return shown;
}

bool WindowShown(const QString& title, const QString& display) { return !ShownWindows(title, display).empty(); }

pid_t WindowProcess(unsigned long id) {
  const QString out =
      Run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(id), QStringLiteral("_NET_WM_PID")});
  // The digits after the first "= " are taken, so output ending in "= 1234" gives 1234. No match,
  // including empty output from a failed run, gives 0.
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("= ([0-9]+)")).match(out);
  return match.hasMatch() ? static_cast<pid_t>(match.captured(1).toLong()) : 0;
}

bool PressKey(unsigned long id, unsigned long keysym) {
  Display* display = XOpenDisplay(nullptr);  // the server named by DISPLAY: the test's
  if (display == nullptr) return false;
  // Zero-initialising leaves the coordinates and the modifier state at 0, which is why the key
  // arrives without modifiers.
  XKeyEvent key{};
  key.display = display;
  key.window = id;
  key.root = DefaultRootWindow(display);
  key.subwindow = None;
  key.time = CurrentTime;
  key.same_screen = True;
  // A keysym that has no keycode on this server gives keycode 0, and the events are still sent.
  key.keycode = XKeysymToKeycode(display, keysym);
  key.type = KeyPress;
  // The release reuses every field of the press and changes only the type. The mask limits
  // delivery to clients that selected that kind of key event.
  XSendEvent(display, id, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  key.type = KeyRelease;
  XSendEvent(display, id, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
  // XSync makes both events reach the server before the connection closes. The true result does
  // not depend on whether XSendEvent succeeded.
  XSync(display, False);
  XCloseDisplay(display);
  return true;
}
