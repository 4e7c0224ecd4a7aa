/*
 * Converts between the callers' 8-bit text and the QString that Qt displays.
 */
#include "platform/read_only_edit.h"

#include "platform/cp1252.h"

namespace kestrum {

ReadOnlyEdit::ReadOnlyEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

std::string ReadOnlyEdit::Text() const { return QStringToCp1252(text()); }

void ReadOnlyEdit::SetText(std::string_view text) {
  const QString shown = Cp1252ToQString(text);
  setText(shown);
  setToolTip(shown);
  // setText leaves the cursor at the end, scrolling a long text's start away.
  setCursorPosition(0);
}

}  // namespace kestrum
