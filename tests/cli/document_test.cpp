// kestrum-cli on documents: new, list, cat, and fit --subfile / --all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

struct Record {
  int32_t index;
  int32_t move_type;
  std::string text;  // without the terminating NUL
};

// Gives the exact bytes of a document file: a header with the number of records, then the records
// in order. The count always fits the list, so a test that wants a wrong one has to change the
// bytes afterwards.
std::string Document(const std::vector<Record>& records) {
  std::string bytes = AdpHeader(static_cast<int32_t>(records.size()));
  for (const Record& record : records) {
    // The closing NUL is added here. A NUL inside the text is kept, which lets a test store bytes
    // behind the visible end of a subfile.
    bytes += AdpRecord(record.index, record.move_type, record.text + '\0');
  }
  return bytes;
}

// For runs that fail as a whole: no output, exactly this message, and status 2. Data too short for
// a fit is a different case and ends with status 1.
void ExpectRefused(const CliRun& run, const std::string& message) {
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, message);
  EXPECT_EQ(run.status, 2);
}

class DocumentTest : public testing::Test {
 protected:
  // A document made by `new` from the texts, with the given options.
  std::string NewDocument(const std::vector<std::string_view>& texts,
                          const std::vector<std::string>& options = {}) {
    // The name is the same on each call, so --force lets a test make a second document; the first
    // one is then gone.
    std::vector<std::string> args = {"new", "-o", dir_.File("doc.adp"), "--force"};
    args.insert(args.end(), options.begin(), options.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      args.push_back(dir_.Write("text" + std::to_string(i) + ".txt", texts[i]));
    }
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return dir_.File("doc.adp");
  }

  TempDir dir_;
};

// The document has one subfile with index 0, move type 0 and the text "New File". The fixed size
// of 149 bytes also checks the helper that builds the expected bytes, which could otherwise drift
// along with the program.
TEST_F(DocumentTest, NewWithoutTextsWritesTheDocumentOfANewWindow) {
  const std::string path = dir_.File("new.adp");
  const CliRun run = RunCli({"new", "-o", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  const std::string expected = Document({{0, 0, "New File"}});
  ASSERT_EQ(expected.size(), 149u);
  EXPECT_EQ(ReadFile(path), expected);
}

// A lone CR, a lone LF and a CR LF pair each count as one break. So "\r\r\n\n\n\r" is read as CR,
// CR LF, LF, LF, CR and stored as five CR LF pairs. The row with a NUL has its length given,
// because the literal would otherwise end there; only "5" and "6" are stored.
TEST_F(DocumentTest, NewStoresLineBreaksAsCrLfAndEndsTextsAtANul) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"1\n2", "1\r\n2"},
      {"1\r2\r", "1\r\n2\r\n"},
      {"1\r\n2\r\n", "1\r\n2\r\n"},
      {"\r\r\n\n\n\r", "\r\n\r\n\r\n\r\n\r\n"},
      {std::string_view("5\n6\0\n7", 6), "5\r\n6"},
      {"", ""},
  };
  std::vector<std::string_view> texts;
  for (const auto& [text, stored] : cases) texts.push_back(text);
  const std::string doc = NewDocument(texts, {"--move", "constant"});
  std::vector<Record> expected;
  for (const auto& [text, stored] : cases) {
    // The size before the insertion is the index of the new record, so the indexes run 0, 1, 2 and
    // on. Move type 2 is how "constant" is stored.
    expected.push_back({static_cast<int32_t>(expected.size()), 2, std::string(stored)});
  }
  EXPECT_EQ(ReadFile(doc), Document(expected));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // The breaks come back as stored, not turned into those of the original text file.
    const CliRun run = RunCli({"cat", doc, std::to_string(i)});
    EXPECT_EQ(run.out, cases[i].second);
    EXPECT_EQ(run.status, 0);
  }
}

// The refusal must leave the old bytes alone, so they are read back before the forced run. Without
// --move the move type is stored as 0.
TEST_F(DocumentTest, NewReplacesAnExistingFileOnlyWhenForced) {
  const std::string path = dir_.Write("doc.adp", "keep me");
  const std::string text = dir_.Write("text.txt", Example);
  ExpectRefused(RunCli({"new", "-o", path, text}), "File exists: " + path + "\n");
  EXPECT_EQ(ReadFile(path), "keep me");
  EXPECT_EQ(RunCli({"new", "-o", path, "--force", text}).status, 0);
  EXPECT_EQ(ReadFile(path), Document({{0, 0, "0\r\n10\r\n19\r\n27\r\n34\r\n"}}));
}

