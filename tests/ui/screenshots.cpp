// Saves PNGs of the three windows: the main window after a Calculate, the
// code window and the readme window, each shown by its own command. Run from
// a folder holding kestrum.ini and readme.txt: ui_screenshots OUTPUT_DIR
#include <QDir>
#include <QTest>
#include <QTimer>

#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/qt_message_box.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace {

bool Grab(QWidget& window, const QDir& folder, const QString& name) {
  QTest::qWait(300);  // let the window system draw it
  return window.grab().save(folder.filePath(name));
}

// Grabs the modal window that the command shows, then closes it.
bool GrabModal(const std::function<void()>& command, const QDir& folder, const QString& name) {
  bool saved = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer.stop();
    saved = Grab(*modal, folder, name);
    modal->close();
  });
  timer.start(20);
  command();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  kestrum::TQtMessageBox messages;
  kestrum::TApplication application(argc, argv, messages);
  application.Title = "Kestrum 1.5";
  if (argc != 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  kestrum::TScriptedFileDialogs dialogs;
  kestrum::TForm1 form1(messages, dialogs);
  kestrum::TForm3 form3;
  kestrum::TForm2 form2;
  if (application.Terminated()) return 1;
  form1.SetTextWindows(form3, form2);

  form1.show();
  form1.Memo1->SetText("0\r\n10\r\n19\r\n27\r\n34\r\n40\r\n45\r\n49\r\n52\r\n54\r\n55");
  form1.StartClick();
  bool saved = Grab(form1, folder, QStringLiteral("main.png"));
  saved = GrabModal([&] { form1.ViewCodeClick(); }, folder, QStringLiteral("code.png")) && saved;
  saved = GrabModal([&] { form1.readme1Click(); }, folder, QStringLiteral("readme.png")) && saved;
  return saved ? 0 : 1;
}
