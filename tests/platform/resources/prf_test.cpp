// The archive reader and writer: every layout reads alike, Locate's name handling,
// lookups, damaged archives, and the writer's add, replace, delete and extract.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ResourceTestSupport.h"
#include "platform/resources/ByteOrder.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/system/Memory.h"

namespace {

// Builds archives in memory or through the writer, stores them in a folder per test and checks
// what PRF reads from them. The fixture writes the bytes and opens them, and SampleRecords
// supplies most of the content, so the tests share expected counts and positions. Entry 0 of a
// directory is a sentinel, which puts the first real record at index 1 and makes counts one higher
// than the number of records. Tests that inspect a written file first let its PRF close.
constexpr uint32_t kWave = MakeTag("WAVE");
constexpr uint32_t kTex = MakeTag("TEX ");

// The records differ in tag, name and length, and one name is empty, so both a bare zero byte and
// a real name stand before payloads. With the sentinel they give a count of 4.
std::vector<ArchiveRecord> SampleRecords() {
  return {{kWave, 5, "five", Bytes("hello")},
          {kTex, 1256, "", Bytes("picture")},
          {MakeTag("SYNC"), 0x1234, "abc", Bytes("xy")}};
}

class PrfTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this initializer runs once per test, while
  // that test is the current one. Paths are made by plain concatenation, so the string has to end
  // in a separator.
  std::string folder_ = MakeTempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string Write(const std::vector<uint8_t>& bytes, const char* name = "a.prf") {
    WriteFile(folder_ + name, bytes);
    return folder_ + name;
  }
  // Each call rewrites a.prf. An archive opened earlier in the same test shares that file, so
  // finish reading its payloads before calling this again, or write the second archive under
  // another name.
  std::unique_ptr<PRF> OpenBytes(const std::vector<uint8_t>& bytes) {
    auto prf = std::make_unique<PRF>();
    prf->Open(Write(bytes).c_str(), "rb");
    return prf;
  }
};

struct LayoutCase {
  const char* name;
  ArchiveLayout layout;
  bool names;
};

// GoogleTest finds this by argument-dependent lookup and prints the layout's name for a failing
// parameter instead of the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PrfLayoutTest : public PrfTest, public ::testing::WithParamInterface<LayoutCase> {};

// Every layout yields the directory and payloads of the plain version-2 archive.
TEST_P(PrfLayoutTest, ReadsLikeTheNativeVersion2Archive) {
  const LayoutCase& c = GetParam();
  auto expected = OpenBytes(BuildArchive(SampleRecords(), ArchiveLayout::kVersion2, c.names));
  PRF prf;
  // The name b.prf keeps this archive from overwriting a.prf, which `expected` was opened from.
  prf.Open(Write(BuildArchive(SampleRecords(), c.layout, c.names), "b.prf").c_str(), "rb");
  ASSERT_EQ(prf.GetCount(), 4u);
  EXPECT_EQ(prf.GetNamesFlag(), c.names ? 1u : 0u);
  for (uint32_t i = 0; i < prf.GetCount(); ++i) {
    EXPECT_EQ(prf.GetEntry(i).tag, expected->GetEntry(i).tag) << i;
    EXPECT_EQ(prf.GetEntry(i).id, expected->GetEntry(i).id) << i;
    EXPECT_EQ(prf.GetEntry(i).offset, expected->GetEntry(i).offset) << i;
    EXPECT_EQ(prf.GetEntry(i).size, expected->GetEntry(i).size) << i;
  }
  for (const ArchiveRecord& r : SampleRecords()) {
    std::unique_ptr<UniHandle> handle;
    // The odd starting value shows that Read really sets the size, since no sample payload has 99
    // bytes.
    uint32_t size = 99;
    prf.Read(r.tag, r.id, &handle, &size);
    ASSERT_TRUE(handle) << r.id;
    ASSERT_EQ(size, r.payload.size());
    const auto* p = static_cast<const uint8_t*>(handle->Lock());
    EXPECT_EQ(std::vector<uint8_t>(p, p + size), r.payload) << "payloads come out as stored";
    handle->Unlock();
  }
}

