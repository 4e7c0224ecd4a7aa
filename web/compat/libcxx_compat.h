// The C++20 library pieces the code uses that the libc++ of Debian's
// emscripten (libc++ 13) lacks, each with the standard's meaning and kept only
// for the library versions without it. Included before every source of the
// WebAssembly build, so the sources themselves stay as they are.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION)

#include <charconv>
#include <cstdio>
#include <fast_float/fast_float.h>
#include <memory>
#include <type_traits>

namespace std {

#if _LIBCPP_VERSION < 14000
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
           is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

// printf is exact in the module's C library, and its C locale is never
// changed, so "." is the separator as to_chars has it. Hex, whose printf form
// differs, is not needed.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  const char* spec = format == chars_format::fixed        ? "%.*f"
                     : format == chars_format::scientific ? "%.*e"
                     : format == chars_format::general    ? "%.*g"
                                                          : nullptr;
  if (spec == nullptr) return {last, errc::invalid_argument};
  // snprintf ends with a NUL, which to_chars does not write.
  char buffer[512];
  const int size = snprintf(buffer, sizeof buffer, spec, precision, value);
  if (size < 0 || size >= static_cast<int>(sizeof buffer) || size > last - first) {
    return {last, errc::value_too_large};
  }
  return {copy(buffer, buffer + size, first), errc()};
}
#endif

#if _LIBCPP_VERSION < 16000
template <class T>
  requires(!is_array_v<T>)
unique_ptr<T> make_unique_for_overwrite() {
  return unique_ptr<T>(new T);
}

template <class T>
  requires is_unbounded_array_v<T>
unique_ptr<T> make_unique_for_overwrite(size_t size) {
  return unique_ptr<T>(new remove_extent_t<T>[size]);
}
#endif

#if _LIBCPP_VERSION < 20000
// fast_float rounds correctly and reads no locale, as from_chars does. Hex
// is not needed.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  const auto kind = format == chars_format::fixed        ? fast_float::chars_format::fixed
                    : format == chars_format::scientific ? fast_float::chars_format::scientific
                                                         : fast_float::chars_format::general;
  const fast_float::from_chars_result result = fast_float::from_chars(first, last, value, kind);
  return {result.ptr, result.ec};
}
#endif

}  // namespace std

#endif
