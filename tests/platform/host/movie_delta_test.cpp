// Movies in our own format: pictures and sound read back as written, each
// picture carrying only the tiles that changed; damaged files refused or
// ended as broken at the damage, the picture shown so far untouched; and the
// intro the build makes holds exactly the pictures and sound the FFmpeg
// decoder gives from the Motion JPEG movie it was made from.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/DeltaMovie.h"
#include "platform/host/sdl/MovieStream.h"
#include "platform/host/sdl/SdlMovie.h"

namespace host {
namespace {

using Item = DeltaMovieReader::Item;
using Opened = DeltaMovieReader::Opened;
// The cast comes before the product so the count is worked out in size_t. The helpers below index
// rows with a literal 640, so they hold only while kDeltaMovieWidth is 640.
constexpr size_t kPixels = static_cast<size_t>(kDeltaMovieWidth) * kDeltaMovieHeight;
using Picture = std::vector<uint32_t>;

// A file that cannot be opened gives an empty vector, not an error, so the caller has to check for
// that.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream truncates what was there and closes at the end of the statement, so the
// bytes are in the file before a reader opens it, and one path can serve case after case.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

/// A small movie's pictures: a gradient, a few pixels and a block changed, the
/// same again, then everything changed.
std::vector<Picture> Pictures() {
  Picture first(kPixels);
  // The sum reaches 213 + 239 = 452 at the bottom right, which carries past the low byte but never
  // near the alpha. With alpha at 0xFF no pixel is 0, so against an all-zero picture every tile
  // counts as changed.
  for (size_t i = 0; i < kPixels; ++i) first[i] = 0xFF000000u | static_cast<uint32_t>((i % 640) / 3 + (i / 640) / 2);
  Picture second = first;
  // Column 17 of row 3 lies in the tile (16, 0)-(32, 16), which the damage test relies on as the
  // second picture's first rectangle.
  second[3 * 640 + 17] ^= 0x10;                        // one pixel of tile (1, 0)
  // Columns 100 to 139 touch tiles 6 to 8 and rows 200 to 209 touch tiles 12 and 13: six tiles,
  // none of them filled by the block. With the single pixels before and after, the second picture
  // changes eight tiles.
  for (int y = 200; y < 210; ++y)                       // a block across tiles (6..8, 12..13)
    for (int x = 100; x < 140; ++x) second[static_cast<size_t>(y) * 640 + x] = 0xFF202020u;
  second[479 * 640 + 639] = 0xFF010203u;                // the last pixel
  Picture third = second;
  Picture fourth(kPixels);
  // The largest low part, 0x1C4, becomes 0x102C5, so nothing carries into the alpha. The result
  // differs from the third picture everywhere, also where the second had changed the gradient.
  for (size_t i = 0; i < kPixels; ++i) fourth[i] = first[i] + 0x00010101u;
  return {first, second, third, fourth};
}

const std::vector<int16_t> kSound = {1, -2, 3, -32768, 32767, 0};

/// Writes the small movie: sound, then each picture 66 ms apart with sound after the second.
std::string WriteSmallMovie(const std::string& name) {
  const std::string path = testing::TempDir() + name;
  DeltaMovieWriter writer;
  // The second argument asks for a sound stream; without one AddSound is refused. The checks here
  // are EXPECT because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(writer.Open(path, true));
  EXPECT_TRUE(writer.AddSound(kSound.data(), static_cast<uint32_t>(kSound.size())));
  const std::vector<Picture> pictures = Pictures();
  for (size_t i = 0; i < pictures.size(); ++i) {
    // The pictures fall at 0, 66, 132 and 198 ms.
    EXPECT_TRUE(writer.AddPicture(static_cast<uint32_t>(66 * i), pictures[i].data()));
    if (i == 1) {
      EXPECT_TRUE(writer.AddSound(kSound.data(), 3));
    }
  }
  // The length is given apart from the picture times: 300 lies well past the last picture at 198,
  // so a reader that worked it out from the pictures would be caught.
  EXPECT_TRUE(writer.Finish(300));
  return path;
}

/// The changed 16x16 tiles between two pictures.
size_t ChangedTiles(const Picture& a, const Picture& b) {
  // The inner loops have no check at the edges: they stay inside the picture because 16 divides
  // both 640 and 480, which makes 40 by 30 tiles.
  size_t tiles = 0;
  for (int ty = 0; ty < kDeltaMovieHeight; ty += kDeltaMovieTile)
    for (int tx = 0; tx < kDeltaMovieWidth; tx += kDeltaMovieTile) {
      bool changed = false;
      for (int y = ty; y < ty + kDeltaMovieTile; ++y)
        for (int x = tx; x < tx + kDeltaMovieTile; ++x) changed |= a[y * 640 + x] != b[y * 640 + x];
      tiles += changed;
    }
  return tiles;
}

TEST(DeltaMovie, PicturesAndSoundComeBackAsWrittenEachCarryingOnlyTheTilesThatChanged) {
  const std::string path = WriteSmallMovie("delta_small.avi");
  // While being written the movie has another name; after Finish that name must be gone.
  EXPECT_FALSE(std::ifstream(path + ".part").good());
  DeltaMovieReader reader;
  ASSERT_EQ(reader.Open(path), Opened::kOurs) << reader.Error();
  EXPECT_EQ(reader.LengthMs(), 300u);
  EXPECT_TRUE(reader.HasSound());

  ASSERT_EQ(reader.Next(), Item::kSound);
  EXPECT_EQ(reader.Sound(), kSound);
  const std::vector<Picture> pictures = Pictures();
  // The first picture is compared with zeros, so its rectangles must cover all 1200 tiles.
  Picture before(kPixels, 0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(reader.Next(), Item::kPicture) << reader.Error();
    // Next only announces the picture; its pixels are compared once Apply has put the changes into
    // the reader's picture.
    ASSERT_TRUE(reader.Apply());
    EXPECT_EQ(reader.PictureMs(), 66 * i);
    const Picture now(reader.Picture(), reader.Picture() + kPixels);
    EXPECT_TRUE(now == pictures[i]);
    // Every changed pixel lies in a rectangle, and the rectangles are the changed tiles, no more.
    size_t area = 0;
    for (const HostRect& r : reader.Changed()) area += static_cast<size_t>(r.Width()) * r.Height();
    // For the second picture this is 8 * 256 = 2048 pixels. The third repeats the second, so its
    // area must be 0, though it still comes as a picture with its own time.
    EXPECT_EQ(area, ChangedTiles(before, pictures[i]) * kDeltaMovieTile * kDeltaMovieTile);
    for (size_t p = 0; p < kPixels; ++p) {
      if (before[p] == pictures[i][p]) continue;
      const int x = static_cast<int>(p % 640), y = static_cast<int>(p / 640);
      bool inside = false;
      // Right and bottom are exclusive: a rectangle that ends at 640 still holds column 639.
      for (const HostRect& r : reader.Changed()) inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      ASSERT_TRUE(inside) << "pixel " << x << "," << y;
    }
    if (i == 1) {
      ASSERT_EQ(reader.Next(), Item::kSound);
      EXPECT_EQ(reader.Sound(), std::vector<int16_t>(kSound.begin(), kSound.begin() + 3));
    }
    before = pictures[i];
  }
  EXPECT_EQ(reader.Next(), Item::kEnd);
  // The end is lasting: asking again gives the end again, which the intro's test below relies on.
  EXPECT_EQ(reader.Next(), Item::kEnd);
}

/// Where the `n`th (0 first) occurrence of the four letters starts in `bytes`.
size_t Find(const std::vector<uint8_t>& bytes, const char* four, int n = 0) {
  // This scans bytes, not chunks, so the letters would match inside pixel data too. The count n
  // drops only on a match, because && skips it otherwise. Adding 4 to i, not taking it from the
  // size, keeps a file under four bytes from wrapping around.
  for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
    if (std::memcmp(bytes.data() + i, four, 4) == 0 && n-- == 0) return i;
  }
  ADD_FAILURE() << four << " not found";
  return 0;
}

// Lowest byte first, as RIFF stores numbers: 320 is written as 40 01 00 00 in hex. The four bytes
// must already exist, as nothing here grows the vector.
void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& bytes, size_t at, uint16_t v) {
  bytes[at] = static_cast<uint8_t>(v);
  bytes[at + 1] = static_cast<uint8_t>(v >> 8);
}

