/*
 * Writes a folder of texts, documents and a list of runs over them, and reads that list back.
 * WriteCorpus draws its random texts from one generator, so the order of the draws decides what
 * each file holds. It collects the runs as it goes: fixed command lines first, then those for
 * texts, for documents, for damaged documents and for `new`. ReadRuns restores them from the list
 * file, and MadeDocuments picks out the files that the `new` runs save.
 */
#include "corpus.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "data_texts.h"
#include "files/utf8_path.h"
#include "support/adp_bytes.h"
#include "support/file_bytes.h"

namespace kestrum::cli_test {
namespace {

// Combination picks by position and takes the index modulo 4, so a fifth output needs that changed
// as well.
constexpr std::array<std::string_view, 4> kOutputs = {"code", "table", "json", "svg"};
constexpr std::string_view kRunsFile = "/runs";

// Every output, both methods, with and without decimals: bit 0 picks the
// method, bit 1 the decimals, the rest the output.
std::vector<std::string> Combination(int n) {
  // The pattern repeats after 16. For example, 13 gives 13 / 4 % 4 = 3, svg, with method best and
  // no decimals; 6 gives table with decimals and no --method.
  std::vector<std::string> args = {"--output",
                                   std::string(kOutputs[static_cast<std::size_t>(n / 4 % 4)])};
  if (n % 2 == 1) args.insert(args.end(), {"--method", "best"});
  if (n / 2 % 2 == 1) args.push_back("--decimals");
  return args;
}

// Pads to four digits, so 1 becomes "0001". CommandLineRuns spells such names out and must change
// along with the format.
std::string Number(const char* prefix, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%04d", prefix, n);
  return name;
}

// A text fitted alone: each takes the next combination, and some the
// automatic move, another trigger or axis, or standard input.
CorpusRun TextRun(const std::string& path, int n) {
  // The divisors differ so that the extras fall on changing combinations. Text 14 gets svg with
  // decimals, --trigger time as a multiple of 7, and --move accelerated because 14 % 13 is 1 and
  // 14 is even.
  CorpusRun run{{"fit"}, ""};
  const std::vector<std::string> combination = Combination(n);
  run.args.insert(run.args.end(), combination.begin(), combination.end());
  if (n % 3 == 0) run.args.insert(run.args.end(), {"--move", "auto"});
  if (n % 7 == 0) run.args.insert(run.args.end(), {"--trigger", "time"});
  if (n % 11 == 0) run.args.insert(run.args.end(), {"--axis", "Y"});
  if (n % 13 == 1)
    run.args.insert(run.args.end(), {"--move", n % 2 == 0 ? "accelerated" : "constant"});
  // Standard input is tried both ways: text 10 passes "-", text 5 names no file at all.
  if (n % 5 == 0) {
    run.input = path;
    if (n % 10 == 0) run.args.push_back("-");
  } else {
    run.args.push_back(path);
  }
  return run;
}

std::vector<CorpusRun> DocumentRuns(const std::string& path, int subfiles) {
  std::vector<CorpusRun> runs;
  // Sixteen runs go through each combination of output, method and decimals once.
  for (int n = 0; n < 16; ++n) {
    CorpusRun run{{"fit", "--all"}, ""};
    const std::vector<std::string> combination = Combination(n);
    run.args.insert(run.args.end(), combination.begin(), combination.end());
    run.args.push_back(path);
    runs.push_back(run);
  }
  for (const char* method : {"classic", "best"}) {
    runs.push_back(
        {{"fit", "--all", "--move", "auto", "--method", method, "--output", "table", path}, ""});
  }
  runs.push_back({{"list", path}, ""});
  runs.push_back({{"cat", path, "0"}, ""});
  // The last subfile, counted from 0, so a document needs at least one.
  runs.push_back({{"cat", path, std::to_string(subfiles - 1)}, ""});
  runs.push_back(
      {{"fit", "--subfile", std::to_string(subfiles / 2), "--output", "json", path}, ""});
  return runs;
}

// Refused whole: cut short, no records, a record longer than the file.
std::vector<std::string> DamagedDocuments() {
  using namespace std::string_literals;
  // The s suffix keeps the NUL as part of the text; a plain literal would end before it.
  const std::string sound = AdpHeader(1) + AdpRecord(0, 0, "1\r\n2\0"s);
  // The third record is three 32-bit fields with no text behind them, though the last field
  // announces 9999.
  return {sound.substr(0, 100), AdpHeader(0), AdpHeader(1) + Le32(0) + Le32(0) + Le32(9999)};
}

// What every system must answer alike whatever the data.
std::vector<CorpusRun> CommandLineRuns() {
  // The paths count on WriteCorpus having made at least two texts and one document. The last run
  // names an existing document without --force, so it is refused and the other runs still read the
  // same bytes.
  return {
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{"fit", "--help"}, ""},
      {{"list", "--help"}, ""},
      {{"cat", "--help"}, ""},
      {{"new", "--help"}, ""},
      {{}, ""},
      {{"bogus"}, ""},
      {{"fit", "--move", "fast", "texts/0001.txt"}, ""},
      {{"fit", "--subfile", "1", "--all", "docs/0000.adp"}, ""},
      {{"fit", "texts/missing.txt"}, ""},
      {{"fit", "texts"}, ""},
      {{"cat", "docs/0000.adp", "99999"}, ""},
      {{"new", "-o", "docs/0000.adp", "texts/0001.txt"}, ""},
  };
}

}  // namespace

