// A caption that sizes itself to its text, so no font can clip it.
#pragma once

#include <QLabel>

namespace kestrum {

class Label : public QLabel {
 public:
  Label(const QString& caption, int left, int top, QWidget* parent);
};

}  // namespace kestrum
