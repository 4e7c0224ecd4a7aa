// The corpus both builds of kestrum-cli run: data texts, documents, and the
// runs over them in every output, both methods, with and without decimals,
// the automatic move, and the document commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrum::cli_test {

struct CorpusRun {
  std::vector<std::string> args;
  std::string input;  // a corpus file for standard input, or empty
};

struct CorpusSize {
  int texts;      // fitted one by one
  int documents;  // each fitted whole in every combination
  int subfiles;   // in each document
};

// Writes the files and the list of runs into folder, which exists; the
// runs name the files relative to it.
void WriteCorpus(const std::string& folder, CorpusSize size, std::uint32_t seed);

std::vector<CorpusRun> ReadRuns(const std::string& folder);

// Documents the runs make with `new`, compared byte for byte afterwards.
std::vector<std::string> MadeDocuments(const std::vector<CorpusRun>& runs);

}  // namespace kestrum::cli_test
