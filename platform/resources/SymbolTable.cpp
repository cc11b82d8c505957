/*
 * Holds a table of named, typed values in host byte order, converting them on the way in and out
 * when swap_ is 1. Read appends the entries of a stored block, the Add methods append or replace
 * single ones, and Write and WriteLayouts turn entries back into a block. A layout value lists
 * field codes, some of which name other layouts by their index in the table, so entry order
 * matters. SwapRecord follows such a list recursively to reverse the byte order of a record. The
 * typed getters and Add leave the reason for a failure in error_.
 */
#include "platform/resources/SymbolTable.h"

#include <cstring>

#include "platform/resources/ByteOrder.h"
#include "platform/system/Debug.h"

namespace {

constexpr int32_t kMaxLayoutDepth = 16;

/// Bounded reader over the stored table.
class Cursor {
 public:
  Cursor(const uint8_t* data, size_t size, bool swap) : data_(data), size_(size), swap_(swap) {}
  bool U16(uint16_t* v) {
    // Written as a subtraction because pos_ stays within size_, so it cannot wrap, whereas pos_ +
    // n could for a large n.
    if (size_ - pos_ < 2) return false;
    uint8_t b[2] = {data_[pos_], data_[pos_ + 1]};
    if (swap_) SwapShort(b);
    *v = LoadU16(b);
    pos_ += 2;
    return true;
  }
  // Hands out a pointer into the caller's buffer, good for as long as that buffer lives. Asking
  // for 0 bytes at the very end succeeds, which lets the last entry have an empty value.
  const uint8_t* Bytes(size_t n) {
    if (size_ - pos_ < n) return nullptr;
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool swap_;
};

void PutU16(std::vector<uint8_t>& out, uint16_t v, bool swap) {
  uint8_t b[2];
  StoreU16(b, v);
  if (swap) SwapShort(b);
  out.insert(out.end(), b, b + 2);
}

int16_t LoadI16(const uint8_t* p) { return static_cast<int16_t>(LoadU16(p)); }

/// Turns a stored value into host order; false when it is too short for its type.
bool ConvertValue(int16_t type, std::vector<uint8_t>& value) {
  if (type == kSymbolInt) {
    if (value.size() < 4) return false;
    SwapLong(value.data());
    return true;
  }
  if (type & kSymbolLayoutBit) {
    if (value.size() < 2) return false;
    SwapShort(value.data());
    // The count can be read once its own two bytes are swapped. With n = 3 the value must hold at
    // least 2 + 2 * 3 = 8 bytes.
    const int16_t n = LoadI16(value.data());
    if (n < 0 || value.size() < 2 + 2 * static_cast<size_t>(n)) return false;
    for (int16_t i = 0; i < n; ++i) SwapShort(value.data() + 2 + 2 * i);
  }
  return true;
}

/// Converts a host-order value to the other byte order (the inverse of ConvertValue).
void UnconvertValue(int16_t type, std::vector<uint8_t>& value) {
  if (type == kSymbolInt && value.size() >= 4) {
    SwapLong(value.data());
  } else if ((type & kSymbolLayoutBit) && value.size() >= 2) {
    // Taken before the swap below, while the count is still in host order; afterwards it would
    // give a wrong number of codes.
    const int16_t n = LoadI16(value.data());
    SwapShort(value.data());
    for (int16_t i = 0; i < n && value.size() >= 4 + 2 * static_cast<size_t>(i); ++i)
      SwapShort(value.data() + 2 + 2 * i);
  }
}

}  // namespace

// Returns 0, or -1 on short or damaged data; entries read before the failure stay in the table.
int32_t SymbolTable::Read(const uint8_t* data, size_t size) {
  Cursor in(data, size, swap_ == 1);
  uint16_t count = 0;
  if (!in.U16(&count)) {
    DebugPrint("Error reading symbol table data.\n");
    return -1;
  }
  if (count > kMaxEntries) {
    DebugPrint("Symbol table holds %u entries, more than %d.\n", count, kMaxEntries);
    return -1;
  }
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t nameLength = 0, type = 0, valueLength = 0;
    const uint8_t* name = nullptr;
    const uint8_t* value = nullptr;
    // The name is followed by a zero byte that its length leaves out. An integer called "AB" thus
    // takes 2 + 3 + 2 + 2 + 4 = 13 bytes: name length, name with its zero, type, value length,
    // value.
    if (!in.U16(&nameLength) || !(name = in.Bytes(size_t{nameLength} + 1)) || !in.U16(&type) ||
        !in.U16(&valueLength) || !(value = in.Bytes(valueLength))) {
      DebugPrint("Error reading symbol table data.\n");
      return -1;
    }
    SymbolEntry entry;
    entry.name.assign(reinterpret_cast<const char*>(name), nameLength);
    entry.type = static_cast<int16_t>(type);
    entry.value.assign(value, value + valueLength);
    // Value lengths are checked against their types just when swapping, which is why GetInt and
    // GetLayout check them again.
    if (name[nameLength] != 0 || (swap_ == 1 && !ConvertValue(entry.type, entry.value))) {
      DebugPrint("Damaged symbol table entry %u.\n", i);
      return -1;
    }
    entries_.push_back(std::move(entry));
  }
  return 0;
}

