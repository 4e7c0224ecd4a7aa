// The one message box of the program, behind a seam tests can script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Modal, titled with the application title, no icon, one OK button.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same with the error icon, for an exception's message.
  virtual void ShowError(std::string_view text) = 0;
};

// Keeps what would have been shown, in order.
class RecordedMessages : public MessageBox {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> errors;

  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
};

}  // namespace kestrum
