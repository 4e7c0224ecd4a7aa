// The document the page shows: the core's Document, its files in the
// module's memory file system. The page hands in the bytes of the file the
// user picked before Open and downloads the saved file's bytes after a save;
// everything else is the core's own commands and queries.
#pragma once

#include <cstdint>
#include <string>

#include "document/document.h"

namespace kestrum::web {

class WebDocument {
 public:
  // One default subfile, shown.
  WebDocument();

  // The shown subfile's text up to its first NUL, as the memo shows it.
  std::string Text() const;
  // As the subfile stores it; only 0 to 2 select an item.
  int32_t MoveTypeValue() const { return document_.Current().move_type.Value(); }
  int32_t CurrentIndex() const { return document_.CurrentIndex(); }
  bool CanGoNext() const { return document_.CanGoNext(); }
  bool CanGoPrevious() const { return document_.CanGoPrevious(); }
  const std::string& DisplayName() const { return document_.DisplayName(); }
  bool HasChanges() const { return document_.HasChanges(); }
  bool HasFileName() const { return document_.HasFileName(); }

  void Store(std::string shown_text) { document_.Store(std::move(shown_text)); }
  void NoteTextEdited() { document_.NoteTextEdited(); }
  // The item the user chose, 0 to 2.
  void SetMoveType(int32_t item);
  void Next(std::string shown_text) { document_.Next(std::move(shown_text)); }
  void Previous(std::string shown_text) { document_.Previous(std::move(shown_text)); }
  void AddNew(std::string shown_text) { document_.AddNew(std::move(shown_text)); }
  void Delete() { document_.Delete(); }

  // The file's bytes under its name: false ("Can't open file") leaves the
  // document as it was.
  bool Open(const std::string& name, const std::string& bytes);
  // False: "Can't save to file".
  bool SaveAs(const std::string& chosen, std::string shown_text);
  // After Store, with a file name: false is "Can't Save to file".
  bool Save() { return document_.Save(); }
  // The last saved file, for the download.
  const std::string& SavedName() const { return document_.SavedFileName(); }
  std::string SavedBytes() const;

 private:
  Document document_;
};

}  // namespace kestrum::web
