// The error text of a die picture that could not be read, in Luxembourgish.
#pragma once

#include <QImageReader>
#include <QString>

// D'Bild "<path>" konnt net gelueden ginn: <the reason in words of the game>.
QString PictureErrorText(const QString& path, QImageReader::ImageReaderError error);
