// The file layer names files in UTF-8; Windows takes names and arguments in UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace kestrum {

// Empty when the bytes are not UTF-8, which no file can be named by.
std::wstring Utf16FromUtf8(std::string_view text);

// An unpaired surrogate, which only a broken name holds, becomes U+FFFD.
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace kestrum
