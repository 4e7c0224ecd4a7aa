#include "app/display_failure.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>

namespace kestrum {
namespace {

// Only one application object is ever made, so one handler's state is global.
QtMessageHandler previous_handler = nullptr;
QStringList held_back;
QString first_reason;

void Write(const QString& line) { std::fputs((line.toLocal8Bit() + '\n').constData(), stderr); }

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (held_back.isEmpty()) first_reason = message.trimmed();
    held_back << qFormatLogMessage(type, context, message);
    return;
  }
  // The first message before the fatal one gives the cause; the fatal one
  // itself only advises reinstalling and lists the platform plugins.
  const QString reason = held_back.isEmpty() ? message.section(u'\n', 0, 0) : first_reason;
  Write(QStringLiteral("kestrum: cannot connect to a display (") + reason + u')');
  std::fflush(stderr);
  // Nothing is made yet that needs ending: no destructor need run.
  _exit(kDisplayFailureStatus);
}

}  // namespace

DisplayFailureExit::DisplayFailureExit() { previous_handler = qInstallMessageHandler(HoldBack); }

DisplayFailureExit::~DisplayFailureExit() {
  qInstallMessageHandler(previous_handler);
  for (const QString& line : held_back) Write(line);
  held_back.clear();
}

}  // namespace kestrum
