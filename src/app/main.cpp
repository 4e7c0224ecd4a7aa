// Start-up of the desktop program; it always ends with status 0.
#include "platform/application.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  kestrum::QtMessageBox messages;
  kestrum::Application application(argc, argv, messages);
  kestrum::QtFileDialogs dialogs;
  kestrum::RunProgram(application, messages, dialogs);
  return 0;
}
