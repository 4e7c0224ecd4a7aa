/*
 * Checks the two modal text windows: the text they show, their place on the screen and their keys,
 * along with the messages of About and of a readme that can't be opened. The command that shows a
 * modal window returns only once it is closed, so a ModalWatch is set up before the command runs.
 * Its callback inspects the window and closes it, leaving what it found in local variables that
 * are compared afterwards.
 */
#include <QFontMetrics>
#include <QTest>
#include <QTextBlock>

#include <cctype>

#include <string>
#include <vector>

#include "modal_watch.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/window_fixture.h"

using namespace kestrum;

class TextWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowFixture> fixture_;

  Memo& CodeMemo() { return FindChild<Memo>(fixture_->CodeWindow(), "memo"); }
  Memo& ReadmeMemo() { return FindChild<Memo>(fixture_->ReadmeWindow(), "memo"); }

  // Runs Help, readme; the text shown, or "(no window)".
  std::string Readme() {
    // Kept if the readme window never comes up, which tells that case from an empty text.
    std::string shown = "(no window)";
    ModalWatch watch([&](QWidget& window) {
      if (&window == &fixture_->ReadmeWindow()) {
        // Typed before the text is read, so every comparison with the result also proves that the
        // memo takes no input.
        QTest::keyClicks(&ReadmeMemo(), QStringLiteral("typed"));
        shown = ReadmeMemo().Text();
      }
      window.close();
    });
    fixture_->Find<QAction>("readme_action").trigger();
    return shown;
  }

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void ReadmeShowsTheFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    // A lone 0xE9 is not valid UTF-8; it must come through as the same single byte.
    QTest::newRow("as it is") << QByteArray("Kestrum\r\n\r\nhelp \xE9")
                              << QByteArray("Kestrum\r\n\r\nhelp \xE9");
    // The length, 6 + 1 + 5 = 12, is given because a QByteArray made from a bare literal would
    // itself end at the NUL.
    QTest::newRow("up to the first NUL") << QByteArray("before\0after", 12) << QByteArray("before");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("LF lines") << QByteArray("a\nb") << QByteArray("a\r\nb");
  }
  void ReadmeShowsTheFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    WriteFile("readme.txt", file.toStdString());
    QCOMPARE(QByteArray::fromStdString(Readme()), shown);
    QVERIFY(fixture_->Messages().empty());
    QVERIFY(!fixture_->ReadmeWindow().isVisible());
  }

  // The help text is written for the memo to wrap: a paragraph or a list
  // item is one line, which the memo breaks at its width, and the examples,
  // indented, are short enough to keep their lines.
  void ShippedReadmeIsWrappedByTheWindow() {
    const std::string text = ReadFile(KESTRUM_SHIPPED_README);
    QVERIFY(!text.empty());
    WriteFile("readme.txt", text);
    std::vector<std::string> lines;
    std::vector<std::string> too_wide;
    ModalWatch watch([&](QWidget& window) {
      Memo& memo = ReadmeMemo();
      const QFontMetrics metrics(memo.font());
      // The document keeps its margin on the left and on the right, so the text has the viewport's
      // width less twice that margin.
      const int room =
          memo.viewport()->width() - 2 * static_cast<int>(memo.document()->documentMargin());
      // A block is one whole line of the file, however many rows the memo wraps it into.
      for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (line.startsWith(QLatin1String("    ")) && metrics.horizontalAdvance(line) >= room) {
          too_wide.push_back(line.toStdString());
        }
        lines.push_back(line.toStdString());
      }
      window.close();
    });
    fixture_->Find<QAction>("readme_action").trigger();
    // Shows that the callback ran on a real text; with no lines at all the checks below would pass
    // unnoticed.
    QVERIFY(lines.size() > 50);
    QCOMPARE(too_wide, std::vector<std::string>{});
    // An item starts with "- ", or with a digit and has ". " somewhere in the line, as "1. Open"
    // does. The cast is needed because isdigit is undefined for negative values, which bytes above
    // 127 can be in a plain char.
    const auto starts_item = [](const std::string& line) {
      return line.starts_with("- ") ||
             (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) &&
              line.find(". ") != std::string::npos);
    };
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string& line = lines[i];
      const std::string& next = lines[i + 1];
      // Only two filled lines in a row can be a paragraph broken by hand. An indented line is an
      // example and may be followed by anything.
      if (line.empty() || next.empty() || line.starts_with("    ")) continue;
      // True for a line made of nothing but "=" and "-". An empty line would pass too, but has
      // been skipped above.
      const bool underline = next.find_first_not_of("=-") == std::string::npos;
      QVERIFY2(underline || starts_item(next) || next.starts_with("    "),
               ("a line broken by hand: " + line).c_str());
    }
  }

  void ReadmeWithoutTheFile_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder") << true;
  }
  void ReadmeWithoutTheFile() {
    QFETCH(bool, folder);
    // A folder of that name exists but can't be read as a file, and must end in the same message.
    if (folder) QDir().mkdir(QStringLiteral("readme.txt"));
    QCOMPARE(Readme(), std::string("(no window)"));
    QCOMPARE(fixture_->Messages(), std::vector<std::string>{"Can't open file"});
  }

  void About() {
    fixture_->Find<QAction>("about_action").trigger();
    QCOMPARE(
        fixture_->Messages(),
        std::vector<std::string>{std::string(kProgramTitle) +
                                 ": finds the velocity, acceleration and friction "
                                 "that reproduce a motion, and writes them as state controllers"});
  }

  // Frame included, also on the first showing, when the window manager
  // (if any) has not framed the window before.
  void WindowsKeepTheirOuterRectangle_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("code window") << "view_code_action";
    QTest::newRow("readme window") << "readme_action";
  }
  void WindowsKeepTheirOuterRectangle() {
    QFETCH(QString, command);
    WriteFile("readme.txt", "readme");
    const QByteArray action = command.toLatin1();
    std::vector<QRect> outer;
    for (int showing = 0; showing < 2; ++showing) {
      ModalWatch watch([&](QWidget& window) {
        // A window manager frames the window once it is shown.
        QTest::qWait(200);
        outer.push_back(window.frameGeometry());
        window.close();
      });
      fixture_->Find<QAction>(action.constData()).trigger();
    }
    // Both showings must give the same frame, and a missing one makes the list too short. The
    // extra parentheses keep the macro from splitting its argument at the commas.
    QCOMPARE(outer, (std::vector<QRect>{{200, 108, 435, 300}, {200, 108, 435, 300}}));
  }

  // Neither window is shown here, so place, title and scroll bars must be right from construction
  // on.
  void WindowsSitInTheirPlaces() {
    for (const TextWindow* window : {&fixture_->CodeWindow(), &fixture_->ReadmeWindow()}) {
      QCOMPARE(window->frameGeometry(), QRect(200, 108, 435, 300));
      QVERIFY(window->isModal());
    }
    QCOMPARE(fixture_->CodeWindow().objectName(), QStringLiteral("code_window"));
    QCOMPARE(fixture_->CodeWindow().windowTitle(), QStringLiteral("Mugen code"));
    QCOMPARE(CodeMemo().geometry(), QRect(8, 8, 401, 249));
    QVERIFY(!CodeMemo().isReadOnly());
    QCOMPARE(CodeMemo().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(fixture_->ReadmeWindow().objectName(), QStringLiteral("readme_window"));
    QCOMPARE(fixture_->ReadmeWindow().windowTitle(), QStringLiteral("Readme"));
    QCOMPARE(ReadmeMemo().geometry(), QRect(8, 16, 393, 225));
    QVERIFY(ReadmeMemo().isReadOnly());
    QCOMPARE(ReadmeMemo().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  // Esc does not close the code window; Tab is typed into it.
  void CodeWindowKeys() {
    bool open_after_escape = false;
    std::string typed;
    ModalWatch watch([&](QWidget& window) {
      QTest::keyClick(&CodeMemo(), Qt::Key_Escape);
      open_after_escape = window.isVisible();
      // The Tab has to land at the very end, where the last character is checked below.
      CodeMemo().moveCursor(QTextCursor::End);
      QTest::keyClick(&CodeMemo(), Qt::Key_Tab);
      typed = CodeMemo().Text();
      window.close();
    });
    fixture_->Window().ViewCode();
    // Must pass before typed.back() is reached: with no window shown typed stays empty, and back()
    // on an empty string is undefined.
    QVERIFY(watch.Seen());
    QVERIFY(open_after_escape);
    QCOMPARE(typed.back(), '\t');
    QVERIFY(!fixture_->CodeWindow().isVisible());
  }
};

KESTRUM_TEST_MAIN(TextWindowsTest)
#include "text_windows_test.moc"
