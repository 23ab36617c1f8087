/*
 * Paints a die face from a table: each face lists grid steps for its pips, Centre turns a step
 * into pixels, and DrawDiceFace draws a circle at each.
 */
#include "dicepicture.h"

#include "tables/layout.h"
#include "widgets/colorbox.h"

#include <QColor>
#include <QPainter>

#include <array>

namespace {

constexpr int Size = 50;
constexpr int PipRadius = 5;

// Pip centres on a 3 x 3 grid (0 = left/top, 1 = middle, 2 = right/bottom).
struct TPip {
  int Column;
  int Row;
};
struct TFace {
  // Pips beyond this count are zero-filled and would land at the top left if drawn.
  int Count;
  std::array<TPip, 6> Pips;
};
constexpr std::array<TFace, 6> Faces = {{
    {1, {{{1, 1}}}},
    {2, {{{0, 0}, {2, 2}}}},
    {3, {{{0, 0}, {1, 1}, {2, 2}}}},
    {4, {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}}},
    {5, {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}}},
    {6, {{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}}},
}};

// Steps 0, 1 and 2 give 12, 25 and 38, so pips of radius 5 span 7 to 43 of the 50 pixels.
constexpr int Centre(int step) {
  return 12 + 13 * step;
}

} // namespace

QImage DrawDiceFace(int face) {
  QImage image(Size, Size, QImage::Format_RGB32);
  image.fill(QColorOf(DiceColor));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColorOf(PipColor));
  if (face < 1 || face > int(Faces.size()))
    return image;
  const TFace& pips = Faces[face - 1];
  for (int i = 0; i < pips.Count; ++i)
    painter.drawEllipse(QPointF(Centre(pips.Pips[i].Column), Centre(pips.Pips[i].Row)), PipRadius, PipRadius);
  return image;
}
