// File dialogs that answer from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_dialogs.h"

namespace kestrum {

// Answers with the queued names in turn; cancels once they run out.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::deque<std::optional<std::string>> answers;
  int open_count = 0;
  int save_count = 0;
  int save_image_count = 0;

  std::optional<std::string> OpenFileName() override {
    ++open_count;
    return Next();
  }
  std::optional<std::string> SaveFileName() override {
    ++save_count;
    return Next();
  }
  std::optional<std::string> SaveImageFileName() override {
    ++save_image_count;
    return Next();
  }

 private:
  std::optional<std::string> Next() {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace kestrum
