#include "platform/resources/Prf.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/resources/ByteOrder.h"
#include "platform/resources/FileUtil.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Debug.h"
#include "platform/system/Memory.h"

namespace {

constexpr uint32_t kNativeByteOrder = 1;
constexpr uint32_t kVersion1 = 1;
constexpr uint32_t kVersion2 = 2;
/// What a new archive stores in the reserved word: header plus empty directory.
constexpr uint32_t kNewArchiveReserved = kPrfHeaderSize + PrfDirSize(1);

uint32_t Word32(const uint8_t* p, bool swap) {
  uint8_t b[4];
  std::memcpy(b, p, 4);
  if (swap) SwapLong(b);
  return LoadU32(b);
}

uint16_t Word16(const uint8_t* p, bool swap) {
  uint8_t b[2] = {p[0], p[1]};
  if (swap) SwapShort(b);
  return LoadU16(b);
}

void PutWord32(uint8_t* p, uint32_t v, bool swap) {
  StoreU32(p, v);
  if (swap) SwapLong(p);
}

}  // namespace

PRF::~PRF() { Close(); }

void PRF::Open(const char* path, const char* mode) {
  Close();
  path_ = path;
  const bool creates = mode != nullptr && std::strchr(mode, 'w') != nullptr;
  file_ = creates ? std::fopen(path, mode) : OpenRegularFile(path, mode);
  if (file_) ReadDirectory();
}

void PRF::Attach(std::FILE* file, const char* path) {
  Close();
  path_ = path;
  file_ = file;
  if (file_) ReadDirectory();
}

void PRF::ReadDirectory() {
  entries_.clear();
  symbolTable_.reset();
  const int64_t length = FileLength(file_);
  fileSize_ = length < 0 ? 0 : static_cast<uint64_t>(length);

  uint8_t h[kPrfHeaderSize];
  if (fseeko(file_, 0, SEEK_SET) != 0 || std::fread(h, 1, sizeof h, file_) != sizeof h) {
    DebugPrint("Archive %s has no complete header.\n", path_.c_str());
    return;
  }
  // Version 1 keeps a 16-bit byte-order mark in the first word.
  uint32_t byteOrder = LoadU32(h);
  if (LoadU32(h + 8) == kVersion1) byteOrder &= 0xffff;
  swapped_ = byteOrder != kNativeByteOrder;
  header_.byteOrder = swapped_ ? Word32(h, true) : byteOrder;
  std::memcpy(header_.magic, h + 4, 4);
  header_.version = Word32(h + 8, swapped_);
  header_.reserved = Word32(h + 12, swapped_);
  header_.dirSize = Word32(h + 16, swapped_);
  header_.dirOffset = Word32(h + 20, swapped_);

  const bool v1 = header_.version == kVersion1;
  const uint32_t entriesAt = v1 ? 4 : 8;
  if (uint64_t{header_.dirOffset} + header_.dirSize > fileSize_ || header_.dirSize < entriesAt) {
    DebugPrint("Archive %s: directory (%u bytes at %u) lies outside the file.\n", path_.c_str(),
               header_.dirSize, header_.dirOffset);
    return;
  }
  std::vector<uint8_t> dir(header_.dirSize);
  if (fseeko(file_, header_.dirOffset, SEEK_SET) != 0 ||
      std::fread(dir.data(), 1, dir.size(), file_) != dir.size()) {
    DebugPrint("Archive %s: directory unreadable.\n", path_.c_str());
    return;
  }
  uint32_t count;
  if (v1) {
    count = Word16(dir.data(), swapped_);
    namesFlag_ = Word16(dir.data() + 2, swapped_);
  } else {
    count = Word32(dir.data(), swapped_);
    namesFlag_ = Word32(dir.data() + 4, swapped_);
  }
  if (entriesAt + uint64_t{kPrfEntrySize} * count > dir.size()) {
    DebugPrint("Archive %s: %u directory entries do not fit its %u bytes.\n", path_.c_str(),
               count, header_.dirSize);
    return;
  }
  entries_.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = dir.data() + entriesAt + kPrfEntrySize * i;
    PrfDirEntry& d = entries_[i];
    d.tag = LoadU32(e);  // tags are characters in file order, never reversed
    d.id = v1 ? Word16(e + 4, swapped_) : Word32(e + 4, swapped_);
    d.offset = Word32(e + 8, swapped_);
    d.size = Word32(e + 12, swapped_);
  }
  if (swapped_) ReadSymbolTable();
}

