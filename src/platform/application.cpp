#include "platform/application.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace kestrum {

TApplication::TApplication(int& argc, char** argv, TMessageBox& errors)
    : QApplication(argc, argv), Errors(errors) {}

TApplication& TApplication::Instance() {
  return *static_cast<TApplication*>(QCoreApplication::instance());
}

void TApplication::Terminate() {
  IsTerminated = true;
  quit();
}

void TApplication::Run(QWidget& mainForm) {
  if (IsTerminated) return;
  // The layout fixes the window's size; the frame is known only once shown.
  if (QLayout* layout = mainForm.layout()) layout->activate();
  QRect frame(QPoint(), mainForm.frameGeometry().size());
  frame.moveCenter(mainForm.screen()->availableGeometry().center());
  mainForm.move(frame.topLeft());
  mainForm.show();
  exec();
}

void TApplication::ShowException(const std::exception& error) {
  Errors.ShowError(std::string(error.what()) + ".");
}

void TApplication::ShowException() { Errors.ShowError("Unknown exception."); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException();
  }
  return false;
}

}  // namespace kestrum
