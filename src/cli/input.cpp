#include "cli/input.h"

#include <new>

#include "cli/console.h"
#include "cli/data_text_reader.h"
#include "cli/messages.h"
#include "document/adp_input.h"

namespace kestrum::cli {
namespace {

constexpr int kStandardInputDescriptor = 0;

InputFile OpenInput(const std::string& path) {
  return path == kStandardInput ? InputFile::Borrowed(kStandardInputDescriptor)
                                : InputFile::Open(path, InputFile::Accept::kAnyInput);
}

// Reads with read, which may run out of memory on a huge regular file; that
// file is refused like one that cannot be read.
template <typename Read>
bool Load(const std::string& path, Read read) {
  InputFile input = OpenInput(path);
  InputStatus status = InputStatus::kRefused;
  try {
    if (input.IsOpen()) status = read(input);
  } catch (const std::bad_alloc&) {
    status = InputStatus::kRefused;
  }
  if (status == InputStatus::kTooLong) Complain(kInputTooLong, path);
  if (status == InputStatus::kRefused) Complain(kCantOpenFile, path);
  return status == InputStatus::kRead;
}

}  // namespace

std::optional<std::string> LoadInput(const std::string& path) {
  std::string text;
  if (!Load(path, [&text](InputFile& input) { return ReadDataText(input, text); })) return std::nullopt;
  return text;
}

std::optional<AdpContents> LoadDocument(const std::string& path) {
  AdpContents document;
  const auto read = [&document](InputFile& input) {
    return ReadAdpContentsFrom(input, kInputLimit, document);
  };
  if (!Load(path, read)) return std::nullopt;
  return document;
}

const AdpRecordView* SubfileAt(std::span<const AdpRecordView> subfiles, int64_t n,
                               const std::string& path) {
  if (n >= 0 && static_cast<uint64_t>(n) < subfiles.size()) {
    return &subfiles[static_cast<std::size_t>(n)];
  }
  Complain("No subfile " + std::to_string(n) + " in " + path + " (subfiles 0 to " +
           std::to_string(subfiles.size() - 1) + ")");
  return nullptr;
}

std::string_view DataText(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace kestrum::cli
