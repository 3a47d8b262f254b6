#include "common/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

namespace kx {

namespace {

// Waits a moment (about a second, the steps of 2 ms that `steps` has left, which it uses up) for
// a lock of a file, as take(fd) tries it without waiting: true when had, or on a file system
// without locks. A process stopped inside its lock (a debugger, a suspended machine) makes no
// one wait longer.
constexpr int Wait_Steps = 500;

template <class Take>
bool Wait_For(int fd, Take take, int& steps) {
  for (;; --steps) {
    if (take(fd)) return true;
    if (errno != EWOULDBLOCK && errno != EAGAIN && errno != EACCES && errno != EINTR) return true;
    if (steps <= 0) return false;
    ::usleep(2000);
  }
}


// The lock that orders the saves of one file, in any window or instance: a lock of the file's
// open description of its own on its first byte (one readers never take, so that a save by
// rename keeps no one from reading the older file meanwhile), held by each save from before it
// reads or keeps the older version until its own is in place. A save that waits for it says
// so by a shared lock on the second byte.
constexpr off_t Order_Byte = 0, Waiting_Byte = 1;

bool Byte_Lock(int fd, short type, off_t byte, int command) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  return ::fcntl(fd, command, &range) == 0 && (command != F_OFD_GETLK || range.l_type == F_UNLCK);
}

bool Wait_For_Save_Order(int fd, int& steps) {
  return Wait_For(fd, [](int f) { return Byte_Lock(f, F_WRLCK, Order_Byte, F_OFD_SETLK); }, steps);
}

// The saves of this process that found another waiting for their file, by the file's path:
// the next save of it here lets the other go first. (A waiter waits for the file it opened,
// which the save it waits for replaces: without that moment the next save here would always
// take the newer file first, and back-to-back saves of one window would keep another's out.)
std::mutex kept_waiting_mutex;
std::set<std::string> kept_waiting;

}  // namespace

// The lock readers take, shared, and a save writing the file in place exclusively.
bool Wait_For_Lock(int fd, int kind) {
  int steps = Wait_Steps;
  return Wait_For(fd, [kind](int f) { return ::flock(f, kind | LOCK_NB) == 0; }, steps);
}

Held_File Lock_For_Save(const std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    int steps = Wait_Steps;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat held {}, now {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return {};
    }
    Byte_Lock(fd, F_RDLCK, Waiting_Byte, F_OFD_SETLK);
    if (!Wait_For_Save_Order(fd, steps)) {
      ::close(fd);
      return {-1, true};
    }
    if (::stat(path.c_str(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev) return {fd, false};
    ::close(fd);
  }
  return {-1, true};
}

// At the end of a save holding its file (fd): a save of another window or instance that waited
// for it goes before the next save of the file here.
void Note_Kept_Waiting(int fd, const std::string& path) {
  if (fd < 0 || Byte_Lock(fd, F_WRLCK, Waiting_Byte, F_OFD_GETLK)) return;
  const std::lock_guard<std::mutex> lock(kept_waiting_mutex);
  kept_waiting.insert(path);
}

// Before a save takes its file: a moment for a save that the last one here kept waiting.
void Let_Waiting_Save_Go_First(const std::string& path) {
  bool waiting = false;
  {
    const std::lock_guard<std::mutex> lock(kept_waiting_mutex);
    waiting = kept_waiting.erase(path) > 0;
  }
  if (waiting) ::usleep(5000);
}

}  // namespace kx
