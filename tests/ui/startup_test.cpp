#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "kestrum_test_main.h"
#include "platform/file_dialogs.h"
#include "ui/program.h"
#include "ui/unit1.h"
#include "window_fixture.h"

using namespace kestrum;

class TStartUpTest : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;
  QString OldFolder;
  TRecordedMessages Messages;
  TScriptedFileDialogs Dialogs;

 private slots:
  void init() {
    Messages.Messages.clear();
    OldFolder = QDir::currentPath();
    QDir::setCurrent(Folder.path());
  }
  void cleanup() { QDir::setCurrent(OldFolder); }

  // First: a refused start-up terminates the application for good.
  void StartsWithAnEmptyIni() {
    WriteBytes("kestrum.ini", "");
    QString caption;
    bool centred = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form1 = dynamic_cast<TForm1*>(window); form1 && form1->isVisible()) {
          caption = form1->windowTitle();
          // Within the frame, which is not known before the window is shown.
          const QPoint off = form1->frameGeometry().center() -
                             form1->screen()->availableGeometry().center();
          centred = off.manhattanLength() <= 8;
          form1->close();
        }
      }
    });
    RunProgram(TApplication::Instance(), Messages, Dialogs);
    QCOMPARE(caption, QStringLiteral("Kestrum 1.5 : New File"));
    QVERIFY(centred);
    QVERIFY(Messages.Messages.empty());
    QCOMPARE(TApplication::Instance().Title, std::string("Kestrum 1.5"));
  }

  void RefusesWithoutAnIni_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder named kestrum.ini") << true;
  }
  // Returns without showing a window: the event loop never runs.
  void RefusesWithoutAnIni() {
    QFETCH(bool, folder);
    QFile::remove(QStringLiteral("kestrum.ini"));
    if (folder) QVERIFY(QDir().mkdir(QStringLiteral("kestrum.ini")));
    RunProgram(TApplication::Instance(), Messages, Dialogs);
    QCOMPARE(Messages.Messages, std::vector<std::string>{"Can't open ini file"});
    QVERIFY(TApplication::Instance().Terminated());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    QDir().rmdir(QStringLiteral("kestrum.ini"));
  }
};

KESTRUM_TEST_MAIN(TStartUpTest)
#include "startup_test.moc"
