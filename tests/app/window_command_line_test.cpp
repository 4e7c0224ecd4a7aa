/*
 * Checks how a list of arguments becomes either one document path or an exit status with text to
 * print. Two data-driven tests divide the outcomes: in the first the status stays empty and
 * nothing is printed, in the second the status is set and no document is given. Both put a program
 * name before the arguments of the row, as the parser expects. The files named in the rows are not
 * created, so a path is accepted by its form alone.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>
#include <string>

#include "app/window_command_line.h"

using kestrum::ParseWindowCommandLine;
using kestrum::WindowCommandLine;

namespace {

// A path below the working directory, in the file system's encoding.
std::string InWorkingDirectory(const QString& name) {
  return QFile::encodeName(QDir::current().filePath(name)).toStdString();
}

// The same below the working directory's parent.
std::string InParent(const QString& name) {
  // cdUp changes this QDir object and not the working directory of the process. The expected path
  // therefore holds no "..", which is how the parser has to give it.
  QDir parent = QDir::current();
  parent.cdUp();
  return QFile::encodeName(parent.filePath(name)).toStdString();
}

}  // namespace

class WindowCommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void OpensAtMostOneDocument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<std::string>>("document");
    QTest::newRow("none") << QStringList{} << std::optional<std::string>();
    QTest::newRow("relative") << QStringList{"doc.adp"}
                              << std::optional(InWorkingDirectory("doc.adp"));
    QTest::newRow("absolute") << QStringList{"/data/jump.adp"}
                              << std::optional<std::string>("/data/jump.adp");
    // After the double dash a leading dash no longer marks an option, so this is a file name.
    QTest::newRow("after --") << QStringList{"--", "-x.adp"}
                              << std::optional(InWorkingDirectory("-x.adp"));
    // The word xcb is the value of -platform and must not count as a document; options may also
    // follow the file.
    QTest::newRow("Qt's options") << QStringList{"-platform", "xcb", "-style=fusion", "doc.adp",
                                                 "--reverse"}
                                  << std::optional(InWorkingDirectory("doc.adp"));
    QTest::newRow("not ASCII") << QStringList{QStringLiteral("d\u00e9j\u00e0.adp")}
                               << std::optional(InWorkingDirectory("d\u00e9j\u00e0.adp"));
    // By its text: a link named on the way stays in the path as named.
    QTest::newRow("from a sibling folder")
        << QStringList{"../work/doc.adp"} << std::optional(InParent("work/doc.adp"));
    // The single dot goes, and "old/.." cancels out by text, so no folder named old has to exist.
    QTest::newRow("dots and doubled slashes")
        << QStringList{"/data/./old/../jump.adp"} << std::optional<std::string>("/data/jump.adp");
    QTest::newRow("doubled slashes") << QStringList{"/data//jumps///jump.adp"}
                                     << std::optional<std::string>("/data/jumps/jump.adp");
  }
  void OpensAtMostOneDocument() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<std::string>, document);
    const WindowCommandLine parsed = ParseWindowCommandLine(QStringList{"kestrum"} + arguments);
    QCOMPARE(parsed.exit_status, std::optional<int>());
    QCOMPARE(parsed.document, document);
    // Joining the two texts checks with one comparison that both are empty.
    QCOMPARE(parsed.output + parsed.error, std::string());
  }

  void EndsWithoutAWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // Open at the end, so the list of options may follow the usage line. The program name may be
    // any word without spaces.
    const QString usage = QStringLiteral("^Usage: \\S+ \\[options\\] \\[FILE\\]\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "^$";
    QTest::newRow("-h with a file") << QStringList{"-h", "doc.adp"} << 0 << usage << "^$";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "^kestrum 1\\.5\n$"
                               << "^$";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "^kestrum 1\\.5\n$"
                        << "^$";
    // The message names the option without its dashes, and the usage text follows it on the error
    // side.
    QTest::newRow("unknown option") << QStringList{"--open", "doc.adp"} << 2 << "^$"
                                    << "^kestrum: Unknown option 'open'\\.\nUsage: ";
    QTest::newRow("two files") << QStringList{"a.adp", "b.adp"} << 2 << "^$"
                               << "^kestrum: Only one FILE can be opened\\.\nUsage: ";
    // The surplus file wins over the request for help: the status is 2 and the help text is not
    // printed.
    QTest::newRow("help beside two files") << QStringList{"--help", "a.adp", "b.adp"} << 2 << "^$"
                                           << "Only one FILE";
  }
  void EndsWithoutAWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    const WindowCommandLine parsed = ParseWindowCommandLine(QStringList{"kestrum"} + arguments);
    QCOMPARE(parsed.exit_status, std::optional(status));
    // Holds for "-h doc.adp" too: a file beside an option that ends the program is not passed on.
    QCOMPARE(parsed.document, std::optional<std::string>());
    QVERIFY2(QString::fromStdString(parsed.output).contains(QRegularExpression(output)),
             parsed.output.c_str());
    QVERIFY2(QString::fromStdString(parsed.error).contains(QRegularExpression(error)),
             parsed.error.c_str());
  }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(WindowCommandLineTest)
#include "window_command_line_test.moc"
