#include "file/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {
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

WholeFile LookAtFile(const std::filesystem::path& path, uint64_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? trouble(FileTrouble::Missing, errno)
                                               : trouble(FileTrouble::CannotOpen, errno);
  return judge(st, maxBytes);
}

WholeFile ReadWholeFile(const std::filesystem::path& path, uint64_t maxBytes) {
  // Looked at before it is opened: opening a device can act on it, and a pipe waits for a writer.
  if (WholeFile t = LookAtFile(path, maxBytes); t.trouble != FileTrouble::None) return t;
  struct stat st {};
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

std::string TroubleText(const WholeFile& f, const std::string& kind, uint64_t maxBytes) {
  switch (f.trouble) {
    case FileTrouble::Missing: return "the file is missing or cannot be opened";
    case FileTrouble::CannotOpen:
      return std::string("the file is missing or cannot be opened (") + std::strerror(f.error) + ")";
    case FileTrouble::Folder: return "this is a folder, not a file";
    case FileTrouble::NotPlainFile: return "this is not a plain file (a named pipe or a device)";
    case FileTrouble::TooLarge:
      return "the file is too large (" + std::to_string(f.size) + " bytes; " + kind + " holds at most " +
             std::to_string(maxBytes) + ")";
    case FileTrouble::CannotRead: return std::string("the file cannot be read (") + std::strerror(f.error) + ")";
    case FileTrouble::None: break;
  }
  return {};
}

}  // namespace plat