int32_t SymbolTable::IndexOf(const char* name) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

// Points into entries_, so the result must not be kept across an Add or Read, which may move the
// entries.
const SymbolEntry* SymbolTable::Find(const char* name) const {
  const int32_t i = IndexOf(name);
  return i < 0 ? nullptr : &entries_[static_cast<size_t>(i)];
}

// Success does not reset error_; it means something only after a call that failed.
const SymbolEntry* SymbolTable::FindTyped(const char* name, int16_t type) {
  const SymbolEntry* e = Find(name);
  if (!e) {
    error_ = kSymbolNotFound;
    return nullptr;
  }
  if (e->type != type) {
    error_ = kSymbolWrongType;
    return nullptr;
  }
  return e;
}

int32_t SymbolTable::GetInt(const char* name, int32_t* value) {
  const SymbolEntry* e = FindTyped(name, kSymbolInt);
  if (!e) return error_;
  if (e->value.size() < 4) return error_ = kSymbolWrongType;
  uint32_t v;
  std::memcpy(&v, e->value.data(), 4);
  *value = static_cast<int32_t>(v);
  return 0;
}

const std::vector<uint8_t>* SymbolTable::GetValue(const char* name, int16_t type) {
  const SymbolEntry* e = FindTyped(name, type);
  return e ? &e->value : nullptr;
}

// Appends the closing quote that belongs to the type and puts none in front: a stored abc of type
// kSymbolQuoted comes out as abc'. On failure `text` is left as it was.
int32_t SymbolTable::GetQuotedString(const char* name, std::string* text) {
  const SymbolEntry* e = Find(name);
  if (!e) return error_ = kSymbolNotFound;
  if (e->type != kSymbolQuoted && e->type != kSymbolDoubleQuoted) return error_ = kSymbolWrongType;
  // The stored text ends at its first zero byte or at the end of the value.
  const char* s = reinterpret_cast<const char*>(e->value.data());
  const size_t length = s ? strnlen(s, e->value.size()) : 0;
  if (length >= kMaxQuotedText) return error_ = kSymbolTextTooLong;
  text->assign(s, length);
  text->push_back(e->type == kSymbolQuoted ? '\'' : '"');
  return 0;
}

// The first element is the number of codes, the codes follow. A layout without codes gives {0},
// which tells it apart from the empty vector for a bad index, another type or a value too short
// for its count.
std::vector<int16_t> SymbolTable::GetLayout(int32_t index) const {
  std::vector<int16_t> codes;
  if (index < 0 || index >= GetCount()) return codes;
  const SymbolEntry& e = entries_[static_cast<size_t>(index)];
  if (!(e.type & kSymbolLayoutBit) || e.value.size() < 2) return codes;
  const int16_t n = LoadI16(e.value.data());
  if (n < 0 || e.value.size() < 2 + 2 * static_cast<size_t>(n)) return codes;
  codes.push_back(n);
  for (int16_t i = 0; i < n; ++i) codes.push_back(LoadI16(e.value.data() + 2 + 2 * i));
  return codes;
}

