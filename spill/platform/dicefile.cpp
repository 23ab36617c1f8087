#include "dicefile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TFaultText {
  TFaceFault Fault;
  const char* Text;
};

constexpr TFaultText FaultTexts[] = {
    {ffMissing, "d'Datei gëtt et net."},     {ffNotRegular, "et ass keng gewéinlech Datei."},
    {ffTooLarge, "d'Bild ass ze grouss."},   {ffNotJpeg, "et ass kee JPEG-Bild."},
    {ffDamaged, "d'Datei ass beschiedegt."}, {ffUnreadable, "d'Datei konnt net gelies ginn."},
};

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

QImage ReadOpened(int fd, TFaceFault* fault) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(fd);
    *fault = ffUnreadable;
    return {};
  }
  QImageReader reader(&file, "jpg");
  const bool known = reader.canRead(); // the file starts as a picture does
  const QSize size = reader.size();
  if (!size.isValid()) { // no header to be read: a picture of another kind, or a broken one
    *fault = known ? ffDamaged : ffNotJpeg;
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

QString FaceFaultText(TFaceFault fault) {
  for (const TFaultText& entry : FaultTexts)
    if (entry.Fault == fault)
      return QString::fromUtf8(entry.Text);
  return {};
}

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

QImage ReadDiceFace(const QString& path, QString* error, TFaceFault* fault) {
  TFaceFault found = ffNone;
  const int fd = OpenRegular(QFile::encodeName(path), &found);
  const QImage picture = fd < 0 ? QImage() : ReadOpened(fd, &found);
  if (fault)
    *fault = found;
  if (error && found != ffNone)
    *error = QStringLiteral("D'Bild \"%1\" konnt net gelueden ginn: %2").arg(path, FaceFaultText(found));
  return picture;
}
