// Runs a generated corpus through the kestrum-cli of this build and compares
// what two builds printed, byte for byte:
//   cli_same_outputs generate FOLDER
//   cli_same_outputs run FOLDER RESULTS
//   cli_same_outputs compare RESULTS OTHER_RESULTS
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli_runner.h"
#include "corpus.h"
#include "files/utf8_path.h"
#include "results.h"
#include "support/file_bytes.h"

namespace kestrum::cli_test {
namespace {

// A few hundred processes with all combinations over 1,200 texts: quick
// enough under wine, which starts a process in tens of milliseconds.
constexpr CorpusSize kSize = {.texts = 400, .documents = 20, .subfiles = 40};
// Fixed, so that generating again with the same standard library gives the same corpus.
constexpr std::uint32_t kSeed = 20240619;
// The machine is shared with other builds.
constexpr unsigned kMaxJobs = 6;
// Differing runs beyond this number are counted but not printed.
constexpr std::size_t kDifferencesShown = 40;
constexpr std::size_t kContext = 60;

std::string Joined(const std::vector<std::string>& args) {
  std::string name;
  for (const std::string& arg : args) name += (name.empty() ? "" : " ") + arg;
  return name;
}

// Runs with the working folder in the corpus, so messages name the same paths.
std::vector<RunResult> RunAll(const std::string& folder) {
  // The working folder belongs to the whole process, so it is set before the threads start, and
  // relative paths given earlier no longer hold afterwards.
  std::filesystem::current_path(Utf8Path(folder));
  const std::vector<CorpusRun> runs = ReadRuns(".");
  // Sized in advance: each worker writes only the slots whose numbers it took, so no lock is
  // needed and the results keep the order of the list.
  std::vector<RunResult> results(runs.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The atomic increment hands each run to one worker; a worker stops at the first number past
    // the end.
    for (std::size_t n = next++; n < runs.size(); n = next++) {
      const CorpusRun& run = runs[n];
      const CliRun done = RunCli(run.args, run.input.empty() ? "" : ReadFile(run.input));
      const std::string input = run.input.empty() ? "" : " < " + run.input;
      results[n] = {Joined(run.args) + input, done.status, done.out, done.err};
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when it can't tell; the clamp then gives one worker.
  const unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxJobs);
  for (unsigned j = 0; j < jobs; ++j) workers.emplace_back(work);
  // The made documents are complete only once all runs have ended, so they are read after the
  // joins.
  for (std::thread& worker : workers) worker.join();
  for (const std::string& made : MadeDocuments(runs)) {
    results.push_back({"bytes of " + made, 0, ReadFile(made), ""});
  }
  return results;
}

// Where the two first differ, with the bytes around it on its line escaped.
std::string FirstDifference(const std::string& a, const std::string& b) {
  // Stops at the end of the shorter text, so the offset may equal the size of either one.
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const auto offset = static_cast<std::size_t>(at.first - a.begin());
  // Searches from the byte before the difference, so that a line end at the difference itself does
  // not count as the start of its line. At offset 0 the subtraction would wrap around.
  const std::size_t line_start = offset == 0 ? std::string::npos : a.rfind('\n', offset - 1);
  // The later of the line's start and 60 bytes back: for offset 200, a line starting at 180 is
  // shown from 180, one starting at 100 from 140. Both texts are equal up to the offset, so one
  // start serves both.
  const std::size_t from = std::max(line_start == std::string::npos ? 0 : line_start + 1,
                                    offset < kContext ? 0 : offset - kContext);
  const auto around = [from](const std::string& text) {
    std::string shown;
    for (std::size_t i = from; i < text.size() && i < from + 2 * kContext && text[i] != '\n'; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : escaped;
    }
    return shown;
  };
  return "      " + around(a) + "\n    vs " + around(b) + "\n";
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a further line end find gives npos, which min turns into the rest of the text. A
    // final line end adds no empty line: "a\nb\n" is two lines.
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// Lines at the same place that differ, and lines of one side beyond the other's.
std::size_t DifferingLines(const std::string& a, const std::string& b) {
  const std::vector<std::string_view> left = Lines(a);
  const std::vector<std::string_view> right = Lines(b);
  const std::size_t common = std::min(left.size(), right.size());
  // Starts with the surplus, 2 for 3 lines against 5. Lines are matched by place only, so one line
  // inserted at the top can make all later ones differ.
  std::size_t differing = std::max(left.size(), right.size()) - common;
  for (std::size_t n = 0; n < common; ++n) differing += left[n] != right[n] ? 1 : 0;
  return differing;
}

int Compare(const std::string& first, const std::string& second) {
  const std::vector<RunResult> a = ReadResults(first);
  const std::vector<RunResult> b = ReadResults(second);
  // An unreadable or cut file also reads as empty. Refusing it here keeps the percentage below
  // from dividing by zero.
  if (a.empty() || a.size() != b.size()) {
    std::printf("results differ in number: %zu and %zu\n", a.size(), b.size());
    return 1;
  }
  std::size_t same = 0;
  std::size_t shown = 0;
  std::size_t lines = 0;
  std::size_t differing_lines = 0;
  for (std::size_t n = 0; n < a.size(); ++n) {
    lines += Lines(a[n].out).size() + Lines(a[n].err).size();
    // Results are paired by position, so both files must come from the same list of runs; the name
    // shows when they do not.
    const bool identical = a[n].name == b[n].name && a[n].status == b[n].status &&
                           a[n].out == b[n].out && a[n].err == b[n].err;
    if (identical) {
      ++same;
      continue;
    }
    differing_lines += DifferingLines(a[n].out, b[n].out) + DifferingLines(a[n].err, b[n].err);
    if (shown++ >= kDifferencesShown) continue;
    std::printf("differs: %s\n", a[n].name.c_str());
    if (a[n].status != b[n].status) std::printf("  status %d vs %d\n", a[n].status, b[n].status);
    if (a[n].out != b[n].out) std::printf("  out\n%s", FirstDifference(a[n].out, b[n].out).c_str());
    if (a[n].err != b[n].err) std::printf("  err\n%s", FirstDifference(a[n].err, b[n].err).c_str());
  }
  std::printf("%zu of %zu runs identical (%.2f%%); %zu of %zu lines differ\n", same, a.size(),
              100.0 * static_cast<double>(same) / static_cast<double>(a.size()), differing_lines,
              lines);
  // 1 tells a script that the builds differ, as a mismatch in number does; wrong usage gives 2.
  return same == a.size() ? 0 : 1;
}

}  // namespace
}  // namespace kestrum::cli_test

int main(int argc, char** argv) {
  using namespace kestrum::cli_test;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "generate") {
    WriteCorpus(args[1], kSize, kSeed);
    return 0;
  }
  if (args.size() == 3 && args[0] == "run") {
    // Made absolute before RunAll changes the working folder; a relative path would otherwise end
    // up inside the corpus.
    const std::string results =
        kestrum::Utf8Name(std::filesystem::absolute(kestrum::Utf8Path(args[2])));
    WriteResults(results, RunAll(args[1]));
    return 0;
  }
  if (args.size() == 3 && args[0] == "compare") return Compare(args[1], args[2]);
  std::fprintf(stderr,
               "usage: cli_same_outputs generate FOLDER | run FOLDER RESULTS | compare A B\n");
  return 2;
}
