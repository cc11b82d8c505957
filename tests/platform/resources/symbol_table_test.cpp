// Byte-order words and the symbol table: reading the stored form in both byte
// orders, its limits and damage, lookups and the writer side.
#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "platform/resources/ByteOrder.h"
#include "platform/resources/SymbolTable.h"

namespace {

TEST(ByteOrderTest, SwapsReverseTheBytesOfAWord) {
  uint8_t s[2] = {0x12, 0x34};
  SwapShort(s);
  EXPECT_EQ(s[0], 0x34);
  EXPECT_EQ(s[1], 0x12);
  // The word starts at l + 1, so SwapLong has to work byte by byte or otherwise cope with any
  // address.
  uint8_t l[5] = {0xff, 0x12, 0x34, 0x56, 0x78};  // unaligned on purpose
  SwapLong(l + 1);
  EXPECT_EQ(l[1], 0x78);
  EXPECT_EQ(l[2], 0x56);
  EXPECT_EQ(l[3], 0x34);
  EXPECT_EQ(l[4], 0x12);
  uint8_t stored[4] = {1, 2, 3, 4};
  LongToHost(stored);
  EXPECT_EQ(LoadU32(stored), 0x04030201u) << "stored data are little-endian";
}

// Keeps the low 16 bits of each value, high byte first. Negative layout codes come out in two's
// complement: -15 becomes ff f1.
std::vector<uint8_t> BigEndian(std::initializer_list<int> words) {
  std::vector<uint8_t> out;
  for (int w : words) {
    out.push_back(static_cast<uint8_t>(w >> 8));
    out.push_back(static_cast<uint8_t>(w));
  }
  return out;
}

TEST(SymbolTableTest, ReadsTheOtherByteOrder) {
  // count 2: "N" = int bytes 01 02 03 04; "L" = layout {2, -15, -14}.
  std::vector<uint8_t> data = BigEndian({2, 1});
  // The second word above is the name's length, 1, which does not count the zero that follows the
  // letter.
  data.push_back('N');
  data.push_back(0);
  // Type 0x100 marks an integer and 4 is the size of its value in bytes.
  auto more = BigEndian({0x100, 4});
  data.insert(data.end(), more.begin(), more.end());
  for (uint8_t b : {1, 2, 3, 4}) data.push_back(b);
  more = BigEndian({1});
  data.insert(data.end(), more.begin(), more.end());
  data.push_back('L');
  data.push_back(0);
  // Type 0x200 marks a layout of 6 bytes, that is three words. The first of them, 2, counts the
  // codes behind it.
  more = BigEndian({0x200, 6, 2, -15, -14});
  data.insert(data.end(), more.begin(), more.end());

  // The argument 1 tells the table that the stored words are in the other byte order; without it
  // the count 2 would be read as 0x0200.
  SymbolTable table(1);
  ASSERT_EQ(table.Read(data.data(), data.size()), 0);
  ASSERT_EQ(table.GetCount(), 2);
  int32_t value = 0;
  EXPECT_EQ(table.GetInt("N", &value), 0);
  EXPECT_EQ(value, 0x01020304) << "the first stored byte is the most significant";
  EXPECT_EQ(table.GetLayout(1), (std::vector<int16_t>{2, -15, -14}));
  EXPECT_TRUE(table.GetLayout(0).empty()) << "an integer is no layout";
}

TEST(SymbolTableTest, EmptyShortAndOversizedTables) {
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
    int32_t result;
    // Entries read before the damage stay in the table, so a failed Read can leave a count above
    // 0.
    int32_t entries;
    // Null means that the traces of this case are not checked.
    const char* trace;
  } cases[] = {
      {"count 0", BigEndian({0}), 0, 0, nullptr},
      {"no count", {}, -1, 0, "Error reading symbol table data.\n"},
      {"ends inside a name", [] {
         // The name claims five characters, but the data end after two.
         auto d = BigEndian({1, 5});
         d.push_back('A');
         d.push_back('B');
         return d;
       }(), -1, 0, "Error reading symbol table data.\n"},
      {"ends inside the second entry", [] {
         // The first entry is complete: name "X", type 0x102 and the two-byte text "a". The second
         // has only its name length, so Read returns -1 and keeps one entry.
         auto d = BigEndian({2, 1});
         d.push_back('X');
         d.push_back(0);
         auto v = BigEndian({0x102, 2});
         d.insert(d.end(), v.begin(), v.end());
         d.push_back('a');
         d.push_back(0);
         auto second = BigEndian({3});
         d.insert(d.end(), second.begin(), second.end());
         return d;
       }(), -1, 1, "Error reading symbol table data.\n"},
      {"count above the limit", BigEndian({1001}), -1, 0, "more than 1000"},
      {"integer too short", [] {
         auto d = BigEndian({1, 1});
         d.push_back('I');
         d.push_back(0);
         // An integer entry with a value of two bytes instead of four. The data are all there, so
         // the size itself has to be checked, not just the end of the data.
         auto v = BigEndian({0x100, 2, 7});
         d.insert(d.end(), v.begin(), v.end());
         return d;
       }(), -1, 0, "Damaged"},
      {"layout longer than its value", [] {
         auto d = BigEndian({1, 1});
         d.push_back('L');
         d.push_back(0);
         // Four bytes hold two words. The first promises five codes, while only one follows it
         // inside the value.
         auto v = BigEndian({0x200, 4, 5, -16});
         d.insert(d.end(), v.begin(), v.end());
         return d;
       }(), -1, 0, "Damaged"},
  };
  for (const Case& c : cases) {
    TraceCatcher traces;
    SymbolTable table(1);
    EXPECT_EQ(table.Read(c.data.data(), c.data.size()), c.result) << c.what;
    EXPECT_EQ(table.GetCount(), c.entries) << c.what;
    if (c.trace) {
      EXPECT_TRUE(traces.Saw(c.trace)) << c.what;
    }
  }
}

