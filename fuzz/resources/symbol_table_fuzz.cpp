// Fuzzes the symbol-table reader: any bytes read as a table within its limit or
// fail; what was read writes out and reads back alike, and records swap by its
// layouts without leaving the record.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/resources/SymbolTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int16_t swap : {int16_t{0}, int16_t{1}}) {
    SymbolTable table(swap);
    const int32_t result = table.Read(data, size);
    if (table.GetCount() > SymbolTable::kMaxEntries) __builtin_trap();
    if (result != 0) continue;
    const std::vector<uint8_t> stored = table.Write();
    SymbolTable back(swap);
    if (back.Read(stored.data(), stored.size()) != 0 || back.GetCount() != table.GetCount()) __builtin_trap();
    std::vector<uint8_t> record(64, 0xab);
    for (int32_t i = 0; i < table.GetCount() && i < 32; ++i) {
      const std::string& name = table.GetEntry(i).name;
      if (name.size() == 4) table.SwapRecord(record.data(), record.size(), name.c_str());
      std::string text;
      table.GetQuotedString(name.c_str(), &text);
    }
  }
  return 0;
}
