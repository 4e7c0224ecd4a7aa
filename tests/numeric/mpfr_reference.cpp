#include "mpfr_reference.h"

#include <gmp.h>
#include <mpfr.h>

namespace kestrum::testing_mpfr {
namespace {

// An MPFR number of the given precision, cleared at the end of its scope.
class Number {
 public:
  explicit Number(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace

double Power(double base, int exponent) {
  // The double's exponents in MPFR's convention (significands in [1/2, 1)):
  // the smallest subnormal is 2^-1074 = 1/2 x 2^-1073.
  const mpfr_exp_t saved_min = mpfr_get_emin();
  const mpfr_exp_t saved_max = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  Number x(53);
  Number power(53);
  mpfr_set_d(x.get(), base, MPFR_RNDN);
  const int ternary = mpfr_pow_si(power.get(), x.get(), exponent, MPFR_RNDN);
  mpfr_subnormalize(power.get(), ternary, MPFR_RNDN);
  const double result = mpfr_get_d(power.get(), MPFR_RNDN);
  mpfr_set_emin(saved_min);
  mpfr_set_emax(saved_max);
  return result;
}

ExtendedFields PowerOfTen(int k) {
  Number ten(64);
  Number power(64);
  mpfr_set_ui(ten.get(), 10, MPFR_RNDN);
  mpfr_pow_si(power.get(), ten.get(), k, MPFR_RNDN);
  // power = significand x 2^exponent with a 64-bit integer significand.
  mpz_t significand;
  mpz_init(significand);
  const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, power.get());
  uint64_t bits = 0;
  mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, significand);
  mpz_clear(significand);
  return {static_cast<uint16_t>(exponent + 63 + SoftExtended::kBias), bits};
}

}  // namespace kestrum::testing_mpfr
