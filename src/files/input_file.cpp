/*
 * Reads from a descriptor in a loop, since one read may return fewer bytes than asked for, until
 * the request is met or the input ends. One reader grows a string, the other fills a buffer of the
 * caller's. The object may own its descriptor or borrow it, and closes it only if owned.
 */
#include "files/input_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kestrum {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 16;

}  // namespace

InputFile::InputFile(int descriptor, bool owned, std::optional<FileStamp> stamp)
    : descriptor_(descriptor), owned_(owned), stamp_(stamp) {}

// The source is left closed and owning nothing, so its destructor cannot close the descriptor a
// second time.
InputFile::InputFile(InputFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(std::exchange(other.owned_, false)),
      stamp_(other.stamp_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (owned_) CloseDescriptor(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    owned_ = std::exchange(other.owned_, false);
    stamp_ = other.stamp_;
  }
  return *this;
}

InputFile::~InputFile() {
  if (owned_) CloseDescriptor(descriptor_);
}

std::optional<std::uint64_t> InputFile::RegularSize() const {
  if (!stamp_) return std::nullopt;
  return stamp_->size;
}

// The size is a total that includes what the string already holds, not an amount to add.
bool InputFile::ReadInto(std::size_t size, std::string& bytes, bool stop_at_nul) {
  std::size_t filled = bytes.size();
  while (filled < size) {
    if (bytes.size() == filled) {
      // With no larger capacity, an empty string and a size of 200000 grow to 65536, then 131072,
      // then 200000 bytes.
      bytes.resize(std::min(size, std::max({bytes.capacity(), filled * 2, filled + kChunk})));
    }
    const std::ptrdiff_t got = ReadSome({bytes.data() + filled, bytes.size() - filled});
    if (got <= 0) {
      // Cuts off the room that was made but not filled, also on an error, so the bytes that did
      // arrive are kept.
      bytes.resize(filled);
      return got == 0;
    }
    const char* begin = bytes.data() + filled;
    filled += static_cast<std::size_t>(got);
    const void* nul =
        stop_at_nul ? std::memchr(begin, '\0', static_cast<std::size_t>(got)) : nullptr;
    if (nul != nullptr) {
      // Bytes that the same read brought in after the NUL are discarded.
      bytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()) + 1);
      return true;
    }
  }
  bytes.resize(filled);
  return true;
}

std::optional<std::size_t> InputFile::ReadUpTo(std::span<char> room) {
  std::size_t filled = 0;
  while (filled < room.size()) {
    const std::ptrdiff_t got = ReadSome(room.subspan(filled));
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

}  // namespace kestrum
