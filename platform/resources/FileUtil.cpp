/*
 * Reads and writes whole files, and finds a path on disk whatever its letter case. The lookup
 * walks the path a component at a time: it tries the name as written, and only when that is
 * missing turns to a per-folder index of lower-cased names. Those indexes live in one static map
 * that all callers share, guarded by a mutex and refreshed when a folder's change time differs.
 */
#include "platform/resources/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

#include "platform/system/AtomicFile.h"

int64_t FileLength(std::FILE* file) {
  const off_t here = ftello(file);
  if (here < 0 || fseeko(file, 0, SEEK_END) != 0) return -1;
  const off_t end = ftello(file);
  if (fseeko(file, here, SEEK_SET) != 0) return -1;
  return end;
}

// When the file does not open or has no length, `out` keeps its old contents; after a short read
// it is already resized, so its bytes count only on true.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* out) {
  std::FILE* f = OpenRegularFile(path.c_str(), "rb");
  if (!f) return false;
  const int64_t length = FileLength(f);
  bool ok = length >= 0;
  if (ok) {
    out->resize(static_cast<size_t>(length));
    ok = length == 0 || std::fread(out->data(), 1, out->size(), f) == out->size();
  }
  std::fclose(f);
  return ok;
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size) {
  return WriteFileAtomically(path, data, size);
}

namespace {

/// The entries of one folder by lower-cased name, kept while the folder's change
/// time stays the same, so that a case-blind lookup costs one stat.
struct FolderIndex {
  struct timespec changed {};
  std::map<std::string, std::string> byLowerName;
};

// Folds A to Z only, whatever the locale; bytes of accented letters must match exactly.
std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

/// The real name in `folder` of `name` ignoring case, or "".
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, FolderIndex> indexes;
  const std::string dir = folder.empty() ? "." : folder;
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "";
  std::lock_guard<std::mutex> lock(mutex);
  FolderIndex& index = indexes[dir];
  // An empty index means a first lookup or a folder that could not be opened, so the listing is
  // tried again.
  if (index.byLowerName.empty() || index.changed.tv_sec != st.st_mtim.tv_sec ||
      index.changed.tv_nsec != st.st_mtim.tv_nsec) {
    index.byLowerName.clear();
    index.changed = st.st_mtim;
    if (DIR* d = opendir(dir.c_str())) {
      while (const dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        index.byLowerName.emplace(Lower(n), n);  // the first of equal names wins
      }
      closedir(d);
    }
  }
  auto it = index.byLowerName.find(Lower(name));
  return it == index.byLowerName.end() ? "" : it->second;
}

}  // namespace

std::string FindPathNoCase(const std::string& folder, const std::string& relative) {
  std::string path = folder;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(start, end - start);
    // Empty components add no slash: "a//b" gives "a/b", while the slash ending "a/" is kept.
    if (!part.empty()) {
      const std::string exact = path + part;
      if (access(exact.c_str(), F_OK) == 0) {
        path = exact;
      } else {
        const std::string match = MatchInFolder(path, part);
        if (match.empty()) return "";
        path += match;
      }
      if (end < relative.size()) path += '/';
    }
    start = end + 1;
  }
  return path;
}
