// The die: draws its picture at its own size from the top-left corner, cut at the edges.
#pragma once

#include <QImage>
#include <QWidget>

class TDicePicture : public QWidget {
  Q_OBJECT
public:
  explicit TDicePicture(QWidget* parent = nullptr);

  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return FPicture; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage FPicture;
};
