#pragma once

#include "platform/message_box.h"

namespace kestrum {

// QMessageBox in plain text with one "OK" button that Enter and Esc press,
// centred on the screen.
class QtMessageBox : public MessageBox {
 public:
  void ShowMessage(std::string_view text) override;
  void ShowError(std::string_view text) override;
};

}  // namespace kestrum
