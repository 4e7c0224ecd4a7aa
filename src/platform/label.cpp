/*
 * Sets plain text before measuring, so markup in a caption shows, and counts, as typed.
 */
#include "platform/label.h"

namespace kestrum {

Label::Label(const QString& caption, int left, int top, QWidget* parent) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setContentsMargins(0, 0, 0, 0);
  move(left, top);
  adjustSize();
}

}  // namespace kestrum
