// Hostile die pictures for the tests: a JPEG whose header lies about its
// size, and a named pipe in the place of a file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// jpeg with the size in its frame header (SOF0..SOF2) set to width × height;
// the pixels stay as they are. Empty if jpeg has no such header.
inline QByteArray WithHeaderSize(QByteArray jpeg, int width, int height) {
  const auto byte = [&jpeg](qsizetype at) { return quint8(jpeg[at]); };
  qsizetype at = 2; // after the start-of-image marker
  while (at + 9 < jpeg.size() && byte(at) == 0xFF) {
    const quint8 marker = byte(at + 1);
    if (marker >= 0xC0 && marker <= 0xC2) {
      jpeg[at + 5] = char(height >> 8);
      jpeg[at + 6] = char(height & 0xFF);
      jpeg[at + 7] = char(width >> 8);
      jpeg[at + 8] = char(width & 0xFF);
      return jpeg;
    }
    at += 2 + (byte(at + 2) << 8 | byte(at + 3));
  }
  return {};
}

// Makes a named pipe at path; nobody writes into it.
inline bool MakePipe(const QString& path) {
  return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}
