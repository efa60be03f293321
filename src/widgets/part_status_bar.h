// A status bar made of parts, each with an optional icon and a text, the
// stand-in for a Windows status bar with an image list. A new text only
// repaints its part: the bar's size never depends on its texts, so a text
// that changes with every name a run lists costs no layout of the window.
#pragma once

#include <QIcon>
#include <QStatusBar>

#include <vector>

class QLabel;

namespace widgets {

class StatusPartText;

class PartStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  // `parts` >= 1; the first part takes the spare width.
  explicit PartStatusBar(int parts, QWidget* parent = nullptr);

  // Out-of-range parts are ignored.
  void SetPartText(int part, const QString& text);
  QString PartText(int part) const;
  // A null icon hides the part's picture.
  void SetPartIcon(int part, const QIcon& icon);

 private:
  struct Part {
    QLabel* icon;
    StatusPartText* text;
  };
  std::vector<Part> parts_;
};

}  // namespace widgets
