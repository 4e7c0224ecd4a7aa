// Runs a program on a file system that refuses unnamed files, as some FUSE
// and network file systems do: open with O_TMPFILE fails with EOPNOTSUPP, so
// saves take the named-temporary path. For bench/save_torture.sh.
// Usage: without_tmpfile PROGRAM [ARGS...]
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace {

// The low word of a syscall argument, on a little-endian machine.
constexpr unsigned ArgumentOffset(int argument) {
  return offsetof(seccomp_data, args) + static_cast<unsigned>(argument) * sizeof(__u64);
}

constexpr unsigned kTmpfileBit = __O_TMPFILE & ~O_DIRECTORY;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: without_tmpfile PROGRAM [ARGS...]\n", stderr);
    return 2;
  }
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(2)),
      BPF_STMT(BPF_JMP | BPF_JA, 2),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(1)),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfileBit, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::perror("without_tmpfile: seccomp");
    return 2;
  }
  execvp(argv[1], argv + 1);
  std::perror("without_tmpfile: exec");
  return 127;
}
