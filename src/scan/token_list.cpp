#include "scan/token_list.h"

namespace kestrum {

void Clear(TTokenList& list) {
  list.Count = 0;
  list.Pos = 0;
  list.Start = 0;
}

int32_t TokenCount(const TTokenList& list) { return list.Count; }

const char* TokenKind(const TTokenList& list, int32_t i) { return list.Kinds[i]; }

const char* TokenText(const TTokenList& list, int32_t i) { return list.Texts[i]; }

}  // namespace kestrum
