// Where `kestrum-cli fit` reads from, and what it does with bad arguments and bad input.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

// Runs the program on named files, bad arguments and awkward standard input, and checks output,
// error text and exit status together. The status tells the outcomes apart: 0 for a fit, help or
// version, 1 for too little data, 2 for an unreadable file or a usage error. Tests with several
// cases run each under a SCOPED_TRACE, so a failure names its case. The large inputs are generated
// from fixed seeds and sizes, so a failure can be repeated.
TEST(FitInput, ReadsTheNamedFile) {
  const TempDir dir;
  const std::string path = dir.Write("data.txt", Example);
  // Standard input holds a single position, too few for a fit, so reading it instead of the file
  // would give the more-data message and status 1.
  const CliRun run = RunCli({"fit", path}, "5\n");
  EXPECT_EQ(run.out, ExampleFrictionedCode);
  EXPECT_EQ(run.status, 0);
}

TEST(FitInput, FileThatCannotBeReadIsRefused) {
  const TempDir dir;
  // A missing file and a directory must end in the same message, even where opening a directory
  // for reading succeeds.
  for (const std::string& path : {dir.File("missing.txt"), dir.Path()}) {
    SCOPED_TRACE(path);
    // This standard input would fit, so falling back to it would show up as output and status 0.
    const CliRun run = RunCli({"fit", path}, Example);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Can't open file: " + path + "\n");
    EXPECT_EQ(run.status, 2);
  }
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
  // Option values are case-sensitive: the axis x is refused although X is valid. The move auto is
  // refused for new although fit takes it.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"fit", "--move", "fast"},
      {"fit", "--axis", "Z"},
      {"fit", "--axis", "x"},
      {"fit", "--output", "xml"},
      {"fit", "--unknown"},
      {"fit", "one", "two"},
      {"fit", "--subfile", "1", "--all", "doc.adp"},
      {"fit", "--subfile", "first", "doc.adp"},
      {"list"},
      {"cat", "doc.adp"},
      {"new"},
      {"new", "-o", "doc.adp", "--move", "auto"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args, Example);
    EXPECT_EQ(run.out, "");
    // Only the presence of a message is checked, so its wording can change without touching this
    // test.
    EXPECT_NE(run.err, "");
    EXPECT_EQ(run.status, 2);
  }
}

TEST(CommandLine, HelpAndVersion) {
  // The loop deduces its element type from the first list, which therefore spells it out; the
  // others convert to it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"fit", "--help"}, {"new", "--help"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args);
    EXPECT_NE(run.out.find("--"), std::string::npos);
    EXPECT_EQ(run.status, 0);
  }
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.out, "kestrum-cli 1.5\n");
  EXPECT_EQ(version.status, 0);
}

// The standard fixes the sequence mt19937 yields for a seed, so the same size and seed give the
// same bytes on each platform.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Appends whole units, so the result can exceed size: 10485760 bytes in units of 9 come to
// 10485765. The unit must not be empty, or the loop would not end.
std::string Repeated(std::string_view unit, std::size_t size) {
  std::string bytes;
  bytes.reserve(size + unit.size());
  while (bytes.size() < size) bytes.append(unit);
  return bytes;
}

// Standard error without the first line when that is the warning that the
// text holds more tokens than a scan keeps.
// The text before the first NUL is what is fitted; the warning names the input.
TEST(FitInput, TextThatIsNot8BitIsWarnedOf) {
  using namespace std::string_literals;
  const std::string nul = "warning: the data text ends at its first NUL byte: -\n";
  const std::string utf16 =
      "warning: the data text is UTF-16 (it starts with a byte-order mark), read as 8-bit text "
      "up to its first NUL byte: -\n";
  const std::string more_data(MoreData);
  struct Case {
    const char* name;
    std::string input;
    std::string err;
    std::string out;
  };
  // The s suffix keeps the bytes behind an embedded NUL, where a plain literal would end. The
  // literals are split after some NULs because \0 followed by a digit would be read as one longer
  // octal escape.
  const std::vector<Case> cases = {
      {"8-bit text", std::string(Example), "", std::string(ExampleFrictionedCode)},
      {"a NUL after the positions", "0\n10\n19\n27\n34\0\n99\n"s, nul,
       std::string(ExampleFrictionedCode)},
      {"a NUL first", "\0"s + "0\n10\n19\n", nul + more_data, ""},
      {"UTF-16, little-endian",
       "\xFF\xFE"
       "0\0\n\0"
       "10\0\n\0"
       "19\0\n\0"s,
       utf16 + more_data, ""},
      {"UTF-16, big-endian",
       "\xFE\xFF\0"
       "0\0\n\0"
       "10\0\n\0"
       "19\0\n"s,
       utf16 + more_data, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCli({"fit"}, c.input);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, c.out);
    // The cases without expected output have at most one position before their first NUL, too few
    // for a fit, hence status 1.
    EXPECT_EQ(run.status, c.out.empty() ? 1 : 0);
  }
}

// Random bytes may hold NULs, a UTF-16 mark, and more tokens than are kept.
std::string WithoutWarnings(std::string err) {
  while (err.starts_with("warning: ")) err = err.substr(err.find('\n') + 1);
  return err;
}

// Any input gives a fit or the not-enough-data message, never a crash.
TEST(FitInput, BadInputGivesAResultOrAMessage) {
  constexpr std::size_t TenMegabytes = 10 << 20;
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"random 1 KB", RandomBytes(1 << 10, 1)},
      {"random 64 KB", RandomBytes(1 << 16, 2)},
      {"random 10 MB", RandomBytes(TenMegabytes, 3)},
      {"10 MB of lines", Repeated("123\r\n-45\n", TenMegabytes)},
      {"10 MB of digits", Repeated("7", TenMegabytes)},
      {"10 MB of letters and a stop byte", Repeated("ab", TenMegabytes) + "\xE9"},
      {"10 MB of line breaks", Repeated("\n", TenMegabytes) + "5"},
  };
  for (const auto& [name, input] : cases) {
    for (const char* output : {"code", "table", "json"}) {
      SCOPED_TRACE(std::string(name) + ", " + output);
      const CliRun run = RunCli({"fit", "--move", "auto", "--output", output}, input);
      // An assertion, because the checks below choose what they expect by status and mean nothing
      // for other values, such as the negative one of a run ended by a signal.
      ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << run.err;
      EXPECT_EQ(WithoutWarnings(run.err), run.status == 0 ? "" : MoreData);
      // Output and status must agree: a fit prints something in each format, and a refusal prints
      // nothing, not even an empty table or JSON object.
      EXPECT_EQ(run.out.empty(), run.status == 1);
    }
  }
}

}  // namespace
}  // namespace kestrum::cli_test
