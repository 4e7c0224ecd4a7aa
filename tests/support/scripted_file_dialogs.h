// File dialogs that answer from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/file_dialogs.h"

namespace kestrum {

// Answers with the queued names in turn; cancels once they run out. Keeps
// the document path and the name the last dialog was given.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::deque<std::optional<std::string>> answers;
  int open_count = 0;
  int save_count = 0;
  int save_image_count = 0;
  std::string document_path;
  std::string image_name;

  std::optional<std::string> OpenFileName(const std::string& path) override {
    ++open_count;
    document_path = path;
    return Next();
  }
  std::optional<std::string> SaveFileName(const std::string& path) override {
    ++save_count;
    document_path = path;
    return Next();
  }
  std::optional<std::string> SaveImageFileName(const std::string& path,
                                               const std::string& name) override {
    ++save_image_count;
    document_path = path;
    image_name = name;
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
