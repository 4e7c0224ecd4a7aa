// kestrum-cli on Windows: the UTF-16 arguments become the UTF-8 the rest of
// the program takes, and the standard streams carry bytes unchanged.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/process_main.h"
#include "files/process_setup.h"
#include "files/windows/utf16.h"

namespace {

// Text mode would turn "\n" into "\r\n" and end the input at a Ctrl-Z byte.
void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

// A console shows the UTF-8 messages as text while the program runs; the
// console's own code page is given back afterwards. Without a console the
// code page reads 0.
class Utf8Console {
 public:
  Utf8Console() : old_(GetConsoleOutputCP()) {
    if (old_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (old_ != 0) SetConsoleOutputCP(old_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT old_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  kestrum::PrepareProcessForSaving();
  UseBinaryStandardStreams();
  const Utf8Console console;
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(kestrum::Utf8FromUtf16(argv[i]));
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return kestrum::cli::ProcessMain(argc, pointers.data());
}