// The lambda turns each case's name into a test name suffix, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PrfLayoutTest,
    ::testing::Values(LayoutCase{"Version2", ArchiveLayout::kVersion2, true},
                      LayoutCase{"Version2NoNames", ArchiveLayout::kVersion2, false},
                      LayoutCase{"Version1", ArchiveLayout::kVersion1, true},
                      LayoutCase{"Version1NoNames", ArchiveLayout::kVersion1, false},
                      LayoutCase{"SwappedVersion2", ArchiveLayout::kSwappedVersion2, true},
                      LayoutCase{"SwappedVersion1", ArchiveLayout::kSwappedVersion1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrfTest, LocateSkipsTheNameAndItsZeroByte) {
  struct Case {
    const char* what;
    bool names;
    std::string name;
    uint32_t skipped;
  } cases[] = {{"no names kept", false, "ignored", 0}, {"empty name", true, "", 1}, {"abc", true, "abc", 4}};
  // An entry's size counts the name, its zero byte and the payload. For "abc" that is 3 + 1 + 5 =
  // 9, so Locate moves the offset on by 4 and leaves a size of 5. An empty name still costs its
  // zero byte, while an archive without names skips nothing, even though the record was given one.
  for (const Case& c : cases) {
    auto prf = OpenBytes(BuildArchive({{kWave, 7, c.name, Bytes("12345")}}, ArchiveLayout::kVersion2, c.names));
    const PrfDirEntry e = prf->GetEntry(1);
    uint32_t offset = 0, size = 0;
    std::FILE* f = prf->Locate(kWave, 7, &offset, &size);
    ASSERT_NE(f, nullptr) << c.what;
    EXPECT_EQ(offset, e.offset + c.skipped) << c.what;
    EXPECT_EQ(size, e.size - c.skipped) << c.what;
    EXPECT_EQ(size, 5u) << c.what;
    EXPECT_EQ(std::fgetc(f), '1') << c.what << ": the file is left at the payload";
  }
}

TEST_F(PrfTest, FindTakesTheFirstMatchAndAnswersCountWhenAbsent) {
  auto prf = OpenBytes(BuildArchive({{kWave, 1, "first", Bytes("AAA")}, {kWave, 1, "second", Bytes("BBBB")}},
                                    ArchiveLayout::kVersion2, true));
  // The sentinel has tag 0 and id 0, so this lookup succeeds at index 0. A result of 0 therefore
  // does not mean absent; absence is reported as the count.
  EXPECT_EQ(prf->Find(0, 0), 0u) << "the sentinel";
  EXPECT_EQ(prf->GetEntry(0).size, 0u);
  EXPECT_EQ(prf->Find(kWave, 1), 1u);
  EXPECT_EQ(prf->Find(kWave, 2), prf->GetCount());
  EXPECT_FALSE(prf->Has(kTex, 1));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(prf->ReadBytes(kWave, 1, &bytes));
  EXPECT_EQ(bytes, Bytes("AAA")) << "a later duplicate is never read";

  std::unique_ptr<UniHandle> handle;
  uint32_t size = 42;
  prf->Read(kTex, 9, &handle, &size);
  EXPECT_FALSE(handle);
  EXPECT_EQ(size, 42u) << "size untouched when absent";
  uint32_t offset = 0;
  EXPECT_EQ(prf->Locate(kTex, 9, &offset, &size), nullptr);
}

TEST_F(PrfTest, ArchiveThatDoesNotOpenAnswersAbsent) {
  PRF prf;
  prf.Open((folder_ + "missing.prf").c_str(), "rb");
  EXPECT_FALSE(prf.IsOpen());
  EXPECT_EQ(prf.GetCount(), 0u);
  uint32_t offset = 0, size = 0;
  EXPECT_EQ(prf.Locate(kWave, 5, &offset, &size), nullptr);
}

// Damaged archives: each case corrupts a good one; the damaged part must read as
// absent with a trace, and nothing may be read past the file.
TEST_F(PrfTest, DamagedArchivesReadAsAbsent) {
  const std::vector<uint8_t> good = BuildArchive(SampleRecords(), ArchiveLayout::kVersion2, true);
  // The header is 24 bytes, with the directory's size at 16 and its offset at 20.
  const uint32_t dirOffset = LoadU32(&good[20]);
  // The directory begins with the count and the names flag, 8 bytes together, followed by entries
  // of 16 bytes. Skipping the sentinel gives the first record, whose offset field is at +8 and
  // size field at +12.
  const size_t entry1 = dirOffset + 8 + 16;  // tag, id, offset, size of WAVE 5
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool wholeDirectoryLost;
    // A part of the expected message, which ties each refusal to its own check rather than to some
    // other failure.
    const char* trace;
  } cases[] = {
      {"short header", [](auto& b) { b.resize(20); }, true, "no complete header"},
      {"directory past the end", [&](auto& b) { StoreU32(&b[20], dirOffset + 1000); }, true, "outside the file"},
      {"directory size overflowing", [&](auto& b) { StoreU32(&b[16], 0xfffffff0u); }, true, "outside the file"},
      {"count too large", [&](auto& b) { StoreU32(&b[dirOffset], 1000000); }, true, "do not fit"},
      {"count overflowing", [&](auto& b) { StoreU32(&b[dirOffset], 0x10000001u); }, true, "do not fit"},
      {"record past the end", [&](auto& b) { StoreU32(&b[entry1 + 12], 100000); }, false, "outside the file"},
      {"record offset overflowing", [&](auto& b) { StoreU32(&b[entry1 + 8], 0xfffffff0u); }, false,
       "outside the file"},
      {"name without its end", [&](auto& b) { StoreU32(&b[entry1 + 12], 4); },  // "five", no zero
       false, "no end to its name"},
  };
  // The overflow cases catch sums done in 32 bits. A count of 0x10000001 times 16 wraps to 16,
  // which would seem to fit, and an offset of 0xfffffff0 plus a small size wraps to a low position
  // inside the file.
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    // The catcher has to exist before the archive opens, because directory damage is found during
    // opening, and it stays alive through the read that follows.
    TraceCatcher traces;
    auto prf = OpenBytes(bytes);
    std::vector<uint8_t> out;
    EXPECT_FALSE(prf->ReadBytes(kWave, 5, &out)) << c.what;
    EXPECT_TRUE(traces.Saw(c.trace)) << c.what;
    if (c.wholeDirectoryLost) {
      EXPECT_EQ(prf->GetCount(), 0u) << c.what;
    } else {
      EXPECT_TRUE(prf->ReadBytes(kTex, 1256, &out)) << c.what << ": the other entries stay usable";
      EXPECT_EQ(out, Bytes("picture")) << c.what;
    }
  }
}

