#include "cli_runner.h"

#include <windows.h>

#include <string>

#include "files/windows/utf16.h"

namespace kestrum::cli_test {
namespace {

constexpr int kStartAttempts = 3;

// Quoted as the C runtime splits a command line back into arguments:
// backslashes are doubled only before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

// An inheritable file that goes when the last handle to it is closed: files
// rather than pipes, so the child never blocks on a full pipe.
class ScratchFile {
 public:
  ScratchFile() {
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    GetTempFileNameW(folder, L"kcr", 0, name);
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    handle_ = CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                          CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  }
  ~ScratchFile() { CloseHandle(handle_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  HANDLE get() const { return handle_; }

  void Write(std::string_view bytes) const {
    DWORD written = 0;
    WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
  }

  std::string ReadAll() const {
    SetFilePointer(handle_, 0, nullptr, FILE_BEGIN);
    std::string bytes;
    char chunk[1 << 16];
    DWORD got = 0;
    while (ReadFile(handle_, chunk, sizeof chunk, &got, nullptr) && got > 0)
      bytes.append(chunk, got);
    return bytes;
  }

 private:
  HANDLE handle_;
};

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, std::string_view input) {
  const ScratchFile in;
  const ScratchFile out;
  const ScratchFile err;
  in.Write(input);
  const std::wstring program = Utf16FromUtf8(KESTRUM_CLI);
  std::wstring line;
  AppendQuoted(line, program);
  for (const std::string& arg : args) {
    line += L' ';
    AppendQuoted(line, Utf16FromUtf8(arg));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION process{};
  // Under load wine now and then fails to start a process with an internal
  // error; the next try starts it.
  bool started = false;
  for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
    started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &process) != 0;
    if (!started && GetLastError() != ERROR_INTERNAL_ERROR) break;
  }
  if (!started)
    return {"", "CreateProcessW failed with error " + std::to_string(GetLastError()), -1};
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {out.ReadAll(), err.ReadAll(), static_cast<int>(status)};
}

}  // namespace kestrum::cli_test
