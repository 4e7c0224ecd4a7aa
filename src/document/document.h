// A document: its subfiles, the one shown, the file it is saved to and
// whether it changed since then, with the commands that move through it,
// change it, open it and save it. The commands that store the shown subfile
// first take its text as the window holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/subfile.h"
#include "files/file_stamp.h"
#include "files/safe_file.h"
#include "motion/move_type.h"

namespace kestrum {

class Document {
 public:
  // One default subfile, named "New File", not yet saved.
  Document();
  // The subfiles (the default one when none are given), showing the one at
  // current, which is kept within range.
  explicit Document(std::vector<Subfile> subfiles, int32_t current = 0);

  // Never empty.
  const std::vector<Subfile>& Subfiles() const { return subfiles_; }
  int32_t SubfileCount() const { return static_cast<int32_t>(subfiles_.size()); }
  // The shown subfile and its number, counted from 0.
  const Subfile& Current() const { return subfiles_[current_]; }
  int32_t CurrentIndex() const { return current_; }
  bool CanGoNext() const { return current_ < SubfileCount() - 1; }
  bool CanGoPrevious() const { return current_ != 0; }

  // Whether Save knows where to write.
  bool HasFileName() const { return !saved_name_.empty(); }
  const std::string& SavedFileName() const { return saved_name_; }
  // "New File", or the path it was opened from or saved to.
  const std::string& DisplayName() const { return display_name_; }
  // A text edited, a move type chosen, a subfile added or deleted since the
  // document was opened or saved.
  bool HasChanges() const { return changed_; }
  // Whether the file it was opened from or saved to now holds something
  // else: rewritten, replaced or grown by another program since. A file that
  // is gone counts as unchanged, since saving over it loses nothing.
  bool ChangedOnDisk() const;
  // The copy of the old bytes a failed save in place left behind, where they
  // are kept; empty after every other save.
  const std::string& KeptCopy() const { return kept_copy_; }

  // The shown text into the current subfile, up to its first NUL: text,
  // length, and index = the current number.
  void Store(std::string shown_text);
  // The user changed the shown text.
  void NoteTextEdited() { changed_ = true; }
  // The user chose a move type for the shown subfile.
  void SetMoveType(MoveType type);

  // Each stores the shown text first; past either end they stay.
  void Next(std::string shown_text);
  void Previous(std::string shown_text);
  // Appends a default subfile and shows it.
  void AddNew(std::string shown_text);
  // Removes the shown subfile, with any unstored edits; a single subfile is
  // only shown again as stored.
  void Delete();

  // Open, after the dialog: false ("Can't open file") leaves the document as
  // it was, also for a file above the size a document may have. The shown
  // text is not stored first.
  bool Open(const std::string& path);
  // Save As, after the dialog: stores the shown text once the file can be
  // made. False ("Can't save to file") leaves the old file and the names as
  // they were.
  bool SaveAs(const std::string& chosen, std::string shown_text,
              const WriteStep& write = WriteAllBytes);
  // Save to the saved name, once the shown text is stored and a name is
  // known: false ("Can't Save to file") leaves the old file as it was.
  // Neither save writes a document too large to be opened again.
  bool Save(const WriteStep& write = WriteAllBytes);

 private:
  void Name(const std::string& path);
  bool Write(SafeFile& file, const WriteStep& write);

  std::vector<Subfile> subfiles_;
  int32_t current_ = 0;
  std::string saved_name_;
  std::string display_name_ = "New File";
  bool changed_ = false;
  std::optional<FileStamp> stamp_;  // of the file as last opened or saved
  std::string kept_copy_;
};

}  // namespace kestrum