TEST_F(PrfTest, SwappedArchiveLoadsItsSymbolTable) {
  std::vector<ArchiveRecord> records = SampleRecords();
  // The four bytes of 0x01020304 all differ, so a value left in the wrong byte order would come
  // out as 0x04030201 and fail below.
  records.push_back({kTagSymbols, 1, "symbols", SwappedSymbolTable("MAXBET", 0x01020304)});
  auto prf = OpenBytes(BuildArchive(records, ArchiveLayout::kSwappedVersion2, true));
  EXPECT_TRUE(prf->IsSwapped());
  ASSERT_NE(prf->GetSymbolTable(), nullptr);
  ASSERT_EQ(prf->GetSymbolTable()->GetCount(), 1);
  int32_t value = 0;
  SymbolTable table = *prf->GetSymbolTable();
  EXPECT_EQ(table.GetInt("MAXBET", &value), 0);
  EXPECT_EQ(value, 0x01020304);

  TraceCatcher traces;
  auto without = OpenBytes(BuildArchive(SampleRecords(), ArchiveLayout::kSwappedVersion2, true));
  EXPECT_TRUE(traces.Saw("Symbol Table resource not found.\n"));
  std::vector<uint8_t> out;
  // This read has to come before the next OpenBytes, which writes a different archive over the
  // same a.prf.
  EXPECT_TRUE(without->ReadBytes(kWave, 5, &out)) << "the archive is used normally";
  auto native = OpenBytes(BuildArchive(SampleRecords(), ArchiveLayout::kVersion2, true));
  EXPECT_EQ(native->GetSymbolTable(), nullptr);
}

