#pragma once
// The symbol table of an archive written in the other byte order: named integers,
// texts and record layouts, stored as resource ('SYMB', 1). The archive reader
// loads it; the writer side lets a build tool produce one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Value types of a symbol.
inline constexpr int16_t kSymbolInt = 0x100;
inline constexpr int16_t kSymbolQuoted = 0x101;        // text quoted with '
inline constexpr int16_t kSymbolDoubleQuoted = 0x102;  // text quoted with "
inline constexpr int16_t kSymbolLayout = 0x200;
inline constexpr int16_t kSymbolLayoutAlt = 0x201;
inline constexpr int16_t kSymbolLayoutBit = 0x200;

/// Field codes of a record layout; 0 and above name the entry of a nested layout.
inline constexpr int16_t kLayoutByte = -16;
inline constexpr int16_t kLayoutShort = -15;
inline constexpr int16_t kLayoutLong = -14;
inline constexpr int16_t kLayoutByteCount = -13;
inline constexpr int16_t kLayoutShortCount = -12;
inline constexpr int16_t kLayoutLongCount = -11;

/// Error codes kept in `SymbolTable::error`.
inline constexpr int32_t kSymbolNoMemory = -10;
inline constexpr int32_t kSymbolNotFound = -16;
inline constexpr int32_t kSymbolWrongType = -11;
inline constexpr int32_t kSymbolAlreadyDefined = -14;
inline constexpr int32_t kSymbolTextTooLong = -2;

struct SymbolEntry {
  std::string name;
  int16_t type = 0;
  std::vector<uint8_t> value;
};

class SymbolTable {
 public:
  static constexpr int32_t kMaxEntries = 1000;
  /// Texts of this many characters or more are refused by GetQuotedString.
  static constexpr size_t kMaxQuotedText = 254;

  explicit SymbolTable(int16_t swap = 0) : swap_(swap) {}

  /// Reads the stored form from `size` bytes at `data`. 0 on success, -1 when the
  /// data end early, are damaged or hold more than kMaxEntries entries; the
  /// entries read completely before the fault stay.
  int32_t Read(const uint8_t* data, size_t size);

  int32_t IndexOf(const char* name) const;
  const SymbolEntry* Find(const char* name) const;
  /// The entry when it exists with this type; else null and error -16 or -11.
  const SymbolEntry* FindTyped(const char* name, int16_t type);
  /// The integer of a 0x100 entry into `value`; returns 0 or the error code.
  int32_t GetInt(const char* name, int32_t* value);
  /// The value bytes of an entry of the given type, or null.
  const std::vector<uint8_t>* GetValue(const char* name, int16_t type);
  /// The text of a 0x101 or 0x102 entry followed by its closing quote mark.
  /// Returns 0, the lookup error or -2 for texts of 254 characters or more.
  int32_t GetQuotedString(const char* name, std::string* text);
  /// The layout codes of entry `index` (its count first), or empty when the
  /// entry is no layout.
  std::vector<int16_t> GetLayout(int32_t index) const;

  /// Defines `name` (or, with `replace`, redefines it). 0 or an error code.
  int32_t Add(const char* name, int16_t type, const void* value, size_t length, bool replace);
  int32_t AddInt(const char* name, int32_t value, bool replace);
  /// `type` is kSymbolQuoted or kSymbolDoubleQuoted.
  int32_t AddString(const char* name, const char* text, int16_t type, bool replace);
  int32_t AddLayout(const char* name, const std::vector<int16_t>& codes, bool replace);

  /// The stored form of every entry, words in the table's byte order.
  std::vector<uint8_t> Write() const;
  /// The stored form of the layout entries only, nested indices renumbered to the
  /// written order.
  std::vector<uint8_t> WriteLayouts() const;
  /// Byte-reverses the fields of a record of `size` bytes in place, walking the
  /// layout whose name is the four characters `layoutName`. Returns the bytes
  /// walked, or -1 when the layout is missing, damaged or longer than the record.
  int32_t SwapRecord(uint8_t* record, size_t size, const char* layoutName) const;

  int32_t GetCount() const { return static_cast<int32_t>(entries_.size()); }
  const SymbolEntry& GetEntry(int32_t index) const { return entries_[static_cast<size_t>(index)]; }
  int32_t GetError() const { return error_; }
  int16_t GetSwap() const { return swap_; }

 private:
  std::vector<uint8_t> WriteEntries(const std::vector<int32_t>& which,
                                    const std::vector<int32_t>& renumber) const;
  int32_t SwapWalk(int32_t layoutIndex, uint8_t* record, size_t size, size_t* pos,
                   int32_t depth) const;

  std::vector<SymbolEntry> entries_;
  int32_t error_ = 0;
  int16_t swap_ = 0;
};
