// A secondary window showing one text modally: the state-controller code for
// the user to copy, or the readme file.
#pragma once

#include <string_view>

#include "platform/memo.h"
#include "platform/modal_window.h"

namespace kestrum {

enum class TextWindowKind { kCode, kReadme };

// The code window's memo is editable and takes Tab; the readme window's is
// read-only with a vertical scroll bar. Neither keeps what was typed into it
// past the next showing.
class TextWindow : public ModalWindow {
 public:
  explicit TextWindow(TextWindowKind kind);

  // Replaces the text, then returns once the user has closed the window.
  void ShowText(std::string_view text);

 private:
  Memo* memo_;
};

}  // namespace kestrum
