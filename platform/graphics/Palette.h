#pragma once
// The palette of the main window and the program's gamma. The frame holds 32-bit
// colours, so the palette matters for gamma correction (pictures are brightened
// by the player's gamma before they are drawn) and for reducing the frame to 256
// colours on 8-bit screens, through the inverse colour table, rebuilt there
// whenever the colours change (a build takes some 30 ms, so deeper screens skip
// it until someone asks).

#include <cstddef>
#include <cstdint>

#include "platform/system/Object.h"

/// One palette colour as the blit header keeps it: {blue, green, red, 0}.
struct PaletteEntry {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t spare = 0;
};
inline constexpr int kPaletteColours = 256;
/// The palette the window loads when it is created.
inline constexpr int32_t kMainPaletteResource = 1002;
/// PAL payload: a 24-byte header (not used), then 256 entries {red, green, blue, x}.
inline constexpr size_t kPalHeaderBytes = 24;
inline constexpr size_t kPalPayloadBytes = kPalHeaderBytes + 4 * kPaletteColours;

/// The program-wide gamma: 1.0 until the window reads the "Gamma" setting;
/// palettes made later start from it and new player records take it as default.
double GetProgramGamma();
void SetProgramGamma(double gamma);

/// The 256 corrected bytes of a gamma, as VPalette::GammaCorrect computes them;
/// built once per gamma and kept (a gamma that is not a positive number is 1.0).
const uint8_t* GammaTable(double gamma);

/// The platform-independent palette: the colour tables and the gamma.
class VPalette : public Object {
 public:
  /// Both tables := the default colour cube; the gamma := the program gamma.
  VPalette();
  ~VPalette() override;

  /// Puts the target colours into effect (nothing here).
  virtual void Update();

  /// Copies 256 entries into the current colours; on an 8-bit screen the inverse
  /// table follows them.
  void SetColours(const PaletteEntry colours[kPaletteColours]);
  /// Copies 256 entries into the target colours, marks the inverse table stale and
  /// makes them current.
  void SetTargetColours(const PaletteEntry colours[kPaletteColours]);
  /// Rebuilds the inverse colour table from the current colours when it is stale
  /// (the build time is traced).
  void UpdateInverseTable();
  /// Marks the inverse table stale (the window does so after a display change).
  void InvalidateInverseTable() { inverseTableValid_ = 0; }
  int32_t IsInverseTableValid() const { return inverseTableValid_; }

  /// Loads PAL resource `number` from the application's default resource manager
  /// as the target colours; nothing when it does not exist.
  void LoadPalette(int32_t number);
  /// Takes a PAL payload as the target colours. A payload too short to hold 256
  /// entries is refused (false) and changes nothing.
  bool LoadPaletteData(const uint8_t* data, size_t size);

  /// Corrects the three bytes of a colour by the gamma: each byte becomes the
  /// integer part of pow(byte / 256, 1 / gamma) x 256 + 0.5, at most 255.
  void GammaCorrect(uint8_t colour[3]) const;
  double GetGamma() const { return gamma_; }
  /// A gamma that is not a positive number (a damaged setting) is taken as 1.0.
  void SetGamma(double gamma);

  const PaletteEntry* GetColours() const { return current_; }
  const PaletteEntry* GetTargetColours() const { return target_; }

  /// Entry r x 32 + g x 4 + b of the default cube: r, g in 0..7, b in 0..3.
  static PaletteEntry DefaultCubeEntry(int index);

 private:
  PaletteEntry current_[kPaletteColours];
  int32_t inverseTableValid_ = 1;
  PaletteEntry target_[kPaletteColours];
  double gamma_ = 1.0;
};

/// The palette as this system realises it. The screen always has 32 bits per
/// pixel here, so realising only makes the target colours current.
class Palette : public VPalette {
 public:
  void Update() override;
  void Realize();
};
