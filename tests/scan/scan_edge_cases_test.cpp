/*
 * Pins the exact tokens, kind and text, that Scan yields for small texts. The first group covers
 * each token form and what may follow it; the second covers runs whose token fails and where the
 * scan picks up again. Bytes that begin no token leave no trace in the result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scan_tokens.h"

namespace kestrum::testing {
namespace {

using namespace std::string_literals;

struct ScanCase {
  std::string text;
  std::vector<Token> tokens;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << Escaped(c.text) << '"'; }

class ScanEdgeCases : public ::testing::TestWithParam<ScanCase> {};

// When the longest form fails, a shorter one may still stand: in "1.5\xE9" the point forms run
// into \xE9, but "1" is followed by a point and is kept. In "ab1c\xE9" no identifier stands, yet
// the 1 is followed by a letter and becomes a number.
TEST_P(ScanEdgeCases, YieldsExactlyTheseTokens) {
  EXPECT_EQ(Scan(GetParam().text), GetParam().tokens) << Escaped(GetParam().text);
}

// An exponent without digits is not part of the number, so "1e+" falls apart into 1, e and +.
const Token Num(const std::string& text) { return {"num", text}; }
// An identifier begins with a letter; an underscore counts only further in, so "_x" gives x.
const Token Id(const std::string& text) { return {"id", text}; }
// A whole run of blanks, tabs, CRs and LFs is one token. A form feed may follow it but is not in
// it, while \x0B after a token voids it.
const Token Delim(const std::string& text) { return {"Delim", text}; }
// Each operator character is a token of its own and serves as both kind and text.
const Token Op(const std::string& c) { return {c, c}; }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Documented, ScanEdgeCases,
    ::testing::Values(
        ScanCase{"", {}},
        ScanCase{"15", {Num("15")}},
        ScanCase{"1.5", {Num("1.5")}},
        ScanCase{"1.5e3", {Num("1.5e3")}},
        ScanCase{"15e3", {Num("15e3")}},
        ScanCase{"1.e5", {Num("1.e5")}},
        ScanCase{"1E+5", {Num("1E+5")}},
        ScanCase{".5e-2", {Num(".5e-2")}},
        ScanCase{".5", {Num(".5")}},
        ScanCase{"5.", {Num("5.")}},
        ScanCase{".", {}},
        ScanCase{"1e", {Num("1"), Id("e")}},
        ScanCase{"1.5e", {Num("1.5"), Id("e")}},
        ScanCase{"1e+", {Num("1"), Id("e"), Op("+")}},
        ScanCase{"12abc", {Num("12"), Id("abc")}},
        ScanCase{"abc12_x", {Id("abc12_x")}},
        ScanCase{"_x", {Id("x")}},
        ScanCase{"-5", {Op("-"), Num("5")}},
        ScanCase{"1-2", {Num("1"), Op("-"), Num("2")}},
        ScanCase{"1.2.3", {Num("1.2"), Num(".3")}},
        ScanCase{"1e5.3", {Num("1e5"), Num(".3")}},
        ScanCase{"\r\n  ", {Delim("\r\n  ")}},
        ScanCase{"\r\n0", {Delim("\r\n"), Num("0")}},
        ScanCase{"\t^", {Delim("\t")}},
        ScanCase{"12\xE9", {}},
        ScanCase{"1.5\xE9", {Num("1")}},
        ScanCase{"-\xE9", {Op("-")}},
        ScanCase{"3\xBF", {Num("3")}},
        ScanCase{"3\xC0", {}},
        ScanCase{"ab\xE9", {}},
        ScanCase{"  \xE9", {}},
        ScanCase{"5\x0B", {}},
        ScanCase{"\x0B" "5", {Num("5")}},
        ScanCase{"5\f", {Num("5")}},
        ScanCase{"\t\f", {Delim("\t")}},
        ScanCase{"x^2", {Id("x"), Num("2")}},
        ScanCase{"abc", {Id("abc")}},
        ScanCase{"a b", {Id("a"), Delim(" "), Id("b")}},
        ScanCase{"x=10;", {Id("x"), Op("="), Num("10"), Op(";")}},
        ScanCase{"(*/)", {Op("("), Op("*"), Op("/"), Op(")")}},
        ScanCase{"12\0" "34"s, {Num("12")}}));
// clang-format on

// A start that fails inside a run fails at every later start of the run,
// and the scan goes on after it; what follows the run is scanned as before.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FailedRuns, ScanEdgeCases,
    ::testing::Values(
        ScanCase{"7777\xE9" "8", {Num("8")}},
        ScanCase{"   \xE9x", {Id("x")}},
        ScanCase{"\xE9\xE9\xC0\x01_^#5", {Num("5")}},
        // A digit in an identifier's body begins a number of its own.
        ScanCase{"ab1c\xE9", {Num("1")}},
        ScanCase{"ab_1\xE9", {}},
        ScanCase{"12ab\xE9", {Num("12")}},
        ScanCase{"1.5e+5\xE9", {Num("1.5"), Id("e"), Op("+")}},
        ScanCase{".5555\xE9", {}},
        ScanCase{"1e5555\xE9", {Num("1")}},
        ScanCase{"x1.5\xE9", {Id("x1")}}));
// clang-format on

}  // namespace
}  // namespace kestrum::testing
