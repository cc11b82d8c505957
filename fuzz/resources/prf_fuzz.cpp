// Fuzzes the archive reader: any bytes give a directory (possibly empty) whose
// every lookup stays inside the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/resources/Prf.h"
#include "platform/system/Memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // fmemopen takes a writable pointer, so the constant input is copied first.
  std::vector<uint8_t> bytes(data, data + size);
  std::FILE* f = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "rb");
  if (!f) return 0;
  PRF prf;
  prf.Attach(f, "fuzz.prf");
  const uint32_t count = prf.GetCount();
  // The cap of 64 keeps a directory that claims a huge count from slowing each run.
  for (uint32_t i = 0; i < count && i < 64; ++i) {
    const PrfDirEntry e = prf.GetEntry(i);
    uint32_t offset = 0, length = 0;
    if (prf.Locate(e.tag, e.id, &offset, &length)) {
      // The sum is taken in 64 bits: 0xfffffff0 + 0x20 would wrap to 0x10 in 32 bits and pass the
      // test.
      if (uint64_t{offset} + length > size) __builtin_trap();
    }
    std::unique_ptr<UniHandle> handle;
    uint32_t got = 0;
    prf.Read(e.tag, e.id, &handle, &got);
    if (handle && got > size) __builtin_trap();
    prf.GetName(i);
  }
  if (const SymbolTable* table = prf.GetSymbolTable()) {
    if (table->GetCount() > SymbolTable::kMaxEntries) __builtin_trap();
  }
  return 0;
}
