/*
 * Escapes a name in one pass, looking one byte ahead for two-byte controls.
 */
#include "files/shown_name.h"

namespace kestrum {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xF];
}

bool IsC1InUtf8(unsigned char lead, unsigned char next) {
  return lead == 0xC2 && next >= 0x80 && next <= 0x9F;
}

}  // namespace

std::string ShownFileName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, since a negative char from 0x80 up would pass as below 0x20.
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendEscaped(out, byte);
    } else if (i + 1 < name.size() && IsC1InUtf8(byte, static_cast<unsigned char>(name[i + 1]))) {
      AppendEscaped(out, byte);
      // The increment consumes the second byte too: U+0085, bytes C2 85, becomes \xC2\x85.
      AppendEscaped(out, static_cast<unsigned char>(name[++i]));
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace kestrum
