// The application object: title, main window, event loop and error box.
#pragma once

#include <QApplication>

#include <exception>
#include <string>
#include <utility>

#include "platform/font_configuration_load.h"
#include "platform/message_box.h"

namespace kestrum {

// The font configuration loads on a thread of its own while the QApplication
// base connects to the display: a base listed first is made first.
class Application : private FontConfigurationLoad, public QApplication {
 public:
  // Exceptions that reach the event loop are shown through errors.
  Application(int& argc, char** argv, MessageBox& errors);

  static Application& Instance();

  // The title of every message and error box.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // Searched for kestrum.ini and readme.txt after the working directory; empty
  // when only the working directory is searched.
  const std::string& DataFolder() const { return data_folder_; }
  void SetDataFolder(std::string folder) { data_folder_ = std::move(folder); }
  // The plot window's library, loaded on the first Plot.
  const std::string& PlotLibrary() const { return plot_library_; }
  void SetPlotLibrary(std::string path) { plot_library_ = std::move(path); }

  // Ends the program: Run then shows nothing, or its loop ends.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows the main window and runs the event loop until it closes.
  void Run(QWidget& main_window);

  // The exception's message followed by ".", in the error box.
  void ShowException(const std::exception& error);
  void ShowException();

  // No exception crosses the event loop.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  MessageBox& errors_;
  std::string title_;
  std::string data_folder_;
  std::string plot_library_;
  bool terminated_ = false;
};

}  // namespace kestrum
