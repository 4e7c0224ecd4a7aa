// The three windows as start-up makes them, in a fresh working directory,
// with scripted message boxes and file dialogs.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace kestrum {

class TWindowFixture {
 public:
  TWindowFixture() : TWindowFixture(Messages, Dialogs) {}
  // For the real message box or the real file dialogs.
  TWindowFixture(TMessageBox& messages, TFileDialogs& dialogs);
  ~TWindowFixture();
  TWindowFixture(const TWindowFixture&) = delete;
  TWindowFixture& operator=(const TWindowFixture&) = delete;

  // A path in the working directory, in the file system's encoding.
  std::string Path(const char* name) const;

  TRecordedMessages Messages;
  TScriptedFileDialogs Dialogs;
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm2> Form2;

 private:
  QTemporaryDir Folder;
  QString OldFolder = QDir::currentPath();
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace kestrum
