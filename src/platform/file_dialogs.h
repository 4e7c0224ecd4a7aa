// The open and save dialogs, behind a seam tests can script.
#pragma once

#include <optional>
#include <string>

namespace kestrum {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path in the file system's encoding; empty when cancelled.
  virtual std::optional<std::string> OpenFileName() = 0;
  virtual std::optional<std::string> SaveFileName() = 0;
  // For a picture: a PNG or an SVG file.
  virtual std::optional<std::string> SaveImageFileName() = 0;
};

}  // namespace kestrum