TEST_F(PrfTest, WriterBuildsTheLayoutTheReaderExpects) {
  const std::string path = folder_ + "new.prf";
  {
    // The inner scope destroys the writer before the file is read back, so the comparison sees the
    // finished archive.
    PRF prf;
    ASSERT_TRUE(prf.Create(path.c_str()));
    const PrfHeader& h = prf.GetHeader();
    // The first 64 bytes are the 24-byte header and a 40-byte directory: 8 bytes of count and
    // flag, then the sentinel and one spare slot of 16 bytes each.
    EXPECT_EQ(h.reserved, 64u);
    EXPECT_EQ(h.dirSize, 40u);
    EXPECT_EQ(h.dirOffset, 24u);
    for (const ArchiveRecord& r : SampleRecords())
      ASSERT_TRUE(prf.AddData(r.payload.data(), static_cast<uint32_t>(r.payload.size()), r.tag, r.id,
                              r.name.c_str()));
  }
  // Byte for byte the hand-built archive, but for the spare slot's undefined bytes.
  std::vector<uint8_t> written = ReadFile(path);
  std::vector<uint8_t> built = BuildArchive(SampleRecords(), ArchiveLayout::kVersion2, true);
  ASSERT_EQ(written.size(), built.size());
  // The spare slot is the last entry of the directory, which ends the file, so dropping 16 bytes
  // from both leaves only defined content to compare.
  written.resize(written.size() - 16);
  built.resize(built.size() - 16);
  EXPECT_EQ(written, built);
  PRF prf;
  prf.Open(path.c_str(), "rb");
  auto expected = OpenBytes(BuildArchive(SampleRecords(), ArchiveLayout::kVersion2, true));
  ASSERT_EQ(prf.GetCount(), expected->GetCount());
  for (uint32_t i = 0; i < prf.GetCount(); ++i) {
    EXPECT_EQ(prf.GetEntry(i).offset, expected->GetEntry(i).offset);
    EXPECT_EQ(prf.GetEntry(i).size, expected->GetEntry(i).size);
  }
  EXPECT_EQ(prf.GetName(1), "five");
}

TEST_F(PrfTest, ReplaceAndDeleteKeepTheRecordsTiled) {
  const std::string path = folder_ + "edit.prf";
  PRF prf;
  ASSERT_TRUE(prf.Create(path.c_str()));
  for (const ArchiveRecord& r : SampleRecords())
    ASSERT_TRUE(prf.AddData(r.payload.data(), static_cast<uint32_t>(r.payload.size()), r.tag, r.id, r.name.c_str()));
  const auto replacement = Bytes("a longer wave");
  ASSERT_TRUE(prf.AddData(replacement.data(), static_cast<uint32_t>(replacement.size()), kWave, 5, "five"));
  EXPECT_EQ(prf.GetCount(), 4u) << "replacing does not duplicate";
  // The old entry is taken out before the new one is appended, so the order becomes sentinel, TEX,
  // SYNC, WAVE.
  EXPECT_EQ(prf.GetEntry(3).tag, kWave) << "the replacement goes to the end";
  ASSERT_TRUE(prf.Delete(kTex, 1256));
  EXPECT_FALSE(prf.Delete(kTex, 1256));
  EXPECT_FALSE(prf.Delete(0, 0)) << "the sentinel stays";
  // Closing first makes the second PRF read what reached the file, not what the writer holds in
  // memory.
  prf.Close();

  PRF again;
  again.Open(path.c_str(), "rb");
  ASSERT_EQ(again.GetCount(), 3u);
  // Tiled means that each record starts where the one before it ends. The sentinel has size 0, so
  // the first real record starts at the sentinel's own offset, and the directory follows the last
  // record without a gap.
  for (uint32_t i = 1; i < again.GetCount(); ++i)
    EXPECT_EQ(again.GetEntry(i).offset, again.GetEntry(i - 1).offset + again.GetEntry(i - 1).size);
  EXPECT_EQ(again.GetHeader().dirOffset, again.GetEntry(2).offset + again.GetEntry(2).size);
  std::vector<uint8_t> out;
  ASSERT_TRUE(again.ReadBytes(MakeTag("SYNC"), 0x1234, &out));
  EXPECT_EQ(out, Bytes("xy"));
  ASSERT_TRUE(again.ReadBytes(kWave, 5, &out));
  EXPECT_EQ(out, replacement);
}

