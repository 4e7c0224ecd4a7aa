// The open and save dialogs, behind a seam tests can script.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace kestrum {

class TFileDialogs {
 public:
  virtual ~TFileDialogs() = default;
  // The chosen path in the file system's encoding; empty when cancelled.
  virtual std::optional<std::string> OpenFileName() = 0;
  virtual std::optional<std::string> SaveFileName() = 0;
};

// Answers with the queued names in turn; cancels once they run out.
class TScriptedFileDialogs : public TFileDialogs {
 public:
  std::deque<std::optional<std::string>> Answers;
  int OpenCount = 0;
  int SaveCount = 0;

  std::optional<std::string> OpenFileName() override {
    ++OpenCount;
    return Next();
  }
  std::optional<std::string> SaveFileName() override {
    ++SaveCount;
    return Next();
  }

 private:
  std::optional<std::string> Next() {
    if (Answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(Answers.front());
    Answers.pop_front();
    return answer;
  }
};

}  // namespace kestrum
