#include "platform/application.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace kestrum {

Application::Application(int& argc, char** argv, MessageBox& errors)
    : QApplication(argc, argv), errors_(errors) {}

Application& Application::Instance() {
  return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::Terminate() {
  terminated_ = true;
  quit();
}

void Application::Run(QWidget& main_window) {
  if (terminated_) return;
  // The layout fixes the window's size; the frame is known only once shown.
  if (QLayout* layout = main_window.layout()) layout->activate();
  QRect frame(QPoint(), main_window.frameGeometry().size());
  frame.moveCenter(main_window.screen()->availableGeometry().center());
  main_window.move(frame.topLeft());
  main_window.show();
  exec();
}

void Application::ShowException(const std::exception& error) {
  errors_.ShowError(std::string(error.what()) + ".");
}

void Application::ShowException() { errors_.ShowError("Unknown exception."); }

bool Application::notify(QObject* receiver, QEvent* event) {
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
