// Saves PNGs of the windows: the main window after a Calculate, the code
// window and the readme window, each shown by its own command; the plot
// window beside the main window after a good fit (plot_good.png: a recorded
// slide with best fit), a bad one (plot_bad.png: the same the classic way),
// a long recording (plot_long.png: 1,250 positions, best fit), too few positions
// (plot_short.png) and out of date (plot_stale.png, after Next); the main
// window with the Actions and the Options menu open, and the question that
// Open asks after a change. Run from a folder holding kestrum.ini and
// readme.txt, in the locale the pictures are to show:
// ui_screenshots OUTPUT_DIR
#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>

#include "kestrum/version.h"
#include "platform/application.h"
#include "platform/memo.h"
#include "platform/qt_message_box.h"
#include "platform/radio_group.h"
#include "recorded_slide.h"
#include "support/scripted_file_dialogs.h"
#include "ui/main_window.h"
#include "ui/text_window.h"

namespace {

bool Grab(QWidget& window, const QDir& folder, const QString& name) {
  QTest::qWait(300);  // let the window system draw it
  return window.grab().save(folder.filePath(name));
}

// As it stands on the screen, with its frame and whatever pops up over it.
bool GrabScreenArea(const QRect& area, const QDir& folder, const QString& name) {
  QTest::qWait(300);
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .save(folder.filePath(name));
}

// The window with one of its menus dropped down from the menu bar.
bool GrabMenu(QMainWindow& window, const char* name, const QDir& folder, const QString& file) {
  auto& menu = *window.findChild<QMenu*>(QLatin1String(name));
  window.menuBar()->setActiveAction(menu.menuAction());
  QTest::qWait(300);
  const bool saved = GrabScreenArea(window.frameGeometry().united(menu.geometry()), folder, file);
  menu.hide();
  return saved;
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

// A throw slowing down as the engine moves it, written down as whole pixels:
// 1,250 positions, the most the scanner keeps of one line each.
std::string LongThrow() {
  std::string text;
  float position = -300;
  float velocity = 12;
  for (int step = 0; step < 1250; ++step) {
    text += std::to_string(static_cast<int>(position)) + "\r\n";
    velocity *= 0.998f;
    position += velocity;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // The options start unchecked and nothing is written to the user's settings.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  kestrum::QtMessageBox messages;
  kestrum::Application application(argc, argv, messages);
  application.SetTitle(std::string(kestrum::kProgramTitle));
  application.SetPlotLibrary(KESTRUM_BUILT_PLOT_LIBRARY);
  if (argc != 2) return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  kestrum::ScriptedFileDialogs dialogs;
  kestrum::MainWindow main_window(messages, dialogs);
  kestrum::TextWindow code_window(kestrum::TextWindowKind::kCode);
  kestrum::TextWindow readme_window(kestrum::TextWindowKind::kReadme);
  if (application.Terminated()) return 1;
  main_window.SetTextWindows(code_window, readme_window);

  main_window.show();
  main_window.findChild<kestrum::Memo*>(QStringLiteral("data_memo"))
      ->SetText("0\r\n10\r\n19\r\n27\r\n34\r\n40\r\n45\r\n49\r\n52\r\n54\r\n55");
  main_window.Calculate();
  bool saved = Grab(main_window, folder, QStringLiteral("main.png"));
  saved = GrabModal([&] { main_window.ViewCode(); }, folder, QStringLiteral("code.png")) && saved;
  saved =
      GrabModal([&] { main_window.ShowReadme(); }, folder, QStringLiteral("readme.png")) && saved;

  auto& memo = *main_window.findChild<kestrum::Memo*>(QStringLiteral("data_memo"));
  auto& best_fit = *main_window.findChild<QAction*>(QStringLiteral("best_fit_action"));
  memo.SetText(kestrum::kRecordedSlide);
  best_fit.setChecked(true);
  main_window.ShowPlot();
  auto& plot = *main_window.findChild<QWidget*>(QStringLiteral("plot_window"));
  saved = QTest::qWaitForWindowExposed(&plot) && saved;
  const auto grab_plot = [&](const char* name) {
    return GrabScreenArea(plot.frameGeometry(), folder, QLatin1String(name));
  };
  saved = grab_plot("plot_good.png") && saved;
  best_fit.setChecked(false);
  main_window.Calculate();
  saved = grab_plot("plot_bad.png") && saved;
  memo.SetText(LongThrow());
  best_fit.setChecked(true);
  main_window.Calculate();
  saved = grab_plot("plot_long.png") && saved;
  best_fit.setChecked(false);
  memo.SetText("4\r\n9");
  main_window.ShowPlot();
  saved = grab_plot("plot_short.png") && saved;
  memo.SetText(kestrum::kRecordedSlide);
  main_window.Calculate();
  main_window.AddNewSubfile();
  saved = grab_plot("plot_stale.png") && saved;
  // The main window and the plot beside it, as they stand on the screen.
  saved = GrabScreenArea(main_window.frameGeometry().united(plot.frameGeometry()), folder,
                         QStringLiteral("plot_beside.png")) &&
          saved;
  plot.hide();

  main_window.activateWindow();
  for (const char* menu : {"actions_menu", "options_menu"}) {
    saved =
        GrabMenu(main_window, menu, folder, QLatin1String(menu) + QStringLiteral(".png")) && saved;
  }
  main_window.findChild<kestrum::RadioGroup*>(QStringLiteral("move_type_group"))->Item(0)->click();
  saved = GrabModal([&] { main_window.OpenDocument(); }, folder, QStringLiteral("question.png")) &&
          saved;
  return saved ? 0 : 1;
}
