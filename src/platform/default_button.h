// Enter outside a dialog: Qt has no default button there.
#pragma once

#include <QObject>
#include <QPushButton>

namespace kestrum {

// Enter that no control of the form takes (the memo takes it for a new line)
// presses the focused push button, or else the default button.
class TDefaultButton : public QObject {
 public:
  TDefaultButton(QWidget& form, QPushButton& button);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Form;
  QPushButton& Button;
};

}  // namespace kestrum
