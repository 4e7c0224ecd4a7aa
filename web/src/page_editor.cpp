#include "page_editor.h"

#include <utility>

namespace kestrum::web {

void PageEditor::Take(std::string memo, int32_t move_type) {
  view_.memo = std::move(memo);
  view_.move_type = move_type;
}

// A text read from a file may hold NULs; the memo shows it up to the first.
void PageEditor::SetMemoText(const std::string& text) {
  view_.memo = text.substr(0, text.find('\0'));
}

}  // namespace kestrum::web
