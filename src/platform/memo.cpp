#include "platform/memo.h"

#include <QFile>
#include <QMimeData>
#include <QMimeDatabase>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#include "platform/cp1252.h"

namespace kestrum {
namespace {

// Qt's wrapping at word boundaries searches the rest of a word for every line
// it wraps, which takes minutes on a megabyte without a space; a text with a
// word that long wraps anywhere instead.
constexpr std::size_t kLongestWordWrapped = 4096;

bool HasLongWord(std::string_view text) {
  std::size_t run = 0;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    run = space ? 0 : run + 1;
    if (run > kLongestWordWrapped) return true;
  }
  return false;
}

// The document fills one block per paragraph at a few microseconds each: most
// of a second for a megabyte of short lines. A line separator inside a block
// is laid out as a line break just the same, also at the block's ends, and
// reads back as CR LF, so the lines of a long text go in as blocks of
// kLinesPerBlock lines. A shorter text keeps a block per line, which is what a
// triple click selects. Next to a vertical tab or a soft hyphen a line
// separator is laid out differently, so a text holding one is not grouped.
constexpr std::size_t kLinesPerBlock = 64;
constexpr std::size_t kLongestUngrouped = 4096;

// CR LF, a lone CR and a lone LF each end a line.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

bool GroupsLines(std::string_view text) {
  return LineCount(text) > kLongestUngrouped &&
         text.find_first_of("\v\xAD") == std::string_view::npos;
}

QString GroupLines(const QString& text) {
  QString grouped(text.size(), Qt::Uninitialized);
  QChar* const begin = grouped.data();
  QChar* out = begin;
  const QChar* in = text.constData();
  const QChar* const end = in + text.size();
  std::size_t lines = 1;
  while (in != end) {
    if (*in != u'\r' && *in != u'\n') {
      *out++ = *in++;
      continue;
    }
    if (*in == u'\r' && in + 1 != end && in[1] == u'\n') ++in;
    ++in;
    const bool joins = lines < kLinesPerBlock;
    *out++ = joins ? QChar::LineSeparator : QChar::ParagraphSeparator;
    lines = joins ? lines + 1 : 1;
  }
  grouped.truncate(out - begin);
  return grouped;
}

bool HoldsLocalFiles(const QMimeData* source) {
  const QList<QUrl> urls = source->urls();
  return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

// One local file of a text type; a document (.adp) is not one.
std::optional<QString> DroppedTextFile(const QMimeData* source) {
  const QList<QUrl> urls = source->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (!QMimeDatabase().mimeTypeForFile(path).inherits(QStringLiteral("text/plain"))) {
    return std::nullopt;
  }
  return path;
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!setting_text_) emit Edited();
  });
}

std::string Memo::Text() const {
  // toPlainText would turn a no-break space into a space.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
  text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
  return QStringToCp1252(text);
}

// Files of other types, and their names, are not data.
bool Memo::canInsertFromMimeData(const QMimeData* source) const {
  if (HoldsLocalFiles(source)) return DroppedTextFile(source).has_value();
  return QPlainTextEdit::canInsertFromMimeData(source);
}

// The cursor already stands where the file was dropped. The bytes are text of
// the code page, up to the first NUL, as the memo holds it.
void Memo::insertFromMimeData(const QMimeData* source) {
  if (!HoldsLocalFiles(source)) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  const std::optional<QString> path = DroppedTextFile(source);
  if (!path) return;
  QFile file(*path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  insertPlainText(Cp1252ToQString(text.substr(0, text.find('\0'))));
  emit TextFileDropped(std::string(text));
}

void Memo::SetText(std::string_view bytes) {
  setting_text_ = true;
  const std::string_view shown = bytes.substr(0, bytes.find('\0'));
  const QTextOption::WrapMode wrap =
      HasLongWord(shown) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (wrap != wordWrapMode()) {
    // Changing the mode lays out the old text again.
    clear();
    setWordWrapMode(wrap);
  }
  // The document itself breaks lines at CR LF, CR and LF, as GroupLines does.
  const QString text = Cp1252ToQString(shown);
  setPlainText(GroupsLines(shown) ? GroupLines(text) : text);
  setting_text_ = false;
}

}  // namespace kestrum
