#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QScreen>

#include <string>

#include "kestrum/version.h"
#include "platform/application.h"
#include "platform/file_drop.h"
#include "platform/frame_placement.h"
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
  new FramePlacement(*this, [this](const QMargins& frame) {
    layout()->activate();
    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(screen()->availableGeometry().center());
    return outer;
  });
  new FileDrop(*this, QStringLiteral(".adp"),
               [this](const std::string& path) { OpenDroppedDocument(path); });
  if (!ReadRuntimeFile("kestrum.ini", Application::Instance().DataFolder())) {
    messages_.ShowMessage("Can't open ini file");
    Application::Instance().Terminate();
    return;
  }
  SetGridHeaders();
  ShowCurrentSubfile();
}

void MainWindow::SetTextWindows(TextWindow& code_window, TextWindow& readme_window) {
  code_window_ = &code_window;
  readme_window_ = &readme_window;
}

// Closing the main window ends the program, unless the user keeps it open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!SettleChanges()) {
    event->ignore();
    return;
  }
  Application::Instance().quit();
  event->accept();
}

void MainWindow::Exit() { close(); }

}  // namespace kestrum
