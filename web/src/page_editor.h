// The page's controls as the document sees them: the page hands in what the
// user typed and chose before a command that stores it, and shows what the
// document left here after it.
#pragma once

#include <cstdint>
#include <string>

#include "document/subfile_editor.h"

namespace kestrum::web {

struct PageView {
  std::string memo;       // 8-bit text, lines separated by CR LF
  int32_t move_type = 0;  // the item to select; none outside 0..2
  bool next_enabled = false;
  bool previous_enabled = false;
  bool add_new_enabled = false;
  std::string subfile_number;
  std::string document_name;
};

class PageEditor : public SubfileEditor {
 public:
  // The memo and the selected item (-1 for none) as the page has them.
  void Take(std::string memo, int32_t move_type);
  const PageView& View() const { return view_; }

  std::string MemoText() const override { return view_.memo; }
  void SetMemoText(const std::string& text) override;
  int32_t MoveTypeItem() const override { return view_.move_type; }
  void SetMoveTypeItem(int32_t item) override { view_.move_type = item; }
  void SetNextEnabled(bool enabled) override { view_.next_enabled = enabled; }
  void SetPreviousEnabled(bool enabled) override { view_.previous_enabled = enabled; }
  void SetAddNewEnabled(bool enabled) override { view_.add_new_enabled = enabled; }
  void SetSubfileNumber(const std::string& text) override { view_.subfile_number = text; }
  void SetDocumentName(const std::string& name) override { view_.document_name = name; }

 private:
  PageView view_;
};

}  // namespace kestrum::web
