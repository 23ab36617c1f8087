// Draws the die pictures of Mondakuru: dice1.jpg ... dice6.jpg and the start
// picture (a six), 50 x 50 JPEG, round orange-red pips on a black square.
//
// Build and run once, then keep the pictures in the repository:
//   cmake --build <build dir> --target drawdice
//   <build dir>/dices/drawdice dices spill/dicestart.jpg
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int Size = 50;
constexpr int PipRadius = 5;
constexpr int Quality = 95;
constexpr QRgb PipColor = 0xFFFF4500;

// Pip centres on a 3 x 3 grid (0 = left/top, 1 = middle, 2 = right/bottom).
struct TPip {
  int Column;
  int Row;
};
const std::array<std::vector<TPip>, 6> Faces = {{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

int Centre(int step) { return 12 + 13 * step; }

QImage DrawFace(int face) {
  QImage image(Size, Size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(PipColor));
  for (const TPip& pip : Faces[face - 1])
    painter.drawEllipse(QPointF(Centre(pip.Column), Centre(pip.Row)), PipRadius, PipRadius);
  return image;
}

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "JPEG", Quality))
    return true;
  std::fprintf(stderr, "drawdice: cannot write %s\n", qPrintable(path));
  return false;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drawdice DICES_DIR START_PICTURE\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (int face = 1; face <= 6; ++face)
    ok = Save(DrawFace(face), QStringLiteral("%1/dice%2.jpg").arg(dir).arg(face)) && ok;
  ok = Save(DrawFace(6), QString::fromLocal8Bit(argv[2])) && ok;
  return ok ? 0 : 1;
}
