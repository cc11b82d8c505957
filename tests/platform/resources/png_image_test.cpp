// Reading a picture file: what stands at the path may be anything, and only a
// whole PNG file reads; the rest is refused with its reason, without blocking.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/PngImage.h"
#include "tests/platform/system/TempFolder.h"

namespace {

// Writes pictures and unsuitable objects into a temporary folder and checks what ReadPngRgba makes
// of them. Checker gives both tests one small picture whose channels vary differently: red by
// column (0, 60, 120, 180), green by row (0, 80, 160), blue by the parity of x + y, so swapped
// axes or channels cannot compare equal. The refusal test must write the whole file first, because
// the cut one is made from its bytes.
RgbaImage Checker() {
  RgbaImage image(4, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      uint8_t* p = image.At(x, y);
      p[0] = static_cast<uint8_t>(60 * x);
      p[1] = static_cast<uint8_t>(80 * y);
      p[2] = (x + y) % 2 ? 255 : 0;
      p[3] = 255;
    }
  return image;
}

TEST(ReadPngRgba, ReadsAWholePictureBack) {
  TempFolder folder("pngread");
  const std::string path = folder.Path() + "/a.png";
  const RgbaImage written = Checker();
  ASSERT_TRUE(WritePngRgba(path, written));
  RgbaImage read;
  std::string error;
  ASSERT_TRUE(ReadPngRgba(path, &read, &error)) << error;
  EXPECT_EQ(read.width, 4);
  EXPECT_EQ(read.height, 3);
  EXPECT_EQ(read.pixels, written.pixels);
}

TEST(ReadPngRgba, RefusesWhatIsNoWholePictureFile) {
  TempFolder folder("pngread");
  const std::string base = folder.Path() + "/";
  ASSERT_TRUE(WritePngRgba(base + "whole.png", Checker()));
  std::ifstream whole(base + "whole.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  std::ofstream(base + "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(base + "text.png") << "not a picture";
  // No process opens the pipe for writing, so a blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo((base + "pipe.png").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((base + "folder.png").c_str(), 0700), 0);
  struct Case {
    const char* name;
    const char* file;
  } const cases[] = {
      {"a named pipe (would block a plain open for ever)", "pipe.png"},
      {"a folder", "folder.png"},
      {"a missing file", "missing.png"},
      {"a picture cut in half", "cut.png"},
      {"a text file", "text.png"},
  };
  for (const Case& c : cases) {
    RgbaImage read;
    std::string error;
    EXPECT_FALSE(ReadPngRgba(base + c.file, &read, &error)) << c.name;
    // The base folder's path is in the message's reach too, so the search is for the file's own
    // name.
    EXPECT_NE(error.find(c.file), std::string::npos) << c.name << ": the reason names the file: " << error;
  }
}

}  // namespace
