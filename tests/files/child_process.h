// Runs part of a test in a child process: as another user, in a mount
// namespace of its own, or where it may end by a signal.
#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace kestrum {

// Users that need no entry in /etc/passwd: only root may become them.
inline constexpr uid_t kUserA = 4242;
inline constexpr uid_t kUserB = 4343;

// The child's wait status; the child exits 0 when body gives true, 1 otherwise.
inline int InChild(const std::function<bool()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

inline bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// In the child: the process becomes the user, with a group of the same number.
inline bool BecomeUser(uid_t user) {
  return setgroups(0, nullptr) == 0 && setresgid(user, user, user) == 0 &&
         setresuid(user, user, user) == 0;
}

// In the child: mounts made from here on are seen by no other process.
inline bool PrivateMounts() {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace kestrum