TEST_F(DocumentTest, NewThatCannotReadOrSaveWritesNothing) {
  const std::string path = dir_.File("doc.adp");
  const std::string missing = dir_.File("missing.txt");
  ExpectRefused(RunCli({"new", "-o", path, missing}), "Can't open file: " + missing + "\n");
  const std::string unreachable = dir_.File("no/such/folder/doc.adp");
  ExpectRefused(RunCli({"new", "-o", unreachable}), "Can't save to file: " + unreachable + "\n");
  // The target is a folder here: --force lifts the refusal to overwrite, but saving still fails.
  ExpectRefused(RunCli({"new", "-o", dir_.Path(), "--force"}),
                "Can't save to file: " + dir_.Path() + "\n");
  EXPECT_EQ(ReadFile(path), "");
}

// The columns are the position, the stored index, the move type, a count and the first line of the
// text. Position and index are separate: the first record stands at 0 and carries 5. Move type -1
// is shown as "none", and 7, which has no name, as the number. In the third record the text ends
// at the NUL, so the 9 behind it is not counted and the count is 2.
TEST_F(DocumentTest, ListNamesEverySubfile) {
  dir_.Write("made.adp", Document({{5, -1, "0\r\n1\r\n3"},
                                   {-1, 7, ""},
                                   {2, 1, std::string("1\r\n2\0\r\n9", 8)},
                                   {3, 2, "x = 10\r\n3\n4"}}));
  const CliRun made = RunCli({"list", dir_.File("made.adp")});
  EXPECT_EQ(made.out,
            "0\t5\tnone\t3\t0\n"
            "1\t-1\t7\t0\t\n"
            "2\t2\taccelerated\t2\t1\n"
            "3\t3\tconstant\t2\tx = 10\n");
  EXPECT_EQ(made.status, 0);

  // In a document made by "new" index and position agree. The break at the end of a text adds
  // nothing to the count: "5\n" gives 1.
  const CliRun fresh = RunCli({"list", NewDocument({Example, "5\n"}, {"--move", "accelerated"})});
  EXPECT_EQ(fresh.out, "0\t0\taccelerated\t5\t0\n1\t1\taccelerated\t1\t5\n");
}

// Unlike list, cat does not stop at a NUL inside the text: all 8 bytes come out, the 9 included.
TEST_F(DocumentTest, CatGivesTheRawTextBytes) {
  const std::string text("1\r\n2\0\r\n9", 8);
  const std::string doc = dir_.Write("made.adp", Document({{0, 0, "a"}, {1, 0, text}}));
  const CliRun run = RunCli({"cat", doc, "1"});
  EXPECT_EQ(run.out, text);
  EXPECT_EQ(run.status, 0);
}

// Subfile 1 is fitted with the stored type, then with the one from --move, which wins for that
// run. The JSON must equal that of the same text given on standard input, so both ways in lead to
// the same fit. Subfile 0 holds a single value, too few to fit: a message, no output, status 1.
TEST_F(DocumentTest, FitSubfileUsesItsStoredMoveTypeUnlessOneIsGiven) {
  const std::string doc = NewDocument({"1\n", Example}, {"--move", "accelerated"});
  const CliRun stored = RunCli({"fit", "--subfile", "1", doc});
  EXPECT_EQ(stored.out, ExampleAcceleratedCode);
  EXPECT_EQ(stored.status, 0);
  EXPECT_EQ(RunCli({"fit", "--subfile", "1", "--move", "frictioned", doc}).out,
            ExampleFrictionedCode);
  EXPECT_EQ(RunCli({"fit", "--subfile", "1", "--output", "json", doc}).out,
            RunCli({"fit", "--move", "accelerated", "--output", "json"}, Example).out);

  const CliRun short_data = RunCli({"fit", "--subfile", "0", doc});
  EXPECT_EQ(short_data.out, "");
  EXPECT_EQ(short_data.err, MoreData);
  EXPECT_EQ(short_data.status, 1);
}

// The positions 0, 1, 3 move by (3 - 0) / 2 = 1.5 on average, the velocity expected here, with
// friction 1 and no acceleration. The JSON still reports the move as "none", so the stored type is
// not hidden by the fit. Only the start of each output is compared.
TEST_F(DocumentTest, FitSubfileWithoutAMoveTypeFitsConstant) {
  const std::string doc = dir_.Write("made.adp", Document({{0, -1, "0\r\n1\r\n3"}}));
  const std::string_view table = "velocity\t1.5\nfriction\t1\naccel\t0\n";
  EXPECT_EQ(RunCli({"fit", "--subfile", "0", "--output", "table", doc}).out.substr(0, table.size()),
            table);
  const std::string_view json = R"({"move":"none","axis":"X","positions":[0,1,3],)";
  EXPECT_EQ(RunCli({"fit", "--subfile", "0", "--output", "json", doc}).out.substr(0, json.size()),
            json);
}

