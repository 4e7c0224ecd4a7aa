// The Help menu.
#include <string>

#include "kestrum/version.h"
#include "platform/application.h"
#include "ui/main_window.h"
#include "ui/runtime_files.h"
#include "ui/text_window.h"

namespace kestrum {

void MainWindow::ShowReadme() {
  const std::optional<std::string> text =
      ReadRuntimeFile("readme.txt", Application::Instance().DataFolder());
  if (!text) {
    messages_.ShowMessage("Can't open file");
    return;
  }
  // The memo shows the text up to its first NUL.
  readme_window_->ShowText(*text);
}

void MainWindow::ShowAbout() {
  messages_.ShowMessage(std::string(kProgramTitle) +
                        ": finds the velocity, acceleration and friction that reproduce a motion, "
                        "and writes them as state controllers");
}

}  // namespace kestrum
