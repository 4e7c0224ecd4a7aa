/*
 * Normalises line breaks to CR LF and picks out a text's first line.
 */
#include "cli/text_lines.h"

namespace kestrum::cli {

std::string WithCrLf(std::string_view text) {
  std::string out;
  // Room for one lone break in eight characters: 800 bytes reserve 900, and denser breaks make the
  // string grow.
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Skips the LF of a CR LF pair, which would otherwise become two breaks.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string_view FirstLine(std::string_view text) {
  // Without a break, find_first_of gives npos and substr keeps the whole text; the result views
  // the caller's bytes, which must outlive it.
  return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace kestrum::cli
