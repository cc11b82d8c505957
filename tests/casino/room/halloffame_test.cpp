// The Hall of Fame file: the first name on a machine without the file, the
// fifteenth and later names in the last slot, full-length names, the bytes
// after the slots kept, and damaged files read without harm.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casino/HallOfFame.h"
#include "tests/support/Harness.h"

namespace {

using namespace halloffame;

class HallOfFameFile : public ::testing::Test {
 protected:
  HallOfFameFile() : folder_("tavlo-hof-") {}
  std::string Path() const { return folder_.Path() + "/" + kFileName; }
  std::vector<uint8_t> Bytes() const {
    std::ifstream in(Path(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void Write(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  harness::TempProgramFolder folder_;
};

TEST_F(HallOfFameFile, TheFirstNameMakesAThousandByteFile) {
  ASSERT_TRUE(AddName(Path(), "Sophie"));
  const std::vector<uint8_t> bytes = Bytes();
  ASSERT_EQ(bytes.size(), kFileSize);
  // The slot holds the name and zeros, each byte moved by the offset.
  const char field[kSlotSize] = {'S', 'o', 'p', 'h', 'i', 'e'};
  for (size_t i = 0; i < kSlotSize; ++i)
    EXPECT_EQ(bytes[i], static_cast<uint8_t>(static_cast<uint8_t>(field[i]) + kByteOffset)) << i;
  for (size_t i = kSlotSize; i < kFileSize; ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(ReadNames(Path()), (std::vector<std::string>{"Sophie"}));
}

TEST_F(HallOfFameFile, TheFifteenthAndLaterNamesTakeTheLastSlot) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < 17; ++i) {
    names.push_back("Player" + std::to_string(i));
    ASSERT_TRUE(AddName(Path(), names.back().c_str()));
  }
  std::vector<std::string> expected(names.begin(), names.begin() + 14);
  expected.push_back("Player16");
  EXPECT_EQ(ReadNames(Path()), expected) << "slots 0..13 keep the first fourteen";
}

TEST_F(HallOfFameFile, AFullLengthNameFillsItsSlotAndNoMore) {
  ASSERT_TRUE(AddName(Path(), "ABCDEFGHIJKLMNOPQ"));  // 17 characters: the first 15 stay
  ASSERT_TRUE(AddName(Path(), "Z"));
  const std::vector<uint8_t> bytes = Bytes();
  EXPECT_NE(bytes[kSlotSize - 1], kByteOffset) << "no terminator in a full slot";
  EXPECT_EQ(ReadNames(Path()), (std::vector<std::string>{"ABCDEFGHIJKLMNO", "Z"}));
}

TEST_F(HallOfFameFile, TheBytesAfterTheSlotsAreKept) {
  std::vector<uint8_t> bytes(kFileSize, 0);
  for (size_t i = kSlotCount * kSlotSize; i < kFileSize; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  Write(bytes);
  ASSERT_TRUE(AddName(Path(), "Ann"));
  const std::vector<uint8_t> after = Bytes();
  ASSERT_EQ(after.size(), kFileSize);
  for (size_t i = kSlotCount * kSlotSize; i < kFileSize; ++i) ASSERT_EQ(after[i], bytes[i]) << i;
}

TEST_F(HallOfFameFile, DamagedFilesAreReadWithoutHarm) {
  Image image;
  EXPECT_EQ(ReadImage(Path(), &image), FileState::kMissing);
  EXPECT_EQ(SlotForNewName(image), 0);
  // A short file: what is missing counts as zero.
  std::vector<uint8_t> bytes(20, 0);
  Image one;
  PutName(&one, 0, "Max");
  std::copy(one.bytes, one.bytes + kSlotSize, bytes.begin());
  Write(bytes);
  EXPECT_EQ(ReadImage(Path(), &image), FileState::kShort);
  EXPECT_EQ(SlotName(image, 0), "Max");
  EXPECT_EQ(SlotForNewName(image), 1);
  // A long file is cut to its first thousand bytes and written back whole.
  bytes.assign(kFileSize + 500, 0xee);
  Write(bytes);
  EXPECT_EQ(ReadImage(Path(), &image), FileState::kLong);
  // Slots of bytes that are no name are not shown, and count as taken.
  EXPECT_EQ(ReadNames(Path()), std::vector<std::string>{});
  ASSERT_TRUE(AddName(Path(), "Eve"));
  EXPECT_EQ(Bytes().size(), kFileSize);
  EXPECT_EQ(ReadNames(Path()), (std::vector<std::string>{"Eve"}));
  ReadImage(Path(), &image);
  EXPECT_EQ(SlotName(image, kSlotCount - 1), "Eve") << "every other slot held something";
  // Slots outside 0..14 are no slots.
  EXPECT_EQ(SlotName(image, -1), "");
  EXPECT_EQ(SlotName(image, kSlotCount), "");
  EXPECT_TRUE(IsSlotFree(image, 99));
  PutName(&image, 15, "Nobody");  // ignored
}

TEST_F(HallOfFameFile, DamageIsDescribedForThePlayer) {
  Image members;
  PutName(&members, 0, "Max");
  PutName(&members, 1, "Eve");
  Image noName = members;
  noName.bytes[kSlotSize * 2] = 0x01;  // slot 3 taken by a byte that is no letter
  struct Case {
    const char* what;
    FileState state;
    const Image* image;
    const char* says;  // empty: nothing to tell
  };
  const Image none;
  const Case cases[] = {
      {"missing: no member yet", FileState::kMissing, &none, ""},
      {"whole", FileState::kRead, &members, ""},
      {"short", FileState::kShort, &members, "shorter than 1,000 bytes"},
      {"long", FileState::kLong, &members, "longer than 1,000 bytes"},
      {"a folder or a pipe", FileState::kUnreadable, &none, "no file that can be read"},
      {"a slot of noise", FileState::kRead, &noName, "slot 3 holds no name"},
  };
  for (const Case& c : cases) {
    const std::string damage = DamageOf(c.state, *c.image);
    if (!*c.says) {
      EXPECT_EQ(damage, "") << c.what;
    } else {
      EXPECT_NE(damage.find(c.says), std::string::npos) << c.what << ": " << damage;
    }
  }
  // Something of that name that is no file reads as no member, and says so.
  std::filesystem::create_directory(Path());
  Image image;
  EXPECT_EQ(ReadImage(Path(), &image), FileState::kUnreadable);
  std::filesystem::remove(Path());
}

TEST_F(HallOfFameFile, AFileThatCannotBeWrittenIsReported) {
  const std::string missing = folder_.Path() + "/no-such-folder/" + kFileName;
  std::string error;
  EXPECT_FALSE(AddName(missing, "Sophie", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
