// A filled figure with an outline: rounded square, triangle (apex up) or rectangle.
#pragma once

#include <QColor>
#include <QWidget>

enum TShapeKind { skRectangle, skRoundSquare, skTriangle };

class TShape : public QWidget {
  Q_OBJECT
public:
  explicit TShape(TShapeKind kind, QWidget* parent = nullptr);

  void SetPenColor(const QColor& color);
  void SetBrushColor(const QColor& color);
  QColor PenColor() const { return FPen; }
  QColor BrushColor() const { return FBrush; }
  TShapeKind Kind() const { return FKind; }

signals:
  // A press of any mouse button on the figure's rectangle.
  void mouseDown(Qt::MouseButton button);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TShapeKind FKind;
  QColor FPen = Qt::black;
  QColor FBrush = Qt::white;
};
