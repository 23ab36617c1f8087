// Draws the die pictures of Mondakuru: dice1.jpg ... dice6.jpg, 50 x 50 JPEG,
// round orange-red pips on a black square, as the window draws its start face.
//
// Build and run once, then keep the pictures in the repository:
//   cmake --build <build dir> --target drawdice
//   <build dir>/dices/drawdice dices
#include "look/dicepicture.h"

#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int Quality = 95;

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "JPEG", Quality))
    return true;
  std::fprintf(stderr, "drawdice: cannot write %s\n", qPrintable(path));
  return false;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: drawdice DICES_DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (int face = 1; face <= 6; ++face)
    ok = Save(DrawDiceFace(face), QStringLiteral("%1/dice%2.jpg").arg(dir).arg(face)) && ok;
  return ok ? 0 : 1;
}
