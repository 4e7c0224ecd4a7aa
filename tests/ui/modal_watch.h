// Acts on the next modal window once it is shown, while the code under test
// waits in its nested event loop.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace kestrum {

class ModalWatch {
 public:
  // The action must close the window.
  explicit ModalWatch(std::function<void(QWidget&)> action) : action_(std::move(action)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      timer_.stop();
      seen_ = true;
      action_(*modal);
    });
    timer_.start(5);
  }

  bool Seen() const { return seen_; }

 private:
  bool seen_ = false;
  std::function<void(QWidget&)> action_;
  QTimer timer_;
};

}  // namespace kestrum
