/*
 * Carries a document between its file, the subfile set, the names and the editor. The names change
 * only after a successful read or write, and the editor is refreshed last, when set and names
 * agree. Each save creates its file before committing the encoded set to it.
 */
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "document/file_names.h"
#include "document/positions_file.h"
#include "document/positions_file_input.h"

namespace kestrum {

bool OpenDocument(const std::string& path, TSubfileSet& set, TFileNames& names,
                  TSubfileEditor& editor) {
  std::optional<std::vector<TSubfile>> subfiles;
  try {
    subfiles = ReadPositionsFileAt(path);
  } catch (const std::bad_alloc&) {
    // A file too big for memory is refused like any other; the set is untouched.
    return false;
  }
  if (!subfiles) return false;
  set.Replace(std::move(*subfiles));
  names.HasFileName = true;
  names.SavedFileName = path;
  names.DocumentName = path;
  set.ShowSubfile(editor, names.DocumentName);
  return true;
}

bool SaveDocumentAs(const std::string& chosen, TSubfileSet& set, TFileNames& names,
                    TSubfileEditor& editor, const TWriteStep& write) {
  const std::string path = SaveAsPath(chosen);
  TSafeFile file(path);
  // The window is stored only once the file can be made.
  if (!file.Create()) return false;
  set.StoreSubfile(editor);
  // A failure here leaves the names as they were, but the set already holds the editor's text.
  if (!file.Commit(WritePositionsFile(set.Subfiles), write)) return false;
  names.HasFileName = true;
  names.SavedFileName = path;
  names.DocumentName = path;
  set.ShowSubfile(editor, names.DocumentName);
  return true;
}

bool SaveDocument(TSubfileSet& set, const TFileNames& names, TSubfileEditor& editor,
                  const TWriteStep& write) {
  TSafeFile file(names.SavedFileName);
  // The editor is not stored here, so the set is written as it stands and the caller must store
  // any edits first.
  if (!file.Create() || !file.Commit(WritePositionsFile(set.Subfiles), write)) return false;
  set.ShowSubfile(editor, names.DocumentName);
  return true;
}

}  // namespace kestrum
