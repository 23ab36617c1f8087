// Reads the big-endian numbers of a font's table, never past the part of the
// table it was given.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

class TBigEndian {
public:
  // Reads `bytes` from offset `from` up to offset `to` (the end where negative
  // or beyond it).
  explicit TBigEndian(const QByteArray& bytes, qsizetype from = 0, qsizetype to = -1)
      : FData(reinterpret_cast<const uchar*>(bytes.constData())),
        FEnd(to < 0 ? bytes.size() : std::min(to, bytes.size())) {
    FOk = from >= 0 && from <= FEnd;
    FAt = FOk ? from : FEnd;
  }

  // False once a read or a skip went past the end; every read from then on gives 0.
  bool Ok() const { return FOk; }

  quint8 U8() { return Take(1) ? FData[FAt++] : 0; }
  qint8 I8() { return qint8(U8()); }
  quint16 U16() {
    if (!Take(2))
      return 0;
    const quint16 value = quint16(FData[FAt] << 8 | FData[FAt + 1]);
    FAt += 2;
    return value;
  }
  qint16 I16() { return qint16(U16()); }
  quint32 U32() {
    const quint32 high = U16();
    return high << 16 | U16();
  }
  // A signed 2.14 fixed-point number.
  double F2Dot14() { return I16() / 16384.0; }
  void Skip(qsizetype count) {
    if (Take(count))
      FAt += count;
  }

private:
  bool Take(qsizetype count) {
    FOk = FOk && count >= 0 && count <= FEnd - FAt;
    return FOk;
  }

  const uchar* FData;
  qsizetype FEnd;
  qsizetype FAt = 0;
  bool FOk = true;
};
