// The application object: title, main window, event loop and error box.
#pragma once

#include <QApplication>

#include <exception>
#include <string>

#include "platform/message_box.h"

namespace kestrum {

class TApplication : public QApplication {
 public:
  // Exceptions that reach the event loop are shown through errors.
  TApplication(int& argc, char** argv, TMessageBox& errors);

  static TApplication& Instance();

  // The title of every message and error box.
  std::string Title;
  // Searched for kestrum.ini and readme.txt after the working directory; empty
  // when only the working directory is searched.
  std::string DataFolder;

  // Ends the program: Run then shows nothing, or its loop ends.
  void Terminate();
  bool Terminated() const { return IsTerminated; }

  // Shows the main window centred on the screen and runs the event loop
  // until it closes.
  void Run(QWidget& mainForm);

  // The exception's message followed by ".", in the error box.
  void ShowException(const std::exception& error);
  void ShowException();

  // No exception crosses the event loop.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  TMessageBox& Errors;
  bool IsTerminated = false;
};

}  // namespace kestrum
