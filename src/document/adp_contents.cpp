/*
 * Pairs a block of bytes with the record views found in it.
 */
#include "document/adp_contents.h"

#include <string_view>
#include <utility>

#include "document/adp_codec.h"

namespace kestrum {

std::optional<AdpContents> AdpContents::Of(std::unique_ptr<char[]> bytes, std::size_t size) {
  std::optional<std::vector<AdpRecordView>> records = AdpRecords({bytes.get(), size});
  if (!records) return std::nullopt;
  // Moving the pointer leaves the bytes in place, so the views stay valid.
  return AdpContents(std::move(bytes), std::move(*records));
}

std::vector<Subfile> AdpContents::ToSubfiles() const { return SubfilesOf(records_); }

}  // namespace kestrum
