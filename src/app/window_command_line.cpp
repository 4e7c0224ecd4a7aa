#include "app/window_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "kestrum/version.h"

namespace kestrum {
namespace {

// Qt's own options, which the application object takes out of argv itself
// when it is made after this parse; those of the first list take a value.
const QStringList kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
const QStringList kQtFlags = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

QStringList WithoutQtOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || argument == QLatin1String("--") || !argument.startsWith(u'-')) {
      kept << argument;
      if (argument == QLatin1String("--")) return kept + arguments.mid(i + 1);
      continue;
    }
    const QString name =
        argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
    if (kQtOptionsWithValue.contains(name)) {
      if (!argument.contains(u'=')) ++i;
    } else if (!kQtFlags.contains(name)) {
      kept << argument;
    }
  }
  return kept;
}

}  // namespace

WindowCommandLine ParseWindowCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Finds the velocity, acceleration and friction that reproduce a motion."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("Document (.adp) to open after start-up."),
                               QStringLiteral("[FILE]"));

  WindowCommandLine result;
  const bool parsed = parser.parse(WithoutQtOptions(arguments));
  const QStringList files = parser.positionalArguments();
  if (!parsed || files.size() > 1) {
    const QString why =
        parsed ? QStringLiteral("Only one FILE can be opened.") : parser.errorText();
    result.error = (QStringLiteral("kestrum: ") + why + u'\n' + parser.helpText()).toStdString();
    result.exit_status = kUsageErrorStatus;
  } else if (parser.isSet(help)) {
    result.output = parser.helpText().toStdString();
    result.exit_status = 0;
  } else if (parser.isSet(version)) {
    result.output = "kestrum " + std::string(kVersion) + "\n";
    result.exit_status = 0;
  } else if (!files.isEmpty()) {
    // Absolute and clean as the open dialog gives it: the caption shows the
    // whole path. Cleaned by its text, so links keep the names given.
    result.document =
        QFile::encodeName(QDir::cleanPath(QFileInfo(files.front()).absoluteFilePath()))
            .toStdString();
  }
  return result;
}

WindowCommandLine ReadWindowCommandLine(int argc, char** argv) {
  // Gone before the window's application object is made; the usage line
  // names the program as it was started.
  QCoreApplication application(argc, argv);
  WindowCommandLine command_line = ParseWindowCommandLine(QCoreApplication::arguments());
  std::fputs(command_line.output.c_str(), stdout);
  std::fputs(command_line.error.c_str(), stderr);
  return command_line;
}

}  // namespace kestrum
