#pragma once
// Helpers of the resource tests: archives written byte by byte in every layout the
// reader accepts, temporary folders and a trace catcher.

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveRecord {
  uint32_t tag = 0;
  uint32_t id = 0;
  std::string name;  // written only when the archive keeps names
  std::vector<uint8_t> payload;
};

enum class ArchiveLayout { kVersion2, kVersion1, kSwappedVersion2, kSwappedVersion1 };

/// The bytes of an archive holding `records` after the sentinel entry.
std::vector<uint8_t> BuildArchive(const std::vector<ArchiveRecord>& records, ArchiveLayout layout,
                                  bool names);
/// The stored form of a symbol table in the other byte order holding one integer.
std::vector<uint8_t> SwappedSymbolTable(const char* name, uint32_t value);

std::vector<uint8_t> Bytes(const std::string& s);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& path);

/// A fresh folder under the test temporary folder, ending in '/'.
std::string MakeTempFolder(const std::string& name);

/// Collects every debug trace while alive.
class TraceCatcher {
 public:
  TraceCatcher();
  ~TraceCatcher();
  bool Saw(const std::string& text) const;
  const std::vector<std::string>& Lines() const;
  void Clear();
};
