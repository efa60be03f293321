// A status bar made of parts, each with an optional icon and a text, the
// stand-in for a Windows status bar with an image list.
#pragma once

#include <QIcon>
#include <QStatusBar>

#include <vector>

class QLabel;

namespace platform {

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
    QLabel* text;
  };
  std::vector<Part> parts_;
};

}  // namespace platform
