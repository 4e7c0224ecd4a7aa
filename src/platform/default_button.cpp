#include "platform/default_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace kestrum {

TDefaultButton::TDefaultButton(QWidget& form, QPushButton& button)
    : QObject(&form), Form(form), Button(button) {
  form.installEventFilter(this);
}

// Sees only the key presses that reached the form unhandled: read-only
// edits, radio buttons, item views and push buttons ignore Return.
bool TDefaultButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Form || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  QPushButton& target = focused != nullptr && Form.isAncestorOf(focused) ? *focused : Button;
  if (target.isEnabled()) target.click();
  return true;
}

}  // namespace kestrum
