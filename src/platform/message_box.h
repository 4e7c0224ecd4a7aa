// The one message box of the program, behind a seam tests can script.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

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

// Keeps what would have been shown, in order, and answers questions with the
// queued answers in turn; No once they run out, which goes on as if nothing
// had been asked.
class RecordedMessages : public MessageBox {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> questions;
  std::deque<Answer> answers;

  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
  Answer Ask(std::string_view question) override {
    questions.emplace_back(question);
    if (answers.empty()) return Answer::kNo;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace kestrum
