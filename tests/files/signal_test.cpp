// Signals that end the process while a save is under way, in whichever
// thread they arrive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "files/posix/scoped_fd.h"
#include "files/posix/temporary_file.h"
#include "files/process_signals.h"
#include "files/safe_file.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace kestrum {
namespace {

using namespace std::chrono_literals;

// In the child: handlers installed, no core files, and a second thread that
// only waits, for a signal to be sent to.
class OtherThread {
 public:
  OtherThread() {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    RemoveTemporaryOnSignals();
    thread_ = std::thread([this] {
      while (!done_) std::this_thread::sleep_for(1ms);
    });
  }
  ~OtherThread() {
    done_ = true;
    thread_.join();
  }
  void Send(int signal_number) { pthread_kill(thread_.native_handle(), signal_number); }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

bool EndedBy(int status, int signal_number) {
  return WIFSIGNALED(status) && WTERMSIG(status) == signal_number;
}

// The named temporary goes, however the signal ends the process.
TEST(SignalTest, NamedTemporaryGoesWhenAnotherThreadTakesTheSignal) {
  for (const int signal_number :
       {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGRTMIN, SIGABRT}) {
    SCOPED_TRACE(strsignal(signal_number));
    const TempDir dir;
    const int status = InChild([&] {
      OtherThread other;
      const ScopedFd folder(open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY));
      TemporaryFile temporary;
      if (!temporary.CreateNamed(folder.get(), 0600)) return false;
      std::fputs("partial", temporary.Stream());
      other.Send(signal_number);
      std::this_thread::sleep_for(5s);
      return false;
    });
    EXPECT_TRUE(EndedBy(status, signal_number)) << status;
    EXPECT_TRUE(dir.Entries().empty());
  }
}

// A termination request during an in-place overwrite waits for the new bytes
// to be whole and synced and the copy of the old ones to go.
TEST(SignalTest, OverwriteInPlaceFinishesBeforeTheProcessEnds) {
  const TempDir dir;
  const std::string target = dir.Write("doc.adp", "old");
  ASSERT_EQ(link(target.c_str(), dir.File("other.adp").c_str()), 0);
  const std::string bytes(1 << 20, 'n');
  const int status = InChild([&] {
    OtherThread other;
    SafeFile file(target);
    return file.Create() && file.Commit(bytes, [&other](std::FILE* stream, std::string_view all) {
      other.Send(SIGTERM);
      std::this_thread::sleep_for(100ms);
      return WriteAllBytes(stream, all);
    });
  });
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << status;
  EXPECT_EQ(ReadFile(target), bytes);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"doc.adp", "other.adp"}));
}

}  // namespace
}  // namespace kestrum
