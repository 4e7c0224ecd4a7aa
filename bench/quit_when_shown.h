// Ends the event loop once a main window is on the screen and painted, so that
// a whole process measures start-up to the shown window.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

namespace kestrum {

class QuitWhenShown : public QObject {
 public:
  // The process's exit status: 0 once a main window was shown.
  int Status() const { return shown_ ? 0 : 1; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!shown_ && event->type() == QEvent::Expose && IsExposedMainWindow(receiver)) {
      shown_ = true;
      // Queued, so that this expose is still painted before the loop ends.
      QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static bool IsExposedMainWindow(QObject* receiver) {
    const auto* window = qobject_cast<QWindow*>(receiver);
    if (window == nullptr || !window->isExposed()) return false;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() == window && qobject_cast<const QMainWindow*>(widget) != nullptr) {
        return true;
      }
    }
    return false;
  }

  bool shown_ = false;
};

}  // namespace kestrum
