// The frame shared by the page windows (the name detail window and the
// character lookup's page window): a window of 876 x 534 that is deleted when
// closed, the page toolbar across the top, the separator under it and the
// status bar along the bottom. Each window puts its pages between them.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QGroupBox;
class QStatusBar;
class QToolBar;

class PageWindow : public QWidget {
 public:
  // Builds the window named `window_name` (form `form_name`), owned by
  // `owner`, with the toolbar (its clicks go to `toolbar_clicked`) and the
  // separator `separator_name`. A resize of the window calls `resized`.
  PageWindow(QWidget* owner, const std::string& window_name, const std::string& form_name,
             std::function<void(int)> toolbar_clicked, const std::string& separator_name,
             std::function<void()> resized);

 protected:
  // Adds the status bar `name`: called by the window once its pages exist.
  void AddStatusBar(const std::string& name);

  // Sets the least size at which the toolbar and `page` (the window's pages)
  // stay whole (KeepPageWindowWhole).
  void KeepWhole(QWidget* page);

  // Lays the toolbar, the separator and the status bar out over the current
  // size (FitPageChrome).
  void FitChrome();

  void resizeEvent(QResizeEvent* event) override;

  // From here on the window is gone for every lookup; the deferred delete
  // (WA_DeleteOnClose) only frees it.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> resized_;
  QToolBar* toolbar_ = nullptr;
  QGroupBox* separator_ = nullptr;
  QStatusBar* status_ = nullptr;
};
