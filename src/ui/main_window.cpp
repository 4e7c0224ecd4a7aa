#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLayout>

#include <string>

#include "kestrum/version.h"
#include "platform/application.h"
#include "platform/window_font.h"
#include "ui/runtime_files.h"

namespace kestrum {

MainWindow::MainWindow(MessageBox& messages, FileDialogs& dialogs)
    : messages_(messages), dialogs_(dialogs) {
  setObjectName(QStringLiteral("main_window"));
  // Replaced by the document's caption once the window is made.
  setWindowTitle(QStringLiteral("kestrum v") +
                 QString::fromLatin1(kVersion.data(), static_cast<qsizetype>(kVersion.size())));
  setFont(WindowFont());
  CreateControls();
  CreateMenu();
  CreateMotionMenuItems();
  SetTabOrder();
  // Not resizable by dragging: the client area is fixed and the menu bar
  // sits above it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  if (!ReadRuntimeFile("kestrum.ini", Application::Instance().DataFolder())) {
    messages_.ShowMessage("Can't open ini file");
    Application::Instance().Terminate();
    return;
  }
  SetGridHeaders();
  ShowNewDocument();
}

void MainWindow::SetTextWindows(TextWindow& code_window, TextWindow& readme_window) {
  code_window_ = &code_window;
  readme_window_ = &readme_window;
}

// Closing the main window ends the program at once, unsaved edits or not.
void MainWindow::closeEvent(QCloseEvent* event) {
  Application::Instance().quit();
  event->accept();
}

void MainWindow::Exit() { close(); }

}  // namespace kestrum
