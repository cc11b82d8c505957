#pragma once
// Art catalogues: the lists of resources the data build makes. Every subsystem
// that draws resources keeps one catalogue source (*_art.cpp) beside its code;
// each entry names a resource (type and number), says what it shows and how it
// is laid out, and points at the function that draws or synthesises it. The data
// build compiles every catalogue into a program of its own (ArtMain.cpp), which
// makes the entries and writes them into a partial archive; the pack step
// (PackMain.cpp) joins the partial archives into the game's archives.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/TexWriter.h"
#include "platform/sound/SoundData.h"
#include "tools/data/GlyphFont.h"
#include "tools/data/MusicScore.h"

/// The archive every entry goes into unless it names another.
inline constexpr const char* kArtMainArchive = "quarro4.prf";

/// One cel of a drawn picture: the image and the offset of its top-left corner
/// from the view's position (its hot spot, kept in the TEX cel header).
struct ArtCel {
  RgbaImage image;
  int32_t xOffset = 0;
  int32_t yOffset = 0;
};

/// A drawn picture: loops of cels, encoded into one TEX with one palette.
struct ArtPicture {
  std::vector<std::vector<ArtCel>> loops;
  /// Run kind of the opaque pixels (kTexModeNormal, or a blend mode).
  int32_t mode = kTexModeNormal;

  /// Appends a cel to the last loop (the first call makes loop 0).
  void Add(RgbaImage image, int32_t xOffset = 0, int32_t yOffset = 0);
  /// Starts a new loop.
  void NewLoop() { loops.emplace_back(); }
};

/// 256 colours (red, green, blue) of a PAL resource.
struct ArtPalette {
  uint8_t colours[256][3] = {};
};

/// The loops, cels and size a picture entry promises; the build checks the drawn
/// picture against it. Zero cels or a zero size means "varies" and is not
/// checked.
struct ArtShape {
  int32_t loops = 1;
  int32_t celsPerLoop = 1;
  int32_t width = 0;
  int32_t height = 0;
};

enum class ArtKind { Picture, Font, Palette, Sound };

/// One catalogue entry.
struct ArtEntry {
  ArtKind kind = ArtKind::Picture;
  int32_t id = 0;
  /// What it shows; also the record name in the archive.
  const char* what = "";
  ArtShape shape;
  ArtPicture (*drawPicture)() = nullptr;
  ArtPalette (*makePalette)() = nullptr;
  PcmSound (*makeSound)() = nullptr;
  /// Songs: the score the data build renders (ScoreRenderer.h) into a loop.
  music::Score (*makeScore)() = nullptr;
  /// Effects: the length the sound must have, in seconds (0: not checked).
  double seconds = 0;
  /// The sound is played looped (songs, and effects such as a ball circling the
  /// wheel): its end must run on into its start.
  bool loops = false;
  FontSpec font;
  const char* archive = kArtMainArchive;
};

/// Entry makers for the catalogue tables.
ArtEntry ArtPictureEntry(int32_t id, const char* what, ArtShape shape, ArtPicture (*draw)());
ArtEntry ArtFontEntry(int32_t id, const char* what, const FontSpec& spec);
ArtEntry ArtPaletteEntry(int32_t id, const char* what, ArtPalette (*make)());
ArtEntry ArtSoundEntry(int32_t id, const char* what, PcmSound (*make)());
/// An effect that must last `seconds` (to the sample, rounded).
ArtEntry ArtSoundEntry(int32_t id, const char* what, double seconds, PcmSound (*make)());
/// An effect played looped: its end runs on into its start.
ArtEntry ArtLoopEntry(int32_t id, const char* what, double seconds, PcmSound (*make)());
/// A song ("WAVE", streamed and looped by the sound output): the score's loop
/// rendered as the sound output streams it (platform/sound/Songs.h).
ArtEntry ArtSongEntry(int32_t id, const char* what, music::Score (*score)());

/// The entry, made into the archive `archive` instead of the main one.
ArtEntry InArchive(ArtEntry entry, const char* archive);

/// Sound frames an entry promises: a song's loop plus its spare samples, an
/// effect's declared length; 0 when the entry promises none.
uint32_t DeclaredSoundFrames(const ArtEntry& entry);

/// One resource made by an entry: what goes into the archive.
struct ArtResource {
  int32_t type = 0;  // resource type code (kResTexture, ...)
  int32_t id = 0;
  std::string name;
  std::string archive;
  std::vector<uint8_t> payload;
};

/// Makes the resources of one entry (a font makes its FONT and its glyph
/// picture). False with `error` set when the entry fails to draw or encode, or
/// when what it drew does not match its shape.
bool MakeArtEntry(const ArtEntry& entry, std::vector<ArtResource>* out, std::string* error);

/// "TEX 1003 (Push button)" for messages.
std::string DescribeArtEntry(const ArtEntry& entry);

/// The catalogue a program was built from: every catalogue source registers its
/// table once with ART_CATALOGUE.
struct ArtCatalogueTable {
  const char* name = "";
  const ArtEntry* entries = nullptr;
  size_t count = 0;
};
const std::vector<ArtCatalogueTable>& ArtCatalogues();
/// Registers a table; used by ART_CATALOGUE.
bool RegisterArtCatalogue(const char* name, const ArtEntry* entries, size_t count);

#define ART_CATALOGUE(name, table)                                                      \
  [[maybe_unused]] static const bool art_catalogue_registered_##name =                  \
      RegisterArtCatalogue(#name, table, sizeof(table) / sizeof(table[0]))
