#include "shell/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace veldara {
namespace {

std::string failure(const char* what, int error = errno) {
  return std::string(what) + " (" + std::strerror(error) + ")";
}

std::filesystem::path newFileOf(const std::filesystem::path& path) { return path.string() + ".new"; }

// While it lives, a write past the process's file size limit (ulimit -f) fails with EFBIG, and
// the save says so, instead of ending the program by SIGXFSZ.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &before_);
  }
  ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &before_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction before_ {};
};

}  // namespace

std::string RemoveLeftover(const std::filesystem::path& path, const FolderWrites& writes) {
  const std::filesystem::path temp = newFileOf(path);
  if (writes.unlink(temp.c_str()) == 0 || errno == ENOENT) return {};
  const int error = errno;
  // A read-only file system refuses the removal before it looks whether anything is there.
  struct stat there;
  if (::lstat(temp.c_str(), &there) != 0 && errno == ENOENT) return {};
  return temp.filename().string() + ": " +
         failure("this is in the way of saving the game and cannot be removed", error) +
         "; move it out of the game's folder";
}

std::string ReplaceFile(const std::filesystem::path& path, const std::string& content,
                        const std::function<bool(ReplaceStep)>& fault, const FolderWrites& writes) {
  auto fails = [&](ReplaceStep s) { return fault && fault(s); };
  const std::filesystem::path temp = newFileOf(path);
  const std::string name = path.filename().string();

  if (fails(ReplaceStep::Create)) return name + ": the new file cannot be created";
  // Always a fresh file of our own: whatever stands at its name (a file of a save that was
  // cut off, or a link someone placed there) is removed, never followed or written into.
  if (std::string inTheWay = RemoveLeftover(path, writes); !inTheWay.empty()) return inTheWay;
  const int fd = writes.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return name + ": " + failure("the new file cannot be created");

  const FileSizeSignalIgnored fileSizeLimitFailsTheWrite;
  auto abandon = [&](const std::string& why) {
    ::close(fd);
    writes.unlink(temp.c_str());
    return why;
  };
  size_t done = 0;
  while (done < content.size()) {
    if (fails(ReplaceStep::Write)) {
      // Leave half a file behind, as a full disk would, to show that it never replaces the old one.
      (void)!::write(fd, content.data(), content.size() / 2);
      return abandon(name + ": the new file cannot be written");
    }
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(name + ": " + failure("the new file cannot be written"));
    }
    done += size_t(n);
  }
  if (fails(ReplaceStep::Flush) || ::fsync(fd) != 0)
    return abandon(name + ": " + failure("the new file cannot be flushed to the disk"));
  if (fails(ReplaceStep::Close) || ::close(fd) != 0) {
    writes.unlink(temp.c_str());
    return name + ": " + failure("the new file cannot be closed");
  }
  if (fails(ReplaceStep::Rename) || writes.rename(temp.c_str(), path.c_str()) != 0) {
    writes.unlink(temp.c_str());
    return name + ": " + failure("the new file cannot replace the old one");
  }
  // The rename is done; syncing the folder makes it last through a power cut.
  if (!fails(ReplaceStep::SyncFolder)) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return {};
}

}  // namespace veldara
