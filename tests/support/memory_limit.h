// Caps the address space of the test process for one scope, so that a big
// allocation fails with std::bad_alloc instead of succeeding.
#pragma once

#include <cstddef>

#ifdef _WIN32

namespace kestrum {

// Windows caps a process only through a job, whose limit wine ignores.
inline constexpr bool kCanLimitMemory = false;

class MemoryLimit {
 public:
  explicit MemoryLimit(std::size_t /*headroom*/) {}
};

}  // namespace kestrum

#else

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace kestrum {

// The sanitizers reserve huge address ranges that no cap would allow.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCanLimitMemory = false;
#else
inline constexpr bool kCanLimitMemory = true;
#endif

class MemoryLimit {
 public:
  // Room for headroom bytes more than the process uses now.
  explicit MemoryLimit(rlim_t headroom) {
    getrlimit(RLIMIT_AS, &old_);
    rlimit capped = old_;
    capped.rlim_cur = AddressSpaceInUse() + headroom;
    setrlimit(RLIMIT_AS, &capped);
  }
  ~MemoryLimit() { setrlimit(RLIMIT_AS, &old_); }
  MemoryLimit(const MemoryLimit&) = delete;
  MemoryLimit& operator=(const MemoryLimit&) = delete;

 private:
  static rlim_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string key;
    rlim_t kib = 0;
    while (status >> key) {
      if (key == "VmSize:" && status >> kib) break;
    }
    return kib * 1024;
  }

  rlimit old_{};
};

}  // namespace kestrum

#endif
