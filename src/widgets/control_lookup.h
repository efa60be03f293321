// Finding windows and controls by name, the way the control-access layer
// addresses them. A window is found by its objectName or by its "formName"
// property (a window may be known by both, e.g. WaitingWindow and its form
// TalvoRarUzuWaiting); a control is the object of that objectName inside the
// window (widgets, menu items, menus), not inside another window it owns.
// UI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace widgets {

class ReportListView;

// The property that holds a window's form name.
inline const char* const kFormNameProperty = "formName";

// The first window named `name`, or null.
QWidget* FindWindowByName(const QString& name);

// Control `control` of window `window`; the empty control name means the
// window itself. Null when either is missing.
QObject* FindControl(const QString& window, const QString& control);

template <typename T>
T* FindControlAs(const QString& window, const QString& control) {
  return qobject_cast<T*>(FindControl(window, control));
}

// The report list `list` of `window`, or null.
ReportListView* FindList(const QString& window, const QString& list);

}  // namespace widgets
