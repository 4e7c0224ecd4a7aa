#pragma once

#include <QFileDialog>
#include <QString>

#include "platform/file_dialogs.h"

namespace kestrum {

// Qt's own dialogs. Each use makes a new dialog and destroys it after: a
// hidden dialog kept for the next use leaves its completer's list mapped over
// the main window.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> OpenFileName(const std::string& document_path) override;
  std::optional<std::string> SaveFileName(const std::string& document_path) override;
  // "Save image", made in qt_image_file_dialog.cpp.
  std::optional<std::string> SaveImageFileName(const std::string& document_path,
                                               const std::string& name) override;

 private:
  // Where a dialog starts, by the rule of FileDialogs.
  QString StartFolder(const std::string& document_path) const;
  // The chosen path, which also becomes the last folder chosen.
  std::optional<std::string> Run(QFileDialog& dialog);

  QString last_folder_;
};

}  // namespace kestrum
