/*
 * Resolves names to live Qt objects for the control-access layer. FindWindowByName scans the
 * top-level widgets, FindControl walks one window's object tree breadth first from it, and
 * FindList narrows that result to a report list by a checked cast, so any name match of another
 * type gives null.
 */
#include "widgets/control_lookup.h"

#include <QApplication>
#include <QMenu>

#include <deque>

#include "widgets/report_list_view.h"

namespace widgets {

QWidget* FindWindowByName(const QString& name) {
  // Without a QApplication there are no widgets to scan, so an empty name or a core-only
  // application both give null.
  if (name.isEmpty() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
  const QWidgetList windows = QApplication::topLevelWidgets();
  // Two passes: an objectName match anywhere beats a form-name match, even on a window listed
  // earlier.
  for (QWidget* window : windows) {
    if (window->objectName() == name) return window;
  }
  for (QWidget* window : windows) {
    if (window->property(kFormNameProperty).toString() == name) return window;
  }
  return nullptr;
}

QObject* FindControl(const QString& window, const QString& control) {
  QWidget* root = FindWindowByName(window);
  if (root == nullptr || control.isEmpty()) return root;
  // Breadth first, not descending into other windows (dialogs the window
  // owns); menus are popup windows but belong to the window.
  std::deque<QObject*> queue(root->children().begin(), root->children().end());
  while (!queue.empty()) {
    QObject* object = queue.front();
    queue.pop_front();
    if (object->objectName() == control) return object;
    auto* widget = qobject_cast<QWidget*>(object);
    // Another window is still matched by name itself, but its children are skipped; menus are the
    // exception and are searched through.
    if (widget != nullptr && widget->isWindow() && qobject_cast<QMenu*>(widget) == nullptr) continue;
    const QObjectList& children = object->children();
    queue.insert(queue.end(), children.begin(), children.end());
  }
  return nullptr;
}

ReportListView* FindList(const QString& window, const QString& list) {
  return qobject_cast<ReportListView*>(FindControl(window, list));
}

}  // namespace widgets
