/*
 * Loads data texts and documents from a file or standard input. The public loaders each pass Load
 * a callback that does the reading; Load opens the input, turns the resulting status into at most
 * one message and says whether the contents may be used.
 */
#include "cli/input.h"

#include <new>

#include "cli/console.h"
#include "cli/data_text_reader.h"
#include "cli/messages.h"
#include "document/adp_input.h"
#include "files/shown_name.h"
#include "scan/data_text_flaw.h"

namespace kestrum::cli {
namespace {

constexpr int kStandardInputDescriptor = 0;

// The messages name the limits.
static_assert(kInputLimit == std::size_t{64} << 20 && kAdpSizeLimit == std::uint64_t{256} << 20);

// Only the exact path "-" means standard input; a file of that name can be reached as "./-".
InputFile OpenInput(const std::string& path) {
  return path == kStandardInput ? InputFile::Borrowed(kStandardInputDescriptor)
                                : InputFile::Open(path, InputFile::Accept::kAnyInput);
}

// A regular file is too long by its size, a document past kAdpSizeLimit.
std::string_view TooLongMessage(const InputFile& input, bool document) {
  // A document from a pipe has no size to go by and is held to kInputLimit, so it gets the input
  // message.
  return document && input.RegularSize() ? kDocumentTooLarge : kInputTooLong;
}

// Reads with read, which may run out of memory on a huge regular file; that
// file is refused like one that cannot be read.
template <typename Read>
bool Load(const std::string& path, bool document, Read read) {
  InputFile input = OpenInput(path);
  // Starting from kRefused gives an input that did not open the same message as one that cannot be
  // read.
  InputStatus status = InputStatus::kRefused;
  try {
    if (input.IsOpen()) status = read(input);
  } catch (const std::bad_alloc&) {
    status = InputStatus::kRefused;
  }
  if (status == InputStatus::kTooLong) Complain(TooLongMessage(input, document), path);
  if (status == InputStatus::kRefused) Complain(kCantOpenFile, path);
  return status == InputStatus::kRead;
}

void WarnOfFlaw(std::string_view text, const std::string& path) {
  switch (FindDataTextFlaw(text)) {
    case DataTextFlaw::kNone:
      break;
    case DataTextFlaw::kNulByte:
      Complain(kNulWarning, path);
      break;
    case DataTextFlaw::kUtf16:
      Complain(kUtf16Warning, path);
      break;
  }
}

}  // namespace

std::optional<std::string> LoadInput(const std::string& path) {
  std::string text;
  const auto read = [&text](InputFile& input) { return ReadDataText(input, text); };
  if (!Load(path, false, read)) return std::nullopt;
  // Must come before the NUL is removed: the reader leaves it at the end, where the check can
  // still find it.
  WarnOfFlaw(text, path);
  // Reading stopped at the first NUL, so there is at most one, in last place.
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::optional<std::vector<Subfile>> LoadDocument(const std::string& path) {
  std::vector<Subfile> subfiles;
  const auto read = [&subfiles](InputFile& input) {
    return ReadAdpFrom(input, kInputLimit, subfiles);
  };
  if (!Load(path, true, read)) return std::nullopt;
  return subfiles;
}

std::optional<std::string> LoadDocumentBytes(const std::string& path) {
  std::string bytes;
  const auto read = [&bytes](InputFile& input) {
    return ReadAdpBytesFrom(input, kInputLimit, bytes);
  };
  if (!Load(path, true, read)) return std::nullopt;
  return bytes;
}

// The pointer refers into the caller's vector and is valid only while that stays alive and
// unchanged.
const Subfile* SubfileAt(const std::vector<Subfile>& subfiles, int64_t n,
                          const std::string& path) {
  // With three subfiles, 2 is found, while 3 and -1 get the message.
  if (n >= 0 && static_cast<uint64_t>(n) < subfiles.size()) {
    return &subfiles[static_cast<std::size_t>(n)];
  }
  // The path stands inside the text, which Complain does not escape, so it is escaped here.
  Complain("No subfile " + std::to_string(n) + " in " + ShownFileName(path) + " (subfiles 0 to " +
           std::to_string(subfiles.size() - 1) + ")");
  return nullptr;
}

// Without a NUL, find gives npos and substr returns the whole view.
std::string_view DataText(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace kestrum::cli
