/*
 * Resets the token table for a new scan and reads stored tokens by index.
 */
#include "scan/token_list.h"

namespace kestrum {

void Clear(TokenList& list) {
  list.count = 0;
  list.pos = 0;
  list.start = 0;
}

int32_t TokenCount(const TokenList& list) { return list.count; }

// Needs 0 <= i < count; later slots may still hold an earlier scan's tokens.
const char* TokenKind(const TokenList& list, int32_t i) { return list.kinds[i]; }

const char* TokenText(const TokenList& list, int32_t i) { return list.texts[i]; }

}  // namespace kestrum
