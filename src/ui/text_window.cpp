/*
 * Sets up one modal text window in either of two fixed layouts, code or readme, and shows a given
 * text in it. The kind matters only during construction, where LayoutOf supplies the differences.
 */
#include "ui/text_window.h"

namespace kestrum {
namespace {

struct TextWindowLayout {
  const char* name;
  QString caption;
  QRect memo_bounds;
  bool read_only;
  Qt::ScrollBarPolicy vertical_scroll_bar;
};

// The memo bounds are left, top, width and height within the window; any kind other than kCode
// gets the readme layout.
TextWindowLayout LayoutOf(TextWindowKind kind) {
  if (kind == TextWindowKind::kCode) {
    return {"code_window",
            QStringLiteral("Mugen code"),
            {8, 8, 401, 249},
            false,
            Qt::ScrollBarAlwaysOff};
  }
  return {
      "readme_window", QStringLiteral("Readme"), {8, 16, 393, 225}, true, Qt::ScrollBarAlwaysOn};
}

}  // namespace

// The layout is looked up twice because the base class needs the caption before the body runs.
TextWindow::TextWindow(TextWindowKind kind)
    : ModalWindow(LayoutOf(kind).caption, {200, 108, 435, 300}), memo_(new Memo(this)) {
  const TextWindowLayout layout = LayoutOf(kind);
  setObjectName(QLatin1String(layout.name));
  memo_->setObjectName(QStringLiteral("memo"));
  memo_->setGeometry(layout.memo_bounds);
  memo_->setReadOnly(layout.read_only);
  // Tab is typed into an editable text rather than moving the focus.
  memo_->setTabChangesFocus(false);
  memo_->setVerticalScrollBarPolicy(layout.vertical_scroll_bar);
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextWindow::ShowText(std::string_view text) {
  // The text must be set first, as ShowModal returns only after the window is closed.
  memo_->SetText(text);
  ShowModal();
}

}  // namespace kestrum
