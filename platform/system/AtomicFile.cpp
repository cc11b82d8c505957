/*
 * Replaces a file by filling a sibling temporary and renaming it over the target.
 * WriteFileAtomically and AtomicFile both resolve symbolic links first, so the temporary lands in
 * the real target's folder and the link itself survives the rename. Both finish in SyncAndRename,
 * which consumes the descriptor but on failure leaves the temporary for its caller to unlink. The
 * failure hook is state shared by the whole process.
 */
#include "platform/system/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/Debug.h"

namespace {

const char* g_failStep = nullptr;

bool Failing(const char* step) { return g_failStep != nullptr && std::strcmp(g_failStep, step) == 0; }

// "a/b/c.ini" gives "a/b" and "c.ini"; "/c.ini" keeps "/" as its folder, since an empty one would
// name no directory.
void SplitPath(const std::string& path, std::string* folder, std::string* base) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    *folder = ".";
    *base = path;
  } else {
    *folder = slash == 0 ? "/" : path.substr(0, slash);
    *base = path.substr(slash + 1);
  }
}

// Reads errno, so it has to run before any close or unlink that could overwrite the cause.
void SetError(std::string* error, const std::string& path, const char* what) {
  const std::string text = std::string(what) + " " + path + ": " + std::strerror(errno);
  DebugPrint("%s\n", text.c_str());
  if (error) *error = text;
}

/// Creates the temporary beside `path` with the old file's permissions; -1 on failure.
int MakeTemporary(const std::string& path, std::string* temp) {
  std::string folder, base;
  SplitPath(path, &folder, &base);
  *temp = folder + "/." + base + ".XXXXXX";
  const int fd = mkstemp(temp->data());
  if (fd < 0) {
    temp->clear();
    return -1;
  }
  struct stat st;
  // mkstemp creates the file for its owner alone; without copying the mode, each replacement would
  // narrow the target's permissions. A new target gets 0644.
  const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  return fd;
}

bool SyncAndRename(int fd, const std::string& temp, const std::string& path, std::string* error) {
  // A simulated failure skips the real call, so errno is set by hand to give the message a reason.
  if (Failing("sync") || ::fsync(fd) != 0) {
    if (Failing("sync")) errno = EIO;
    SetError(error, path, "Cannot flush");
    ::close(fd);
    return false;
  }
  // A write error may surface only at close, so the old file is not replaced until close has
  // succeeded.
  if (::close(fd) != 0) {
    SetError(error, path, "Cannot close");
    return false;
  }
  if (Failing("rename") || std::rename(temp.c_str(), path.c_str()) != 0) {
    if (Failing("rename")) errno = EACCES;
    SetError(error, path, "Cannot replace");
    return false;
  }
  // The rename itself reaches the disk with the folder.
  std::string folder, base;
  SplitPath(path, &folder, &base);
  // The new file is already in place here, so a folder that cannot be opened does not turn the
  // result into a failure.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

/// The file a path names: a symbolic link is followed to its target (written
/// through, so the link stays), relative targets against the link's folder.
std::string Resolved(const std::string& path) {
  std::string current = path;
  // The limit ends a cycle of links; after 16 hops the path reached so far is used.
  for (int hops = 0; hops < 16; ++hops) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(4096, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size() - 1);
    if (n <= 0) return current;
    target.resize(static_cast<size_t>(n));
    // A link "conf/cur" pointing to "../x.ini" becomes "conf/../x.ini".
    if (target[0] != '/') {
      std::string folder, base;
      SplitPath(current, &folder, &base);
      target = folder + "/" + target;
    }
    current = target;
  }
  return current;
}

/// An existing file the user made read-only is not replaced behind their back,
/// nor is anything there that is no regular file (a folder, a pipe).
bool RefusedAsReadOnly(const std::string& path, std::string* error) {
  struct stat st;
  // A path that stat cannot find is no obstacle: the target may be new.
  if (::stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = EEXIST;
    SetError(error, path, "Cannot replace (it is not a regular file)");
    return true;
  }
  // The mode bits count even for a user whom the system would let write.
  if ((st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0) return false;
  errno = EACCES;
  SetError(error, path, "Cannot write (the file is read-only)");
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& given, const void* data, size_t size, std::string* error) {
  const std::string path = Resolved(given);
  if (RefusedAsReadOnly(path, error)) return false;
  std::string temp;
  const int fd = MakeTemporary(path, &temp);
  if (fd < 0) {
    SetError(error, path, "Cannot write");
    return false;
  }
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  bool ok = true;
  while (ok && done < size) {
    if (Failing("write")) {
      errno = ENOSPC;
      ok = false;
      break;
    }
    // A write may take fewer bytes than asked: if 4 of 10 go out, the next pass offers the
    // remaining 6 from offset 4. An interrupted call is repeated, while a result of 0 counts as
    // failure.
    const ssize_t w = ::write(fd, bytes + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) ok = false;
    else done += static_cast<size_t>(w);
  }
  if (!ok) {
    SetError(error, path, "Cannot write");
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  if (!SyncAndRename(fd, temp, path, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

// Only the name is reserved; the descriptor is closed because the caller writes through
// TempPath().
AtomicFile::AtomicFile(const std::string& path) : path_(Resolved(path)) {
  const int fd = MakeTemporary(path_, &temp_);
  if (fd >= 0) ::close(fd);
}

AtomicFile::~AtomicFile() {
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

bool AtomicFile::Commit(std::string* error) {
  if (temp_.empty() || committed_) return false;
  if (RefusedAsReadOnly(path_, error)) return false;
  const int fd = ::open(temp_.c_str(), O_RDWR);
  if (fd < 0) {
    SetError(error, path_, "Cannot reopen");
    return false;
  }
  // After a failure committed_ stays false, so the destructor still removes the temporary; after a
  // success, further calls return false.
  committed_ = SyncAndRename(fd, temp_, path_, error);
  return committed_;
}

// The shortest match has 9 characters: in ".a.Ab12Cd" the second dot is at index 9 - 7 = 2.
bool IsAtomicTemporaryName(const std::string& name) {
  // "." + at least one character + "." + six of [A-Za-z0-9].
  if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return false;
  for (size_t i = name.size() - 6; i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

int RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsAtomicTemporaryName(name)) continue;
    const std::string path = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat st;
    // lstat does not follow links, so a symbolic link or folder with a matching name is left
    // alone.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      DebugPrint("Removed an unfinished file %s\n", path.c_str());
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

// Keeps the pointer, not a copy, so the string must outlive its use; a literal does.
void SetAtomicFileFailure(const char* step) { g_failStep = step; }
