/*
 * Opens the path first and checks its type on the open descriptor, so the file checked is the file
 * read.
 */
#include "platform/system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::FILE* OpenRegularFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  // Only a '+' in the mode counts: "r+b" updates, while "wb" would open for reading and create
  // nothing.
  const bool update = std::strchr(mode, '+') != nullptr;
  // Opened without blocking, so a pipe of that name cannot hang the caller.
  const int fd = ::open(path, (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after close, which may change errno itself.
    errno = EINVAL;
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, update ? "r+b" : "rb");
  if (!f) ::close(fd);
  return f;
}

PathKind KindOfPath(const char* path) {
  struct stat st;
  if (path == nullptr || ::stat(path, &st) != 0) return PathKind::kMissing;
  return S_ISREG(st.st_mode) ? PathKind::kRegular : PathKind::kOther;
}
