// The system calls by which the game changes its folder (saving is all it writes). The game
// makes the real ones; a test may put others in their place, to play a folder that refuses
// every change as a read-only file system does.
#pragma once
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>

namespace veldara {

struct FolderWrites {
  int (*unlink)(const char* path) = ::unlink;
  int (*open)(const char* path, int flags, mode_t mode) = [](const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
  };
  int (*rename)(const char* from, const char* to) = ::rename;
};

}  // namespace veldara
