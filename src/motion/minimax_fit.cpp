// Discrete Remez exchange (Stiefel): the fit through a reference of terms + 1
// points with equal and alternating errors is solved exactly; the point of
// largest error then replaces the reference point of the same error sign next
// to it. For a Haar system the levelled error grows with every exchange and the
// fit is optimal once no point is off by more than it. An iteration cap and
// keeping the best fit seen guard against rounding cycles.
#include "motion/minimax_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace kestrum {
namespace {

constexpr int kMaxTerms = 2;
constexpr int kMaxExchanges = 200;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Basis {
  std::span<const double> first;
  std::span<const double> second;
  int terms;

  double At(int term, std::size_t k) const { return term == 0 ? first[k] : second[k]; }
};

using Reference = std::array<std::size_t, kMaxTerms + 1>;

// Solves the size x size system (augmented in its last column) by Gaussian
// elimination with partial pivoting; false when singular.
bool Solve(std::array<std::array<double, kMaxTerms + 2>, kMaxTerms + 1>& system, int size,
           std::array<double, kMaxTerms + 1>& solution) {
  for (int col = 0; col < size; ++col) {
    int pivot = col;
    for (int row = col + 1; row < size; ++row) {
      if (std::fabs(system[row][col]) > std::fabs(system[pivot][col])) pivot = row;
    }
    if (!(system[pivot][col] != 0)) return false;
    std::swap(system[pivot], system[col]);
    for (int row = col + 1; row < size; ++row) {
      const double factor = system[row][col] / system[col][col];
      for (int c = col; c <= size; ++c) system[row][c] -= factor * system[col][c];
    }
  }
  for (int row = size - 1; row >= 0; --row) {
    double sum = system[row][size];
    for (int c = row + 1; c < size; ++c) sum -= system[row][c] * solution[c];
    solution[row] = sum / system[row][row];
  }
  return true;
}

// The fit whose errors at the reference points are +h, -h, +h...; with
// `levelled` false (fewer points than terms + 1) an interpolation by the
// first `size` terms.
bool SolveReference(std::span<const double> values, const Basis& basis, const Reference& ref,
                    int size, bool levelled, std::array<double, kMaxTerms>& coefficients) {
  std::array<std::array<double, kMaxTerms + 2>, kMaxTerms + 1> system{};
  const int unknowns = levelled ? basis.terms + 1 : size;
  const int fitted = levelled ? basis.terms : size;
  for (int i = 0; i < size; ++i) {
    for (int t = 0; t < fitted; ++t) system[i][t] = basis.At(t, ref[i]);
    if (levelled) system[i][fitted] = i % 2 == 0 ? 1 : -1;
    system[i][unknowns] = values[ref[i]];
  }
  std::array<double, kMaxTerms + 1> solution{};
  if (!Solve(system, unknowns, solution)) return false;
  coefficients = {};
  for (int t = 0; t < fitted; ++t) coefficients[t] = solution[t];
  return true;
}

double ErrorAt(std::span<const double> values, const Basis& basis,
               const std::array<double, kMaxTerms>& c, std::size_t k) {
  double fitted = c[0] * basis.At(0, k);
  if (basis.terms > 1) fitted += c[1] * basis.At(1, k);
  return values[k] - fitted;
}

struct Worst {
  std::size_t index = 0;
  double error = 0;
  double level = 0;  // |error|, infinite for an undefined error
};

Worst WorstPoint(std::span<const double> values, const Basis& basis,
                 const std::array<double, kMaxTerms>& c) {
  Worst worst;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double error = ErrorAt(values, basis, c, k);
    const double level = std::isnan(error) ? kInfinity : std::fabs(error);
    if (level > worst.level) worst = {k, error, level};
  }
  return worst;
}

// Puts the point `worst` into the reference in place of the neighbour whose
// error has the same sign, keeping the signs alternating.
void Exchange(Reference& ref, int size, std::size_t worst, bool worst_positive,
              bool first_positive) {
  const auto positive = [&](int i) { return (i % 2 == 0) == first_positive; };
  int below = 0;
  while (below < size && ref[below] < worst) ++below;
  if (below == 0) {
    if (positive(0) != worst_positive)
      std::copy_backward(ref.begin(), ref.begin() + size - 1, ref.begin() + size);
    ref[0] = worst;
  } else if (below == size) {
    if (positive(size - 1) != worst_positive)
      std::copy(ref.begin() + 1, ref.begin() + size, ref.begin());
    ref[size - 1] = worst;
  } else {
    ref[positive(below) == worst_positive ? below : below - 1] = worst;
  }
}

// A reference from an earlier fit, if it is one for these points.
bool Usable(const MinimaxFit* near, int size, std::size_t count) {
  if (near == nullptr) return false;
  for (int i = 0; i < size; ++i) {
    if (near->reference[i] >= count || (i > 0 && near->reference[i] <= near->reference[i - 1])) {
      return false;
    }
  }
  return true;
}

}  // namespace

MinimaxFit FitMinimax(std::span<const double> values, std::span<const double> first,
                      std::span<const double> second, const MinimaxFit* near) {
  const Basis basis{first, second, second.empty() ? 1 : 2};
  const std::size_t count = values.size();
  MinimaxFit best{{}, kInfinity};
  if (count == 0) return {{}, 0};
  const int size = static_cast<int>(std::min<std::size_t>(count, basis.terms + 1));
  const bool levelled = size == basis.terms + 1;
  const bool warm = Usable(near, size, count);
  Reference ref{};
  for (int i = 0; i < size; ++i) {
    ref[i] = warm ? near->reference[i] : (count - 1) * i / std::max(size - 1, 1);
  }
  for (int round = 0; round < kMaxExchanges; ++round) {
    std::array<double, kMaxTerms> c{};
    if (!SolveReference(values, basis, ref, size, levelled, c)) break;
    const Worst worst = WorstPoint(values, basis, c);
    if (worst.level < best.level) best = {c, worst.level, ref};
    if (!std::isfinite(worst.level)) break;
    const double ref_error = ErrorAt(values, basis, c, ref[0]);
    if (!levelled || !(worst.level > std::fabs(ref_error) * (1 + 1e-12)) ||
        std::find(ref.begin(), ref.begin() + size, worst.index) != ref.begin() + size) {
      break;
    }
    Exchange(ref, size, worst.index, worst.error > 0, ref_error >= 0);
  }
  if (best.level == kInfinity) {
    double level = 0;
    for (const double v : values) level = std::max(level, std::fabs(v));
    if (level < best.level) best = {{}, level};
  }
  return best;
}

}  // namespace kestrum