TEST(DeltaMovie, ADamagedFileIsRefusedOrEndsAsBrokenAtTheDamageWithThePictureUntouched) {
  const std::vector<uint8_t> good = ReadFile(WriteSmallMovie("delta_damage_source.avi"));
  ASSERT_FALSE(good.empty());
  // The second picture's chunk (the first is stream 0's first "00dc") and its first rectangle.
  const size_t second = Find(good, "00dc", 1);
  // Eight bytes of letters and chunk size, then eight more whose second half, at second + 12, is
  // the rectangle count. A rectangle is four 16-bit numbers: left, top, right, bottom at +0, +2,
  // +4, +6.
  const size_t firstRect = second + 8 + 8;
  const size_t sound = Find(good, "01wb");
  using Edit = void (*)(std::vector<uint8_t>&, size_t second, size_t firstRect, size_t sound);
  // Each case damages one thing, so that one check has to catch it. The count 1100, for example,
  // is below the 1200 tiles a picture has, so it is not refused as too many tiles, but its
  // rectangles alone would take 8800 bytes.
  const struct Case {
    const char* what;
    // A plain function pointer is enough since the lambdas capture nothing; the offsets they need
    // are passed in.
    Edit edit;
    Opened opened;
    /// The items read after the first sound block and picture, when it opens.
    std::vector<Item> then;
  } cases[] = {
      {"whole", [](auto&, size_t, size_t, size_t) {}, Opened::kOurs, {Item::kPicture, Item::kSound, Item::kPicture, Item::kPicture, Item::kEnd}},
      {"empty", [](auto& b, size_t, size_t, size_t) { b.clear(); }, Opened::kNotOurs, {}},
      {"not RIFF", [](auto& b, size_t, size_t, size_t) { b[0] = 'X'; }, Opened::kNotOurs, {}},
      {"another codec", [](auto& b, size_t, size_t, size_t) {
         // Each turn overwrites the first match left, so the second turn finds the other place
         // where the codec is named.
         for (int n = 0; n < 2; ++n) std::memcpy(b.data() + Find(b, "TVDL"), "MJPG", 4);
       }, Opened::kNotOurs, {}},
      {"cut inside the headers", [](auto& b, size_t, size_t, size_t) { b.resize(100); }, Opened::kNotOurs, {}},
      {"cut before the pictures", [](auto& b, size_t, size_t, size_t) { b.resize(Find(b, "movi") - 8); },
       Opened::kDamaged, {}},
      {"pictures of another size", [](auto& b, size_t, size_t, size_t) { Put32(b, Find(b, "strf") + 8 + 4, 320); },
       Opened::kDamaged, {}},
      {"another version", [](auto& b, size_t, size_t, size_t) { Put32(b, Find(b, "TVDM") + 4, 2); },
       Opened::kDamaged, {}},
      {"cut inside a picture", [](auto& b, size_t second, size_t, size_t) { b.resize(second + 1000); },
       Opened::kOurs, {Item::kBroken, Item::kBroken}},
      {"cut inside a chunk's head", [](auto& b, size_t second, size_t, size_t) { b.resize(second + 5); },
       Opened::kOurs, {Item::kBroken}},
      {"a chunk larger than the file", [](auto& b, size_t second, size_t, size_t) { Put32(b, second + 4, 0xFFFFFFF0u); },
       Opened::kOurs, {Item::kBroken}},
      // The first rectangle (16, 0)-(32, 16) moved, its size and so the chunk's kept.
      {"a rectangle across the right edge", [](auto& b, size_t, size_t rect, size_t) {
         Put16(b, rect, 632);
         Put16(b, rect + 4, 648);
       }, Opened::kOurs, {Item::kBroken}},
      {"a rectangle across the bottom", [](auto& b, size_t, size_t rect, size_t) {
         Put16(b, rect + 2, 472);
         Put16(b, rect + 6, 488);
       }, Opened::kOurs, {Item::kBroken}},
      {"a rectangle far below the picture", [](auto& b, size_t, size_t rect, size_t) { Put16(b, rect + 6, 0xFFFF); },
       Opened::kOurs, {Item::kBroken}},
      {"an empty rectangle", [](auto& b, size_t, size_t rect, size_t) { Put16(b, rect + 4, 0); },
       Opened::kOurs, {Item::kBroken}},
      {"more rectangles than tiles", [](auto& b, size_t second, size_t, size_t) { Put32(b, second + 12, 0xFFFFFFFFu); },
       Opened::kOurs, {Item::kBroken}},
      {"rectangles past the chunk", [](auto& b, size_t second, size_t, size_t) { Put32(b, second + 12, 1100); },
       Opened::kOurs, {Item::kBroken}},
      {"a rectangle larger than its pixels", [](auto& b, size_t, size_t rect, size_t) {
         // The bottom goes from 16 to 32, so the rectangle asks for 512 pixels where the chunk was
         // written with 256 for it.
         Put16(b, rect + 6, static_cast<uint16_t>(b[rect + 6] + 16));
       }, Opened::kOurs, {Item::kBroken}},
      {"a chunk too small for a picture", [](auto& b, size_t second, size_t, size_t) { Put32(b, second + 4, 4); },
       Opened::kOurs, {Item::kBroken}},
      {"an odd sound block", [](auto& b, size_t, size_t, size_t sound) { Put32(b, sound + 4, 11); },
       Opened::kOurs, {}},
  };
  const Picture first = Pictures()[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    // The offsets were found in the undamaged bytes and fit this fresh copy; edits do not add up
    // from case to case.
    c.edit(bytes, second, firstRect, sound);
    const std::string path = testing::TempDir() + "delta_damaged.avi";
    WriteFile(path, bytes);
    DeltaMovieReader reader;
    const Opened opened = reader.Open(path);
    ASSERT_EQ(opened, c.opened) << reader.Error();
    // IsOurs tells the format, not the condition: a damaged movie of ours, or one of another
    // version, still counts as ours.
    EXPECT_EQ(DeltaMovieReader::IsOurs(path), opened != Opened::kNotOurs);
    if (opened == Opened::kDamaged) {
      EXPECT_FALSE(reader.Error().empty());
    }
    if (opened != Opened::kOurs) {
      // A reader that did not open answers broken, not end, so a caller cannot take it for a movie
      // that finished.
      EXPECT_EQ(reader.Next(), Item::kBroken);
      continue;
    }
    // Eleven bytes do not make whole 16-bit samples. This block comes before any picture, so the
    // steps below, which expect sound and a picture first, do not fit.
    if (std::string(c.what) == "an odd sound block") {
      // The first chunk is the damaged one: nothing is read from it.
      EXPECT_EQ(reader.Next(), Item::kBroken);
      EXPECT_FALSE(reader.Error().empty());
      continue;
    }
    ASSERT_EQ(reader.Next(), Item::kSound);
    ASSERT_EQ(reader.Next(), Item::kPicture);
    ASSERT_TRUE(reader.Apply());
    // Where broken is listed twice, the second read checks that the reader does not recover after
    // the damage. Pictures here are stepped over without Apply.
    for (Item expected : c.then) {
      const Item item = reader.Next();
      ASSERT_EQ(item, expected);
      if (item == Item::kBroken) {
        // A broken picture changes nothing of the one before it.
        EXPECT_TRUE(Picture(reader.Picture(), reader.Picture() + kPixels) == first);
        EXPECT_FALSE(reader.Error().empty());
      }
    }
  }
}

