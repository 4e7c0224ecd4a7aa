// File-name bookkeeping of a document and the flows of Open, Save and Save As
// that need no dialog.
#pragma once

#include <string>
#include <string_view>

#include "document/file_io.h"
#include "document/subfile_set.h"

namespace kestrum {

struct TFileNames {
  bool HasFileName = false;
  std::string SavedFileName;
  std::string DocumentName = "New File";
};

// The last component (after the last '/' or '\\', else after a colon in
// second place) contains a dot and is not "." or "..".
bool HasExtension(std::string_view path);
// The path, with ".adp" appended when it has no extension.
std::string SaveAsPath(std::string_view chosen);

// Open, after the dialog: false ("Can't open file") leaves set and names as they were.
bool OpenDocument(const std::string& path, TSubfileSet& set, TFileNames& names,
                  TSubfileEditor& editor);
// Save As, after the dialog: false ("Can't save to file") leaves the old file
// and the names as they were.
bool SaveDocumentAs(const std::string& chosen, TSubfileSet& set, TFileNames& names,
                    TSubfileEditor& editor, const TWriteStep& write = WriteAllBytes);
// Save to SavedFileName once the current subfile is stored and a name is known:
// false ("Can't Save to file") leaves the old file as it was.
bool SaveDocument(TSubfileSet& set, const TFileNames& names, TSubfileEditor& editor,
                  const TWriteStep& write = WriteAllBytes);

}  // namespace kestrum
