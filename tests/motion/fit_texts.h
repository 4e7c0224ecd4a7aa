// Fit series and results as the general real format writes them.
#pragma once

#include <string>
#include <vector>

#include "text/real_format.h"

namespace kestrum::testing_texts {

inline std::string Text(float value) { return FormatReal(value, '.'); }

inline std::vector<std::string> Texts(const std::vector<float>& values) {
  std::vector<std::string> out;
  for (const float value : values) out.push_back(Text(value));
  return out;
}

}  // namespace kestrum::testing_texts
