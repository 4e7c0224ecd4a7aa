// The open and save dialogs, behind a seam tests can script.
#pragma once

#include <optional>
#include <string>

namespace kestrum {

// Each dialog starts in the folder of document_path, the document's file,
// when it has one; else in the folder last chosen in any of them; else in the
// working directory. Paths are in the file system's encoding; a cancelled
// dialog gives none.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::string> OpenFileName(const std::string& document_path) = 0;
  // Offers the document's file name.
  virtual std::optional<std::string> SaveFileName(const std::string& document_path) = 0;
  // For a picture of one of the offered image formats; offers name with the
  // extension of the format chosen.
  virtual std::optional<std::string> SaveImageFileName(const std::string& document_path,
                                                       const std::string& name) = 0;
};

}  // namespace kestrum
