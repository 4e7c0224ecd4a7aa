// The main window as start-up makes it, shown offscreen from a folder that
// holds the ini file, with recorded messages and scripted dialogs; and the
// main() of a benchmark program over it.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "offscreen.h"
#include "ratio_reporter.h"
#include "platform/application.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "ui/unit1.h"
#include "ui/unit2.h"
#include "ui/unit3.h"

namespace kestrum {

class TBenchWindow {
 public:
  TBenchWindow() {
    QDir::setCurrent(Folder.path());
    QFile(QStringLiteral("kestrum.ini")).open(QIODevice::WriteOnly);
    Form1 = std::make_unique<TForm1>(Messages, Dialogs);
    Form3 = std::make_unique<TForm3>();
    Form2 = std::make_unique<TForm2>();
    Form1->SetTextWindows(*Form3, *Form2);
    Form1->show();
    while (!Form1->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  TBenchWindow(const TBenchWindow&) = delete;
  TBenchWindow& operator=(const TBenchWindow&) = delete;

  TRecordedMessages Messages;
  TScriptedFileDialogs Dialogs;
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm2> Form2;

 private:
  QTemporaryDir Folder;
};

// A slowing throw as a maker would paste it: CR LF lines.
inline std::string ThrowText(int lines) {
  std::string text;
  double pos = -300;
  double vel = 40;
  for (int i = 0; i < lines; ++i) {
    text += std::to_string(std::lround(pos)) + "\r\n";
    pos += vel;
    vel *= 0.999;
  }
  return text;
}

template <class TWindow>
inline TWindow* BenchWindowSlot = nullptr;

// The window the benchmarks of a program drive; it lives while they run.
template <class TWindow>
TWindow& BenchWindow() {
  return *BenchWindowSlot<TWindow>;
}

// Runs the benchmarks inside the program's own application object, over one
// window made after it and gone before it, then hands the times to report.
template <class TWindow>
int RunWindowBenchmarks(int argc, char** argv,
                        const std::function<void(const RatioReporter&, TWindow&)>& report) {
  benchmark::Initialize(&argc, argv);
  UseOffscreenByDefault();
  TRecordedMessages errors;
  TApplication application(argc, argv, errors);
  application.Title = "Kestrum 1.5";
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TWindow window;
  BenchWindowSlot<TWindow> = &window;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  report(reporter, window);
  BenchWindowSlot<TWindow> = nullptr;
  benchmark::Shutdown();
  return 0;
}

}  // namespace kestrum
