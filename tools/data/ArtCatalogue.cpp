/*
 * Turns declarative catalogue entries into encoded resources ready for an archive. The builder
 * functions fill an entry with a number, a description and a function or font specification that
 * makes the content; nothing is drawn or synthesised at that point. MakeArtEntry later runs that
 * maker, encodes the result, checks pictures and sounds against what the entry declares, and
 * appends the resources. Catalogue tables are collected in one shared registry, which tools and
 * tests walk through ArtCatalogues.
 */
#include "tools/data/ArtCatalogue.h"

#include <cmath>

#include "platform/resources/ResourceTypes.h"
#include "platform/sound/Songs.h"
#include "tools/data/PaletteFile.h"
#include "tools/data/PictureCodec.h"
#include "tools/data/ScoreRenderer.h"

void ArtPicture::Add(RgbaImage image, int32_t xOffset, int32_t yOffset) {
  // A cel joins the last loop, and the first call creates that loop. To begin another loop, the
  // caller appends an empty one to loops before adding its cels.
  if (loops.empty()) loops.emplace_back();
  loops.back().push_back(ArtCel{std::move(image), xOffset, yOffset});
}

namespace {
ArtEntry BaseEntry(ArtKind kind, int32_t id, const char* what) {
  ArtEntry e;
  e.kind = kind;
  e.id = id;
  e.what = what;
  return e;
}
}  // namespace

ArtEntry ArtPictureEntry(int32_t id, const char* what, ArtShape shape, ArtPicture (*draw)()) {
  ArtEntry e = BaseEntry(ArtKind::Picture, id, what);
  e.shape = shape;
  e.drawPicture = draw;
  return e;
}

ArtEntry ArtFontEntry(int32_t id, const char* what, const FontSpec& spec) {
  ArtEntry e = BaseEntry(ArtKind::Font, id, what);
  e.font = spec;
  return e;
}

ArtEntry ArtPaletteEntry(int32_t id, const char* what, ArtPalette (*make)()) {
  ArtEntry e = BaseEntry(ArtKind::Palette, id, what);
  e.makePalette = make;
  return e;
}

// Declares no length of its own; the overload below adds one in seconds.
ArtEntry ArtSoundEntry(int32_t id, const char* what, PcmSound (*make)()) {
  ArtEntry e = BaseEntry(ArtKind::Sound, id, what);
  e.makeSound = make;
  return e;
}

ArtEntry ArtSoundEntry(int32_t id, const char* what, double seconds, PcmSound (*make)()) {
  ArtEntry e = ArtSoundEntry(id, what, make);
  e.seconds = seconds;
  return e;
}

ArtEntry ArtLoopEntry(int32_t id, const char* what, double seconds, PcmSound (*make)()) {
  ArtEntry e = ArtSoundEntry(id, what, seconds, make);
  // A mark for readers of the catalogue: MakeArtEntry does not look at it, so the maker itself
  // must produce samples that join end to start.
  e.loops = true;
  return e;
}

// Takes no length in seconds, because DeclaredSoundFrames works it out from the score.
ArtEntry ArtSongEntry(int32_t id, const char* what, music::Score (*score)()) {
  ArtEntry e = BaseEntry(ArtKind::Sound, id, what);
  e.makeScore = score;
  e.loops = true;
  return e;
}

ArtEntry InArchive(ArtEntry entry, const char* archive) {
  // The pointer itself is kept, so the string must outlive the entry. Entries that leave it null
  // go to kArtMainArchive.
  entry.archive = archive;
  return entry;
}

uint32_t DeclaredSoundFrames(const ArtEntry& entry) {
  if (entry.kind != ArtKind::Sound) return 0;
  // Builds the score anew on each call. The spare samples follow the loop and belong to the stored
  // length, not to the music's period.
  if (entry.makeScore) return LoopSamples(entry.makeScore()) + kSongSpareSamples;
  // At 22050 a second, 1.5 seconds becomes 33075 frames. An entry with zero seconds yields 0,
  // which MakeArtEntry takes as no declared length.
  return static_cast<uint32_t>(std::llround(entry.seconds * kSoundRateMid));
}