int32_t SymbolTable::Add(const char* name, int16_t type, const void* value, size_t length,
                         bool replace) {
  const int32_t i = IndexOf(name);
  if (i >= 0 && !replace) return error_ = kSymbolAlreadyDefined;
  // Both lengths are stored in 16 bits. The checks come before a slot is made, so a refused entry
  // leaves nothing behind.
  if (length > 0xffff || std::strlen(name) > 0xfffe) return error_ = kSymbolTextTooLong;
  SymbolEntry* e;
  if (i >= 0) {
    // Replacing keeps the entry's index, so layouts that refer to it by number still do.
    e = &entries_[static_cast<size_t>(i)];
  } else {
    if (GetCount() >= kMaxEntries) return error_ = kSymbolNoMemory;
    e = &entries_.emplace_back();
    e->name = name;
  }
  e->type = type;
  const auto* bytes = static_cast<const uint8_t*>(value);
  e->value.assign(bytes, bytes + length);
  return 0;
}

int32_t SymbolTable::AddInt(const char* name, int32_t value, bool replace) {
  return Add(name, kSymbolInt, &value, sizeof value, replace);
}

int32_t SymbolTable::AddString(const char* name, const char* text, int16_t type, bool replace) {
  // The terminating zero is stored as part of the value: "abc" takes 4 bytes.
  return Add(name, type, text, std::strlen(text) + 1, replace);
}

int32_t SymbolTable::AddLayout(const char* name, const std::vector<int16_t>& codes, bool replace) {
  // Count first, then two bytes a code: three codes make 2 + 2 * 3 = 8 bytes.
  std::vector<uint8_t> value(2 + 2 * codes.size());
  StoreU16(value.data(), static_cast<uint16_t>(codes.size()));
  for (size_t i = 0; i < codes.size(); ++i)
    StoreU16(value.data() + 2 + 2 * i, static_cast<uint16_t>(codes[i]));
  return Add(name, kSymbolLayout, value.data(), value.size(), replace);
}

// The indexes in `which` must be valid, as they are not checked. `renumber` is either empty or has
// one element per table entry, -1 for an entry that is left out.
std::vector<uint8_t> SymbolTable::WriteEntries(const std::vector<int32_t>& which,
                                               const std::vector<int32_t>& renumber) const {
  const bool swap = swap_ == 1;
  std::vector<uint8_t> out;
  PutU16(out, static_cast<uint16_t>(which.size()), swap);
  for (int32_t index : which) {
    const SymbolEntry& e = entries_[static_cast<size_t>(index)];
    // Works on a copy, as renumbering and swapping must not touch the table itself.
    std::vector<uint8_t> value = e.value;
    if (!renumber.empty() && (e.type & kSymbolLayoutBit) && value.size() >= 2) {
      const int16_t n = LoadI16(value.data());
      for (int16_t k = 0; k < n && value.size() >= 4 + 2 * static_cast<size_t>(k); ++k) {
        uint8_t* code = value.data() + 2 + 2 * k;
        const int16_t c = LoadI16(code);
        // Negative codes, codes beyond the table and references to entries left out are written
        // unchanged.
        if (c >= 0 && c < GetCount() && renumber[static_cast<size_t>(c)] >= 0)
          StoreU16(code, static_cast<uint16_t>(renumber[static_cast<size_t>(c)]));
      }
    }
    // Has to follow the renumbering, which reads and stores codes in host order.
    if (swap) UnconvertValue(e.type, value);
    PutU16(out, static_cast<uint16_t>(e.name.size()), swap);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.push_back(0);
    PutU16(out, static_cast<uint16_t>(e.type), swap);
    PutU16(out, static_cast<uint16_t>(value.size()), swap);
    out.insert(out.end(), value.begin(), value.end());
  }
  return out;
}

