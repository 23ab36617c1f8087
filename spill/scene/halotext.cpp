/*
 * Draws a text twice into one image: first to get the coverage of its letters, which is widened
 * and recoloured into the halo, then in the pen colour on top. Both passes go through the same
 * drawing function with the same font and layout, so the letters lie exactly on their halo.
 * Drawing uses logical coordinates, while the widening works on the image's own pixels, scaled by
 * the ratio. The finished pixmap is kept in Qt's pixmap cache under a key made of every input, so
 * a repeated call usually draws nothing.
 */
#include "halotext.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// How far the halo reaches beyond the letters, in pixels; a letter pixel
// covered by a quarter or more makes the halo round it opaque.
constexpr int HaloReach = 2;
constexpr int HaloBoost = 4;

// Each pixel's alpha becomes the highest within reach along its row, or
// along its column.
std::vector<uchar> Widened(const std::vector<uchar>& alpha, int width, int height, bool rows, int reach) {
  // The result needs its own array: written in place, widened values would be read again and the
  // halo would run on along the line.
  std::vector<uchar> wide(alpha.size(), 0);
  const int length = rows ? width : height, lines = rows ? height : width;
  const int step = rows ? 1 : width, next = rows ? width : 1;
  for (int line = 0; line < lines; ++line)
    for (int i = 0; i < length; ++i) {
      uchar most = 0;
      // The range is cut at the ends of the line. With reach 2, the values 0 0 200 0 0 0 become
      // 200 200 200 200 200 0.
      for (int j = std::max(0, i - reach); j <= std::min(length - 1, i + reach); ++j)
        most = std::max(most, alpha[line * next + j * step]);
      wide[line * next + i * step] = most;
    }
  return wide;
}

void DrawText(QImage& image, const QString& text, const QSize& size, int alignment, const QFont& font,
              const QColor& pen) {
  // The painter ends with this function, so the caller may touch the image's pixels directly
  // afterwards.
  QPainter painter(&image);
  if (image.devicePixelRatio() < 1) // a painter scales its device up only
    painter.scale(image.devicePixelRatio(), image.devicePixelRatio());
  painter.setFont(font);
  painter.setPen(pen);
  painter.drawText(QRect(QPoint(0, 0), size), alignment, text);
}

// The halo alone: the letters' coverage widened by HaloReach, in the halo colour.
QImage Halo(const QString& text, const QSize& size, int alignment, const QFont& font, const QColor& halo,
            qreal ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels, and stray alpha would turn into halo.
  image.fill(Qt::transparent);
  DrawText(image, text, size, alignment, font, Qt::black);
  const int width = image.width(), height = image.height();
  std::vector<uchar> alpha(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x)
      alpha[y * width + x] = uchar(qAlpha(line[x]));
  }
  const int reach = qRound(HaloReach * ratio);
  // A pass along rows and one along columns give the highest value in a square, 5x5 pixels at
  // ratio 1, for 10 reads a pixel instead of 25.
  alpha = Widened(Widened(alpha, width, height, true, reach), width, height, false, reach);
  std::array<QRgb, 256> shades{};
  // Coverage 10 gives alpha 40, and 64 or more gives 255. The halo colour's own alpha is not used;
  // the shades are premultiplied as the image format requires.
  for (int a = 0; a < 256; ++a)
    shades[a] = qPremultiply(qRgba(halo.red(), halo.green(), halo.blue(), std::min(255, HaloBoost * a)));
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      line[x] = shades[alpha[y * width + x]];
  }
  return image;
}

} // namespace

QPixmap HaloText(const QString& text, const QSize& size, int alignment, const QFont& font, const QColor& pen,
                 const QColor& halo, qreal ratio) {
  // The text goes in last, together with the font key, so that a "%1" inside it is not taken for a
  // placeholder.
  const QString key = QStringLiteral("halo text %1x%2 %3 %4 %5 %6 %7 %8")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(ratio)
                          .arg(alignment)
                          .arg(pen.rgba())
                          .arg(halo.rgba())
                          .arg(font.key(), text);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap))
    return pixmap;
  QImage picture = Halo(text, size, alignment, font, halo, ratio);
  DrawText(picture, text, size, alignment, font, pen);
  pixmap = QPixmap::fromImage(picture);
  // The cache may refuse or later drop a pixmap, so the local one is returned.
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}
