/*
 * Keeps a list of subfiles with one of them shown, and ties it to a file on disk. Moving and
 * adding first store the window's text in the shown subfile, while opening replaces the list only
 * after the whole file was read. Both saves go through Write, which encodes the stored subfiles,
 * so Save needs a Store before it to include the latest edits.
 */
#include "document/document.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "document/adp_codec.h"
#include "document/adp_input.h"
#include "document/file_names.h"

namespace kestrum {

Document::Document() : subfiles_(1) {}

Document::Document(std::vector<Subfile> subfiles, int32_t current)
    : subfiles_(std::move(subfiles)) {
  // With no subfile the upper bound below would be -1, under the lower bound 0, which std::clamp
  // does not allow.
  if (subfiles_.empty()) subfiles_.emplace_back();
  current_ = std::clamp(current, 0, SubfileCount() - 1);
}

void Document::Store(std::string shown_text) {
  Subfile& record = subfiles_[current_];
  // The record's only NUL is its terminator.
  if (const auto nul = shown_text.find('\0'); nul != std::string::npos) shown_text.resize(nul);
  // The length counts the terminating NUL, so "abc" gives 4.
  record.length = static_cast<int32_t>(shown_text.size() + 1);
  record.text = std::move(shown_text);
  // Deleting shifts the later records down without touching their index; each gets its new number
  // when it is next stored.
  record.index = current_;
}

void Document::SetMoveType(MoveType type) {
  StoredMoveType& stored = subfiles_[current_].move_type;
  if (stored == type) return;
  stored = type;
  changed_ = true;
}

void Document::Next(std::string shown_text) {
  Store(std::move(shown_text));
  if (CanGoNext()) ++current_;
}

void Document::Previous(std::string shown_text) {
  Store(std::move(shown_text));
  if (CanGoPrevious()) --current_;
}

void Document::AddNew(std::string shown_text) {
  Store(std::move(shown_text));
  // The old count is the number of the subfile about to be appended: with three, numbered 0 to 2,
  // the new one is 3.
  current_ = SubfileCount();
  subfiles_.emplace_back();
  changed_ = true;
}

void Document::Delete() {
  if (SubfileCount() > 1) {
    subfiles_.erase(subfiles_.begin() + current_);
    // Only deleting the last one needs this: with three subfiles and number 2 shown, two remain
    // and number 1 is shown.
    if (current_ == SubfileCount()) --current_;
  }
  changed_ = true;
}

bool Document::ChangedOnDisk() const {
  if (!HasFileName() || !stamp_) return false;
  const std::optional<FileStamp> now = StampOf(saved_name_);
  return now && *now != *stamp_;
}

bool Document::Open(const std::string& path) {
  std::vector<Subfile> subfiles;
  FileStamp stamp;
  try {
    if (ReadAdpFile(path, subfiles, stamp) != InputStatus::kRead) return false;
  } catch (const std::bad_alloc&) {
    // A file too big for memory is refused like any other; the document is untouched.
    return false;
  }
  subfiles_ = std::move(subfiles);
  current_ = 0;
  Name(path);
  // Taken when the file was opened for reading, so a later change by another program still shows
  // as a difference.
  stamp_ = stamp;
  return true;
}

bool Document::Write(SafeFile& file, const WriteStep& write) {
  if (EncodedAdpSize(subfiles_) > kAdpSizeLimit) return false;
  const bool written = file.Commit(EncodeAdp(subfiles_), write);
  // Fetched before the result is looked at, because it is a failed save that may leave a copy.
  kept_copy_ = file.KeptCopy();
  if (written) stamp_ = file.SavedStamp();
  return written;
}

bool Document::SaveAs(const std::string& chosen, std::string shown_text, const WriteStep& write) {
  const std::string path = SaveAsPath(chosen);
  SafeFile file(path);
  // The shown text is stored only once the file can be made.
  if (!file.Create()) return false;
  Store(std::move(shown_text));
  if (!Write(file, write)) return false;
  Name(path);
  return true;
}

bool Document::Save(const WriteStep& write) {
  SafeFile file(saved_name_);
  if (!file.Create() || !Write(file, write)) return false;
  changed_ = false;
  return true;
}

void Document::Name(const std::string& path) {
  saved_name_ = path;
  display_name_ = path;
  changed_ = false;
}

}  // namespace kestrum