std::vector<uint8_t> SymbolTable::Write() const {
  std::vector<int32_t> all(entries_.size());
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32_t>(i);
  return WriteEntries(all, {});
}

// With an integer, layout A, an integer and layout B in the table, `which` becomes {1, 3} and
// `renumber` {-1, 0, -1, 1}, so a code 3 inside A is written as 1. The map is completed before
// anything is written because a layout may refer to a later one.
std::vector<uint8_t> SymbolTable::WriteLayouts() const {
  std::vector<int32_t> which;
  std::vector<int32_t> renumber(entries_.size(), -1);
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].type & kSymbolLayoutBit) {
      renumber[i] = static_cast<int32_t>(which.size());
      which.push_back(static_cast<int32_t>(i));
    }
  }
  return WriteEntries(which, renumber);
}

// Returns the number of bytes walked, or -1. The layout name may fill its four characters without
// a terminating zero. After a failure the fields already passed stay swapped.
int32_t SymbolTable::SwapRecord(uint8_t* record, size_t size, const char* layoutName) const {
  const std::string name(layoutName, strnlen(layoutName, 4));
  const int32_t index = IndexOf(name.c_str());
  size_t pos = 0;
  if (index < 0 || SwapWalk(index, record, size, &pos, 0) < 0) return -1;
  return static_cast<int32_t>(pos);
}

int32_t SymbolTable::SwapWalk(int32_t layoutIndex, uint8_t* record, size_t size, size_t* pos,
                              int32_t depth) const {
  const std::vector<int16_t> codes = GetLayout(layoutIndex);
  // The depth limit ends the recursion of a layout that contains itself, directly or through
  // others.
  if (codes.empty() || depth > kMaxLayoutDepth) return -1;
  // Walks one code at `k`; a count field repeats the code after it.
  auto field = [&](int16_t code) -> int32_t {
    auto need = [&](size_t n) { return size - *pos >= n; };
    switch (code) {
      case kLayoutByte:
        if (!need(1)) return -1;
        *pos += 1;
        return 0;
      case kLayoutShort:
        if (!need(2)) return -1;
        SwapShort(record + *pos);
        *pos += 2;
        return 0;
      case kLayoutLong:
        if (!need(4)) return -1;
        SwapLong(record + *pos);
        *pos += 4;
        return 0;
      default:
        // Other codes from 0 up are indexes of nested layouts, which go on at the same record
        // position.
        return code >= 0 ? SwapWalk(code, record, size, pos, depth + 1) : -1;
    }
  };
  // Starts at 1 because codes[0] is the number of codes.
  for (size_t k = 1; k < codes.size(); ++k) {
    const int16_t code = codes[k];
    if (code == kLayoutByteCount || code == kLayoutShortCount || code == kLayoutLongCount) {
      uint32_t repeat = 0;
      const size_t width = code == kLayoutByteCount ? 1 : code == kLayoutShortCount ? 2 : 4;
      if (size - *pos < width) return -1;
      uint8_t* p = record + *pos;
      if (width == 1) {
        repeat = p[0];
      } else if (width == 2) {
        // Swapped before it is read, so the record must arrive in the other byte order; one
        // already in host order would yield a wrong count.
        SwapShort(p);
        repeat = LoadU16(p);
      } else {
        SwapLong(p);
        repeat = LoadU32(p);
      }
      *pos += width;
      // The count takes the next code as the one to repeat, so it cannot come last. A short count
      // of 2 before kLayoutLong covers 2 + 2 * 4 = 10 bytes; a count of 0 skips that code.
      if (++k >= codes.size()) return -1;
      for (uint32_t r = 0; r < repeat; ++r) {
        const size_t before = *pos;
        if (field(codes[k]) < 0) return -1;
        if (*pos == before) break;  // an empty nested layout repeats to no effect
      }
    } else if (field(code) < 0) {
      return -1;
    }
  }
  return 0;
}
