// An editor that keeps what the set shows and logs every call in order.
#pragma once

#include <string>
#include <vector>

#include "document/subfile_editor.h"

namespace kestrum {

class TFakeEditor : public TSubfileEditor {
 public:
  std::string Memo = "New File";
  std::string GivenMemo;  // the text last given, NULs and all
  int32_t MoveType = 0;
  bool NextEnabled = false;
  bool PreviousEnabled = false;
  bool AddNewEnabled = false;
  std::string SubfileNumber;
  std::string Caption;
  std::vector<std::string> Calls;

  std::string MemoText() const override { return Memo; }
  void SetMemoText(const std::string& text) override {
    GivenMemo = text;
    Memo = text.substr(0, text.find('\0'));
    Calls.push_back("Memo " + Memo);
  }
  int32_t MoveTypeItem() const override { return MoveType; }
  void SetMoveTypeItem(int32_t item) override {
    MoveType = item;
    Calls.push_back("MoveType " + std::to_string(item));
  }
  void SetNextEnabled(bool enabled) override {
    NextEnabled = enabled;
    Calls.push_back(std::string("Next ") + (enabled ? "on" : "off"));
  }
  void SetPreviousEnabled(bool enabled) override {
    PreviousEnabled = enabled;
    Calls.push_back(std::string("Previous ") + (enabled ? "on" : "off"));
  }
  void SetAddNewEnabled(bool enabled) override {
    AddNewEnabled = enabled;
    Calls.push_back(std::string("AddNew ") + (enabled ? "on" : "off"));
  }
  void SetSubfileNumber(const std::string& text) override {
    SubfileNumber = text;
    Calls.push_back("Number " + text);
  }
  void SetCaption(const std::string& caption) override {
    Caption = caption;
    Calls.push_back("Caption " + caption);
  }
};

}  // namespace kestrum
