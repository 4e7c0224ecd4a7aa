#include "platform/memo.h"

#include <QTextDocument>

#include "platform/cp1252.h"

namespace kestrum {
namespace {

// Qt's wrapping at word boundaries searches the rest of a word for every line
// it wraps, which takes minutes on a megabyte without a space; a text with a
// word that long wraps anywhere instead.
constexpr std::size_t LongestWordWrapped = 4096;

bool HasLongWord(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    run = space ? 0 : run + 1;
    if (run > LongestWordWrapped) return true;
  }
  return false;
}

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

std::string TMemo::Text() const {
  // toPlainText would turn a no-break space into a space.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
  text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
  return QStringToCp1252(text);
}

void TMemo::SetText(std::string_view bytes) {
  const std::string_view shown = bytes.substr(0, bytes.find('\0'));
  const QTextOption::WrapMode wrap = HasLongWord(shown)
                                        ? QTextOption::WrapAnywhere
                                        : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wrap != wordWrapMode()) {
    // Changing the mode lays out the old text again.
    clear();
    setWordWrapMode(wrap);
  }
  // The document itself breaks lines at CR LF, CR and LF.
  setPlainText(Cp1252ToQString(shown));
}

}  // namespace kestrum
