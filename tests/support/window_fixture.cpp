/*
 * Builds the main window and its two text windows inside a temporary working directory, then takes
 * them down and returns to the old one.
 */
#include "support/window_fixture.h"

#include "support/file_bytes.h"

#include <QFile>

#include "platform/application.h"

namespace kestrum {

WindowFixture::WindowFixture(MessageBox& messages, FileDialogs& dialogs) {
  Application::Instance().SetPlotLibrary(KESTRUM_BUILT_PLOT_LIBRARY);
  QDir::setCurrent(folder_.path());
  // The name is relative, so the folder has to be current by now.
  WriteFile("kestrum.ini", "");
  main_window_ = std::make_unique<MainWindow>(messages, dialogs);
  code_window_ = std::make_unique<TextWindow>(TextWindowKind::kCode);
  readme_window_ = std::make_unique<TextWindow>(TextWindowKind::kReadme);
  main_window_->SetTextWindows(*code_window_, *readme_window_);
  main_window_->show();
}

WindowFixture::~WindowFixture() {
  readme_window_.reset();
  code_window_.reset();
  main_window_.reset();
  // Members are destroyed after this body, so the folder is no longer current when QTemporaryDir
  // removes it.
  QDir::setCurrent(old_folder_);
}

std::string WindowFixture::Path(const char* name) const {
  return QFile::encodeName(folder_.filePath(QString::fromLatin1(name))).toStdString();
}

}  // namespace kestrum
