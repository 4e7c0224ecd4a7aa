/*
 * Builds a document from a block only when its records are sound.
 */
#include "document/adp_document.h"

#include <string_view>
#include <utility>

#include "document/adp_codec.h"

namespace kestrum {

std::optional<AdpDocument> AdpDocument::Of(std::unique_ptr<char[]> bytes, std::size_t size) {
  std::optional<std::vector<AdpRecordView>> records = AdpRecords({bytes.get(), size});
  if (!records) return std::nullopt;
  // The views point into the heap block, which changes owner but not address.
  return AdpDocument(std::move(bytes), std::move(*records));
}

std::vector<Subfile> AdpDocument::ToSubfiles() const { return SubfilesOf(records_); }

}  // namespace kestrum
