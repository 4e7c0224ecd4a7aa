// The property the positions-file fuzz target checks, shared with the corpus
// replay of the tests.
#pragma once

#include <string>
#include <string_view>

#include "document/adp_codec.h"
#include "document/adp_format.h"

namespace kestrum {

// A file the reader accepts is written back as read, filler and trailing
// bytes aside, and reads back to the same records.
inline bool PositionsFileRoundTrips(std::string_view bytes) {
  const auto read = DecodeAdp(bytes);
  if (!read) return true;
  if (read->empty()) return false;
  const std::string written = EncodeAdp(*read);
  const std::string_view out = written;
  constexpr std::size_t kBody = adp::kHeaderSize;
  if (out.substr(0, adp::kIntSize) != bytes.substr(0, adp::kIntSize) ||
      out.substr(kBody) != bytes.substr(kBody, out.size() - kBody)) {
    return false;
  }
  const auto again = DecodeAdp(written);
  return again && *again == *read;
}

}  // namespace kestrum
