// The one message box of the program, behind a seam tests can script.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

class TMessageBox {
 public:
  virtual ~TMessageBox() = default;
  // Modal, titled with the application title, no icon, one OK button.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same with the error icon, for an exception's message.
  virtual void ShowError(std::string_view text) = 0;
};

// Keeps what would have been shown, in order.
class TRecordedMessages : public TMessageBox {
 public:
  std::vector<std::string> Messages;
  std::vector<std::string> Errors;

  void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
  void ShowError(std::string_view text) override { Errors.emplace_back(text); }
};

}  // namespace kestrum
