/*
 * Stores run results as four fields each, name, status, out and err, and reads them back in that
 * order. Every field is its length, a line end and the raw bytes, so output may hold anything:
 * "fit" is kept as 3, a line end, fit.
 */
#include "results.h"

#include <fstream>
#include <sstream>

#include "files/utf8_path.h"
#include "support/file_bytes.h"

namespace kestrum::cli_test {
namespace {

void WriteField(std::ostream& file, const std::string& bytes) {
  file << bytes.size() << '\n' << bytes;
}

bool ReadField(std::istream& file, std::string& bytes) {
  std::size_t size = 0;
  // Takes exactly one line end, since the bytes after it may begin with white space of their own.
  if (!(file >> size) || file.get() != '\n') return false;
  bytes.resize(size);
  return static_cast<bool>(file.read(bytes.data(), static_cast<std::streamsize>(size)));
}

}  // namespace

void WriteResults(const std::string& path, const std::vector<RunResult>& results) {
  std::ofstream file(Utf8Path(path), std::ios::binary);
  for (const RunResult& result : results) {
    WriteField(file, result.name);
    WriteField(file, std::to_string(result.status));
    WriteField(file, result.out);
    WriteField(file, result.err);
  }
}

std::vector<RunResult> ReadResults(const std::string& path) {
  std::istringstream file(ReadFile(path));
  std::vector<RunResult> results;
  RunResult result;
  std::string status;
  while (ReadField(file, result.name)) {
    if (!ReadField(file, status) || !ReadField(file, result.out) || !ReadField(file, result.err)) {
      // Drops the complete results too, so a cut file is not compared as a shorter one.
      return {};
    }
    result.status = std::stoi(status);
    results.push_back(result);
  }
  return results;
}

}  // namespace kestrum::cli_test
