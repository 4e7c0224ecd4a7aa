#include "platform/application.h"

#include <QWidget>

#include "platform/start_up_style.h"
#include "platform/window_font.h"

namespace kestrum {

Application::Application(int& argc, char** argv, MessageBox& errors)
    : QApplication(argc, argv), errors_(errors) {
  FontConfigurationLoad::Wait();
  setStyle(new StartUpStyle);
  // Every window's font, also where Qt lays out text before a widget takes
  // its parent's: a second face would be loaded at start-up for that alone.
  setFont(WindowFont());
}

Application& Application::Instance() {
  return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::Terminate() {
  terminated_ = true;
  quit();
}

void Application::Run(QWidget& main_window) {
  if (terminated_) return;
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
