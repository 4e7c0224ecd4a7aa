/*
 * Runs the whole program start through RunProgram, first with an ini file and then without one, in
 * a temporary folder made current for each run. The good start has to come first, since a refusal
 * leaves the shared Application terminated, and Qt Test runs the slots in the order they are
 * declared. Messages go to a recorder that the tests read afterwards.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/scripted_file_dialogs.h"
#include "support/window_fixture.h"
#include "ui/main_window.h"
#include "ui/startup.h"

using namespace kestrum;

class StartUpTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  QString old_folder_;
  RecordedMessages messages_;
  ScriptedFileDialogs dialogs_;

 private slots:
  void init() {
    messages_.messages.clear();
    old_folder_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
  }
  void cleanup() { QDir::setCurrent(old_folder_); }

  // First: a refused start-up terminates the application for good.
  void StartsWithAnEmptyIni() {
    WriteFile("kestrum.ini", "");
    QString caption;
    bool centred = false;
    // RunProgram stays in the event loop until the window closes, so the checks are queued
    // beforehand and run from inside it.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main_window = dynamic_cast<MainWindow*>(window);
            main_window != nullptr && main_window->isVisible()) {
          caption = main_window->windowTitle();
          // Within the frame, which is not known before the window is shown.
          const QPoint off = main_window->frameGeometry().center() -
                             main_window->screen()->availableGeometry().center();
          // Halving odd sizes in whole pixels can shift either centre, hence the tolerance of 1.
          centred = std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
          main_window->close();
        }
      }
    });
    RunProgram(Application::Instance(), messages_, dialogs_);
    QCOMPARE(caption, ProgramTitle(" : New File"));
    QVERIFY(centred);
    QVERIFY(messages_.messages.empty());
    QCOMPARE(Application::Instance().Title(), std::string(kProgramTitle));
  }

  void RefusesWithoutAnIni_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder named kestrum.ini") << true;
  }
  // Returns without showing a window: the event loop never runs.
  void RefusesWithoutAnIni() {
    QFETCH(bool, folder);
    // The empty ini of the test before is still there: folder_ lives as long as the test object.
    QFile::remove(QStringLiteral("kestrum.ini"));
    if (folder) QVERIFY(QDir().mkdir(QStringLiteral("kestrum.ini")));
    RunProgram(Application::Instance(), messages_, dialogs_);
    QCOMPARE(messages_.messages, std::vector<std::string>{"Can't open ini file"});
    QVERIFY(Application::Instance().Terminated());
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    // On the "missing" row there is nothing to remove, so the result is ignored.
    QDir().rmdir(QStringLiteral("kestrum.ini"));
  }
};

KESTRUM_TEST_MAIN(StartUpTest)
#include "startup_test.moc"
#include "support/recorded_messages.h"
