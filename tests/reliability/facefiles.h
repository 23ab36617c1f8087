// Hostile die pictures for the tests: a JPEG whose header lies about its
// size, a named pipe in the place of a file, pictures of other kinds, files
// far longer than a face, and a count of the bytes a thread has read.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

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

// A GIF picture of one pixel, as a GIF file holds it.
inline QByteArray GifPicture() {
  static constexpr char bytes[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                                  "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
  return QByteArray(bytes, sizeof bytes - 1);
}

// Makes path a file of size bytes that holds no data (a sparse file): as
// long as a disk, as quick to make as an empty file.
inline bool MakeSparse(const QString& path, qint64 size) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Makes the files longer by 50 MB every 5 ms, as long as it lives; the first
// round is done when it is made.
class TGrower {
public:
  explicit TGrower(QStringList paths) : FPaths(std::move(paths)) {
    Grow();
    FThread = std::thread([this] {
      while (!FStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Grow();
      }
    });
  }
  ~TGrower() {
    FStop = true;
    FThread.join();
  }

private:
  void Grow() {
    FLength += 50 << 20;
    for (const QString& path : FPaths)
      MakeSparse(path, FLength);
  }
  const QStringList FPaths;
  qint64 FLength = 0;
  std::atomic<bool> FStop = false;
  std::thread FThread;
};

// The bytes the calling thread has read through read() and its kin so far,
// from the kernel's count of its input; -1 if the count cannot be read. The
// reading of the count adds to the next one, by Cost.
struct TReadCount {
  qint64 Bytes = -1;
  qint64 Cost = 0; // bytes the reading of this count took
};
inline TReadCount ThreadReadCount() {
  QFile file(QStringLiteral("/proc/thread-self/io"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return {};
  const QByteArray text = file.readAll();
  for (const QByteArray& line : text.split('\n'))
    if (line.startsWith("rchar: "))
      return {line.mid(7).toLongLong(), text.size()};
  return {};
}

// What the calling thread read while work ran, in bytes; -1 if unknown.
template <class TWork> qint64 BytesReadBy(TWork&& work) {
  const TReadCount before = ThreadReadCount();
  work();
  const TReadCount after = ThreadReadCount();
  if (before.Bytes < 0 || after.Bytes < 0)
    return -1;
  return after.Bytes - before.Bytes - before.Cost;
}
