#include "widgets/application_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace widgets {
namespace {

// The application's style, but with check box and radio button marks drawn
// as outlines and ticks in the control's text colour. A style's own marks
// take their outline from the window colour, which vanishes on dark grounds.
// Focus frames, likewise, are drawn as a plain outline in the text colour of
// what they frame: a style's own faint tinted frame hardly shows on skinned
// grounds, and its fill dims the text of a list's current cell.
class TextColourMarkStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_FrameFocusRect) {
      DrawFocusFrame(option, painter, widget);
      return;
    }
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QColor ink = option->palette.color(QPalette::WindowText);
    const int side = std::min(option->rect.width(), option->rect.height()) - 1;
    const QRectF box(option->rect.x() + (option->rect.width() - side) / 2 + 0.5,
                     option->rect.y() + (option->rect.height() - side) / 2 + 0.5, side - 1, side - 1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QColor pressed = ink;
    pressed.setAlphaF(0.2);
    painter->setBrush(option->state & State_Sunken ? QBrush(pressed) : QBrush(Qt::NoBrush));
    painter->setPen(QPen(ink, 1.2));
    if (element == PE_IndicatorRadioButton) {
      painter->drawEllipse(box);
      if (option->state & State_On) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        painter->drawEllipse(box.adjusted(side * 0.27, side * 0.27, -side * 0.27, -side * 0.27));
      }
    } else {
      painter->drawRoundedRect(box, 1.5, 1.5);
      painter->setPen(QPen(ink, side / 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      if (option->state & State_On) {
        QPainterPath tick;
        tick.moveTo(box.x() + box.width() * 0.22, box.y() + box.height() * 0.52);
        tick.lineTo(box.x() + box.width() * 0.42, box.y() + box.height() * 0.72);
        tick.lineTo(box.x() + box.width() * 0.78, box.y() + box.height() * 0.28);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
      } else if (option->state & State_NoChange) {
        painter->drawLine(QPointF(box.x() + box.width() * 0.25, box.center().y()),
                          QPointF(box.right() - box.width() * 0.25, box.center().y()));
      }
    }
    painter->restore();
  }

 private:
  // Shown, as the style shows it, once the focus was moved by keyboard.
  static void DrawFocusFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
    if (!(option->state & State_KeyboardFocusChange) || option->rect.width() < 3 || option->rect.height() < 3) return;
    QPalette::ColorRole ink = QPalette::WindowText;
    if (option->state & State_Selected) ink = QPalette::HighlightedText;
    else if (qobject_cast<const QAbstractItemView*>(widget) != nullptr) ink = QPalette::Text;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(ink), 1, Qt::DotLine));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
};

}  // namespace

bool SetApplicationStyleSheet(std::string_view sheet) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr) return false;
  if (dynamic_cast<TextColourMarkStyle*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new TextColourMarkStyle(QStyleFactory::create(QApplication::style()->name())));
  }
  application->setStyleSheet(QString::fromLatin1(sheet.data(), static_cast<qsizetype>(sheet.size())));
  return true;
}

}  // namespace widgets
