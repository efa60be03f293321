/*
 * Builds the small non-modal window that stands over the main window during start-up: a
 * zero-margin layout holds one Panel that fills the window, and the waiting picture and text are
 * placed on that panel. Deleting the window and left presses on the panel go to the two empty
 * hooks at the end.
 */
#include "ui/main_window/waiting_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include "controls/waiting_window_controls.h"
#include "widgets/control_lookup.h"
#include "widgets/owned_window.h"
#include "platform/qt_text.h"
#include "ui/main_window/progress_panel.h"

using namespace waiting_controls;

namespace {

class WaitingWindow : public QWidget {
 public:
  explicit WaitingWindow(QWidget* owner) : QWidget(owner, widgets::OwnedWindowFlags()) {
    setObjectName(platform::FromGbk(kWaitingWindow));
    setProperty(widgets::kFormNameProperty, platform::FromGbk(kWaitingForm));
    setWindowTitle(QStringLiteral(u"请稍等"));
    resize(616, 52);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new Panel(this);
    panel->setObjectName(platform::FromGbk(kWaitingPanel));
    layout->addWidget(panel);
    AddWaitingPictureAndText(panel, kWaitingPicture, kWaitingLabel);
  }
  // The destroying hook runs from the destructor, so it fires whenever the window object is
  // deleted, including along with its owner.
  ~WaitingWindow() override { OnWaitingWindowDestroying(); }

 private:
  class Panel : public QFrame {
   public:
    using QFrame::QFrame;

   protected:
    // The frame handles the press first, and only a left-button press then reaches the hook.
    void mousePressEvent(QMouseEvent* event) override {
      QFrame::mousePressEvent(event);
      if (event->button() == Qt::LeftButton) OnWaitingPanelPressed();
    }
  };
};

}  // namespace

QWidget* LoadWaitingWindow(QWidget* owner) {
  auto* window = new WaitingWindow(owner);
  window->show();
  return window;
}

void OnWaitingWindowDestroying() {}
void OnWaitingPanelPressed() {}
