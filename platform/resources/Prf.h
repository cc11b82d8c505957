#pragma once
// A resource archive (".prf"): a header, the records one after another and a
// directory of (tag, id, offset, size) entries at the end. `PRF` reads the
// directory once and then finds entries and reads or positions at their
// payloads; its writer operations build and edit archives for the tools.
//
// Archives come from outside the program, so every read is bounded by the bytes
// the file really has: a damaged directory leaves the archive empty, a damaged
// entry reads as absent, each with a debug trace.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/SymbolTable.h"
#include "platform/system/Object.h"

class UniHandle;

struct PrfHeader {
  uint32_t byteOrder = 1;
  char magic[4] = {'P', 'R', 'F', 0};
  uint32_t version = 2;
  uint32_t reserved = 0;
  uint32_t dirSize = 0;
  uint32_t dirOffset = 0;
};

struct PrfDirEntry {
  uint32_t tag = 0;
  uint32_t id = 0;
  uint32_t offset = 0;
  uint32_t size = 0;
};

inline constexpr uint32_t kPrfHeaderSize = 24;
inline constexpr uint32_t kPrfEntrySize = 16;
/// Size of the directory block of `count` entries: count, flag, entries, spare slot.
constexpr uint32_t PrfDirSize(uint32_t count) { return 8 + kPrfEntrySize * (count + 1); }
/// Size of the buffer through which AddFile copies its source.
inline constexpr size_t kPrfCopyBufferSize = 16384;

class PRF : public Object {
 public:
  PRF() = default;
  ~PRF() override;
  PRF(const PRF&) = delete;
  PRF& operator=(const PRF&) = delete;

  /// Opens the archive with the given stdio mode ("rb" to read, "r+b" to edit)
  /// and reads its directory. An archive that did not open answers every lookup
  /// with absent.
  void Open(const char* path, const char* mode);
  /// Takes an open file (for instance one over memory) as the archive and reads
  /// its directory; `path` only names it in traces.
  void Attach(std::FILE* file, const char* path);
  bool IsOpen() const { return file_ != nullptr; }

  /// Index of the first entry with this tag and id, counting from the sentinel
  /// entry 0; the entry count when there is none.
  uint32_t Find(uint32_t tag, uint32_t id) const;
  bool Has(uint32_t tag, uint32_t id) const { return Find(tag, id) < GetCount(); }
  /// Positions the archive's file at the payload of (tag, id) and gives its file
  /// offset and length; null when absent or damaged. The file is shared: whoever
  /// reads through it seeks before each read.
  std::FILE* Locate(uint32_t tag, uint32_t id, uint32_t* offset, uint32_t* size);
  /// Reads the payload into a new block owned by the caller. When absent the
  /// handle becomes null and `size` is left as it was.
  void Read(uint32_t tag, uint32_t id, std::unique_ptr<UniHandle>* handle, uint32_t* size);
  /// Reads the payload into `out`; false when absent.
  bool ReadBytes(uint32_t tag, uint32_t id, std::vector<uint8_t>* out);
  /// The name stored before an entry's payload ("" when the archive keeps none).
  std::string GetName(uint32_t index);

  uint32_t GetCount() const { return static_cast<uint32_t>(entries_.size()); }
  const PrfDirEntry& GetEntry(uint32_t index) const { return entries_[index]; }
  uint32_t GetNamesFlag() const { return namesFlag_; }
  const PrfHeader& GetHeader() const { return header_; }
  /// True when the header and directory were stored in the other byte order.
  bool IsSwapped() const { return swapped_; }
  const SymbolTable* GetSymbolTable() const { return symbolTable_.get(); }
  const std::string& GetPath() const { return path_; }
  std::FILE* GetFile() const { return file_; }

  // --- writer ---------------------------------------------------------------
  /// Creates (truncating) an empty archive open for reading and writing.
  bool Create(const char* path);
  /// Adds a file's bytes under (tag, id), replacing an entry of the same tag and
  /// id. "Error opening file: %s.\n" when the source does not open.
  bool AddFile(const char* sourcePath, uint32_t tag, uint32_t id, const char* name);
  bool AddData(const void* data, uint32_t length, uint32_t tag, uint32_t id, const char* name);
  /// Removes (tag, id) and closes the gap; false when absent.
  bool Delete(uint32_t tag, uint32_t id);
  /// Writes every resource of the nine types to "<folder><id>.<EXT>"; the number
  /// of files written.
  int32_t ExtractAll(const std::string& folder);
  /// Flushes what was written; false when the file reported an error.
  bool Flush();
  /// Closes the file (the destructor does it too).
  bool Close();

 private:
  void ReadDirectory();
  void ReadSymbolTable();
  bool WriteHeaderAndDirectory();
  bool CloseGap(uint32_t index);
  void RemoveEntry(uint32_t index);
  bool AppendRecord(uint32_t tag, uint32_t id, const char* name, uint32_t length,
                    const std::function<bool(std::FILE*)>& writePayload);

  std::FILE* file_ = nullptr;
  uint64_t fileSize_ = 0;
  PrfHeader header_;
  uint32_t namesFlag_ = 1;
  std::vector<PrfDirEntry> entries_;
  bool swapped_ = false;
  std::unique_ptr<SymbolTable> symbolTable_;
  std::string path_;
};

/// Edits an archive without ever leaving a half-written one: the archive (or, with
/// `create`, a new empty one) is copied to a temporary file beside it, `edit` runs
/// on that copy, and only when it and every write succeeded does the copy replace
/// the original. False, with the original untouched, otherwise.
bool UpdateArchive(const std::string& path, bool create, const std::function<bool(PRF&)>& edit);
