#include "widgets/enable_hold.h"

#include <QVariant>

namespace widgets {
namespace {

// Present (a bool) exactly while the widget is held: the state to give back.
constexpr char kHeldState[] = "namesmithHeldEnabled";

}  // namespace

void HoldDisabled(QWidget* widget) {
  if (EnableHeld(widget)) return;
  widget->setProperty(kHeldState, widget->isEnabled());
  widget->setEnabled(false);
}

bool EnableHeld(const QWidget* widget) { return widget->property(kHeldState).isValid(); }

void ReleaseEnableHold(QWidget* widget) {
  const QVariant state = widget->property(kHeldState);
  if (!state.isValid()) return;
  widget->setProperty(kHeldState, QVariant());
  widget->setEnabled(state.toBool());
}

void SetEnabledUnlessHeld(QWidget* widget, bool enabled) {
  if (EnableHeld(widget)) {
    widget->setProperty(kHeldState, enabled);
  } else {
    widget->setEnabled(enabled);
  }
}

}  // namespace widgets
