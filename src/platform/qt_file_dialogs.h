#pragma once

#include <QFileDialog>

#include <memory>

#include "platform/file_dialogs.h"

namespace kestrum {

// Qt's own dialogs, one object each, reused so that each offers the name last
// chosen in it.
class QtFileDialogs : public FileDialogs {
 public:
  QtFileDialogs();
  ~QtFileDialogs() override;

  std::optional<std::string> OpenFileName() override;
  std::optional<std::string> SaveFileName() override;
  // A new dialog each time (qt_image_file_dialog.cpp).
  std::optional<std::string> SaveImageFileName() override;

 private:
  struct ReusedDialog {
    std::unique_ptr<QFileDialog> dialog;
    QString last_chosen;
  };
  static std::optional<std::string> Run(ReusedDialog& reused, QFileDialog::AcceptMode mode);

  ReusedDialog open_dialog_;
  ReusedDialog save_dialog_;
};

}  // namespace kestrum
