// Enter outside a dialog: Qt has no default button there.
#pragma once

#include <QObject>
#include <QPushButton>

namespace kestrum {

// Enter that no control of the window takes (the memo takes it for a new line)
// presses the focused push button, or else the default button.
class DefaultButton : public QObject {
 public:
  DefaultButton(QWidget& window, QPushButton& button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QPushButton& button_;
};

}  // namespace kestrum