TEST(SymbolTableTest, LookupsReportTheirErrors) {
  SymbolTable table;
  ASSERT_EQ(table.AddInt("BET", 25, false), 0);
  ASSERT_EQ(table.AddString("TITLE", "Blackjack", kSymbolDoubleQuoted, false), 0);
  ASSERT_EQ(table.AddString("KEY", "k", kSymbolQuoted, false), 0);
  // The last argument decides about a name that exists: false refuses and keeps 25, true replaces
  // it with 50.
  EXPECT_EQ(table.AddInt("BET", 50, false), kSymbolAlreadyDefined);
  EXPECT_EQ(table.AddInt("BET", 50, true), 0);
  int32_t value = 0;
  EXPECT_EQ(table.GetInt("BET", &value), 0);
  EXPECT_EQ(value, 50);
  EXPECT_EQ(table.GetInt("TITLE", &value), kSymbolWrongType);
  EXPECT_EQ(table.GetInt("NONE", &value), kSymbolNotFound);
  // The error of the latest lookup can be asked for afterwards as well as taken from its return
  // value.
  EXPECT_EQ(table.GetError(), kSymbolNotFound);
  EXPECT_EQ(table.IndexOf("bet"), -1) << "names compare with their case";
  std::string text;
  EXPECT_EQ(table.GetQuotedString("TITLE", &text), 0);
  // Only the closing quote is appended, and its kind comes from the type the string was added
  // with: a double quote here, a single one for KEY.
  EXPECT_EQ(text, "Blackjack\"");
  EXPECT_EQ(table.GetQuotedString("KEY", &text), 0);
  EXPECT_EQ(text, "k'");
  // Both sides of the limit, with the quote counted: 254 characters make 255 and are refused, 253
  // make 254 and pass.
  ASSERT_EQ(table.AddString("LONG", std::string(254, 'x').c_str(), kSymbolQuoted, false), 0);
  EXPECT_EQ(table.GetQuotedString("LONG", &text), kSymbolTextTooLong);
  ASSERT_EQ(table.AddString("OK", std::string(253, 'x').c_str(), kSymbolQuoted, false), 0);
  EXPECT_EQ(table.GetQuotedString("OK", &text), 0);
}

