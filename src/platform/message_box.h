// The one message box of the program, behind a seam tests can script.
#pragma once

#include <string_view>

namespace kestrum {

enum class Answer { kYes, kNo, kCancel };

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Modal, titled with the application title, no icon, one OK button.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same with the error icon, for an exception's message.
  virtual void ShowError(std::string_view text) = 0;
  // The same box with the buttons Yes, No and Cancel; Esc answers Cancel.
  virtual Answer Ask(std::string_view question) = 0;
};

}  // namespace kestrum
