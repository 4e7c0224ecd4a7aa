// A message box that keeps what it is asked to show and answers questions
// from a script.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message_box.h"

namespace kestrum {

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
