// Reading and writing a large positions file against plain fread/fwrite of the
// same bytes, and Add New on a large set.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "files/input_file.h"
#include "files/safe_file.h"
#include "document/adp_codec.h"
#include "document/document.h"

namespace kestrum {
namespace {

constexpr int SubfileCount = 100000;
constexpr std::size_t TextSize = 99;  // 100 bytes with the NUL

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
    folder = mkdtemp(name.data());
    subfiles = LargeDocument();
    bytes = EncodeAdp(subfiles);
    document_path = folder + "/document.adp";
    plain_path = folder + "/plain.bin";
    std::FILE* file = std::fopen(document_path.c_str(), "wb");
    WriteAllBytes(file, bytes);
    std::fclose(file);
  }
  ~Fixture() { std::filesystem::remove_all(folder); }

  std::string folder;
  std::vector<Subfile> subfiles;
  std::string bytes;
  std::string document_path;
  std::string plain_path;
};

Fixture& SharedFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_WriteDocument(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    SafeFile file(f.folder + "/saved.adp");
    if (!file.Create() || !file.Commit(EncodeAdp(f.subfiles))) {
      state.SkipWithError("save failed");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_WritePlain(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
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
    std::fflush(file);
    fsync(fileno(file));
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_ReadDocument(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    std::optional<std::vector<Subfile>> subfiles;
    {
      const auto bytes = ReadRegularFile(f.document_path);
      subfiles = DecodeAdp(*bytes);
    }
    benchmark::DoNotOptimize(subfiles);
    if (!subfiles || subfiles->size() != SubfileCount) state.SkipWithError("read failed");
    // Releasing the document is not part of reading it.
    state.PauseTiming();
    subfiles.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_ReadPlain(benchmark::State& state) {
  const Fixture& f = SharedFixture();
  for (auto _ : state) {
    std::string bytes(f.bytes.size(), '\0');
    std::FILE* file = std::fopen(f.document_path.c_str(), "rb");
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    benchmark::DoNotOptimize(bytes);
    if (got != bytes.size()) state.SkipWithError("read failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}

void BM_AddNew100k(benchmark::State& state) {
  for (auto _ : state) {
    Document document;
    for (int i = 0; i < SubfileCount; ++i) document.AddNew({});
    benchmark::DoNotOptimize(document.Subfiles().data());
  }
}

BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlainSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddNew100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrum

int main(int argc, char** argv) {
  return kestrum::RunBenchmarks(argc, argv, [](const kestrum::RatioReporter& reporter) {
    std::cout << "Ratios (goal: within 3 x plain fread/fwrite)\n";
    reporter.PrintRatio("write", "BM_WriteDocument", "BM_WritePlain");
    reporter.PrintRatio("write", "BM_WriteDocument", "BM_WritePlainSynced");
    reporter.PrintRatio("read", "BM_ReadDocument", "BM_ReadPlain");
    if (reporter.Has("BM_AddNew100k")) {
      std::cout << "100,000 Add New: " << reporter.Time("BM_AddNew100k")
                << " ms (goal: under 50 ms)\n";
    }
  });
}
