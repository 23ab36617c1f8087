/*
 * Puts a reason phrase, chosen by the reader's error code, into a fixed sentence with the path.
 */
#include "pictureerror.h"

namespace {

const char* Reason(QImageReader::ImageReaderError error) {
  switch (error) {
  case QImageReader::FileNotFoundError:
    return "de Fichier gëtt et net";
  case QImageReader::DeviceError:
    return "de Fichier konnt net gelies ginn";
  case QImageReader::UnsupportedFormatError:
    return "et ass kee JPEG-Bild";
  case QImageReader::InvalidDataError:
    return "d'Bild ass futti";
  case QImageReader::UnknownError:
    break;
  }
  return "onbekannte Feeler";
}

} // namespace

QString PictureErrorText(const QString& path, QImageReader::ImageReaderError error) {
  // Both values go in with one arg() call, so a "%2" inside the path stays as it is.
  return QString::fromUtf8("D'Bild \"%1\" konnt net gelueden ginn: %2.").arg(path, QString::fromUtf8(Reason(error)));
}
