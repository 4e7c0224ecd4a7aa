#pragma once

#include "platform/message_box.h"

namespace kestrum {

// QMessageBox in plain text, centred on the screen, wrapping at half the
// screen's width: one "OK" button that Enter and Esc press, or "Yes", "No"
// and "Cancel" for a question, where Enter presses Yes and Esc Cancel, and
// Yes and No have the access letters Y and N.
class QtMessageBox : public MessageBox {
 public:
  void ShowMessage(std::string_view text) override;
  void ShowError(std::string_view text) override;
  Answer Ask(std::string_view question) override;
};

}  // namespace kestrum
