// A document: its subfiles, the one shown, and the file it is saved to, with
// the commands that move through it, open it and save it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/safe_file.h"
#include "document/subfile.h"
#include "document/subfile_editor.h"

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
  int32_t CurrentIndex() const { return current_; }
  // Whether Save knows where to write.
  bool HasFileName() const { return !saved_name_.empty(); }
  const std::string& SavedFileName() const { return saved_name_; }
  // "New File", or the path it was opened from or saved to.
  const std::string& DisplayName() const { return display_name_; }

  // Window -> current subfile: text, length, move type, index = current.
  void StoreSubfile(const SubfileEditor& editor);
  // Current subfile -> window, with the navigation state and the name.
  void ShowSubfile(SubfileEditor& editor) const;

  void Next(SubfileEditor& editor);
  void Previous(SubfileEditor& editor);
  void AddNew(SubfileEditor& editor);
  void Delete(SubfileEditor& editor);
  // The user chose a move type for the shown subfile.
  void SetMoveType(int32_t item);

  // Open, after the dialog: false ("Can't open file") leaves the document as it was.
  bool Open(const std::string& path, SubfileEditor& editor);
  // Save As, after the dialog: false ("Can't save to file") leaves the old
  // file and the names as they were.
  bool SaveAs(const std::string& chosen, SubfileEditor& editor,
              const WriteStep& write = WriteAllBytes);
  // Save to the saved name, once the current subfile is stored and a name is
  // known: false ("Can't Save to file") leaves the old file as it was.
  bool Save(SubfileEditor& editor, const WriteStep& write = WriteAllBytes);

 private:
  void Name(const std::string& path);

  std::vector<Subfile> subfiles_;
  int32_t current_ = 0;
  std::string saved_name_;
  std::string display_name_ = "New File";
};

}  // namespace kestrum
