/*
 * Implements the page-window frame. The constructor builds the toolbar and separator, then the
 * subclass adds its pages and afterwards the status bar. Resizes go to the subclass's callback,
 * which refits the pages and calls FitChrome. Closing clears the object name, so name lookups stop
 * finding the window before its deferred deletion.
 */
#include "ui/details/page_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QStatusBar>
#include <QToolBar>

#include "widgets/control_lookup.h"
#include "widgets/owned_window.h"
#include "platform/qt_text.h"
#include "ui/details/page_toolbar.h"

PageWindow::PageWindow(QWidget* owner, const std::string& window_name, const std::string& form_name,
                       std::function<void(int)> toolbar_clicked, const std::string& separator_name,
                       std::function<void()> resized)
    : QWidget(owner, widgets::OwnedWindowFlags()), resized_(std::move(resized)) {
  setObjectName(platform::FromGbk(window_name));
  setProperty(widgets::kFormNameProperty, platform::FromGbk(form_name));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(876, 534);
  toolbar_ = BuildPageToolbar(this, std::move(toolbar_clicked));
  toolbar_->setGeometry(0, 0, 870, 28);
  separator_ = new QGroupBox(this);
  separator_->setObjectName(platform::FromGbk(separator_name));
  separator_->setGeometry(-8, 32, 888, 4);
}

void PageWindow::AddStatusBar(const std::string& name) {
  status_ = new QStatusBar(this);
  status_->setObjectName(platform::FromGbk(name));
  status_->setSizeGripEnabled(false);
}

void PageWindow::KeepWhole(QWidget* page) { KeepPageWindowWhole(this, toolbar_, page); }

// Needs AddStatusBar to have run first, since status_ stays null until then.
void PageWindow::FitChrome() { FitPageChrome(this, toolbar_, separator_, status_); }

void PageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // An empty callback is skipped.
  if (resized_) resized_();
}

void PageWindow::closeEvent(QCloseEvent* event) {
  setObjectName(QString());
  event->accept();
}
