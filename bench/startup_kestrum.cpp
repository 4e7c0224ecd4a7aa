// The desktop program's own start-up, ending once its main window is shown.
#include "offscreen.h"
#include "platform/application.h"
#include "platform/qt_file_dialogs.h"
#include "platform/qt_message_box.h"
#include "quit_when_shown.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
  kestrum::UseOffscreenByDefault();
  kestrum::QtMessageBox messages;
  kestrum::Application application(argc, argv, messages);
  kestrum::QtFileDialogs dialogs;
  kestrum::QuitWhenShown quit;
  application.installEventFilter(&quit);
  kestrum::RunProgram(application, messages, dialogs);
  return quit.Status();
}
