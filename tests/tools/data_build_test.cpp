// The steps of the data build: making catalogue entries, checking them against
// their shapes, partial archives and the pack step.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/FileUtil.h"
#include "platform/resources/Prf.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sound/SoundData.h"
#include "tests/platform/system/TempFolder.h"
#include "tools/data/DataBuild.h"
#include "tools/data/PaletteFile.h"
#include "tools/data/SoundSynth.h"

namespace {

// Checks the data build from single catalogue entries up to packed archives. The small drawing and
// sound functions here serve as entry sources; one group of tests turns entries into resources in
// memory, the next runs whole catalogues and collects their faults. The pack tests write hand-made
// resources to partial archives in a temporary folder, join them, and read the results back as
// short text lists. Expected numbers such as 6 x 4 or 64009 come from these helpers, so changing a
// helper changes what several tests expect.
ArtPicture TwoCels() {
  ArtPicture p;
  for (int i = 0; i < 2; ++i) {
    RgbaImage image(6, 4);
    for (size_t k = 0; k < image.pixels.size(); k += 4) {
      image.pixels[k] = static_cast<uint8_t>(40 * i);
      image.pixels[k + 3] = 255;
    }
    p.Add(image);
  }
  return p;
}
ArtPicture Nothing() { return {}; }
ArtPalette Greys() {
  ArtPalette p;
  for (int i = 0; i < 256; ++i) p.colours[i][0] = p.colours[i][1] = p.colours[i][2] = static_cast<uint8_t>(i);
  return p;
}
PcmSound Beep() {
  SoundSynth s(22050, 0.05);
  s.Tone(0, 0.05, 880, 880, 0.5, Waveform::Sine, Envelope{});
  return s.ToPcm16();
}

FontSpec SmallFont(int32_t sheet) {
  FontSpec s;
  s.glyphPicture = sheet;
  s.face = "LiberationSans-Regular.ttf";
  s.size = 10;
  return s;
}

// Folds the result and the error text into one string, so a test can expect "" for success or
// search the text for a reason.
std::string Make(const ArtEntry& entry, std::vector<ArtResource>* out) {
  std::string error;
  return MakeArtEntry(entry, out, &error) ? "" : error;
}

// The output is cleared between kinds, so sizes and indexes below refer to the one entry just
// made.
TEST(ArtEntries, EachKindMakesItsResources) {
  std::vector<ArtResource> out;
  EXPECT_EQ(Make(ArtPictureEntry(7, "two cels", {1, 2, 6, 4}, TwoCels), &out), "");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, kResTexture);
  EXPECT_EQ(out[0].id, 7);
  EXPECT_EQ(out[0].name, "two cels");
  EXPECT_EQ(out[0].archive, "quarro4.prf");

  out.clear();
  EXPECT_EQ(Make(ArtFontEntry(9, "small", SmallFont(64009)), &out), "");
  // A font entry yields two resources: the font under the entry's own number 9, then its glyph
  // sheet as a texture under the number from the spec, 64009.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, kResFont);
  EXPECT_EQ(out[0].id, 9);
  EXPECT_EQ(out[1].type, kResTexture);
  EXPECT_EQ(out[1].id, 64009);

  out.clear();
  EXPECT_EQ(Make(ArtPaletteEntry(1002, "greys", Greys), &out), "");
  ASSERT_EQ(out.size(), 1u);
  const std::vector<uint8_t>& pal = out[0].payload;
  // After the header come 256 colours of four bytes each, 1024 in all.
  ASSERT_EQ(pal.size(), kPalHeaderSize + 1024);
  EXPECT_EQ(std::string(pal.begin(), pal.begin() + 4), "RIFF");
  // Bytes 4 to 7 hold the RIFF length and are passed over; the form type and the first chunk's tag
  // follow directly, which is why they read as one string.
  EXPECT_EQ(std::string(pal.begin() + 8, pal.begin() + 16), "PAL data");
  EXPECT_EQ(pal[kPalHeaderSize + 4 * 200], 200);  // red of entry 200
  EXPECT_EQ(pal[kPalHeaderSize + 4 * 200 + 3], 0);

  out.clear();
  EXPECT_EQ(Make(ArtSoundEntry(4041, "beep", Beep), &out), "");
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, kResWave);
  PcmSound sound;
  std::string problem;
  ASSERT_TRUE(ReadWavePayload(out[0].payload.data(), out[0].payload.size(), sound, &problem)) << problem;
  EXPECT_EQ(sound.format, kSoundFormat16Mono);
  // Beep runs a second time here, so the comparison relies on it giving the same length on each
  // call.
  EXPECT_EQ(sound.length, Beep().length);
}

