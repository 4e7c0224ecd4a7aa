// An editor that keeps what the document shows and logs every call in order.
#pragma once

#include <string>
#include <vector>

#include "document/subfile_editor.h"

namespace kestrum {

// Fields are public so that a test can play the user by assigning them directly, which adds
// nothing to the log.
class FakeEditor : public SubfileEditor {
 public:
  std::string memo = "New File";
  std::string given_memo;  // the text last given, NULs and all
  int32_t move_type = 0;
  bool next_enabled = false;
  bool previous_enabled = false;
  bool add_new_enabled = false;
  std::string subfile_number;
  std::string document_name;
  // Only setters add entries and the getters leave no trace, so an empty list means that nothing
  // was shown.
  std::vector<std::string> calls;

  std::string MemoText() const override { return memo; }
  void SetMemoText(const std::string& text) override {
    given_memo = text;
    // Cuts at the first NUL: "xy\0z" leaves "xy" here while given_memo keeps all four bytes.
    // Without a NUL, find returns npos and substr copies the whole text.
    memo = text.substr(0, text.find('\0'));
    calls.push_back("Memo " + memo);
  }
  int32_t MoveTypeItem() const override { return move_type; }
  void SetMoveTypeItem(int32_t item) override {
    // Kept as the plain number, with no range check.
    move_type = item;
    calls.push_back("MoveType " + std::to_string(item));
  }
  void SetNextEnabled(bool enabled) override {
    next_enabled = enabled;
    calls.push_back(std::string("Next ") + (enabled ? "on" : "off"));
  }
  void SetPreviousEnabled(bool enabled) override {
    previous_enabled = enabled;
    calls.push_back(std::string("Previous ") + (enabled ? "on" : "off"));
  }
  void SetAddNewEnabled(bool enabled) override {
    add_new_enabled = enabled;
    calls.push_back(std::string("AddNew ") + (enabled ? "on" : "off"));
  }
  void SetSubfileNumber(const std::string& text) override {
    // The number arrives as text and is logged unchanged, so tests compare strings.
    subfile_number = text;
    calls.push_back("Number " + text);
  }
  void SetDocumentName(const std::string& name) override {
    document_name = name;
    calls.push_back("Name " + name);
  }
};

}  // namespace kestrum