void PRF::ReadSymbolTable() {
  symbolTable_ = std::make_unique<SymbolTable>(1);
  std::vector<uint8_t> bytes;
  if (!Has(kTagSymbols, 1)) {
    DebugPrint("Symbol Table resource not found.\n");
    return;
  }
  if (ReadBytes(kTagSymbols, 1, &bytes)) symbolTable_->Read(bytes.data(), bytes.size());
}

uint32_t PRF::Find(uint32_t tag, uint32_t id) const {
  const uint32_t count = GetCount();
  for (uint32_t i = 0; i < count; ++i)
    if (entries_[i].tag == tag && entries_[i].id == id) return i;
  return count;
}

std::FILE* PRF::Locate(uint32_t tag, uint32_t id, uint32_t* offset, uint32_t* size) {
  if (!file_) return nullptr;
  const uint32_t index = Find(tag, id);
  if (index >= GetCount()) return nullptr;
  const PrfDirEntry& e = entries_[index];
  if (uint64_t{e.offset} + e.size > fileSize_) {
    DebugPrint("Archive %s: entry '%s' %u lies outside the file.\n", path_.c_str(),
               TagToText(tag).text, id);
    return nullptr;
  }
  if (fseeko(file_, e.offset, SEEK_SET) != 0) return nullptr;
  uint32_t at = e.offset, left = e.size;
  if (namesFlag_ == 1) {
    for (;;) {
      const int c = left == 0 ? EOF : std::fgetc(file_);
      if (c == EOF) {
        DebugPrint("Archive %s: entry '%s' %u has no end to its name.\n", path_.c_str(),
                   TagToText(tag).text, id);
        return nullptr;
      }
      ++at;
      --left;
      if (c == 0) break;
    }
  }
  *offset = at;
  *size = left;
  return file_;
}

void PRF::Read(uint32_t tag, uint32_t id, std::unique_ptr<UniHandle>* handle, uint32_t* size) {
  handle->reset();
  uint32_t offset = 0, length = 0;
  std::FILE* f = Locate(tag, id, &offset, &length);
  if (!f) return;
  auto block = std::make_unique<UniHandle>(length);
  void* p = block->Lock();
  const bool ok = length == 0 || (p && std::fread(p, 1, length, f) == length);
  block->Unlock();
  if (!ok) {
    DebugPrint("Archive %s: entry '%s' %u could not be read.\n", path_.c_str(),
               TagToText(tag).text, id);
    return;
  }
  *size = length;
  *handle = std::move(block);
}

bool PRF::ReadBytes(uint32_t tag, uint32_t id, std::vector<uint8_t>* out) {
  uint32_t offset = 0, length = 0;
  std::FILE* f = Locate(tag, id, &offset, &length);
  if (!f) return false;
  out->resize(length);
  return length == 0 || std::fread(out->data(), 1, length, f) == length;
}

std::string PRF::GetName(uint32_t index) {
  if (!file_ || index >= GetCount() || namesFlag_ != 1) return "";
  const PrfDirEntry& e = entries_[index];
  if (uint64_t{e.offset} + e.size > fileSize_ || fseeko(file_, e.offset, SEEK_SET) != 0) return "";
  std::string name;
  for (uint32_t left = e.size; left > 0; --left) {
    const int c = std::fgetc(file_);
    if (c == EOF || c == 0) break;
    name.push_back(static_cast<char>(c));
  }
  return name;
}

// --- writer -------------------------------------------------------------------

