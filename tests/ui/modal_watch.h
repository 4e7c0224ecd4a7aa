// Acts on the next modal window once it is shown, while the code under test
// waits in its nested event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kestrum {

class TModalWatch {
 public:
  // The action must close the window.
  explicit TModalWatch(std::function<void(QWidget&)> action) : Action(std::move(action)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      Timer.stop();
      Seen = true;
      Action(*modal);
    });
    Timer.start(5);
  }

  bool Seen = false;

 private:
  std::function<void(QWidget&)> Action;
  QTimer Timer;
};

}  // namespace kestrum
