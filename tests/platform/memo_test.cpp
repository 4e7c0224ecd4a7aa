/*
 * Puts text into a memo, by SetText or as typed characters, and compares the bytes Text gives
 * back. The cases cover the two conversions on the way: line breaks come back as CR LF whatever
 * form went in, and characters come back as single bytes of a code page. Long texts are also
 * checked for how many document blocks they take. The tests build a new memo each time, so none
 * depends on another.
 */
#include <QTest>
#include <QTextDocument>

#include <string>

#include "platform/memo.h"
#include "support/kestrum_test_main.h"

using kestrum::Memo;

class MemoTest : public QObject {
  Q_OBJECT

 private slots:
  // Every byte but NUL, with CR LF as the one line break, comes back as it went in.
  void EveryByteSurvivesARoundTrip() {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
      // Byte 10 adds nothing and byte 13 adds the pair, so LF appears just once, behind its CR.
      if (byte == '\r') bytes += "\r\n";
      if (byte != '\r' && byte != '\n') bytes += static_cast<char>(byte);
    }
    Memo memo;
    memo.SetText(bytes);
    QCOMPARE(memo.Text(), bytes);
  }

  void ShownTextAndLineBreaks_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("CR LF") << QByteArray("1\r\n2") << QByteArray("1\r\n2");
    QTest::newRow("lone LF") << QByteArray("1\n2") << QByteArray("1\r\n2");
    QTest::newRow("lone CR") << QByteArray("1\r2") << QByteArray("1\r\n2");
    QTest::newRow("LF CR is two breaks") << QByteArray("1\n\r2") << QByteArray("1\r\n\r\n2");
    QTest::newRow("trailing break") << QByteArray("1\r\n") << QByteArray("1\r\n");
    // The explicit length carries the NUL and "cd" into the array; without it the constructor
    // would stop at "ab" and the row would test nothing.
    QTest::newRow("up to the first NUL") << QByteArray("ab\0cd", 5) << QByteArray("ab");
    QTest::newRow("empty") << QByteArray() << QByteArray();
  }
  void ShownTextAndLineBreaks() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, text);
    Memo memo;
    memo.SetText(given.toStdString());
    QCOMPARE(QByteArray::fromStdString(memo.Text()), text);
  }

  // A long text goes in as blocks of lines; it must read back the same, and a
  // text holding a soft hyphen keeps a block per line.
  void LongTextSurvivesARoundTrip_data() {
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("grouped");
    QTest::newRow("grouped") << QByteArray() << true;
    QTest::newRow("soft hyphen") << QByteArray("\xAD") << false;
  }
  void LongTextSurvivesARoundTrip() {
    QFETCH(QByteArray, extra);
    QFETCH(bool, grouped);
    const char* const breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n"};
    std::string given;
    std::string expected;
    const int lines = 5000;
    for (int line = 0; line < lines; ++line) {
      std::string text = std::to_string(line);
      // Runs from 1 to 255 and starts over, so NUL, which would end the text, never occurs. CR and
      // LF would add breaks of their own, and 0xAD would undo the grouping this test looks for.
      const int byte = 1 + line % 255;
      if (byte != '\r' && byte != '\n' && byte != '\v' && byte != 0xAD)
        text += static_cast<char>(byte);
      // The next line starts with a digit, so a lone CR never meets an LF and stays one break.
      const std::string line_break = breaks[line % 4];
      given += text + line_break;
      expected += text + (line_break == "\r\n\r\n" ? "\r\n\r\n" : "\r\n");
    }
    given += extra.toStdString();
    expected += extra.toStdString();
    Memo memo;
    memo.SetText(given);
    QCOMPARE(memo.Text(), expected);
    // Every fourth line ends in two breaks, 6,250 in all, so a block per line would give 6,251
    // blocks. Fewer than 5,000 means that lines share blocks.
    QCOMPARE(memo.document()->blockCount() < lines, grouped);
  }

  void TypedCharactersBecomeCodePageBytes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("euro and umlaut") << QStringLiteral("\u20AC\u00E4") << QByteArray("\x80\xE4");
    QTest::newRow("undefined byte's control")
        << QStringLiteral("\u0081\u009D") << QByteArray("\x81\x9D");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xA0 escape.
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00A0b")
                                         << QByteArray(
                                                "a\xA0"
                                                "b");
    // U+0080 has no byte, since 0x80 is the euro sign here, whereas U+0081 above keeps its value.
    QTest::newRow("outside the code page") << QStringLiteral("\u6F22\u0080") << QByteArray("??");
    // Two UTF-16 units, yet one question mark: the pair counts as one character.
    QTest::newRow("beyond the basic plane") << QString::fromUcs4(U"\U0001F600") << QByteArray("?");
    QTest::newRow("line separator") << QStringLiteral("1\u20282") << QByteArray("1\r\n2");
  }
  void TypedCharactersBecomeCodePageBytes() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, text);
    Memo memo;
    memo.insertPlainText(typed);
    QCOMPARE(QByteArray::fromStdString(memo.Text()), text);
  }
};

KESTRUM_TEST_MAIN(MemoTest)
#include "memo_test.moc"
