#include "ui/runtime_files.h"

#include "document/file_io.h"

namespace kestrum {

std::optional<std::string> ReadRuntimeFile(const std::string& name, const std::string& data_folder) {
  std::optional<std::string> bytes = ReadFileBytes(name);
  if (bytes || data_folder.empty()) return bytes;
  return ReadFileBytes(data_folder + "/" + name);
}

}  // namespace kestrum
