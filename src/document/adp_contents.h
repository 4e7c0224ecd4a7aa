// An .adp document as read: its bytes in one block, its records as views
// into them.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "document/adp_records.h"
#include "document/subfile.h"

namespace kestrum {

class AdpContents {
 public:
  AdpContents() = default;
  // The records as views into the block's bytes, which they hold whole.
  AdpContents(std::unique_ptr<char[]> bytes, std::vector<AdpRecordView> records)
      : bytes_(std::move(bytes)), records_(std::move(records)) {}

  // Empty when the first size bytes of the block are not a sound document.
  static std::optional<AdpContents> Of(std::unique_ptr<char[]> bytes, std::size_t size);

  // In file order; each text is followed by its NUL in the block.
  std::span<const AdpRecordView> Records() const { return records_; }
  // Subfiles of their own, as a document keeps them.
  std::vector<Subfile> ToSubfiles() const;

 private:
  std::unique_ptr<char[]> bytes_;
  std::vector<AdpRecordView> records_;
};

}  // namespace kestrum
