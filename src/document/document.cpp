#include "document/document.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "document/file_names.h"
#include "document/adp_codec.h"
#include "document/adp_input.h"

namespace kestrum {

Document::Document() : subfiles_(1) {}

Document::Document(std::vector<Subfile> subfiles, int32_t current)
    : subfiles_(std::move(subfiles)) {
  if (subfiles_.empty()) subfiles_.emplace_back();
  current_ = std::clamp(current, 0, SubfileCount() - 1);
}

void Document::StoreSubfile(const SubfileEditor& editor) {
  Subfile& record = subfiles_[current_];
  std::string text = editor.MemoText();
  // The record's only NUL is its terminator.
  if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  record.length = static_cast<int32_t>(text.size() + 1);
  record.text = std::move(text);
  record.move_type = editor.MoveTypeItem();
  record.index = current_;
}

void Document::ShowSubfile(SubfileEditor& editor) const {
  const Subfile& record = subfiles_[current_];
  editor.SetNextEnabled(current_ < SubfileCount() - 1);
  editor.SetPreviousEnabled(current_ != 0);
  editor.SetSubfileNumber(std::to_string(current_));
  editor.SetAddNewEnabled(true);
  editor.SetMoveTypeItem(record.move_type);
  editor.SetMemoText(record.text);
  editor.SetDocumentName(display_name_);
}

void Document::Next(SubfileEditor& editor) {
  StoreSubfile(editor);
  if (current_ < SubfileCount() - 1) ++current_;
  ShowSubfile(editor);
}

void Document::Previous(SubfileEditor& editor) {
  StoreSubfile(editor);
  if (current_ > 0) --current_;
  ShowSubfile(editor);
}

void Document::AddNew(SubfileEditor& editor) {
  StoreSubfile(editor);
  current_ = SubfileCount();
  subfiles_.emplace_back();
  ShowSubfile(editor);
}

// Unstored edits of the removed subfile go with it; a single subfile is only
// redisplayed.
void Document::Delete(SubfileEditor& editor) {
  if (SubfileCount() > 1) {
    subfiles_.erase(subfiles_.begin() + current_);
    if (current_ == SubfileCount()) --current_;
  }
  ShowSubfile(editor);
}

void Document::SetMoveType(int32_t item) { subfiles_[current_].move_type = item; }

// The window is not stored first: unsaved edits of the shown subfile go.
bool Document::Open(const std::string& path, SubfileEditor& editor) {
  std::optional<std::vector<Subfile>> subfiles;
  try {
    subfiles = ReadAdpFile(path);
  } catch (const std::bad_alloc&) {
    // A file too big for memory is refused like any other; the document is untouched.
    return false;
  }
  if (!subfiles) return false;
  subfiles_ = std::move(*subfiles);
  current_ = 0;
  Name(path);
  ShowSubfile(editor);
  return true;
}

bool Document::SaveAs(const std::string& chosen, SubfileEditor& editor, const WriteStep& write) {
  const std::string path = SaveAsPath(chosen);
  SafeFile file(path);
  // The window is stored only once the file can be made.
  if (!file.Create()) return false;
  StoreSubfile(editor);
  if (!file.Commit(EncodeAdp(subfiles_), write)) return false;
  Name(path);
  ShowSubfile(editor);
  return true;
}

bool Document::Save(SubfileEditor& editor, const WriteStep& write) {
  SafeFile file(saved_name_);
  if (!file.Create() || !file.Commit(EncodeAdp(subfiles_), write)) return false;
  ShowSubfile(editor);
  return true;
}

void Document::Name(const std::string& path) {
  saved_name_ = path;
  display_name_ = path;
}

}  // namespace kestrum