TEST_F(DocumentTest, FitAllReportsEverySubfileAndGoesOnPastShortOnes) {
  const std::vector<std::string_view> texts = {Example, "5\n", "0\n3\n8\n15\n"};
  const std::string doc = NewDocument(texts, {"--move", "accelerated"});
  // Fits one text alone through standard input, so the expected output of --all is put together
  // from single fits and not written out by hand.
  const auto single = [&](std::size_t i, const char* output) {
    return RunCli({"fit", "--move", "accelerated", "--output", output}, texts[i]).out;
  };
  const std::string short_line = "; subfile 1: more data needed for this kind of move";
  // Code ends its lines with CR LF and the table with LF, and both put a blank line before each
  // later subfile. The short subfile gets its message in the heading line. JSON has no headings,
  // only one line for each subfile, with an error object in place of the short one.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"code", "; subfile 0\r\n" + single(0, "code") + "\r\n" + short_line + "\r\n" +
                   "\r\n; subfile 2\r\n" + single(2, "code")},
      {"table", "; subfile 0\n" + single(0, "table") + "\n" + short_line + "\n" +
                    "\n; subfile 2\n" + single(2, "table")},
      {"json", single(0, "json") + R"({"error":"more data needed for this kind of move"})" + "\n" +
                   single(2, "json")},
  };
  for (const auto& [output, expected] : cases) {
    SCOPED_TRACE(output);
    const CliRun run = RunCli({"fit", "--all", "--output", output, doc});
    EXPECT_EQ(run.out, expected);
    // The short subfile is reported in the output itself, so the error stream stays empty; only
    // status 1 tells that not all were fitted.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
  }
  // Even a single subfile gets its heading under --all, and the status is 0 when none was too
  // short.
  const CliRun enough = RunCli({"fit", "--all", "--move", "frictioned", NewDocument({Example})});
  EXPECT_EQ(enough.out, "; subfile 0\r\n" + std::string(ExampleFrictionedCode));
  EXPECT_EQ(enough.status, 0);
}

// Two subfiles make 0 and 1 the valid numbers, so 2 is the first one past the end. 4294967296 is 2
// to the power of 32: cut to 32 bits it would become 0 and wrongly pick the first subfile.
TEST_F(DocumentTest, SubfileOutOfRangeIsRefused) {
  const std::string doc = NewDocument({Example, Example});
  for (const std::vector<std::string>& args : {std::vector<std::string>{"cat", doc, "2"},
                                               {"cat", doc, "-1"},
                                               {"fit", "--subfile", "2", doc},
                                               {"fit", "--subfile=-1", doc},
                                               {"fit", "--subfile", "4294967296", doc}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
    EXPECT_EQ(run.status, 2);
  }
}

// The first two numbers lie one step outside the signed 64-bit range, at 2^63 and -2^63 - 1. The
// others are spellings that a lenient number reader might take in whole or in part; the message
// must repeat them as given.
TEST_F(DocumentTest, SubfileNumberOutOfRangeOrMalformedIsAUsageError) {
  const std::string doc = NewDocument({Example});
  for (const std::string number :
       {"9223372036854775808", "-9223372036854775809", "0x1", " 1", "1 ", "+1", "1.0", "1e0", ""}) {
    // The brackets make a blank at either end, or an empty number, visible in a failure report.
    SCOPED_TRACE("[" + number + "]");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"cat", doc, number}, {"fit", "--subfile=" + number, doc}}) {
      const CliRun run = RunCli(args);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find("not a whole number in range: " + number), std::string::npos)
          << run.err;
      EXPECT_EQ(run.status, 2);
    }
  }
}

// Each damaged file is refused by all four commands with the same message. In the document with a
// short second record the first one is whole, yet even "cat 0" fails, so a document is checked to
// its end before any part of it is used.
TEST_F(DocumentTest, DamagedDocumentIsRefused) {
  const std::string sound = Document({{0, 0, "0\r\n1\r\n2"}});
  const std::string two = Document({{0, 0, "0\r\n1"}, {1, 1, "2\r\n3"}});
  std::string no_count = sound;
  // Changes one byte of the header and leaves the record behind it whole, so the refusal comes
  // from the count alone.
  no_count[0] = '\0';
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"data text", std::string(Example)},
      {"short", sound.substr(0, sound.size() - 1)},
      {"second record short", two.substr(0, two.size() - 1)},
      {"count 0", no_count},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : damaged) {
    const std::string path = dir_.Write(std::string(name) + ".adp", bytes);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list", path},
                                                 {"cat", path, "0"},
                                                 {"fit", "--subfile", "0", path},
                                                 {"fit", "--all", path}}) {
      SCOPED_TRACE(testing::PrintToString(args));
      ExpectRefused(RunCli(args), "Can't open file: " + path + "\n");
    }
  }
  // A folder in place of a file is refused in the same way.
  ExpectRefused(RunCli({"list", dir_.Path()}), "Can't open file: " + dir_.Path() + "\n");
}

}  // namespace
}  // namespace kestrum::cli_test
