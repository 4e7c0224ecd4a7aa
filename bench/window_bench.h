// The main() of a benchmark program over the windows as start-up makes them
// (the tests' window fixture), shown offscreen.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <functional>
#include <string>

#include "kestrum/version.h"
#include "offscreen.h"
#include "platform/application.h"
#include "ratio_reporter.h"
#include "support/recorded_messages.h"
#include "support/window_fixture.h"

namespace kestrum {

// A slowing throw as a maker would paste it: CR LF lines, starting `offset`
// pixels on.
inline std::string ThrowText(int lines, int offset = 0) {
  std::string text;
  double pos = -300 + offset;
  double vel = 40;
  for (int i = 0; i < lines; ++i) {
    text += std::to_string(std::lround(pos)) + "\r\n";
    pos += vel;
    vel *= 0.999;
  }
  return text;
}

template <class Fixture>
inline Fixture* running_fixture = nullptr;

// The windows the benchmarks of a program drive; they live while they run.
template <class Fixture>
Fixture& RunningFixture() {
  return *running_fixture<Fixture>;
}

// Runs the benchmarks inside the program's own application object, over one
// fixture (WindowFixture or one made from it) made after it and gone before
// it, once its main window is on the screen; then hands the times to report.
template <class Fixture>
int RunWindowBenchmarks(int argc, char** argv,
                        const std::function<void(const RatioReporter&, Fixture&)>& report) {
  benchmark::Initialize(&argc, argv);
  UseOffscreenByDefault();
  RecordedMessages errors;
  Application application(argc, argv, errors);
  application.SetTitle(std::string(kProgramTitle));
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The windows start with the default options, whatever the user chose.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  Fixture fixture;
  while (!fixture.Window().windowHandle()->isExposed()) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  running_fixture<Fixture> = &fixture;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  report(reporter, fixture);
  running_fixture<Fixture> = nullptr;
  benchmark::Shutdown();
  return 0;
}

}  // namespace kestrum
