#include "platform/default_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace kestrum {

DefaultButton::DefaultButton(QWidget& window, QPushButton& button)
    : QObject(&window), window_(window), button_(button) {
  window.installEventFilter(this);
}

// Sees only the key presses that reached the window unhandled: read-only
// edits, radio buttons, item views and push buttons ignore Return.
bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  QPushButton& target = focused != nullptr && window_.isAncestorOf(focused) ? *focused : button_;
  if (target.isEnabled()) target.click();
  return true;
}

}  // namespace kestrum
