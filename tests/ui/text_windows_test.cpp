#include <QTest>

#include <string>

#include "kestrum_test_main.h"
#include "modal_watch.h"
#include "window_fixture.h"

using namespace kestrum;

class TTextWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowFixture> W;

  // Runs Help, readme; the text shown, or "(no window)".
  std::string Readme() {
    std::string shown = "(no window)";
    TModalWatch watch([&](QWidget& window) {
      if (&window == W->Form2.get()) {
        QTest::keyClicks(W->Form2->Memo1, QStringLiteral("typed"));
        shown = W->Form2->Memo1->Text();
      }
      window.close();
    });
    W->Form1->readme1->trigger();
    return shown;
  }

 private slots:
  void init() { W = std::make_unique<TWindowFixture>(); }
  void cleanup() { W.reset(); }

  void ReadmeShowsTheFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("as it is") << QByteArray("Kestrum\r\n\r\nhelp \xE9") << QByteArray("Kestrum\r\n\r\nhelp \xE9");
    QTest::newRow("up to the first NUL") << QByteArray("before\0after", 12) << QByteArray("before");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("LF lines") << QByteArray("a\nb") << QByteArray("a\r\nb");
  }
  void ReadmeShowsTheFile() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    WriteBytes("readme.txt", file.toStdString());
    QCOMPARE(QByteArray::fromStdString(Readme()), shown);
    QVERIFY(W->Messages.Messages.empty());
    QVERIFY(!W->Form2->isVisible());
  }

  void ReadmeWithoutTheFile_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder") << true;
  }
  void ReadmeWithoutTheFile() {
    QFETCH(bool, folder);
    if (folder) QDir().mkdir(QStringLiteral("readme.txt"));
    QCOMPARE(Readme(), std::string("(no window)"));
    QCOMPARE(W->Messages.Messages, std::vector<std::string>{"Can't open file"});
  }

  void About() {
    W->Form1->About1->trigger();
    QCOMPARE(W->Messages.Messages,
             std::vector<std::string>{"Kestrum 1.5: finds the velocity, acceleration and friction "
                                      "that reproduce a motion, and writes them as state controllers"});
  }

  void WindowsSitWhereDesigned() {
    for (TModalWindow* window : {static_cast<TModalWindow*>(W->Form3.get()),
                                 static_cast<TModalWindow*>(W->Form2.get())}) {
      QCOMPARE(window->pos(), QPoint(200, 108));
      QCOMPARE(window->size(), QSize(435, 300));
      QVERIFY(window->isModal());
    }
    QCOMPARE(W->Form3->windowTitle(), QStringLiteral("Mugen code"));
    QCOMPARE(W->Form3->Memo1->geometry(), QRect(8, 8, 401, 249));
    QVERIFY(!W->Form3->Memo1->isReadOnly());
    QCOMPARE(W->Form2->windowTitle(), QStringLiteral("Readme"));
    QCOMPARE(W->Form2->Memo1->geometry(), QRect(8, 16, 393, 225));
    QVERIFY(W->Form2->Memo1->isReadOnly());
    QCOMPARE(W->Form2->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(W->Form2->Memo1->Text(), std::string("Memo1"));
  }

  // Esc does not close the code window; Tab is typed into it.
  void CodeWindowKeys() {
    bool openAfterEscape = false;
    std::string typed;
    TModalWatch watch([&](QWidget& window) {
      QTest::keyClick(W->Form3->Memo1, Qt::Key_Escape);
      openAfterEscape = window.isVisible();
      W->Form3->Memo1->moveCursor(QTextCursor::End);
      QTest::keyClick(W->Form3->Memo1, Qt::Key_Tab);
      typed = W->Form3->Memo1->Text();
      window.close();
    });
    W->Form1->ViewCodeClick();
    QVERIFY(watch.Seen);
    QVERIFY(openAfterEscape);
    QCOMPARE(typed.back(), '\t');
    QVERIFY(!W->Form3->isVisible());
  }
};

KESTRUM_TEST_MAIN(TTextWindowsTest)
#include "text_windows_test.moc"
