#include "smallscale.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {

// Draws its window through a painter scaled by the window's pixel ratio,
// repainting only what Qt asks for.
class TScaledPaint : public QGraphicsEffect {
public:
  explicit TScaledPaint(QWidget* window) : QGraphicsEffect(window), FWindow(window) {}

protected:
  void draw(QPainter* painter) override {
    const qreal ratio = FWindow->devicePixelRatioF();
    QRegion logical; // the part to repaint, from the screen's pixels to the window's
    for (const QRect& r : painter->paintEngine()->systemClip())
      logical += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    if (logical.isEmpty())
      logical = FWindow->rect();
    painter->save();
    painter->scale(ratio, ratio);
    // The part is drawn with its top-left corner at the target offset.
    FWindow->render(painter, logical.boundingRect().topLeft(), logical,
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
  }

private:
  QWidget* FWindow;
};

} // namespace

void TSmallScale::Install() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->devicePixelRatio() >= 1)
    return;
  qApp->installEventFilter(new TSmallScale(qApp));
}

// A window gets its effect before it is first shown, and keeps it.
bool TSmallScale::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && !widget->graphicsEffect() && widget->devicePixelRatioF() < 1)
      widget->setGraphicsEffect(new TScaledPaint(widget));
  }
  return QObject::eventFilter(watched, event);
}
