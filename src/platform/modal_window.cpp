#include "platform/modal_window.h"

#include <QKeyEvent>

#include "platform/form_font.h"

namespace kestrum {

TModalWindow::TModalWindow(const QString& caption, const QRect& outer)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      Outer(outer) {
  setWindowTitle(caption);
  setFont(FormFont());
  setModal(true);
  move(outer.topLeft());
  resize(outer.size());
}

void TModalWindow::ShowModal() { exec(); }

void TModalWindow::keyPressEvent(QKeyEvent* event) {
  // A dialog would close on Esc; this window closes only from its title bar.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The frame is known only once a window manager has framed the window.
void TModalWindow::showEvent(QShowEvent* event) {
  const QSize frame = frameGeometry().size() - size();
  if (!frame.isEmpty()) resize(Outer.size() - frame);
  QDialog::showEvent(event);
}

}  // namespace kestrum