TEST(DeltaMovie, AWriterThatStopsHalfWayLeavesNoFile) {
  const std::string path = testing::TempDir() + "delta_unfinished.avi";
  // A file left by an earlier run would make the check at the end fail.
  std::remove(path.c_str());
  {
    // The writer goes out of scope without Finish, and its destructor has to clear up, so the
    // files are looked for after this block.
    DeltaMovieWriter writer;
    ASSERT_TRUE(writer.Open(path, false));
    EXPECT_TRUE(writer.AddPicture(0, Pictures()[0].data()));
    EXPECT_FALSE(writer.AddSound(kSound.data(), 2));  // no sound stream
  }
  EXPECT_FALSE(std::ifstream(path).good());
  EXPECT_FALSE(std::ifstream(path + ".part").good());
}

/// A picture's pixels folded into one number.
uint64_t Checksum(const uint32_t* pixels, size_t count) {
  uint64_t h = 1469598103934665603ull;
  // Unsigned overflow wraps, and multiplying by an odd number loses nothing, so two pictures that
  // differ in a single pixel never give the same number. The order of the pixels counts too.
  for (size_t i = 0; i < count; ++i) h = (h ^ pixels[i]) * 1099511628211ull;
  return h;
}

/// What a movie holds: each picture's time and checksum, the sound's.
struct Held {
  uint32_t lengthMs = 0;
  std::vector<std::pair<uint32_t, uint64_t>> pictures;
  // All blocks joined together, so the two sources may cut the sound into blocks of different
  // sizes.
  std::vector<int16_t> sound;
};

