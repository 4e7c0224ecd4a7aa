// The three windows as start-up makes them, shown from a fresh working
// directory that holds the ini file, with recorded messages and scripted file
// dialogs (or the real ones). Tests and the window benchmarks share it.
#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "support/recorded_messages.h"
#include "support/scripted_file_dialogs.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace kestrum {

// A child by its object name, as tests and accessibility tools find controls;
// ends the program when there is none of that type.
template <class Child>
Child& FindChild(const QObject& parent, const char* name) {
  auto* child = parent.findChild<Child*>(QLatin1String(name));
  if (child == nullptr) qFatal("no child named %s", name);
  return *child;
}

// A chart's title on one line: one too wide for the chart is shown broken
// after a comma.
inline QString OneLineTitle(QString title) {
  title.remove(QLatin1String("<center>")).remove(QLatin1String("</center>"));
  return title.replace(QLatin1String(",<br>"), QLatin1String(", "));
}

class WindowFixture {
 public:
  WindowFixture() : WindowFixture(recorded_messages_, scripted_dialogs_) {}
  // For the real message box or the real file dialogs.
  WindowFixture(MessageBox& messages, FileDialogs& dialogs);
  ~WindowFixture();
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  MainWindow& Window() const { return *main_window_; }
  TextWindow& CodeWindow() const { return *code_window_; }
  TextWindow& ReadmeWindow() const { return *readme_window_; }

  // A control or action of the main window by its object name.
  template <class Control>
  Control& Find(const char* name) const {
    return FindChild<Control>(*main_window_, name);
  }

  // What the recorded message box was asked to show, in order.
  const std::vector<std::string>& Messages() const { return recorded_messages_.messages; }
  // Its questions and the answers it is to give.
  RecordedMessages& Recorded() { return recorded_messages_; }
  // What it was asked to show as errors: exceptions that reached the window.
  const std::vector<std::string>& Errors() const { return recorded_messages_.errors; }
  ScriptedFileDialogs& Dialogs() { return scripted_dialogs_; }

  // A path in the working directory, in the file system's encoding.
  std::string Path(const char* name) const;

 private:
  QTemporaryDir folder_;
  QString old_folder_ = QDir::currentPath();
  RecordedMessages recorded_messages_;
  ScriptedFileDialogs scripted_dialogs_;
  std::unique_ptr<MainWindow> main_window_;
  std::unique_ptr<TextWindow> code_window_;
  std::unique_ptr<TextWindow> readme_window_;
};

}  // namespace kestrum
