// A caption that sizes itself to its text, so no font can clip it.
#pragma once

#include <QLabel>

namespace kestrum {

class TLabel : public QLabel {
 public:
  TLabel(const QString& caption, int left, int top, QWidget* parent);
};

}  // namespace kestrum
