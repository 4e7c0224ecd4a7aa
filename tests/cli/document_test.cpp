// kestrum-cli on documents: new, list, cat, and fit --subfile / --all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"

namespace kestrum::cli_test {
namespace {

struct TRecord {
  int32_t Index;
  int32_t MoveType;
  std::string Text;  // without the terminating NUL
};

void AppendInt(std::string& bytes, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

std::string Document(const std::vector<TRecord>& records) {
  std::string bytes;
  AppendInt(bytes, static_cast<int32_t>(records.size()));
  bytes.append(124, '\x2A');
  for (const TRecord& record : records) {
    AppendInt(bytes, record.Index);
    AppendInt(bytes, record.MoveType);
    AppendInt(bytes, static_cast<int32_t>(record.Text.size() + 1));
    bytes += record.Text;
    bytes += '\0';
  }
  return bytes;
}

void ExpectRefused(const TRun& run, const std::string& message) {
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, message);
  EXPECT_EQ(run.Status, 2);
}

class DocumentTest : public testing::Test {
 protected:
  // A document made by `new` from the texts, with the given options.
  std::string NewDocument(const std::vector<std::string_view>& texts,
                          const std::vector<std::string>& options = {}) {
    std::vector<std::string> args = {"new", "-o", Dir.File("doc.adp"), "--force"};
    args.insert(args.end(), options.begin(), options.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      args.push_back(Dir.Write("text" + std::to_string(i) + ".txt", texts[i]));
    }
    const TRun run = RunCli(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    return Dir.File("doc.adp");
  }

  TTempDir Dir;
};

TEST_F(DocumentTest, NewWithoutTextsWritesTheDocumentOfANewWindow) {
  const std::string path = Dir.File("new.adp");
  const TRun run = RunCli({"new", "-o", path});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  const std::string expected = Document({{0, 0, "New File"}});
  ASSERT_EQ(expected.size(), 149u);
  EXPECT_EQ(ReadFile(path), expected);
}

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
  std::vector<TRecord> expected;
  for (const auto& [text, stored] : cases) {
    expected.push_back({static_cast<int32_t>(expected.size()), 2, std::string(stored)});
  }
  EXPECT_EQ(ReadFile(doc), Document(expected));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const TRun run = RunCli({"cat", doc, std::to_string(i)});
    EXPECT_EQ(run.Out, cases[i].second);
    EXPECT_EQ(run.Status, 0);
  }
}

TEST_F(DocumentTest, NewReplacesAnExistingFileOnlyWhenForced) {
  const std::string path = Dir.Write("doc.adp", "keep me");
  const std::string text = Dir.Write("text.txt", Example);
  ExpectRefused(RunCli({"new", "-o", path, text}), "File exists: " + path + "\n");
  EXPECT_EQ(ReadFile(path), "keep me");
  EXPECT_EQ(RunCli({"new", "-o", path, "--force", text}).Status, 0);
  EXPECT_EQ(ReadFile(path), Document({{0, 0, "0\r\n10\r\n19\r\n27\r\n34\r\n"}}));
}

TEST_F(DocumentTest, NewThatCannotReadOrSaveWritesNothing) {
  const std::string path = Dir.File("doc.adp");
  const std::string missing = Dir.File("missing.txt");
  ExpectRefused(RunCli({"new", "-o", path, missing}), "Can't open file: " + missing + "\n");
  const std::string unreachable = Dir.File("no/such/folder/doc.adp");
  ExpectRefused(RunCli({"new", "-o", unreachable}), "Can't save to file: " + unreachable + "\n");
  ExpectRefused(RunCli({"new", "-o", Dir.Path, "--force"}),
                "Can't save to file: " + Dir.Path + "\n");
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(DocumentTest, ListNamesEverySubfile) {
  Dir.Write("made.adp", Document({{5, -1, "0\r\n1\r\n3"},
                                  {-1, 7, ""},
                                  {2, 1, std::string("1\r\n2\0\r\n9", 8)},
                                  {3, 2, "x = 10\r\n3\n4"}}));
  const TRun made = RunCli({"list", Dir.File("made.adp")});
  EXPECT_EQ(made.Out,
            "0\t5\tnone\t3\t0\n"
            "1\t-1\t7\t0\t\n"
            "2\t2\taccelerated\t2\t1\n"
            "3\t3\tconstant\t2\tx = 10\n");
  EXPECT_EQ(made.Status, 0);

  const TRun fresh = RunCli({"list", NewDocument({Example, "5\n"}, {"--move", "accelerated"})});
  EXPECT_EQ(fresh.Out, "0\t0\taccelerated\t5\t0\n1\t1\taccelerated\t1\t5\n");
}

TEST_F(DocumentTest, CatGivesTheRawTextBytes) {
  const std::string text("1\r\n2\0\r\n9", 8);
  const std::string doc = Dir.Write("made.adp", Document({{0, 0, "a"}, {1, 0, text}}));
  const TRun run = RunCli({"cat", doc, "1"});
  EXPECT_EQ(run.Out, text);
  EXPECT_EQ(run.Status, 0);
}

TEST_F(DocumentTest, FitSubfileUsesItsStoredMoveTypeUnlessOneIsGiven) {
  const std::string doc = NewDocument({"1\n", Example}, {"--move", "accelerated"});
  const TRun stored = RunCli({"fit", "--subfile", "1", doc});
  EXPECT_EQ(stored.Out, ExampleAcceleratedCode);
  EXPECT_EQ(stored.Status, 0);
  EXPECT_EQ(RunCli({"fit", "--subfile", "1", "--move", "frictioned", doc}).Out,
            ExampleFrictionedCode);
  EXPECT_EQ(RunCli({"fit", "--subfile", "1", "--output", "json", doc}).Out,
            RunCli({"fit", "--move", "accelerated", "--output", "json"}, Example).Out);

  const TRun shortData = RunCli({"fit", "--subfile", "0", doc});
  EXPECT_EQ(shortData.Out, "");
  EXPECT_EQ(shortData.Err, MoreData);
  EXPECT_EQ(shortData.Status, 1);
}

TEST_F(DocumentTest, FitSubfileWithoutAMoveTypeFitsConstant) {
  const std::string doc = Dir.Write("made.adp", Document({{0, -1, "0\r\n1\r\n3"}}));
  const std::string_view table = "velocity\t1.5\nfriction\t1\naccel\t0\n";
  EXPECT_EQ(RunCli({"fit", "--subfile", "0", "--output", "table", doc}).Out.substr(0, table.size()),
            table);
  const std::string_view json = R"({"move":"none","axis":"X","positions":[0,1,3],)";
  EXPECT_EQ(RunCli({"fit", "--subfile", "0", "--output", "json", doc}).Out.substr(0, json.size()),
            json);
}

TEST_F(DocumentTest, FitAllReportsEverySubfileAndGoesOnPastShortOnes) {
  const std::vector<std::string_view> texts = {Example, "5\n", "0\n3\n8\n15\n"};
  const std::string doc = NewDocument(texts, {"--move", "accelerated"});
  const auto single = [&](std::size_t i, const char* output) {
    return RunCli({"fit", "--move", "accelerated", "--output", output}, texts[i]).Out;
  };
  const std::string shortLine = "; subfile 1: more data needed for this kind of move";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"code", "; subfile 0\r\n" + single(0, "code") + "\r\n" + shortLine + "\r\n" +
                   "\r\n; subfile 2\r\n" + single(2, "code")},
      {"table", "; subfile 0\n" + single(0, "table") + "\n" + shortLine + "\n" + "\n; subfile 2\n" +
                    single(2, "table")},
      {"json", single(0, "json") + R"({"error":"more data needed for this kind of move"})" + "\n" +
                   single(2, "json")},
  };
  for (const auto& [output, expected] : cases) {
    SCOPED_TRACE(output);
    const TRun run = RunCli({"fit", "--all", "--output", output, doc});
    EXPECT_EQ(run.Out, expected);
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, 1);
  }
  const TRun enough = RunCli({"fit", "--all", "--move", "frictioned", NewDocument({Example})});
  EXPECT_EQ(enough.Out, "; subfile 0\r\n" + std::string(ExampleFrictionedCode));
  EXPECT_EQ(enough.Status, 0);
}

