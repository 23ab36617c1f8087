#include "dicefile.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every JPEG file starts with the start-of-image marker and one more marker.
constexpr char JpegSignature[] = {'\xFF', '\xD8', '\xFF'};

TFaceFault FaultOfErrno(int error) {
  switch (error) {
  case ENOENT:
  case ENOTDIR:
    return ffMissing;
  case ENXIO: // a socket, or a device without its driver
    return ffNotRegular;
  default:
    return ffUnreadable;
  }
}

// Opens path for reading as a regular file, or returns -1 with the fault. The
// path is looked at first so that no device is ever opened; the opened
// descriptor is looked at again, since the path may change in between.
int OpenRegular(const QByteArray& path, TFaceFault* fault) {
  struct stat info {};
  if (stat(path.constData(), &info) != 0) {
    *fault = FaultOfErrno(errno);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    *fault = ffNotRegular;
    return -1;
  }
  const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *fault = FaultOfErrno(errno);
    return -1;
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *fault = ffNotRegular;
    close(fd);
    return -1;
  }
  return fd;
}

// Takes at most MaxFaceBytes + 1 bytes from fd and closes it. A file that
// says it is longer is not read at all; one that grows while it is read stops
// being read one byte past the bound, so its length cannot hold the caller.
QByteArray ReadBounded(int fd, TFaceFault* fault) {
  struct stat info {};
  QByteArray bytes;
  if (fstat(fd, &info) != 0)
    *fault = ffUnreadable;
  else if (info.st_size > MaxFaceBytes)
    *fault = ffTooLong;
  else
    bytes.resize(MaxFaceBytes + 1);
  qsizetype got = 0;
  while (*fault == ffNone && got < bytes.size()) {
    const ssize_t part = read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
    if (part > 0)
      got += part;
    else if (part == 0)
      break;
    else if (errno != EINTR)
      *fault = ffUnreadable;
  }
  close(fd);
  if (got > MaxFaceBytes)
    *fault = ffTooLong;
  bytes.resize(*fault == ffNone ? got : 0);
  return bytes;
}

bool IsJpeg(const QByteArray& bytes) {
  return bytes.startsWith(QByteArrayView(JpegSignature, sizeof JpegSignature));
}

// Decodes bytes as a JPEG, and only as one: the reader guesses no other kind.
QImage Decode(QByteArray bytes, TFaceFault* fault) {
  if (!IsJpeg(bytes)) {
    *fault = ffNotJpeg;
    return {};
  }
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  reader.setAutoDetectImageFormat(false);
  const QSize size = reader.size();
  if (!size.isValid()) { // no frame header to be read
    *fault = ffDamaged;
    return {};
  }
  if (size.width() > MaxFaceSide || size.height() > MaxFaceSide) {
    *fault = ffTooLarge;
    return {};
  }
  QImage picture = reader.read();
  *fault = picture.isNull() ? FaceFaultOf(reader.error()) : ffNone;
  return picture;
}

} // namespace

TFaceFault FaceFaultOf(QImageReader::ImageReaderError error) {
  switch (error) {
  case QImageReader::FileNotFoundError:
    return ffMissing;
  case QImageReader::DeviceError:
    return ffUnreadable;
  case QImageReader::UnsupportedFormatError:
    return ffNotJpeg;
  case QImageReader::InvalidDataError:
    return ffDamaged;
  default:
    return ffUnreadable;
  }
}

QImage ReadDiceFace(const QString& path, TFaceFault* fault) {
  TFaceFault found = ffNone;
  const int fd = OpenRegular(QFile::encodeName(path), &found);
  const QByteArray bytes = fd < 0 ? QByteArray() : ReadBounded(fd, &found);
  const QImage picture = found == ffNone ? Decode(bytes, &found) : QImage();
  if (fault)
    *fault = found;
  return picture;
}
