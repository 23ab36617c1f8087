// Build tool: writes the pixels of the program's window icons as constexpr
// tables, so that the window gets its icon without decoding a picture.
// Usage: iconpixels OUTPUT.h SIZE=FILE.png ...
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

// The picture must be exactly size x size, because the table's name and its entry in IconPixels
// carry that one number for both sides.
bool WriteTable(std::FILE* out, int size, const char* file) {
  QImage image(QString::fromLocal8Bit(file), "png");
  if (image.isNull() || image.width() != size || image.height() != size) {
    std::fprintf(stderr, "iconpixels: %s is not a %d x %d PNG picture\n", file, size, size);
    return false;
  }
  // Whatever the PNG's own depth, each pixel becomes one 32-bit value, which the cast of the scan
  // lines to QRgb relies on.
  image = image.convertToFormat(QImage::Format_ARGB32);
  std::fprintf(out, "inline constexpr std::uint32_t IconPixels%d[] = {", size);
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x)
      std::fprintf(out, "%s0x%08x,", x % 8 ? " " : "\n    ", row[x]);
  }
  std::fprintf(out, "\n};\n");
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: iconpixels OUTPUT.h SIZE=FILE.png ...\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out)
    return 1;
  std::fprintf(out, "// Made by iconpixels from the icon pictures at build time.\n#pragma once\n\n"
                    "#include <array>\n#include <cstdint>\n\n");
  QString list;
  for (int i = 2; i < argc; ++i) {
    int size = 0;
    int used = 0;
    // %n stores the characters read so far and is not counted in the result: "32=a.png" gives size
    // 32 and used 3, so the file name starts at argv[i] + 3. Without the "=", used stays 0 and the
    // argument is refused.
    if (std::sscanf(argv[i], "%d=%n", &size, &used) != 1 || used == 0 ||
        !WriteTable(out, size, argv[i] + used))
      return 1;
    list += QStringLiteral("{%1, IconPixels%1}, ").arg(size);
  }
  // chopped(2) drops the comma and space after the last entry.
  std::fprintf(
      out,
      "\nstruct TIconPixels {\n  int Size;\n  const std::uint32_t* Pixels; // Size x Size, 0xAARRGGBB\n};\n"
      "inline constexpr std::array<TIconPixels, %d> IconPixels = {{%s}};\n",
      argc - 2, qPrintable(list.chopped(2)));
  // Closing flushes the buffered text, so a failed write may show only here.
  return std::fclose(out) == 0 ? 0 : 1;
}
