/*
 * Builds the program's windows, runs the event loop and turns an escaping exception into an error
 * box. The windows are locals of the inner function, so they live exactly as long as the run.
 */
#include "ui/startup.h"

#include <QTimer>

#include <exception>
#include <string>

#include "kestrum/version.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace kestrum {

namespace {

void CreateWindowsAndRun(Application& application, MessageBox& messages, FileDialogs& dialogs,
                         const std::optional<std::string>& document) {
  application.SetTitle(std::string(kProgramTitle));
  MainWindow main_window(messages, dialogs);
  TextWindow code_window(TextWindowKind::kCode);
  TextWindow readme_window(TextWindowKind::kReadme);
  // The main window is created first and is handed the text windows afterwards, before any event
  // can ask for them.
  main_window.SetTextWindows(code_window, readme_window);
  if (document) {
    // Waits for the event loop. With main_window as its context, the call is dropped if that
    // window is gone.
    QTimer::singleShot(0, &main_window,
                       [&main_window, path = *document] { main_window.OpenFile(path); });
  }
  application.Run(main_window);
}

}  // namespace

void RunProgram(Application& application, MessageBox& messages, FileDialogs& dialogs,
                const std::optional<std::string>& document) {
  try {
    // The windows are unwound before either handler shows its box.
    CreateWindowsAndRun(application, messages, dialogs, document);
  } catch (const std::exception& error) {
    application.ShowException(error);
  } catch (...) {
    application.ShowException();
  }
}

}  // namespace kestrum
