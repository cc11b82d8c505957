// Saved faces on disk: the file layout read independently of the program's
// own decoder, damaged and hostile files, names that would leave the face
// folder, a write that fails, and the catalogue read from "facemaker.ini".

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/system/AtomicFile.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceData.h"
#include "players/faces/FaceFiles.h"
#include "tests/platform/system/TempFolder.h"

namespace faces {
namespace {

using Bytes = std::vector<uint8_t>;

// Both the face folder and the forced write failure are global settings. The constructor points
// the first at a temporary folder, and the destructor resets both, so a test that stops early at
// an ASSERT leaves nothing behind for the next one.
class FaceFolderTest : public ::testing::Test {
 protected:
  FaceFolderTest() : root_("tavlo_faces_") {
    folder_ = root_.Path() + "/faces/";
    // This names the folder without creating it. Tests that place raw bytes make it in WriteBytes,
    // the others leave that to WriteFace, and the missing-folder test relies on its absence.
    SetFaceFolder(folder_);
  }
  ~FaceFolderTest() override {
    SetFaceFolder("");
    SetAtomicFileFailure(nullptr);
  }

  // Goes around WriteFace, so a test can store sizes, values and file names that WriteFace would
  // refuse. The result of mkdir is ignored because the folder may already exist from an earlier
  // call.
  void WriteBytes(const std::string& name, const Bytes& bytes) {
    mkdir(folder_.c_str(), 0755);
    std::ofstream out(folder_ + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives an empty vector, so callers compare the size or the
  // contents.
  Bytes ReadBytes(const std::string& name) const {
    std::ifstream in(folder_ + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  std::string WriteCatalogue(const std::string& text) {
    const std::string path = root_.Path() + "/facemaker.ini";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is handed to a reader.
    std::ofstream(path) << text;
    return path;
  }

  TempFolder root_;
  std::string folder_;
};

// The layout as a reader that knows only the file format would take it.
struct Layout {
  int32_t view[12];
  uint8_t skin;
  int8_t dx[12];
  int8_t dy[12];
  uint8_t reserved[3];
};
// Offsets in the 76 bytes: twelve pictures at 0 to 47, the skin at 48, dx at 49 to 60, dy at 61 to
// 72 and the reserved bytes at 73 to 75. Indexing is unchecked, so the caller must first make sure
// that all 76 bytes are there.
Layout ReadLayout(const Bytes& b) {
  Layout l{};
  for (int p = 0; p < 12; ++p) {
    // Pictures are little-endian: 20 0B 20 00 is 0x200B20, or 2100000, and FF FF FF FF is -1. The
    // top byte is widened to unsigned before the shift, since a value of 0x80 or more would
    // otherwise be shifted into the sign bit of an int.
    l.view[p] = static_cast<int32_t>(b[4 * p] | b[4 * p + 1] << 8 | b[4 * p + 2] << 16 |
                                     static_cast<uint32_t>(b[4 * p + 3]) << 24);
    l.dx[p] = static_cast<int8_t>(b[49 + p]);
    l.dy[p] = static_cast<int8_t>(b[61 + p]);
  }
  l.skin = b[48];
  std::memcpy(l.reserved, &b[73], 3);
  return l;
}

// Gives each slot its own values, so an encoder that swaps two pieces, or dx with dy, is caught.
// Pictures rise by 1007 a slot, dx runs from -60 to 61 and dy from 127 down to -126, all within a
// signed byte. Skin 3 is the highest the reader accepts.
FaceData FullFace() {
  FaceData f;
  for (int p = 0; p < kPieceCount; ++p) {
    f.pieceView[p] = 2100000 + 1000 * p + 7 * p;
    f.dx[p] = static_cast<int8_t>(p * 11 - 60);
    f.dy[p] = static_cast<int8_t>(127 - p * 23);
  }
  f.skinCel = 3;
  return f;
}

// Compares each saved face twice: its raw bytes against ReadLayout, then the result of
// ReadFaceFile against the original. A mistake made alike in the program's encoder and decoder
// would pass the second check but not the first.
TEST_F(FaceFolderTest, SavedFacesReadBackAsTheFileLayoutSays) {
  struct Case {
    const char* name;
    FaceData face;
  };
  FaceData pairs = FullFace();
  // The two eyes share one picture, and so do the brows, yet each side keeps its own offsets. The
  // eyes take the two ends of the signed byte, -128 and 127.
  pairs.pieceView[kLeftEye] = pairs.pieceView[kRightEye] = 2103000;
  pairs.pieceView[kLeftBrow] = pairs.pieceView[kRightBrow] = 2108000;
  pairs.dx[kLeftEye] = -128;
  pairs.dx[kRightEye] = 127;
  FaceData sparse;
  sparse.pieceView[kTorso] = 2100000;
  sparse.pieceView[kClothing] = 2101000;
  sparse.pieceView[kHead] = 2102000;
  sparse.skinCel = 0;
  FaceData carried = FullFace();
  // The reserved bytes must come back exactly as they were, including a zero between two others.
  carried.reserved = {0xAB, 0x00, 0x7F};
  FaceData noCatalogue;
  // A face in which each piece is -1 is still a readable face: -1 is not among the values that
  // make a file damaged.
  noCatalogue.pieceView.fill(-1);
  const Case cases[] = {{"Every piece", FullFace()}, {"Pairs", pairs},       {"Bare", sparse},
                        {"Carried over", carried},   {"Empty maker", noCatalogue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ASSERT_TRUE(WriteFace(c.name, c.face, &error)) << error;
    const Bytes bytes = ReadBytes(std::string(c.name) + ".fac");
    // Must stop the test on failure, because ReadLayout reads up to byte 75.
    ASSERT_EQ(bytes.size(), 76u);
    const Layout l = ReadLayout(bytes);
    for (int p = 0; p < 12; ++p) {
      EXPECT_EQ(l.view[p], c.face.pieceView[p]) << p;
      EXPECT_EQ(l.dx[p], c.face.dx[p]) << p;
      EXPECT_EQ(l.dy[p], c.face.dy[p]) << p;
    }
    EXPECT_EQ(l.skin, c.face.skinCel);
    EXPECT_EQ(0, std::memcmp(l.reserved, c.face.reserved.data(), 3));
    FaceData back;
    EXPECT_EQ(ReadFaceFile(FacePath(std::string(c.name) + ".fac"), &back), FaceFileStatus::kOk);
    EXPECT_EQ(back, c.face);
  }
  FaceSettings list;
  // The list has found the five files on construction, without a call to Load().
  EXPECT_EQ(list.Count(), 5);
  FaceData got;
  ASSERT_EQ(list.GetFaceData("Pairs.fac", &got), 1);
  EXPECT_EQ(got, pairs);
}

TEST_F(FaceFolderTest, DamagedFilesAreSkippedAndNeverRead) {
  // Torso 100 may wear clothing entries 1 to 2, which are pictures 110 and 111. The faces below
  // are judged against these numbers.
  const std::string catalogue = WriteCatalogue(
      "[TORSO]\n1=100 1-2\n[CLOTHING]\n1=110\n2=111\n[HEAD]\n1=200\n[LEYE]\n1=300\n[REYE]\n1=300\n");
  const FMResourceManager resources(catalogue);
  // Sets the three pieces and the skin that the cases vary and leaves the other pieces at their
  // defaults.
  auto face = [](int32_t torso, int32_t clothing, int32_t head, uint8_t skin) {
    FaceData f;
    f.pieceView[kTorso] = torso;
    f.pieceView[kClothing] = clothing;
    f.pieceView[kHead] = head;
    f.skinCel = skin;
    const FaceBytes b = EncodeFace(f);
    return Bytes(b.begin(), b.end());
  };
  Bytes lengthy = face(100, 110, 200, 1);
  lengthy.push_back(0);
  Bytes truncated = face(100, 110, 200, 1);
  truncated.resize(40);
  Bytes negative = face(100, 110, 200, 1);
  // Bytes 20 to 23 are the picture of piece 5. 0x80808080 read as a signed number is -2139062144.
  negative[20] = negative[21] = negative[22] = negative[23] = 0x80;  // a picture far below zero
  struct Case {
    const char* file;
    Bytes bytes;
    bool listed;
    FaceFileStatus status;
  };
  // Head 201 and clothing 999 are well-formed numbers that the catalogue does not list. Pictures
  // of 0 pass although the catalogue does not list them either, so "absent.fac" is accepted.
  const Case cases[] = {
      {"good.fac", face(100, 111, 200, 3), true, FaceFileStatus::kOk},
      {"empty.fac", {}, false, FaceFileStatus::kWrongSize},
      {"short.fac", truncated, false, FaceFileStatus::kWrongSize},
      {"long.fac", lengthy, false, FaceFileStatus::kWrongSize},
      {"skin.fac", face(100, 110, 200, 4), false, FaceFileStatus::kDamaged},
      {"negative.fac", negative, false, FaceFileStatus::kDamaged},
      {"no head.fac", face(100, 110, 201, 1), false, FaceFileStatus::kDamaged},
      {"no cloth.fac", face(100, 999, 200, 1), false, FaceFileStatus::kDamaged},
      {"absent.fac", face(0, 0, 0, 0), true, FaceFileStatus::kOk},
      {"a name too long for a player.fac", face(100, 110, 200, 1), false, FaceFileStatus::kMissing},
  };
  for (const Case& c : cases) WriteBytes(c.file, c.bytes);
  // A folder with the right ending, a hidden file and a file with another ending must all stay out
  // of the list, although the two files hold a valid face.
  mkdir((folder_ + "folder.fac").c_str(), 0755);
  WriteBytes(".hidden.fac", face(100, 110, 200, 1));
  WriteBytes("other.txt", face(100, 110, 200, 1));

  FaceSettings list(&resources);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(list.Contains(c.file), c.listed);
    // Names that are not safe are checked through the list alone; FacePath gives no path for them.
    if (IsSafeFaceFileName(c.file)) {
      EXPECT_EQ(ReadFaceFile(FacePath(c.file), nullptr, &resources), c.status);
    }
  }
  EXPECT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.Contains("folder.fac"));
  EXPECT_FALSE(list.Contains(".hidden.fac"));
  // Without a catalogue only the values no face can have make a face damaged.
  FaceSettings unchecked;
  // Head 201 is wrong only by the catalogue, so it is accepted here, while skin 4 is refused with
  // or without one.
  EXPECT_TRUE(unchecked.Contains("no head.fac"));
  EXPECT_FALSE(unchecked.Contains("skin.fac"));
}

TEST_F(FaceFolderTest, RandomBytesNeverCrashAndAreJudgedByTheirValues) {
  // The fixed seed gives the same 300 files on each run, so a failure can be repeated.
  std::mt19937 random(41);
  for (int i = 0; i < 300; ++i) {
    // About one file in three gets a random length from 0 to 119. That length can itself be 76, so
    // the check below goes by the real size and not by which branch was taken.
    Bytes bytes(static_cast<size_t>(random() % 3 == 0 ? random() % 120 : 76));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    // For odd i the skin becomes 1 or 3. A random byte would be 3 or less just once in 64 files,
    // and the skin alone would condemn nearly all the others.
    if (bytes.size() == 76 && i % 2) bytes[48] = static_cast<uint8_t>(i % 4);
    WriteBytes("r.fac", bytes);
    FaceData got;
    const FaceFileStatus status = ReadFaceFile(FacePath("r.fac"), &got);
    if (bytes.size() != 76) {
      EXPECT_EQ(status, FaceFileStatus::kWrongSize);
    } else {
      EXPECT_EQ(status == FaceFileStatus::kOk, !HasImpossibleValues(DecodeFace(bytes.data())));
    }
  }
}

TEST_F(FaceFolderTest, NamesThatWouldLeaveTheFaceFolderAreRefused) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // Twenty characters are the longest name accepted; the same digits with one more are refused.
  const Case cases[] = {
      {"Bob", true},        {"Aunt May 2", true}, {"12345678901234567890", true}, {"", false},
      {"..", false},        {"../up", false},     {"a/b", false},                 {"a\\b", false},
      {".hidden", false},   {"dot.dot", false},   {"123456789012345678901", false}, {"tab\there", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidFaceName(c.name), c.accepted);
    std::string error;
    EXPECT_EQ(WriteFace(c.name, FullFace(), &error), c.accepted) << error;
    if (!c.accepted) {
      EXPECT_FALSE(error.empty());
    }
  }
  // The face folder is "faces/" under the root, so "../up" would have landed here if it had been
  // joined to the folder unchecked.
  EXPECT_NE(access((root_.Path() + "/up.fac").c_str(), F_OK), 0);
  const char* unsafeFiles[] = {"../x.fac", "/etc/x.fac", "..fac", ".fac", "x.fa", "a/b.fac", ""};
  for (const char* file : unsafeFiles) EXPECT_EQ(FacePath(file), "") << file;
  EXPECT_EQ(FacePath("Bob.fac"), folder_ + "Bob.fac");
}

TEST_F(FaceFolderTest, AFailedWriteLeavesTheOldFaceAndSaysSo) {
  FaceData old = FullFace();
  ASSERT_TRUE(WriteFace("Kept", old));
  const Bytes before = ReadBytes("Kept.fac");
  // Fails the write at each of its three stages in turn. The face offered differs from the stored
  // one, so any byte that reached the old file would show.
  for (const char* step : {"write", "sync", "rename"}) {
    SCOPED_TRACE(step);
    SetAtomicFileFailure(step);
    std::string error;
    EXPECT_FALSE(WriteFace("Kept", FaceData{}, &error));
    EXPECT_FALSE(error.empty());
    // Cleared on each pass, so that the blocked folder below fails by itself and not through the
    // forced failure.
    SetAtomicFileFailure(nullptr);
    EXPECT_EQ(ReadBytes("Kept.fac"), before);
  }
  // A face folder that cannot be made: a file stands in its place.
  SetFaceFolder(root_.Path() + "/blocked/");
  std::ofstream(root_.Path() + "/blocked") << "x";
  std::string error;
  EXPECT_FALSE(WriteFace("Any", old, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(FaceFolderTest, TheListFindsNamesExactlyAndDeletesFiles) {
  for (const char* name : {"Ann", "ann", "Bea", "Cy"}) ASSERT_TRUE(WriteFace(name, FullFace()));
  // One byte too long, so the file exists but is not listed: four names remain.
  WriteBytes("Dee.fac", Bytes(77, 0));
  FaceSettings list;
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.IndexOf("ANN.fac"), -1);
  EXPECT_NE(list.IndexOf("Ann.fac"), list.IndexOf("ann.fac"));
  // The skin of 2 is a marker that shows whether a failed lookup writes to its output.
  FaceData untouched;
  untouched.skinCel = 2;
  EXPECT_EQ(list.GetFaceData("Dee.fac", &untouched), 0);
  EXPECT_EQ(untouched.skinCel, 2);
  EXPECT_EQ(list.GetName(-1), "");
  EXPECT_EQ(list.GetName(4), "");
  list.Delete(7);
  list.Delete(-1);
  EXPECT_EQ(list.Count(), 4);

  // Both names are copied before the delete, since the rows after the deleted one move up.
  const std::string gone = list.GetName(1);
  const std::string next = list.GetName(2);
  list.Delete(1);
  EXPECT_EQ(list.GetName(1), next);
  EXPECT_NE(access((folder_ + gone).c_str(), F_OK), 0);
  list.Remove("not there.fac");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_TRUE(list.AddFace(list.GetName(0)));
  EXPECT_EQ(list.Count(), 3);
  // A new list reads the folder again, which shows that the files agree with the list kept in
  // memory.
  EXPECT_EQ(FaceSettings().Count(), 3);
}

TEST_F(FaceFolderTest, AnEmptyOrMissingFolderListsNothing) {
  FaceSettings missing;
  EXPECT_EQ(missing.Load(), 0);
  mkdir(folder_.c_str(), 0755);
  WriteBytes("x.txt", Bytes(76, 0));
  EXPECT_EQ(missing.Load(), 0);
  WriteBytes("x.fac", Bytes(75, 0));
  // Load() reports 1 for a ".fac" file of the wrong size although nothing is listed, so its result
  // cannot stand in for Count().
  EXPECT_EQ(missing.Load(), 1);
  EXPECT_EQ(missing.Count(), 0);
}

TEST_F(FaceFolderTest, TheCatalogueReadsSectionsTorsosAndTheirClothing) {
  // Torso 210 names clothing keys 1, 2, 3 and 7. Key 2 holds 0 and is dropped, leaving 220, 221
  // and 225. The second line for 210 must not replace the first.
  const std::string path = WriteCatalogue(
      "[torso]\n1=210 1-3 7\n2=230   \n3=210 2\n4=240 5-2000000000 x 9-8 "
      "123456789012345678901234567890123456789012345678901234567890\n5=250\n"
      "[CLOTHING]\n1=220\n2=0\n3=221\n7=225\n5=226\n6=227\n"
      "[HEAD]\n1=300\n2=301\n4=303\n"
      "[HAIR]\n1=400\n2=abc\n3=401\n");
  const FMResourceManager c(path);
  EXPECT_EQ(c.Count(kTorso), 5);
  // Keys are read upwards from 1 until one is missing: heads 1 and 2 count, while 303 under key 4
  // lies behind the gap. Hair stops in the same way at "abc".
  EXPECT_EQ(c.Count(kHead), 2);
  EXPECT_EQ(c.Count(kHair), 1);
  EXPECT_EQ(c.Count(kClothing, 210), 3);
  EXPECT_EQ(c.GetView(kClothing, 0, 210), 220);
  EXPECT_EQ(c.GetView(kClothing, 1, 210), 221);
  EXPECT_EQ(c.GetView(kClothing, 2, 210), 225);
  EXPECT_EQ(c.GetView(kClothing, 3, 210), -1);
  EXPECT_EQ(c.Count(kClothing, 230), 0);
  EXPECT_EQ(c.Count(kClothing, 240), 3);  // 5, 6, 7; the long and bad tokens add nothing
  EXPECT_EQ(c.Count(kClothing, 250), 0);
  EXPECT_EQ(c.Count(kClothing, 999), 0);
  // A torso without clothing gives index 0, whereas a piece number out of range gives -1 below.
  EXPECT_EQ(c.RandomIndex(kClothing, 999), 0);
  EXPECT_EQ(c.IndexOf(kClothing, 221, 210), 1);
  EXPECT_EQ(c.IndexOfTorso(210), 0);
  EXPECT_EQ(c.IndexOf(kHead, 301), 1);
  EXPECT_EQ(c.IndexOf(kHead, 303), -1);
  EXPECT_TRUE(c.Offers(kClothing, 226));
  EXPECT_FALSE(c.Offers(kClothing, 0));
  const int32_t pieces[] = {-1, kPieceCount, 1000};
  for (const int32_t piece : pieces) {
    EXPECT_EQ(c.GetView(piece, 0), -1);
    EXPECT_EQ(c.Count(piece), 0);
    EXPECT_EQ(c.RandomIndex(piece), -1);
    EXPECT_EQ(c.IndexOf(piece, 300), -1);
  }
  EXPECT_EQ(c.GetView(kLeftEye, 0), -1);
  EXPECT_EQ(c.RandomIndex(kLeftEye), 0);
  EXPECT_EQ(c.GetView(kHead, -1), -1);
  for (int i = 0; i < 50; ++i) {
    const int32_t r = c.RandomIndex(kHead);
    EXPECT_TRUE(r == 0 || r == 1);
  }
  const FMResourceManager none(root_.Path() + "/none.ini");
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.GetView(kTorso, 0), -1);
}


/// The read calls this process has made so far (Linux's /proc/self/io).
long ReadCalls() {
  // The probe's own reading of this file adds to the count, and the limit of the test that uses it
  // has to leave room for that.
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = -1;
  while (io >> key >> value) {
    // Splitting at white space leaves the colon on the key.
    if (key == "syscr:") return value;
  }
  return -1;
}

TEST_F(FaceFolderTest, TheCatalogueFileIsReadOnceForAllItsKeys) {
  std::string text = "[torso]\n";
  // The range 1-999 reaches far past the 60 clothing keys, so a reader that looked up each number
  // in the file would show in the count.
  for (int i = 1; i <= 40; ++i) text += std::to_string(i) + "=" + std::to_string(2000 + i) + " 1-999\n";
  text += "[CLOTHING]\n";
  for (int i = 1; i <= 60; ++i) text += std::to_string(i) + "=" + std::to_string(3000 + i) + "\n";
  text += "[HEAD]\n";
  for (int i = 1; i <= 60; ++i) text += std::to_string(i) + "=" + std::to_string(4000 + i) + "\n";
  const std::string path = WriteCatalogue(text);
  const long before = ReadCalls();
  ASSERT_GE(before, 0) << "no /proc/self/io to count reads";
  const FMResourceManager c(path);
  const long reads = ReadCalls() - before;
  EXPECT_EQ(c.Count(kTorso), 40);
  EXPECT_EQ(c.Count(kHead), 60);
  EXPECT_EQ(c.Count(kClothing, 2040), 60);
  EXPECT_EQ(c.GetView(kClothing, 59, 2001), 3060);
  // One file of a few kilobytes: a handful of reads, never one per key.
  EXPECT_LE(reads, 8) << reads << " read calls for one catalogue";
}

}  // namespace
}  // namespace faces
