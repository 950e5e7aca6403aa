#include "shell/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace veldara {
namespace {

WholeFile trouble(FileTrouble t, int error = 0, uint64_t size = 0) {
  WholeFile f;
  f.trouble = t;
  f.error = error;
  f.size = size;
  return f;
}

// The trouble with a file of this status, None for a plain file that is not too large.
WholeFile judge(const struct stat& st, uint64_t maxBytes) {
  if (S_ISDIR(st.st_mode)) return trouble(FileTrouble::Folder);
  if (!S_ISREG(st.st_mode)) return trouble(FileTrouble::NotPlainFile);
  if (uint64_t(st.st_size) > maxBytes) return trouble(FileTrouble::TooLarge, 0, uint64_t(st.st_size));
  return {};
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes) {
  // Looked at before it is opened: opening a device can act on it, and a pipe waits for a writer.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? trouble(FileTrouble::Missing, errno)
                                               : trouble(FileTrouble::CannotOpen, errno);
  if (WholeFile t = judge(st, maxBytes); t.trouble != FileTrouble::None) return t;
  // Without waiting, in case something else has been put in its place since.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return trouble(FileTrouble::CannotOpen, errno);
  WholeFile f;
  if (::fstat(fd, &st) != 0) {
    f = trouble(FileTrouble::CannotRead, errno);
  } else {
    f = judge(st, maxBytes);
  }
  if (f.trouble == FileTrouble::None) {
    // A file that grows while it is read is cut off one byte past the limit and refused.
    f.bytes.resize(size_t(st.st_size));
    size_t done = 0;
    for (;;) {
      if (done == f.bytes.size()) f.bytes.resize(std::min<uint64_t>(maxBytes + 1, done + 4096));
      if (done == f.bytes.size()) {
        f = trouble(FileTrouble::TooLarge, 0, done);
        break;
      }
      const ssize_t n = ::read(fd, f.bytes.data() + done, f.bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        f = trouble(FileTrouble::CannotRead, errno);
        break;
      }
      if (n == 0) {
        f.bytes.resize(done);
        break;
      }
      done += size_t(n);
    }
  }
  ::close(fd);
  return f;
}

}  // namespace veldara
