/*
 * Builds the three windows inside a temporary working directory and takes them down again, and
 * reads and writes whole files for tests by byte-string paths.
 */
#include "window_fixture.h"

#include <QFile>

namespace kestrum {

TWindowFixture::TWindowFixture(TMessageBox& messages, TFileDialogs& dialogs) {
  QDir::setCurrent(Folder.path());
  WriteBytes("kestrum.ini", "");
  Form1 = std::make_unique<TForm1>(messages, dialogs);
  Form3 = std::make_unique<TForm3>();
  Form2 = std::make_unique<TForm2>();
  Form1->SetTextWindows(*Form3, *Form2);
  Form1->show();
}

TWindowFixture::~TWindowFixture() {
  Form2.reset();
  Form3.reset();
  Form1.reset();
  // OldFolder was captured by its member initializer, before the constructor body changed
  // directory. Restoring it here moves the process out of Folder before QTemporaryDir's
  // destructor, which runs after this body, removes that directory.
  QDir::setCurrent(OldFolder);
}

std::string TWindowFixture::Path(const char* name) const {
  return QFile::encodeName(Folder.filePath(QString::fromLatin1(name))).toStdString();
}

std::string ReadBytes(const std::string& path) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", path.c_str());
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace kestrum
