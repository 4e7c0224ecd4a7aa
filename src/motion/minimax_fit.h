// Chebyshev (minimax) fit of a series by one or two basis series.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace kestrum {

struct MinimaxFit {
  std::array<double, 2> coefficients{};    // the second is 0 for a one-term fit
  double level = 0;                        // the largest |value - fitted| over all points
  std::array<std::size_t, 3> reference{};  // the points whose errors the fit levelled
};

// Finds the coefficients c that minimise max_k |values[k] - c0*first[k] - c1*second[k]|;
// an empty `second` fits by `first` alone. The basis must be finite and a Haar
// system on the points (a nonzero combination has fewer zeros than terms), as
// k and k(k+1)/2 are on k > 0 and any series without a zero is. With fewer
// points than terms + 1 the fit interpolates them by the leading terms.
// `near`, the fit of similar data, lends its reference as the first one: the
// exchange then needs few rounds.
MinimaxFit FitMinimax(std::span<const double> values, std::span<const double> first,
                      std::span<const double> second = {}, const MinimaxFit* near = nullptr);

}  // namespace kestrum
