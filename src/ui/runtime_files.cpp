/*
 * Reads a run-time file by its name as given, then from the data folder, so the first copy found
 * wins.
 */
#include "ui/runtime_files.h"

#include "files/input_file.h"

namespace kestrum {

std::optional<std::string> ReadRuntimeFile(const std::string& name,
                                           const std::string& data_folder) {
  std::optional<std::string> bytes = ReadRegularFile(name);
  // Without the test for an empty folder, the second path would start at the root directory.
  if (bytes || data_folder.empty()) return bytes;
  return ReadRegularFile(data_folder + "/" + name);
}

}  // namespace kestrum