TEST(SymbolTableTest, WrittenTablesReadBackInEitherByteOrder) {
  for (int16_t swap : {0, 1}) {
    SymbolTable table(swap);
    table.AddInt("A", -7, false);
    table.AddString("S", "text", kSymbolQuoted, false);
    // The codes are passed without their count. The table puts it in front, which is why two codes
    // read back as {2, -15, -14}.
    table.AddLayout("REC1", {-15, -14}, false);
    // Writer and reader get the same swap value, so the bytes themselves need not be known here.
    const std::vector<uint8_t> stored = table.Write();
    SymbolTable back(swap);
    ASSERT_EQ(back.Read(stored.data(), stored.size()), 0) << swap;
    ASSERT_EQ(back.GetCount(), 3);
    int32_t value = 0;
    EXPECT_EQ(back.GetInt("A", &value), 0);
    // A negative value shows that all four bytes, the sign included, survive the round trip.
    EXPECT_EQ(value, -7) << swap;
    EXPECT_EQ(back.GetLayout(2), (std::vector<int16_t>{2, -15, -14})) << swap;
  }
}

TEST(SymbolTableTest, WriteLayoutsRenumbersNestedLayouts) {
  SymbolTable table;
  table.AddInt("X", 1, false);
  table.AddLayout("INNR", {-15}, false);        // index 1, written as 0
  // Codes from 0 up are indices of other layouts, negative ones are plain fields. X is not
  // written, so INNR moves from 1 to 0 and the reference to it must become 0, while -16 and -14
  // stay.
  table.AddLayout("OUTR", {-16, 1, -14}, false);  // refers to index 1
  const std::vector<uint8_t> stored = table.WriteLayouts();
  SymbolTable back;
  ASSERT_EQ(back.Read(stored.data(), stored.size()), 0);
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetEntry(0).name, "INNR");
  EXPECT_EQ(back.GetLayout(1), (std::vector<int16_t>{3, -16, 0, -14}));
}

TEST(SymbolTableTest, SwapRecordWalksFieldsCountsAndNestedLayouts) {
  SymbolTable table;
  table.AddLayout("PAIR", {-15, -16}, false);                 // 0: short, byte
  // Code -14 is a long, -13 a byte that tells how often the next item repeats, 0 the layout PAIR,
  // -15 a short and -16 a single byte. With count 2 the record takes 4 + 1 + 2 * 3 + 2 = 13 bytes.
  table.AddLayout("RECD", {-14, -13, 0, -15}, false);         // long, byte count of PAIRs, short
  // long 0x01020304, count 2, pairs (0x0506, 7) (0x0809, 10), short 0x0b0c; all
  // stored big-endian.
  std::vector<uint8_t> record = {1, 2, 3, 4, 2, 5, 6, 7, 8, 9, 10, 0x0b, 0x0c};
  // Returns the number of bytes walked. Longs and shorts are reversed in place, while the count
  // byte and the bytes 7 and 10 stay as they are.
  EXPECT_EQ(table.SwapRecord(record.data(), record.size(), "RECD"), 13);
  EXPECT_EQ(record, (std::vector<uint8_t>{4, 3, 2, 1, 2, 6, 5, 7, 9, 8, 10, 0x0c, 0x0b}));
  std::vector<uint8_t> shortRecord = {1, 2, 3};
  // Three bytes cannot hold even the leading long.
  EXPECT_EQ(table.SwapRecord(shortRecord.data(), shortRecord.size(), "RECD"), -1)
      << "a record shorter than its layout is refused";
  EXPECT_EQ(table.SwapRecord(record.data(), record.size(), "NONE"), -1);
}

}  // namespace
