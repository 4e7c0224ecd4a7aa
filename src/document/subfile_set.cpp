/*
 * Keeps the records and the window in step as the user moves through the set. Next, Previous and
 * AddNew first store the window's contents in the current record, then change the position, then
 * show the new record; storing after the move would overwrite the wrong record. Delete skips the
 * store. The position must stay a valid index, since storing, showing and clicking use it
 * unchecked.
 */
#include "document/subfile_set.h"

#include <cassert>
#include <string>
#include <utility>

namespace kestrum {

TSubfileSet::TSubfileSet() : Subfiles(1) {}

void TSubfileSet::StoreSubfile(const TSubfileEditor& editor) {
  TSubfile& record = Subfiles[CurrentSubfile];
  // Text from the first NUL on is dropped, so "ab" takes a Length of 3.
  std::string text = editor.MemoText();
  // The record's only NUL is its terminator.
  if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  record.Length = static_cast<int32_t>(text.size() + 1);
  record.Text = std::move(text);
  record.MoveType = editor.MoveTypeItem();
  record.Index = CurrentSubfile;
}

void TSubfileSet::ShowSubfile(TSubfileEditor& editor, std::string_view documentName) const {
  const TSubfile& record = Subfiles[CurrentSubfile];
  editor.SetNextEnabled(CurrentSubfile < SubfileCount() - 1);
  editor.SetPreviousEnabled(CurrentSubfile != 0);
  editor.SetSubfileNumber(std::to_string(CurrentSubfile));
  editor.SetAddNewEnabled(true);
  editor.SetMoveTypeItem(record.MoveType);
  editor.SetMemoText(record.Text);
  std::string caption(CaptionPrefix);
  caption += documentName;
  editor.SetCaption(caption);
}

void TSubfileSet::Next(TSubfileEditor& editor, std::string_view documentName) {
  StoreSubfile(editor);
  // On the last record the position stays, but the edits are still stored and shown again.
  if (CurrentSubfile < SubfileCount() - 1) ++CurrentSubfile;
  ShowSubfile(editor, documentName);
}

void TSubfileSet::Previous(TSubfileEditor& editor, std::string_view documentName) {
  StoreSubfile(editor);
  if (CurrentSubfile > 0) --CurrentSubfile;
  ShowSubfile(editor, documentName);
}

void TSubfileSet::AddNew(TSubfileEditor& editor, std::string_view documentName) {
  StoreSubfile(editor);
  // The old count is the index of the record appended next.
  CurrentSubfile = SubfileCount();
  Subfiles.emplace_back();
  ShowSubfile(editor, documentName);
}

// Unstored edits of the removed subfile go with it; a single subfile is only
// redisplayed.
void TSubfileSet::Delete(TSubfileEditor& editor, std::string_view documentName) {
  if (SubfileCount() > 1) {
    Subfiles.erase(Subfiles.begin() + CurrentSubfile);
    // After the erase the same position holds the following record. Deleting number 2 of 0..2
    // leaves a count of 2, so the position steps back to 1; deleting number 1 leaves it at 1.
    if (CurrentSubfile == SubfileCount()) --CurrentSubfile;
  }
  ShowSubfile(editor, documentName);
}

void TSubfileSet::MoveTypeClick(int32_t item) { Subfiles[CurrentSubfile].MoveType = item; }

void TSubfileSet::Replace(std::vector<TSubfile> subfiles) {
  // An empty set would leave position 0 without a record.
  assert(!subfiles.empty());
  Subfiles = std::move(subfiles);
  CurrentSubfile = 0;
}

}  // namespace kestrum
