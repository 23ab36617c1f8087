// Reading one die face from its file without ever making the window wait:
// only a regular file is read, opening it never waits on a writer, no more
// than a bounded number of bytes is taken from it, however long it is or
// grows while it is read, only a JPEG (known by its first bytes, whatever the
// file's name) is decoded, and a picture whose header announces far more
// pixels than the 50 × 50 die needs is refused before it is decoded.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

// The largest face picture read, in pixels on each side: five times the die,
// and a few milliseconds to decode even for noise in a progressive JPEG.
inline constexpr int MaxFaceSide = 256;

// The most bytes a face file may hold: room for any JPEG within MaxFaceSide
// (noise at the best quality takes some 190 KiB) with its metadata, a hundred
// times a real face, and read in well under a millisecond.
inline constexpr qint64 MaxFaceBytes = 256 * 1024;

// Why a face picture could not be read.
enum TFaceFault {
  ffNone,
  ffMissing,
  ffNotRegular,
  ffTooLarge,
  ffTooLong,
  ffNotJpeg,
  ffDamaged,
  ffUnreadable
};
constexpr int FaceFaultCount = ffUnreadable + 1;

// The fault for an error of the picture reader.
TFaceFault FaceFaultOf(QImageReader::ImageReaderError error);

// Reads the picture at path. On failure returns a null image; the fault goes
// to fault if given (ffNone on success). Never blocks on a pipe, device or
// socket, and reads at most MaxFaceBytes + 1 bytes.
QImage ReadDiceFace(const QString& path, TFaceFault* fault = nullptr);
