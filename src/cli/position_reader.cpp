#include "cli/position_reader.h"

namespace kestrum::cli {

// Not zeroed: Clear and the scan set everything that is read, and a whole
// process per short text would spend a good part of its time wiping.
TPositionReader::TPositionReader()
    : Tokens(std::make_unique_for_overwrite<TTokenList>()),
      Positions(std::make_unique_for_overwrite<TPositions>()) {}

std::vector<int32_t> TPositionReader::Read(const std::string& text) {
  Clear(*Tokens);
  ScanText(*Tokens, text.c_str());
  const int32_t count = ExtractPositions(*Tokens, *Positions);
  return {Positions->begin(), Positions->begin() + count};
}

}  // namespace kestrum::cli