bool PRF::Create(const char* path) {
  Close();
  path_ = path;
  file_ = std::fopen(path, "w+b");
  if (!file_) return false;
  header_ = PrfHeader{};
  header_.reserved = kNewArchiveReserved;
  header_.dirSize = PrfDirSize(1);
  header_.dirOffset = kPrfHeaderSize;
  namesFlag_ = 1;
  swapped_ = false;
  symbolTable_.reset();
  entries_.assign(1, PrfDirEntry{0, 0, kPrfHeaderSize, 0});
  fileSize_ = 0;
  return WriteHeaderAndDirectory();
}

bool PRF::WriteHeaderAndDirectory() {
  const uint32_t count = GetCount();
  header_.version = kVersion2;
  header_.dirSize = PrfDirSize(count);
  std::vector<uint8_t> dir(header_.dirSize, 0);
  PutWord32(dir.data(), count, swapped_);
  PutWord32(dir.data() + 4, namesFlag_, swapped_);
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t* e = dir.data() + 8 + kPrfEntrySize * i;
    StoreU32(e, entries_[i].tag);
    PutWord32(e + 4, entries_[i].id, swapped_);
    PutWord32(e + 8, entries_[i].offset, swapped_);
    PutWord32(e + 12, entries_[i].size, swapped_);
  }
  uint8_t h[kPrfHeaderSize];
  PutWord32(h, kNativeByteOrder, swapped_);
  std::memcpy(h + 4, header_.magic, 4);
  PutWord32(h + 8, header_.version, swapped_);
  PutWord32(h + 12, header_.reserved, swapped_);
  PutWord32(h + 16, header_.dirSize, swapped_);
  PutWord32(h + 20, header_.dirOffset, swapped_);
  const bool ok = fseeko(file_, header_.dirOffset, SEEK_SET) == 0 &&
                  std::fwrite(dir.data(), 1, dir.size(), file_) == dir.size() &&
                  fseeko(file_, 0, SEEK_SET) == 0 && std::fwrite(h, 1, sizeof h, file_) == sizeof h;
  const uint64_t end = uint64_t{header_.dirOffset} + header_.dirSize;
  if (end > fileSize_) fileSize_ = end;
  return ok && std::fflush(file_) == 0;
}

bool PRF::AppendRecord(uint32_t tag, uint32_t id, const char* name, uint32_t length,
                       const std::function<bool(std::FILE*)>& writePayload) {
  if (!file_ || entries_.empty()) {
    DebugPrint("Archive %s is not open for writing.\n", path_.c_str());
    return false;
  }
  if (Has(tag, id) && !Delete(tag, id)) return false;
  if (!name) name = "";
  const PrfDirEntry& last = entries_.back();
  const uint64_t offset = uint64_t{last.offset} + last.size;
  const uint64_t nameBytes = namesFlag_ == 1 ? std::strlen(name) + 1 : 0;
  const uint64_t recordSize = nameBytes + length;
  if (offset + recordSize + PrfDirSize(GetCount() + 1) > UINT32_MAX) {
    DebugPrint("Archive %s would grow past 4 GB.\n", path_.c_str());
    return false;
  }
  if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
  if (nameBytes && std::fwrite(name, 1, nameBytes, file_) != nameBytes) return false;
  if (!writePayload(file_)) return false;
  entries_.push_back(PrfDirEntry{tag, id, static_cast<uint32_t>(offset),
                                 static_cast<uint32_t>(recordSize)});
  header_.dirOffset = static_cast<uint32_t>(offset + recordSize);
  return WriteHeaderAndDirectory();
}

bool PRF::AddData(const void* data, uint32_t length, uint32_t tag, uint32_t id, const char* name) {
  return AppendRecord(tag, id, name, length, [&](std::FILE* f) {
    return length == 0 || std::fwrite(data, 1, length, f) == length;
  });
}

