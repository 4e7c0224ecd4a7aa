// Replays the fuzz corpora through the fuzz targets' checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "positions_file_check.h"
#include "scan_check.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

// Runs check on the bytes of each regular file directly inside the target's folder, without
// descending into subfolders. EXPECT lets the remaining files run after one fails.
template <typename Check>
void ReplayCorpus(const std::string& target, Check check) {
  const std::filesystem::path folder = std::filesystem::path(KESTRUM_FUZZ_CORPUS) / target;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    EXPECT_TRUE(check(ReadFile(entry.path().string()))) << entry.path();
    ++replayed;
  }
  // Without this count, a folder with no regular files would pass without testing anything.
  EXPECT_GT(replayed, 0) << "empty corpus " << folder;
}

TEST(CorpusReplayTest, PositionsFile) {
  ReplayCorpus("fuzz_positions_file",
               [](std::string_view bytes) { return PositionsFileRoundTrips(bytes); });
}

// The reference comparison runs only when ScanIsSound has accepted the text.
TEST(CorpusReplayTest, Scan) {
  ReplayCorpus("fuzz_scan", [](std::string_view text) {
    return ScanIsSound(text) && ScanMatchesReference(text);
  });
}

}  // namespace
}  // namespace kestrum