TEST_F(PrfTest, AddFileCopiesTheSourceOrChangesNothing) {
  const std::string path = folder_ + "files.prf";
  std::vector<uint8_t> big(40000);
  // The factor 7 is odd, so the pattern runs through all 256 byte values before repeating, and a
  // block that is shifted or lost shows up unless it moves by a multiple of 256.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7);
  WriteFile(folder_ + "big.bin", big);
  PRF prf;
  ASSERT_TRUE(prf.Create(path.c_str()));
  ASSERT_TRUE(prf.AddFile((folder_ + "big.bin").c_str(), kTex, 3, "big"));
  TraceCatcher traces;
  EXPECT_FALSE(prf.AddFile((folder_ + "nothing.bin").c_str(), kTex, 4, "x"));
  EXPECT_TRUE(traces.Saw("Error opening file: " + folder_ + "nothing.bin.\n"));
  // The sentinel and the big file: the failed add left no entry behind.
  EXPECT_EQ(prf.GetCount(), 2u);
  std::vector<uint8_t> out;
  ASSERT_TRUE(prf.ReadBytes(kTex, 3, &out));
  EXPECT_EQ(out, big);
}

TEST_F(PrfTest, ExtractAllWritesResourcesUnderTheirExtensions) {
  std::vector<ArchiveRecord> records = SampleRecords();
  records.push_back({kTagSymbols, 1, "", Bytes("not a resource")});
  auto prf = OpenBytes(BuildArchive(records, ArchiveLayout::kVersion2, true));
  const std::string out = MakeTempFolder("extract");
  // Four records are stored but three are counted, as the symbol table is passed over. File names
  // use the id in decimal, so 0x1234 becomes 4660.
  EXPECT_EQ(prf->ExtractAll(out), 3);
  EXPECT_EQ(ReadFile(out + "5.WAV"), Bytes("hello"));
  EXPECT_EQ(ReadFile(out + "1256.TEX"), Bytes("picture"));
  EXPECT_EQ(ReadFile(out + "4660.RLS"), Bytes("xy")) << "payloads are written as stored";
  EXPECT_FALSE(std::filesystem::exists(out + "1.SYM"));
}

TEST_F(PrfTest, UpdateArchiveReplacesTheOriginalOnlyOnSuccess) {
  const std::string path = folder_ + "safe.prf";
  // The flag is true for the call that starts without a file, and false for the edits of the
  // archive made here.
  ASSERT_TRUE(UpdateArchive(path, true, [](PRF& prf) {
    const auto data = Bytes("one");
    return prf.AddData(data.data(), 3, kWave, 1, "one");
  }));
  const std::vector<uint8_t> before = ReadFile(path);
  EXPECT_FALSE(UpdateArchive(path, false, [](PRF& prf) {
    const auto data = Bytes("two");
    // The record is added before the edit reports failure, so the test covers dropping work
    // already done, not just an edit that never began.
    prf.AddData(data.data(), 3, kWave, 2, "two");
    return false;
  }));
  EXPECT_EQ(ReadFile(path), before) << "a failed edit leaves the archive as it was";
  ASSERT_TRUE(UpdateArchive(path, false, [](PRF& prf) { return prf.Delete(kWave, 1); }));
  PRF prf;
  prf.Open(path.c_str(), "rb");
  EXPECT_EQ(prf.GetCount(), 1u);
  // With its one record gone, the archive shrinks to the size of a newly created one: the header,
  // then a directory of the sentinel and a spare slot.
  EXPECT_EQ(std::filesystem::file_size(path), 24u + 40u) << "cut after the directory";
  // Counts files with .tmp in their path over the whole folder, after both the failed and the
  // successful edits.
  int leftovers = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder_))
    leftovers += e.path().string().find(".tmp") != std::string::npos;
  EXPECT_EQ(leftovers, 0);
}

}  // namespace
