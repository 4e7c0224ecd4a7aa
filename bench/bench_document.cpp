// Reading and writing a large positions file against plain fread/fwrite of the
// same bytes, and Add New on a large set.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "document/adp_codec.h"
#include "document/adp_contents.h"
#include "document/adp_input.h"
#include "document/document.h"
#include "files/input_file.h"
#include "files/safe_file.h"
#include "ratio_reporter.h"

namespace kestrum {
namespace {

// Times saving, loading and growing one generated set of subfiles against stdio moving the same
// bytes. The benchmarks that touch files share a fixture, built on first use, which holds the
// subfiles, their encoded bytes and the encoded file on disk. main runs the reads alone, then
// everything in registration order, and prints ratios from the times its two reporters collected.
constexpr int SubfileCount = 100000;
constexpr std::size_t TextSize = 99;  // 100 bytes with the NUL

// Each text is lines of i plus a square, so subfile 7 begins 7, 8, 11, 16. The loop overshoots and
// resize cuts back to exactly 99 bytes, which may split a number or a CR LF pair. The stored size
// is 100 because it counts the NUL, and the move type cycles through 0, 1 and 2.
std::vector<Subfile> LargeDocument() {
  std::vector<Subfile> subfiles(SubfileCount);
  for (int i = 0; i < SubfileCount; ++i) {
    std::string text;
    for (int step = 0; text.size() < TextSize; ++step) {
      text += std::to_string(i + step * step) + "\r\n";
    }
    text.resize(TextSize);
    subfiles[i] = {static_cast<int32_t>(TextSize + 1), StoredMoveType(i % 3), i, text};
  }
  return subfiles;
}

struct Fixture {
  Fixture() {
    std::string name = (std::filesystem::temp_directory_path() / "kestrum-bench-XXXXXX").string();
    // mkdtemp writes the unique suffix over the X's in place, so it needs the writable buffer of
    // name; the paths below depend on its result.
    folder = mkdtemp(name.data());
    subfiles = LargeDocument();
    bytes = EncodeAdp(subfiles);
    document_path = folder + "/document.adp";
    plain_path = folder + "/plain.bin";
    std::FILE* file = std::fopen(document_path.c_str(), "wb");
    WriteAllBytes(file, bytes);
    // Closing flushes stdio's buffer, so the read benchmarks find the complete file.
    std::fclose(file);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  std::string folder;
  std::vector<Subfile> subfiles;
  std::string bytes;
  std::string document_path;
  std::string plain_path;
};

// Built on the first call, which each benchmark makes before its timed loop, so generating and
// encoding the data is not measured. The folder is removed when statics are destroyed at exit, and
// a run of BM_AddNew100k alone never creates it.
Fixture& SharedFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_WriteDocument(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    SafeFile file(f.folder + "/saved.adp");
    // Encoding is inside the timed loop, so the figure covers the whole save from subfiles to
    // file, while the plain writes start from bytes already encoded.
    if (!file.Create() || !file.Commit(EncodeAdp(f.subfiles))) {
      state.SkipWithError("save failed");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_WritePlain(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    // Opening with "wb" truncates the file, so each iteration writes the full content again.
    // Nothing here waits for the disk.
    std::FILE* file = std::fopen(f.plain_path.c_str(), "wb");
    std::fwrite(f.bytes.data(), 1, f.bytes.size(), file);
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

// What a durable plain write costs, for comparison with the safe save's fsync.
void BM_WritePlainSynced(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    std::FILE* file = std::fopen(f.plain_path.c_str(), "wb");
    std::fwrite(f.bytes.data(), 1, f.bytes.size(), file);
    // fsync only sees what the kernel already has, so stdio's own buffer must be flushed first.
    std::fflush(file);
    fsync(fileno(file));
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

// The one-block read the command line does: the texts stay in the bytes.
void BM_ReadDocument(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    InputFile input = InputFile::Open(f.document_path, InputFile::Accept::kRegularFiles);
    AdpContents document;
    const InputStatus status = ReadAdpContentsFrom(input, 0, document);
    benchmark::DoNotOptimize(document.Records().data());
    // The count is checked as well as the status, so a read that stops early cannot pass as a fast
    // one.
    if (status != InputStatus::kRead || document.Records().size() != SubfileCount) {
      state.SkipWithError("read failed");
    }
    // Releasing the document is not part of reading it.
    state.PauseTiming();
    document = {};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

// Opening in the window, which keeps a text of its own for every subfile.
void BM_ReadSubfiles(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    std::optional<std::vector<Subfile>> subfiles = ReadAdpFile(f.document_path);
    benchmark::DoNotOptimize(subfiles);
    if (!subfiles || subfiles->size() != SubfileCount) state.SkipWithError("read failed");
    state.PauseTiming();
    // Destroying 100,000 separate texts is kept out of the time, as in BM_ReadDocument.
    subfiles.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_ReadPlain(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    // Allocating, zero-filling and freeing the buffer are all timed here, so they are part of the
    // baseline the read ratios divide by.
    std::string bytes(f.bytes.size(), '\0');
    std::FILE* file = std::fopen(f.document_path.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(bytes);
    if (got != bytes.size()) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

// Starts from an empty document each time, so the cost of growing to 100,000 subfiles is included,
// and so is destroying the document at the end of the iteration.
void BM_AddNew100k(benchmark::State& state) {
  for (auto _ : state) {
    Document document;
    for (int i = 0; i < SubfileCount; ++i) document.AddNew({});
    benchmark::DoNotOptimize(document.Subfiles().data());
  }
}

// Registration order is run order: the writes come before the reads, which the "after the writes"
// heading in main relies on.
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSubfiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNew100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrum

namespace kestrum {
namespace {

void PrintReadRatios(const RatioReporter& reporter, const char* when) {
  std::cout << "Reading, " << when << " (goal: within 1.5 x plain fread)\n";
  reporter.PrintRatio("read", "BM_ReadDocument", "BM_ReadPlain");
  reporter.PrintRatio("read into subfiles of their own", "BM_ReadSubfiles", "BM_ReadPlain");
}

}  // namespace
}  // namespace kestrum

// The reads run alone first, then with the rest in order. Freed memory is
// kept by the process rather than handed back to the system, so that each
// iteration finds it mapped as the one before did, whatever ran before.
int main(int argc, char** argv) {
  constexpr int kKeptMemory = 1 << 30;
  constexpr int kLargestHeapBlock = 32 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptMemory);
  // Blocks from this size up are mapped on their own and unmapped when freed, whatever the trim
  // threshold. The texts alone take 100,000 x 100 bytes, about 10 MB, which stays below 32 MiB and
  // so on the heap.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so anything left over is a mistake and ends
  // the run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestrum::RatioReporter alone;
  // The explicit pattern takes the place of any filter from the command line, so the reads always
  // run here; such a filter affects only the second run.
  benchmark::RunSpecifiedBenchmarks(&alone, "^BM_Read");
  kestrum::PrintReadRatios(alone, "alone");
  // A second reporter keeps these times apart from those of the reads run alone.
  kestrum::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout << "Ratios (goal: within 3 x plain fread/fwrite)\n";
  reporter.PrintRatio("write", "BM_WriteDocument", "BM_WritePlain");
  reporter.PrintRatio("write", "BM_WriteDocument", "BM_WritePlainSynced");
  kestrum::PrintReadRatios(reporter, "after the writes");
  if (reporter.Has("BM_AddNew100k")) {
    std::cout << "100,000 Add New: " << reporter.Time("BM_AddNew100k")
              << " ms (goal: under 50 ms)\n";
  }
  benchmark::Shutdown();
  return 0;
}