bool PRF::AddFile(const char* sourcePath, uint32_t tag, uint32_t id, const char* name) {
  std::FILE* source = OpenRegularFile(sourcePath, "rb");
  if (!source) {
    DebugPrint("Error opening file: %s.\n", sourcePath);
    return false;
  }
  const int64_t length = FileLength(source);
  bool ok = length >= 0 && length <= UINT32_MAX;
  if (ok) {
    ok = AppendRecord(tag, id, name, static_cast<uint32_t>(length), [&](std::FILE* f) {
      // CopyFileBytes: through a fixed buffer.
      std::vector<char> buffer(kPrfCopyBufferSize);
      int64_t left = length;
      while (left > 0) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(left, kPrfCopyBufferSize));
        if (std::fread(buffer.data(), 1, n, source) != n || std::fwrite(buffer.data(), 1, n, f) != n)
          return false;
        left -= static_cast<int64_t>(n);
      }
      return true;
    });
  }
  std::fclose(source);
  return ok;
}

bool PRF::Delete(uint32_t tag, uint32_t id) {
  const uint32_t index = Find(tag, id);
  // Entry 0 is the sentinel every later offset is counted from: never removed.
  if (!file_ || index == 0 || index >= GetCount()) return false;
  if (!CloseGap(index)) return false;
  const uint32_t removed = entries_[index].size;
  RemoveEntry(index);
  header_.dirOffset -= removed;
  return WriteHeaderAndDirectory();
}

bool PRF::CloseGap(uint32_t index) {
  const PrfDirEntry& e = entries_[index];
  uint64_t from = uint64_t{e.offset} + e.size;
  uint64_t to = e.offset;
  const uint64_t end = header_.dirOffset;
  if (from > end || end > fileSize_) return false;
  std::vector<char> buffer(kPrfCopyBufferSize);
  while (from < end) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(end - from, buffer.size()));
    if (fseeko(file_, static_cast<off_t>(from), SEEK_SET) != 0 ||
        std::fread(buffer.data(), 1, n, file_) != n ||
        fseeko(file_, static_cast<off_t>(to), SEEK_SET) != 0 ||
        std::fwrite(buffer.data(), 1, n, file_) != n)
      return false;
    from += n;
    to += n;
  }
  return true;
}

void PRF::RemoveEntry(uint32_t index) {
  const uint32_t removed = entries_[index].size;
  entries_.erase(entries_.begin() + index);
  for (uint32_t i = index; i < GetCount(); ++i) entries_[i].offset -= removed;
}

int32_t PRF::ExtractAll(const std::string& folder) {
  int32_t written = 0;
  for (uint32_t i = 0; i < GetCount(); ++i) {
    const PrfDirEntry e = entries_[i];
    const int32_t type = ResourceTypeOfTag(e.tag);
    if (type == 0) continue;
    std::vector<uint8_t> bytes;
    if (!ReadBytes(e.tag, e.id, &bytes)) continue;
    const std::string path = folder + std::to_string(static_cast<int32_t>(e.id)) + "." +
                             ResourceExtension(type);
    if (WriteWholeFile(path, bytes.data(), bytes.size())) ++written;
  }
  return written;
}

bool PRF::Flush() { return file_ && std::fflush(file_) == 0 && !std::ferror(file_); }

bool PRF::Close() {
  if (!file_) return true;
  const bool ok = !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return ok && closed;
}

bool UpdateArchive(const std::string& path, bool create, const std::function<bool(PRF&)>& edit) {
  AtomicFile file(path);
  if (!file.IsOpen()) return false;
  const std::string& temp = file.TempPath();
  std::error_code ec;
  PRF archive;
  bool ok;
  if (create) {
    ok = archive.Create(temp.c_str());
  } else {
    ok = std::filesystem::copy_file(path, temp, std::filesystem::copy_options::overwrite_existing,
                                    ec);
    if (ok) {
      archive.Open(temp.c_str(), "r+b");
      ok = archive.IsOpen() && archive.GetCount() > 0;
      if (!ok) DebugPrint("Archive %s cannot be edited.\n", path.c_str());
    }
  }
  ok = ok && edit(archive) && archive.Flush();
  const uint64_t end = uint64_t{archive.GetHeader().dirOffset} + archive.GetHeader().dirSize;
  ok = archive.Close() && ok;
  // Deleting leaves stale bytes after the directory; the copy is cut there.
  if (ok) std::filesystem::resize_file(temp, end, ec);
  return ok && !ec && file.Commit();
}
