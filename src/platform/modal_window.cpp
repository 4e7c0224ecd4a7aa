#include "platform/modal_window.h"

#include <QKeyEvent>

#include "platform/window_font.h"

namespace kestrum {

ModalWindow::ModalWindow(const QString& caption, const QRect& outer)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      outer_(outer) {
  setWindowTitle(caption);
  setFont(WindowFont());
  setModal(true);
  move(outer.topLeft());
  resize(outer.size());
}

void ModalWindow::ShowModal() { exec(); }

void ModalWindow::keyPressEvent(QKeyEvent* event) {
  // A dialog would close on Esc; this window closes only from its title bar.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The frame is known only once a window manager has framed the window.
void ModalWindow::showEvent(QShowEvent* event) {
  const QSize frame = frameGeometry().size() - size();
  if (!frame.isEmpty()) resize(outer_.size() - frame);
  QDialog::showEvent(event);
}

}  // namespace kestrum
