// Start-up with a document named on the command line, and the search for the
// run-time files in the working directory and the data folder.
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/kestrum_test_main.h"
#include "support/scripted_file_dialogs.h"
#include "support/window_fixture.h"
#include "ui/runtime_files.h"
#include "ui/startup.h"

using namespace kestrum;
using namespace std::string_literals;

namespace {

// The shown main window, if any.
QMainWindow* MainWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->isVisible()) return main;
  }
  return nullptr;
}

// Keeps each message with whether the main window was already shown.
class WindowAwareMessages : public MessageBox {
 public:
  std::vector<std::string> messages;
  bool window_shown_first = true;

  void ShowMessage(std::string_view text) override {
    messages.emplace_back(text);
    window_shown_first = window_shown_first && MainWindow() != nullptr;
  }
  void ShowError(std::string_view text) override { messages.emplace_back(text); }
  // Nothing is changed here, so nothing is asked; closing goes on.
  Answer Ask(std::string_view text) override {
    messages.emplace_back(text);
    return Answer::kNo;
  }
};

// Runs the whole start-up and gives the caption once the queued start-up work
// is done, then closes the window; empty when no window was shown.
std::string StartAndReadCaption(MessageBox& messages,
                                const std::optional<std::string>& document = std::nullopt) {
  ScriptedFileDialogs dialogs;
  std::string caption;
  // Ends the timers with this call when no event loop ran them.
  QObject scope;
  // Queued behind the program's own work of the first event-loop turn.
  QTimer::singleShot(0, &scope, [&] {
    QTimer::singleShot(0, &scope, [&] {
      if (QMainWindow* window = MainWindow()) {
        caption = window->windowTitle().toStdString();
        window->close();
      }
    });
  });
  RunProgram(Application::Instance(), messages, dialogs, document);
  return caption;
}

}  // namespace

class StartupFilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir working_folder_;
  QTemporaryDir data_folder_;
  QString old_folder_;

  std::string DataPath(const char* name) {
    return QFile::encodeName(data_folder_.filePath(QString::fromLatin1(name))).toStdString();
  }
  static void Remove(const std::string& path) {
    QFile::remove(QFile::decodeName(QByteArray::fromStdString(path)));
    QDir().rmdir(QFile::decodeName(QByteArray::fromStdString(path)));
  }

 private slots:
  void init() {
    old_folder_ = QDir::currentPath();
    QDir::setCurrent(working_folder_.path());
    Application::Instance().SetDataFolder("");
  }
  void cleanup() {
    for (const char* name : {"kestrum.ini", "readme.txt", "doc.adp"}) {
      Remove(name);
      Remove(DataPath(name));
    }
    QDir::setCurrent(old_folder_);
  }

  void ReadsTheWorkingDirectoryFirst_data() {
    QTest::addColumn<std::optional<std::string>>("working");  // none: absent
    QTest::addColumn<bool>("working_is_folder");
    QTest::addColumn<std::optional<std::string>>("data");
    QTest::addColumn<std::optional<std::string>>("read");
    using Text = std::optional<std::string>;
    QTest::newRow("both: the working directory wins")
        << Text("w") << false << Text("d") << Text("w");
    QTest::newRow("empty in the working directory") << Text("") << false << Text("d") << Text("");
    QTest::newRow("only in the data folder") << Text() << false << Text("d") << Text("d");
    QTest::newRow("a folder in the working directory") << Text() << true << Text("d") << Text("d");
    QTest::newRow("only in the working directory") << Text("w") << false << Text() << Text("w");
    QTest::newRow("neither") << Text() << false << Text() << Text();
  }
  void ReadsTheWorkingDirectoryFirst() {
    QFETCH(std::optional<std::string>, working);
    QFETCH(bool, working_is_folder);
    QFETCH(std::optional<std::string>, data);
    QFETCH(std::optional<std::string>, read);
    if (working) WriteFile("readme.txt", *working);
    if (working_is_folder) QVERIFY(QDir().mkdir(QStringLiteral("readme.txt")));
    if (data) WriteFile(DataPath("readme.txt"), *data);
    const std::string folder = QFile::encodeName(data_folder_.path()).toStdString();
    QCOMPARE(ReadRuntimeFile("readme.txt", folder), read);
  }

  void StartsWithTheIniOfTheDataFolder() {
    WriteFile(DataPath("kestrum.ini"), "");
    Application::Instance().SetDataFolder(QFile::encodeName(data_folder_.path()).toStdString());
    RecordedMessages messages;
    QCOMPARE(StartAndReadCaption(messages), std::string(kProgramTitle) + " : New File");
    QCOMPARE(messages.messages, std::vector<std::string>{});
  }

  void OpensTheDocumentOfTheCommandLine_data() {
    QTest::addColumn<std::optional<std::string>>("bytes");  // none: no file
    QTest::addColumn<bool>("opens");
    const std::string good = AdpHeader(1) + AdpRecord(0, 1, "0\r\n3\r\n8\0"s);
    QTest::newRow("good") << std::optional(good) << true;
    QTest::newRow("damaged") << std::optional(good.substr(0, good.size() - 1)) << false;
    QTest::newRow("missing") << std::optional<std::string>() << false;
  }
  // As File > Open: the caption names the file, or "Can't open file" comes
  // once the window is shown and the window goes on with a new document.
  void OpensTheDocumentOfTheCommandLine() {
    QFETCH(std::optional<std::string>, bytes);
    QFETCH(bool, opens);
    WriteFile("kestrum.ini", "");
    const std::string path = QFile::encodeName(QDir::current().filePath("doc.adp")).toStdString();
    if (bytes) WriteFile(path, *bytes);
    WindowAwareMessages messages;
    const std::string caption = StartAndReadCaption(messages, path);
    QCOMPARE(caption, std::string(kProgramTitle) + " : " + (opens ? path : "New File"s));
    QCOMPARE(messages.messages,
             opens ? std::vector<std::string>{} : std::vector<std::string>{"Can't open file"});
    QVERIFY(messages.window_shown_first);
  }

  // Last: a refused start-up terminates the application for good.
  void RefusesWithoutAnIniInEitherFolder() {
    WriteFile(DataPath("readme.txt"), "");
    Application::Instance().SetDataFolder(QFile::encodeName(data_folder_.path()).toStdString());
    WindowAwareMessages messages;
    QCOMPARE(StartAndReadCaption(messages, "doc.adp"s), ""s);
    QCOMPARE(messages.messages, std::vector<std::string>{"Can't open ini file"});
    QVERIFY(Application::Instance().Terminated());
  }
};

KESTRUM_TEST_MAIN(StartupFilesTest)
#include "startup_files_test.moc"
#include "support/recorded_messages.h"
