// The locks of the file layer's saves and readers (calc_file_io.cpp): the readers' shared lock,
// which a save writing a file in place holds exclusively, and the lock that orders the saves
// of one file in any window or instance. Each waits a moment at most, never for ever.
#pragma once

#include <string>

namespace kx {

// Waits a moment for the flock of a file (LOCK_SH for a reader, LOCK_EX for a save writing it in
// place): true when had, or on a file system without locks.
bool Wait_For_Lock(int fd, int kind);

// The file a save replaces or writes, opened for writing and holding the saves' order lock for
// the whole of the save: one that began first never lands over one that finished later. A
// save that replaced the file by a rename while this one waited leaves its lock on the older
// file: the newer one is locked instead. fd -1 where the path holds no regular file this
// process can open for writing (nothing to wait for); busy where another save held it past the
// wait (or other saves replaced it time after time).
struct Held_File {
  int fd = -1;
  bool busy = false;
};

Held_File Lock_For_Save(const std::string& path);

// At the end of a save that holds its file (fd): a save of another window or instance that
// waited for it goes before the next save of the file here.
void Note_Kept_Waiting(int fd, const std::string& path);
// Before a save takes its file: a moment for a save that the last one here kept waiting.
void Let_Waiting_Save_Go_First(const std::string& path);

}  // namespace kx
