/*
 * Gives a test a randomly named folder under the system's temporary directory and deletes it with
 * the object. An empty path_ means that no folder was made, and the destructor then removes
 * nothing.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "files/utf8_path.h"
#include "support/file_bytes.h"

namespace kestrum {
namespace {

constexpr int kNameAttempts = 100;

}  // namespace

// Created rather than found free, so no other process can take the name.
TempDir::TempDir() {
  std::random_device random;
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < kNameAttempts && path_.empty(); ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, "kestrum-test-%08x", static_cast<unsigned>(random()));
    std::error_code error;
    // create_directory returns false for a name that already exists, so a collision draws another
    // number.
    if (std::filesystem::create_directory(folder / name, error)) path_ = Utf8Name(folder / name);
  }
}

TempDir::~TempDir() {
  // Takes a failed removal, which would otherwise throw out of the destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(Utf8Path(path_), ignored);
}

std::string TempDir::Write(const std::string& name, std::string_view bytes) const {
  const std::string path = File(name);
  WriteFile(path, bytes);
  return path;
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(path_))) {
    names.push_back(Utf8Name(entry.path().filename()));
  }
  // directory_iterator gives entries in no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kestrum
