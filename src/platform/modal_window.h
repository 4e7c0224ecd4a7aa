// A secondary window shown modally at a fixed place, frame included, and
// closed only from its title bar; closing hides it for the next showing.
#pragma once

#include <QDialog>
#include <QRect>

namespace kestrum {

class ModalWindow : public QDialog {
 public:
  // The outer rectangle on the screen, border and title bar included.
  ModalWindow(const QString& caption, const QRect& outer);

  // Returns when the user has closed the window.
  void ShowModal();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kestrum