namespace {

int32_t TypeOf(ArtKind kind) {
  switch (kind) {
    case ArtKind::Picture: return kResTexture;
    case ArtKind::Font: return kResFont;
    case ArtKind::Palette: return kResPalette;
    case ArtKind::Sound: return kResWave;
  }
  return 0;
}

/// Checks an encoded picture against the shape its entry promises.
bool CheckShape(const ArtShape& shape, const std::vector<uint8_t>& payload, std::string* error) {
  // Measures the encoded bytes rather than the drawn picture, so the check covers what will
  // actually be stored.
  TexLayout layout;
  if (!ReadTexLayout(payload, &layout)) {
    *error = "the encoded picture does not read back";
    return false;
  }
  if (static_cast<int32_t>(layout.loops.size()) != shape.loops) {
    *error = "drew " + std::to_string(layout.loops.size()) + " loops, the catalogue says " +
             std::to_string(shape.loops);
    return false;
  }
  for (size_t l = 0; l < layout.loops.size(); ++l) {
    const auto& loop = layout.loops[l];
    // The loop count must match exactly, but a cel count, width or height of zero or less leaves
    // that measure unchecked. With width 0 and height 40, cels may have any width but must be 40
    // high.
    if (shape.celsPerLoop > 0 && static_cast<int32_t>(loop.size()) != shape.celsPerLoop) {
      *error = "loop " + std::to_string(l) + " has " + std::to_string(loop.size()) +
               " cels, the catalogue says " + std::to_string(shape.celsPerLoop);
      return false;
    }
    for (size_t c = 0; c < loop.size(); ++c) {
      if ((shape.width > 0 && loop[c].width != shape.width) ||
          (shape.height > 0 && loop[c].height != shape.height)) {
        *error = "cel " + std::to_string(l) + "/" + std::to_string(c) + " is " + std::to_string(loop[c].width) +
                 " x " + std::to_string(loop[c].height) + ", the catalogue says " + std::to_string(shape.width) +
                 " x " + std::to_string(shape.height);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string DescribeArtEntry(const ArtEntry& entry) {
  const TagText tag = TagToText(ResourceTag(TypeOf(entry.kind)));
  std::string t = tag.text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + " " + std::to_string(entry.id) + " (" + entry.what + ")";
}

// Resources are added only once the entry's checks have passed, so a failure returns false with
// out unchanged. One entry may add more than one resource.
bool MakeArtEntry(const ArtEntry& entry, std::vector<ArtResource>* out, std::string* error) {
  auto add = [&](int32_t type, int32_t id, std::vector<uint8_t> payload) {
    ArtResource r;
    r.type = type;
    r.id = id;
    r.name = entry.what;
    r.archive = entry.archive ? entry.archive : kArtMainArchive;
    r.payload = std::move(payload);
    out->push_back(std::move(r));
  };
  if (entry.id <= 0) {
    *error = "resource numbers start at 1";
    return false;
  }
  switch (entry.kind) {
    case ArtKind::Picture: {
      if (!entry.drawPicture) {
        *error = "no drawing function";
        return false;
      }
      std::vector<uint8_t> payload;
      // The order matters: CheckShape needs the payload that EncodePicture fills, and is skipped
      // if encoding fails.
      if (!EncodePicture(entry.drawPicture(), &payload, error) || !CheckShape(entry.shape, payload, error))
        return false;
      add(kResTexture, entry.id, std::move(payload));
      return true;
    }
    case ArtKind::Font: {
      if (entry.font.glyphPicture <= 0 || entry.font.glyphPicture > 0xffff) {
        *error = "the glyph picture number must fit 16 bits";
        return false;
      }
      FontPayloads payloads;
      if (!BuildFont(entry.font, &payloads, error)) return false;
      add(kResFont, entry.id, std::move(payloads.font));
      // The glyph sheet is stored as a texture under its own number, which it shares a number
      // range with picture entries.
      add(kResTexture, entry.font.glyphPicture, std::move(payloads.glyphSheet));
      return true;
    }
    case ArtKind::Palette: {
      if (!entry.makePalette) {
        *error = "no palette function";
        return false;
      }
      add(kResPalette, entry.id, EncodePalette(entry.makePalette()));
      return true;
    }
    case ArtKind::Sound: {
      PcmSound sound;
      // Set before any score or sound function runs, so the context names this entry while it is
      // being made.
      music::SetFaultContext(DescribeArtEntry(entry));
      if (entry.makeScore) {
        if (!RenderSong(entry.makeScore(), &sound, error)) return false;
      } else if (entry.makeSound) {
        sound = entry.makeSound();
      } else {
        *error = "no synthesis function";
        return false;
      }
      // The byte count must agree with the frame count: 2205 frames of 16-bit mono need 4410
      // bytes.
      if (sound.format == kSoundFormatNone || sound.length == 0 ||
          sound.pcm.size() != size_t{sound.length} * SoundBlockAlign(sound.format)) {
        *error = "the synthesised sound is empty or inconsistent";
        return false;
      }
      // For a song this calls the score function a second time, so that function must give the
      // same loop length on every call. When the result is 0, neither length nor rate is compared.
      const uint32_t declared = DeclaredSoundFrames(entry);
      if (declared != 0 && (sound.length != declared || sound.rate != kSoundRateMid)) {
        *error = "made " + std::to_string(sound.length) + " sample frames at " + std::to_string(sound.rate) +
                 " a second, the catalogue says " + std::to_string(declared) + " at 22050";
        return false;
      }
      add(kResWave, entry.id, EncodeWavFile(sound));
      return true;
    }
  }
  *error = "unknown kind of entry";
  return false;
}

namespace {
std::vector<ArtCatalogueTable>& Registry() {
  // Created on first use, so catalogues can register during static initialisation whatever order
  // their source files are initialised in.
  static std::vector<ArtCatalogueTable> tables;
  return tables;
}
}  // namespace

const std::vector<ArtCatalogueTable>& ArtCatalogues() { return Registry(); }

bool RegisterArtCatalogue(const char* name, const ArtEntry* entries, size_t count) {
  // Stores the pointer to the entries, not copies, so the array must live as long as the registry.
  // Adding a table may move the others, so do not register while looping over ArtCatalogues.
  Registry().push_back({name, entries, count});
  // The constant result lets a registration serve as the initialiser of a namespace-scope
  // variable.
  return true;
}
