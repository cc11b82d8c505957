#pragma once
// The one way the program writes a file: the bytes go to a temporary file in
// the same folder, every write is checked, the file is flushed to the disk and
// then renamed over the old one. On any failure the temporary is removed and
// the old file is left exactly as it was. A symbolic link is written through
// to its target; an existing file that is read-only is not replaced.

#include <cstddef>
#include <string>

/// Writes `size` bytes to `path` atomically. False on any failure; `error`
/// (when given) then says what failed.
bool WriteFileAtomically(const std::string& path, const void* data, size_t size,
                         std::string* error = nullptr);

/// A temporary file beside `path` for writers that produce the file themselves
/// (a copy edited in place, a library writing to a path): write to TempPath(),
/// then Commit(). Destroyed without a successful commit, it removes the
/// temporary.
class AtomicFile {
 public:
  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  /// False when no temporary could be made (the folder is missing or read-only).
  bool IsOpen() const { return !temp_.empty(); }
  const std::string& TempPath() const { return temp_; }
  /// Flushes the temporary to the disk and renames it over the target.
  bool Commit(std::string* error = nullptr);

 private:
  std::string path_;
  std::string temp_;
  bool committed_ = false;
};

/// The temporary names this program uses: "." + the target's name + "." and six
/// letters or digits. True when `name` (no folder) has that form.
bool IsAtomicTemporaryName(const std::string& name);

/// Removes temporaries of our own name pattern left in `folder` by a process
/// that was killed between writing and renaming. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder);

/// Hook for tests: when set, the next writes fail at the step named ("write",
/// "sync" or "rename") until it is cleared with nullptr.
void SetAtomicFileFailure(const char* step);