// The shape in braces is loops, cels per loop, width and height. TwoCels draws one loop of two
// cels, 6 x 4, and the first four cases each change one of those numbers. The size messages are
// matched by the drawn size, not the promised one.
TEST(ArtEntries, DrawingsThatBreakTheirPromiseFail) {
  struct Case {
    const char* name;
    ArtEntry entry;
    const char* reason;
  };
  // 70000 is above 65535, the largest number that 16 bits hold.
  FontSpec wideSheet = SmallFont(70000);
  const Case cases[] = {
      {"cel count", ArtPictureEntry(7, "x", {1, 3, 6, 4}, TwoCels), "loop 0 has 2 cels"},
      {"loop count", ArtPictureEntry(7, "x", {2, 2, 6, 4}, TwoCels), "drew 1 loops"},
      {"width", ArtPictureEntry(7, "x", {1, 2, 5, 4}, TwoCels), "6 x 4"},
      {"height", ArtPictureEntry(7, "x", {1, 2, 6, 5}, TwoCels), "6 x 4"},
      {"nothing drawn", ArtPictureEntry(7, "x", {1, 1, 0, 0}, Nothing), "no cels"},
      {"no function", ArtPictureEntry(7, "x", {1, 1, 0, 0}, nullptr), "no drawing function"},
      {"number 0", ArtPictureEntry(0, "x", {1, 2, 6, 4}, TwoCels), "start at 1"},
      {"glyph sheet number", ArtFontEntry(9, "x", wideSheet), "16 bits"},
  };
  for (const Case& c : cases) {
    std::vector<ArtResource> out;
    const std::string error = Make(c.entry, &out);
    // An entry that is wrongly accepted gives an empty error, in which no reason can be found, so
    // it fails here as well.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": \"" << error << "\"";
  }
  // Sizes of zero are not checked: a picture whose cels differ in size.
  std::vector<ArtResource> out;
  EXPECT_EQ(Make(ArtPictureEntry(7, "x", {1, 2, 0, 0}, TwoCels), &out), "");
}

TEST(ArtEntries, MakingIsReproducible) {
  std::vector<ArtResource> a, b;
  EXPECT_EQ(Make(ArtFontEntry(9, "small", SmallFont(64009)), &a), "");
  EXPECT_EQ(Make(ArtFontEntry(9, "small", SmallFont(64009)), &b), "");
  // Must stop the test on a mismatch, because the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].payload, b[i].payload);
}

const ArtEntry kGood[] = {
    ArtPictureEntry(7, "two cels", {1, 2, 6, 4}, TwoCels),
    ArtFontEntry(9, "small", SmallFont(64009)),
};
// The first entry fails while drawing. The second draws correctly, but its number is already taken
// by the glyph sheet of font 9 in kGood, so it fails only when both catalogues are drawn together.
// The third is sound, which leaves exactly two errors.
const ArtEntry kBroken[] = {
    ArtPictureEntry(8, "broken", {1, 1, 0, 0}, Nothing),
    ArtPictureEntry(64009, "clashes with the glyph sheet", {1, 2, 6, 4}, TwoCels),
    ArtPaletteEntry(1002, "fine", Greys),
};

