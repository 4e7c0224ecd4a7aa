// Data text to positions: the scan and the extraction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scan/extract_positions.h"
#include "scan/token_list.h"

namespace kestrum::cli {

// Keeps its token list, far too big for the stack, for every text it reads.
class TPositionReader {
 public:
  TPositionReader();

  // The positions of the text up to its first NUL.
  std::vector<int32_t> Read(const std::string& text);

 private:
  std::unique_ptr<TTokenList> Tokens;
  std::unique_ptr<TPositions> Positions;
};

}  // namespace kestrum::cli
