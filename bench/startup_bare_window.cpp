// A bare QMainWindow program, ending once its window is shown: what start-up
// costs without the program's own windows.
#include <QApplication>
#include <QMainWindow>

#include "offscreen.h"
#include "quit_when_shown.h"

int main(int argc, char** argv) {
  kestrum::UseOffscreenByDefault();
  QApplication application(argc, argv);
  kestrum::QuitWhenShown quit;
  application.installEventFilter(&quit);
  QMainWindow window;
  window.show();
  application.exec();
  return quit.Status();
}