TEST_F(DocumentTest, SubfileOutOfRangeIsRefused) {
  const std::string doc = NewDocument({Example, Example});
  for (const std::vector<std::string>& args : {std::vector<std::string>{"cat", doc, "2"},
                                               {"cat", doc, "-1"},
                                               {"fit", "--subfile", "2", doc},
                                               {"fit", "--subfile=-1", doc},
                                               {"fit", "--subfile", "4294967296", doc}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const TRun run = RunCli(args);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err, "");
    EXPECT_EQ(run.Status, 2);
  }
}

TEST_F(DocumentTest, SubfileNumberOutOfRangeOrMalformedIsAUsageError) {
  const std::string doc = NewDocument({Example});
  for (const std::string number :
       {"9223372036854775808", "-9223372036854775809", "0x1", " 1", "1 ", "+1", "1.0", "1e0", ""}) {
    SCOPED_TRACE("[" + number + "]");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"cat", doc, number}, {"fit", "--subfile=" + number, doc}}) {
      const TRun run = RunCli(args);
      EXPECT_EQ(run.Out, "");
      EXPECT_NE(run.Err.find("not a whole number in range: " + number), std::string::npos)
          << run.Err;
      EXPECT_EQ(run.Status, 2);
    }
  }
}

TEST_F(DocumentTest, DamagedDocumentIsRefused) {
  const std::string sound = Document({{0, 0, "0\r\n1\r\n2"}});
  std::string noCount = sound;
  noCount[0] = '\0';
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"data text", std::string(Example)},
      {"short", sound.substr(0, sound.size() - 1)},
      {"count 0", noCount},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : damaged) {
    const std::string path = Dir.Write(std::string(name) + ".adp", bytes);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list", path},
                                                 {"cat", path, "0"},
                                                 {"fit", "--subfile", "0", path},
                                                 {"fit", "--all", path}}) {
      SCOPED_TRACE(testing::PrintToString(args));
      ExpectRefused(RunCli(args), "Can't open file: " + path + "\n");
    }
  }
  ExpectRefused(RunCli({"list", Dir.Path}), "Can't open file: " + Dir.Path + "\n");
}

}  // namespace
}  // namespace kestrum::cli_test
