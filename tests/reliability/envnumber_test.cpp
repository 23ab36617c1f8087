// The monkey's numbers from the environment: unsigned 32-bit decimal, and an
// error naming the variable for anything else.
#include "envnumber.h"

#include <QTest>

#include <cstdlib>

// Qt Test runs a slot once per row of the table that the slot of the same name ending in _data
// fills. environmentValueOrError has no table and runs once, in a fixed order, because its steps
// share one variable and one error string.
class TEnvNumberTest : public QObject {
  Q_OBJECT
private slots:
  void parsesUnsigned32Decimal_data();
  void parsesUnsigned32Decimal();
  void printedNumbersReadBack_data();
  void printedNumbersReadBack();
  void environmentValueOrError();
};

void TEnvNumberTest::parsesUnsigned32Decimal_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<bool>("parses");
  // Compared only in rows that parse; the 0 in the failing rows is a filler.
  QTest::addColumn<quint32>("value");
  QTest::newRow("zero") << QByteArray("0") << true << 0u;
  QTest::newRow("one digit") << QByteArray("7") << true << 7u;
  QTest::newRow("leading zero is decimal, not octal") << QByteArray("010") << true << 10u;
  QTest::newRow("above the signed range") << QByteArray("3510682493") << true << 3510682493u;
  QTest::newRow("largest") << QByteArray("4294967295") << true << 4294967295u;
  // The length of the text is no limit: leading zeros leave the value at 0.
  QTest::newRow("largest after many zeros") << QByteArray("0000000000004294967295") << true << 4294967295u;
  QTest::newRow("one above the largest") << QByteArray("4294967296") << false << 0u;
  // This is 2 to the power of 64 plus 1. Unsigned 64-bit arithmetic would wrap it to 1, so a range
  // check made only after the last digit would accept it.
  QTest::newRow("twenty digits") << QByteArray("18446744073709551617") << false << 0u;
  QTest::newRow("empty") << QByteArray("") << false << 0u;
  QTest::newRow("minus") << QByteArray("-1") << false << 0u;
  QTest::newRow("plus") << QByteArray("+1") << false << 0u;
  QTest::newRow("leading space") << QByteArray(" 1") << false << 0u;
  QTest::newRow("trailing space") << QByteArray("1 ") << false << 0u;
  QTest::newRow("trailing newline") << QByteArray("1\n") << false << 0u;
  QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0u;
  QTest::newRow("exponent") << QByteArray("1e3") << false << 0u;
  QTest::newRow("letters after digits") << QByteArray("12a") << false << 0u;
  QTest::newRow("word") << QByteArray("seed") << false << 0u;
  QTest::newRow("digit grouping") << QByteArray("1,000") << false << 0u;
  // One digit to a Unicode-aware test, but two bytes in UTF-8, neither of them in '0' to '9'.
  QTest::newRow("Arabic-Indic digit") << QByteArray("\xd9\xa3") << false << 0u;
}

void TEnvNumberTest::parsesUnsigned32Decimal() {
  QFETCH(QByteArray, text);
  QFETCH(bool, parses);
  QFETCH(quint32, value);
  const auto parsed = ParseUnsigned32(text.toStdString());
  QCOMPARE(parsed.has_value(), parses);
  // QCOMPARE above leaves the function on a mismatch, so parsed holds a number here whenever
  // parses is true.
  if (parses)
    QCOMPARE(*parsed, value);
}

void TEnvNumberTest::printedNumbersReadBack_data() {
  QTest::addColumn<quint32>("value");
  // 2147483647 and 2147483648 lie on either side of the signed limit, where a signed step in
  // printing or reading would show.
  for (const quint32 value : {0u, 1u, 2147483647u, 2147483648u, 3510682493u, 4294967295u})
    QTest::addRow("%u", value) << value;
}

// A seed as the monkey prints it (%u) is read back as the same seed.
void TEnvNumberTest::printedNumbersReadBack() {
  QFETCH(quint32, value);
  const auto parsed = ParseUnsigned32(QByteArray::number(value).toStdString());
  QVERIFY(parsed.has_value());
  QCOMPARE(*parsed, value);
}

void TEnvNumberTest::environmentValueOrError() {
  const char* name = "MONDAKURU_TEST_NUMBER";
  std::string error;
  // The variable may be set in the environment the test was started from.
  unsetenv(name);
  QCOMPARE(EnvUnsigned32(name, 20000, &error), std::optional<std::uint32_t>(20000));
  QVERIFY(error.empty());
  setenv(name, "3510682493", 1);
  QCOMPARE(EnvUnsigned32(name, 20000, &error), std::optional<std::uint32_t>(3510682493u));
  QVERIFY(error.empty());
  // Set but empty is not the same as unset: getenv returns an empty text, not null, so the
  // fallback must not be used.
  setenv(name, "", 1);
  QVERIFY(!EnvUnsigned32(name, 20000, &error));
  QVERIFY2(error.find(name) != std::string::npos, error.c_str());
  // Emptied so that the next check sees only what the next call writes.
  error.clear();
  setenv(name, "-5", 1);
  QVERIFY(!EnvUnsigned32(name, 20000, &error));
  QVERIFY2(error.find(name) != std::string::npos && error.find("\"-5\"") != std::string::npos, error.c_str());
  unsetenv(name);
}

QTEST_MAIN(TEnvNumberTest)
#include "envnumber_test.moc"