TEST(DeltaMovie, TheIntroHoldsThePicturesAndSoundTheDecoderGivesFromItsMotionJpegMovie) {
  Held ours;
  DeltaMovieReader reader;
  ASSERT_EQ(reader.Open(std::string(TAVLO_DATA_DIR) + "/quarro4.avi"), Opened::kOurs) << reader.Error();
  ours.lengthMs = reader.LengthMs();
  for (Item item; (item = reader.Next()) == Item::kPicture || item == Item::kSound;) {
    // A picture that fails to apply is left out, and the comparison of the lists then fails.
    if (item == Item::kPicture && reader.Apply()) {
      ours.pictures.emplace_back(reader.PictureMs(), Checksum(reader.Picture(), kPixels));
    } else if (item == Item::kSound) {
      ours.sound.insert(ours.sound.end(), reader.Sound().begin(), reader.Sound().end());
    }
  }
  // The loop stops on end and on broken alike and has used up that item. Both repeat, so one more
  // read tells which it was.
  EXPECT_EQ(reader.Next(), Item::kEnd);

  SetMovieDecoderProgram(TAVLO_PROGRAM);
  Held decoded;
  {
    MovieDecoderProcess child;
    ASSERT_TRUE(child.Running());
    ASSERT_TRUE(child.Decode(TAVLO_MJPEG_MOVIE));
    // The reader works on the child's descriptors and picture slots, so the child is declared
    // first and outlives it.
    MovieStreamReader stream(child.StreamFd(), &child.Slots(), child.RequestFd());
    MovieStreamHeader header;
    ASSERT_TRUE(stream.ReadHeader(&header));
    // Our pictures are summed over kPixels and these over the stream's own count, so the checksums
    // compare only at the same size.
    ASSERT_EQ(header.width, 640u);
    ASSERT_EQ(header.height, 480u);
    decoded.lengthMs = header.lengthMs;
    for (MovieStreamReader::Item item;
         (item = stream.Next()) == MovieStreamReader::Item::kPicture || item == MovieStreamReader::Item::kSound;) {
      if (item == MovieStreamReader::Item::kPicture) {
        decoded.pictures.emplace_back(stream.PictureMs(), Checksum(stream.Picture(), stream.PicturePixels()));
      } else {
        decoded.sound.insert(decoded.sound.end(), stream.Sound().begin(), stream.Sound().end());
      }
    }
  }
  SetMovieDecoderProgram("/proc/self/exe");
  EXPECT_GT(decoded.lengthMs, 0u);
  EXPECT_EQ(ours.lengthMs, decoded.lengthMs);
  // Two empty lists would be equal, so the decoder must first be seen to have given pictures, and
  // likewise sound.
  EXPECT_GT(decoded.pictures.size(), 1u);
  EXPECT_EQ(ours.pictures, decoded.pictures);
  EXPECT_FALSE(decoded.sound.empty());
  EXPECT_TRUE(ours.sound == decoded.sound);
}

}  // namespace
}  // namespace host
