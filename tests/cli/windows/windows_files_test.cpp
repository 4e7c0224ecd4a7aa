// kestrum-cli on Windows: names outside the ANSI code page, either
// separator, and bytes through the standard streams unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "expected_output.h"
#include "files/utf8_path.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum::cli_test {
namespace {

using namespace std::string_literals;

// Japanese, an umlaut and a space: not one ANSI code page holds them all.
const std::string kName = "\xE6\x97\xA5\xE6\x9C\xAC \xC3\xBC";

class WindowsFilesTest : public testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(WindowsFilesTest, UnicodeNamesOpenAndSave) {
  const std::string text = dir_.Write(kName + ".txt", Example);
  const std::string doc = dir_.File(kName + ".adp");
  EXPECT_EQ(RunCli({"fit", text}).out, ExampleFrictionedCode);
  const CliRun saved = RunCli({"new", "-o", doc, text});
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(RunCli({"cat", doc, "0"}).out, "0\r\n10\r\n19\r\n27\r\n34\r\n");
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{kName + ".adp", kName + ".txt"}));
}

TEST_F(WindowsFilesTest, MessagesNameFilesInUtf8) {
  const std::string missing = dir_.File(kName + ".txt");
  const CliRun run = RunCli({"fit", missing});
  EXPECT_EQ(run.err, "Can't open file: " + missing + "\n");
  EXPECT_EQ(run.status, 2);
  const std::string text = dir_.Write("text.txt", Example);
  const std::string doc = dir_.Write(kName + ".adp", "old");
  EXPECT_EQ(RunCli({"new", "-o", doc, text}).err, "File exists: " + doc + "\n");
}

TEST_F(WindowsFilesTest, EitherSeparatorNamesTheFile) {
  std::filesystem::create_directory(Utf8Path(dir_.File("sub dir")));
  dir_.Write("sub dir/text.txt", Example);
  for (const std::string& path :
       {dir_.Path() + "\\sub dir\\text.txt", dir_.Path() + "/sub dir/text.txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(RunCli({"fit", path}).out, ExampleFrictionedCode);
    const CliRun saved = RunCli({"new", "-o", path + ".adp", "--force", path});
    EXPECT_EQ(saved.status, 0) << saved.err;
  }
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"sub dir"});
}

// Text mode would end the input at the Ctrl-Z and turn every "\n" written
// into "\r\n".
TEST_F(WindowsFilesTest, StandardStreamsCarryBytesUnchanged) {
  const std::string input = "0\r\n10\n\x1A\n19\n27\n34\n";
  const CliRun run = RunCli({"fit", "--output", "json"}, input);
  EXPECT_EQ(run.out, RunCli({"fit", "--output", "json", dir_.Write("text.txt", input)}).out);
  EXPECT_EQ(run.out.find("\r\n"), std::string::npos);
  EXPECT_NE(run.out.find("[0,10,19,27,34]"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace kestrum::cli_test