TEST(DrawCatalogues, FaultsNameTheirEntriesAndNothingIsKept) {
  std::vector<ArtResource> out;
  std::vector<std::string> errors;
  EXPECT_TRUE(DrawCatalogues({{"good", kGood, 2}}, &out, &errors));
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(out.size(), 3u);  // the picture, the font and its sheet, in catalogue order
  EXPECT_EQ(out[0].id, 7);
  EXPECT_EQ(out[1].type, kResFont);

  out.clear();
  // Two errors from one call show that the first fault does not end the run: the clash after it is
  // still found.
  EXPECT_FALSE(DrawCatalogues({{"good", kGood, 2}, {"broken", kBroken, 3}}, &out, &errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("art catalogue broken: TEX 8 (broken): "), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("TEX 64009 (clashes with the glyph sheet)"), std::string::npos) << errors[1];
  // The clash is reported against the font entry that brings the sheet along, since no catalogue
  // lists the sheet itself.
  EXPECT_NE(errors[1].find("FONT 9 (small)"), std::string::npos) << errors[1];
}

/// Writes a partial archive of the given resources.
std::string Partial(const TempFolder& folder, const char* name, std::vector<ArtResource> resources) {
  // The file name matters beyond the path: the clash test expects "alpha" and "beta" in its
  // message, and these names are the only place they come from.
  const std::string path = folder.Path() + "/" + name + ".prf";
  std::string error;
  EXPECT_TRUE(WritePartialArchive(path, resources, &error)) << error;
  return path;
}

// All five payload bytes are equal and differ between resources, so the first byte is enough to
// tell which payload ended up where.
ArtResource Resource(int32_t type, int32_t id, const char* name, const char* archive, uint8_t byte) {
  return ArtResource{type, id, name, archive, std::vector<uint8_t>(5, byte)};
}

/// (tag, id, name, first payload byte) of every entry of an archive.
std::vector<std::string> Contents(const std::string& path) {
  PRF archive;
  archive.Open(path.c_str(), "rb");
  std::vector<std::string> out;
  // Entry 0 is left out of the list, and with a count of 0 or 1 the loop does not run, so an
  // archive without resources gives an empty list.
  for (uint32_t i = 1; i < archive.GetCount(); ++i) {
    const PrfDirEntry& e = archive.GetEntry(i);
    std::vector<uint8_t> payload;
    archive.ReadBytes(e.tag, e.id, &payload);
    // The tag's text keeps its padding to four characters, hence "TEX 1003" with a space but
    // "FONT37" without. An empty payload shows as -1, which no byte can be.
    out.push_back(std::string(TagToText(e.tag).text) + std::to_string(e.id) + ":" + archive.GetName(i) + ":" +
                  std::to_string(payload.empty() ? -1 : payload[0]));
  }
  return out;
}

TEST(PackArchives, JoinsPartialsIntoTheirArchives) {
  TempFolder folder("tavlo-pack-");
  const std::string a = Partial(folder, "alpha", {Resource(kResTexture, 1003, "button", "quarro4.prf", 1),
                                                  Resource(kResFont, 37, "body", "quarro4.prf", 2)});
  // Texture 1003 also occurs in alpha, but for another archive. Numbers need to be unique only
  // within one archive and type, so this is no clash.
  const std::string b = Partial(folder, "beta", {Resource(kResTexture, 1003, "same number, other archive", "bjcraps.prf", 3),
                                                 Resource(kResWave, 5, "chip", "quarro4.prf", 4)});
  const std::string data = folder.Path() + "/data", stamp = folder.Path() + "/packed.txt";
  std::vector<std::string> errors;
  // The partials are passed as beta, alpha, yet alpha's entries are expected first: the order of
  // the arguments must not show in the archive.
  ASSERT_TRUE(PackArchives({b, a}, data, stamp, &errors)) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(Contents(data + "/quarro4.prf"),
            (std::vector<std::string>{"TEX 1003:button:1", "FONT37:body:2", "WAVE5:chip:4"}));
  EXPECT_EQ(Contents(data + "/bjcraps.prf"), (std::vector<std::string>{"TEX 1003:same number, other archive:3"}));
  std::vector<uint8_t> listed;
  ASSERT_TRUE(ReadWholeFile(stamp, &listed));
  // The stamp lists each written archive on its own line, in alphabetical order.
  EXPECT_EQ(std::string(listed.begin(), listed.end()), "bjcraps.prf\nquarro4.prf\n");

  // A later build without the second archive removes it; the main one is always written.
  ASSERT_TRUE(PackArchives({}, data, stamp, &errors));
  EXPECT_FALSE(std::filesystem::exists(data + "/bjcraps.prf"));
  EXPECT_TRUE(Contents(data + "/quarro4.prf").empty());
}

TEST(PackArchives, ClashesAndDamageFailWithoutWriting) {
  TempFolder folder("tavlo-pack-");
  const std::string a = Partial(folder, "alpha", {Resource(kResTexture, 1003, "button", "quarro4.prf", 1)});
  const std::string b = Partial(folder, "beta", {Resource(kResTexture, 1003, "another button", "quarro4.prf", 2)});
  const std::string data = folder.Path() + "/data", stamp = folder.Path() + "/packed.txt";
  std::vector<std::string> errors;
  // Type, number and archive are the same; the differing names do not keep the two resources
  // apart.
  EXPECT_FALSE(PackArchives({a, b}, data, stamp, &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("TEX 1003 (another button) is made by both the alpha and the beta catalogues"),
            std::string::npos)
      << errors[0];
  EXPECT_FALSE(std::filesystem::exists(data + "/quarro4.prf"));

  errors.clear();
  // Seen from the data folder this name leads to escape.prf in the folder above, the path checked
  // at the end of the test. An archive name that leaves the data folder must be refused.
  const std::string bad = Partial(folder, "gamma", {Resource(kResTexture, 1, "x", "../escape.prf", 1)});
  EXPECT_FALSE(PackArchives({bad}, data, stamp, &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad archive"), std::string::npos) << errors[0];

  errors.clear();
  // An input that does not exist fails the whole pack, even though packing no inputs at all
  // succeeds.
  EXPECT_FALSE(PackArchives({folder.Path() + "/missing.prf"}, data, stamp, &errors));
  EXPECT_FALSE(std::filesystem::exists(data + "/quarro4.prf"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/escape.prf"));
}

}  // namespace
