#pragma once

#include <QFileDialog>
#include <QString>

#include "platform/file_dialogs.h"

namespace kestrum {

// Qt's own dialogs. Each use makes a new dialog and destroys it after: a
// hidden dialog kept for the next use leaves its completer's list mapped over
// the main window. Each dialog opens in the folder and with the name last
// chosen in the one before it.
class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::string> OpenFileName() override;
  std::optional<std::string> SaveFileName() override;
  // A new dialog each time (qt_image_file_dialog.cpp).
  std::optional<std::string> SaveImageFileName() override;

 private:
  static std::optional<std::string> Run(QString& last_chosen, QFileDialog::AcceptMode mode);

  QString last_opened_;
  QString last_saved_;
};

}  // namespace kestrum