void WriteCorpus(const std::string& folder, CorpusSize size, std::uint32_t seed) {
  std::filesystem::create_directories(Utf8Path(folder + "/texts"));
  std::filesystem::create_directories(Utf8Path(folder + "/docs"));
  std::filesystem::create_directories(Utf8Path(folder + "/made"));
  // Texts and subfiles share this generator: one draw more or less changes every file drawn after
  // it.
  DataTexts texts(seed);
  std::vector<CorpusRun> runs = CommandLineRuns();
  for (int n = 0; n < size.texts; ++n) {
    const std::string path = "texts/" + Number("", n) + ".txt";
    WriteFile(folder + "/" + path, texts.Next());
    runs.push_back(TextRun(path, n));
  }
  for (int d = 0; d < size.documents; ++d) {
    std::string bytes = AdpHeader(size.subfiles);
    for (int s = 0; s < size.subfiles; ++s) {
      std::string text = texts.Next();
      // Leaves exactly one NUL, at the end. Without a NUL find gives npos and substr keeps the
      // whole text.
      text = text.substr(0, text.find('\0')) + '\0';
      bytes += AdpRecord(s, s % 3, text);
    }
    const std::string path = "docs/" + Number("", d) + ".adp";
    WriteFile(folder + "/" + path, bytes);
    const std::vector<CorpusRun> document_runs = DocumentRuns(path, size.subfiles);
    runs.insert(runs.end(), document_runs.begin(), document_runs.end());
  }
  const std::vector<std::string> damaged = DamagedDocuments();
  for (std::size_t n = 0; n < damaged.size(); ++n) {
    const std::string path = "docs/damaged-" + std::to_string(n) + ".adp";
    WriteFile(folder + "/" + path, damaged[n]);
    runs.push_back({{"list", path}, ""});
    runs.push_back({{"fit", "--all", path}, ""});
  }
  // Documents of texts as the window stores them, saved by each build.
  for (int m = 0; m < 4; ++m) {
    const std::string path = "made/" + Number("", m) + ".adp";
    // --force lets the corpus be run again over documents saved by an earlier run.
    CorpusRun run{
        {"new", "-o", path, "--force", "--move", std::string(m % 2 ? "accelerated" : "constant")},
        ""};
    // With 400 texts each document takes 16: document 1 holds texts 1, 26, 51 and so on to 376.
    for (int n = m; n < size.texts; n += 25) run.args.push_back("texts/" + Number("", n) + ".txt");
    runs.push_back(run);
  }
  // Binary, so that a line end stays one byte on every system.
  std::ofstream list(Utf8Path(folder + std::string(kRunsFile)), std::ios::binary);
  for (const CorpusRun& run : runs) {
    // Text 10 is listed as <texts/0010.txt, fit, --output, json, --decimals and -, with tabs
    // between. An argument must therefore hold no tab or line end.
    list << "<" << run.input;
    for (const std::string& arg : run.args) list << '\t' << arg;
    list << '\n';
  }
}

std::vector<CorpusRun> ReadRuns(const std::string& folder) {
  std::vector<CorpusRun> runs;
  std::istringstream list(ReadFile(folder + std::string(kRunsFile)));
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    CorpusRun run;
    std::getline(fields, run.input, '\t');
    // Drops the "<", which keeps the first field from being empty; a line of "<" alone is a run
    // with neither input nor arguments.
    run.input.erase(0, 1);
    std::string arg;
    while (std::getline(fields, arg, '\t')) run.args.push_back(arg);
    runs.push_back(run);
  }
  return runs;
}

std::vector<std::string> MadeDocuments(const std::vector<CorpusRun>& runs) {
  std::vector<std::string> made;
  for (const CorpusRun& run : runs) {
    // Relies on the order new, -o, path. The prefix leaves out the run that tries to save over
    // docs/0000.adp.
    if (run.args.size() > 2 && run.args[0] == "new" && run.args[2].starts_with("made/")) {
      made.push_back(run.args[2]);
    }
  }
  return made;
}

}  // namespace kestrum::cli_test
