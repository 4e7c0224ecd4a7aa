#pragma once

#include <QFileDialog>

#include <memory>

#include "platform/file_dialogs.h"

namespace kestrum {

// Qt's own dialogs, one object each, reused so that each offers the name last
// chosen in it.
class TQtFileDialogs : public TFileDialogs {
 public:
  TQtFileDialogs();
  ~TQtFileDialogs() override;

  std::optional<std::string> OpenFileName() override;
  std::optional<std::string> SaveFileName() override;

 private:
  struct TDialog {
    std::unique_ptr<QFileDialog> Dialog;
    QString LastChosen;
  };
  static std::optional<std::string> Run(TDialog& dialog, QFileDialog::AcceptMode mode);

  TDialog OpenDialog1;
  TDialog SaveDialog1;
};

}  // namespace kestrum
