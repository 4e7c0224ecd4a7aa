#include "platform/read_only_edit.h"

#include "platform/cp1252.h"

namespace kestrum {

TReadOnlyEdit::TReadOnlyEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

std::string TReadOnlyEdit::Text() const { return QStringToCp1252(text()); }

void TReadOnlyEdit::SetText(std::string_view text) {
  setText(Cp1252ToQString(text));
  setCursorPosition(0);
}

}  // namespace kestrum
