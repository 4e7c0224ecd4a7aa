#include "platform/modal_window.h"

#include <QKeyEvent>

#include "platform/frame_placement.h"
#include "platform/window_font.h"

namespace kestrum {

ModalWindow::ModalWindow(const QString& caption, const QRect& outer)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(caption);
  setFont(WindowFont());
  setModal(true);
  new FramePlacement(*this, [outer](const QMargins&) { return outer; });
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

}  // namespace kestrum
