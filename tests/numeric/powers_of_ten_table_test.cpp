/*
 * Recomputes the whole table of powers of ten with MPFR and compares sign, exponent and
 * significand as integers, so that a single wrong bit shows.
 */
#include "numeric/powers_of_ten_table.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "mpfr_reference.h"

namespace kestrum {
namespace {

// On a mismatch, the line the table should hold.
TEST(PowersOfTenTable, HoldsEachPowerRoundedByMpfr) {
  for (int k = kLowestTablePowerOfTen; k <= kHighestTablePowerOfTen; ++k) {
    const ExtendedFields expected = testing_mpfr::PowerOfTen(k);
    // Entry 0 holds the lowest power, so k is shifted by it.
    const ExtendedFields actual = FieldsOf(kPowersOfTen[k - kLowestTablePowerOfTen]);
    if (actual.sign_exponent != expected.sign_exponent ||
        actual.significand != expected.significand) {
      char line[64];
      std::snprintf(line, sizeof line, "{0x%04X, 0x%016" PRIX64 "},", expected.sign_exponent,
                    expected.significand);
      ADD_FAILURE() << "10^" << k << " should be " << line;
    }
  }
}

}  // namespace
}  // namespace kestrum
