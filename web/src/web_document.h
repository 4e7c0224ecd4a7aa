// The document the page shows, with the window's commands: the core's
// Document does the work, against the page's controls, and this keeps what
// the window keeps besides, whether it changed since it was opened or saved.
// Files live in the module's memory file system; the page uploads them before
// Open and downloads them after a save.
#pragma once

#include <cstdint>
#include <string>

#include "document/document.h"
#include "page_editor.h"

namespace kestrum::web {

enum class SaveOutcome {
  kSaved,
  kNeedsName,  // no file name yet: Save As asks for one
  kFailed,     // "Can't Save to file"
};

class WebDocument {
 public:
  // One default subfile, shown.
  WebDocument();

  // What the page shows; the caption "Kestrum 1.5 : NAME".
  const PageView& View() const { return editor_.View(); }
  std::string Caption() const;
  // Memo edits, move type choices, Add New and Delete since the last Open,
  // Save or Save As.
  bool HasChanges() const { return has_changes_; }

  // The commands that store the shown subfile take the page's memo text and
  // selected move type item (-1 for none).
  void Store(std::string memo, int32_t move_type);
  void Next(std::string memo, int32_t move_type);
  void Previous(std::string memo, int32_t move_type);
  void AddNew(std::string memo, int32_t move_type);
  void Delete();
  // The move type item the user clicked, and the user's typing.
  void SelectMoveType(int32_t item);
  void Edit() { has_changes_ = true; }

  // The file's bytes under its name: false ("Can't open file") leaves the
  // document as it was.
  bool Open(const std::string& name, const std::string& bytes);
  SaveOutcome Save(std::string memo, int32_t move_type);
  // False: "Can't save to file".
  bool SaveAs(const std::string& chosen, std::string memo, int32_t move_type);
  // The last saved file, for the download.
  const std::string& SavedName() const { return document_.SavedFileName(); }
  std::string SavedBytes() const;

 private:
  Document document_;
  PageEditor editor_;
  bool has_changes_ = false;
};

}  // namespace kestrum::web
