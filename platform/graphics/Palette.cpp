/*
 * Keeps two 256-colour tables, the target colours and the current ones, plus a gamma for
 * brightening colours. New colours enter through SetTargetColours, which marks the inverse table
 * stale and passes them on to SetColours; that rebuilds the table at once only on an 8-bit screen.
 * Gamma works apart from the colours: GammaTable builds one lookup table per gamma, shared between
 * palettes, and GammaCorrect reads it.
 */
#include "platform/graphics/Palette.h"

#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/system/Services.h"
#include "platform/host/Host.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/PixelOps.h"
#include "platform/system/Debug.h"

namespace {
double gProgramGamma = 1.0;

/// The 60 Hz tick count now (0 without a host).
int64_t ReadClock() {
  host::Host* h = host::Host::Get();
  return h ? static_cast<int64_t>(h->Milliseconds() * 3 / 50) : 0;
}

/// Only a screen of 8 bits per pixel needs the inverse table.
bool ScreenIsIndexed() {
  host::Host* h = host::Host::Get();
  return h != nullptr && h->GetScreen().bitsPerPixel == 8;
}

// Also keeps NaN out of the map in GammaTable, whose ordering a NaN key would break.
double SaneGamma(double gamma) { return std::isfinite(gamma) && gamma > 0.0 ? gamma : 1.0; }
}  // namespace

// The pointer stays good after the lock is released: tables are never erased or rewritten, and a
// std::map does not move its entries on insertion.
const uint8_t* GammaTable(double gamma) {
  static std::mutex guard;
  static std::map<double, std::array<uint8_t, 256>> tables;
  const double g = SaneGamma(gamma);
  std::lock_guard<std::mutex> lock(guard);
  auto [it, made] = tables.try_emplace(g);
  if (made) {
    const double exponent = 1.0 / g;
    for (int i = 0; i < 256; ++i) {
      // Rounds to nearest: at gamma 2.0, byte 64 gives sqrt(0.25) x 256 + 0.5 = 128.5, stored as
      // 128.
      const int v = static_cast<int>(std::pow(i / 256.0, exponent) * 256.0 + 0.5);
      // From a gamma of 2.5 up, 255 would come out as 256.
      it->second[static_cast<size_t>(i)] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
  return it->second.data();
}

double GetProgramGamma() { return gProgramGamma; }
void SetProgramGamma(double gamma) { gProgramGamma = SaneGamma(gamma); }

// The index bits are rrrgggbb, each channel scaled to 0..255 and truncated: 109 splits into 3, 3,
// 1 and gives red 109, green 109, blue 85.
PaletteEntry VPalette::DefaultCubeEntry(int index) {
  const int r = (index >> 5) & 7, g = (index >> 2) & 7, b = index & 3;
  PaletteEntry e;
  e.red = static_cast<uint8_t>(r * 36.42857142857143);
  e.green = static_cast<uint8_t>(g * 36.42857142857143);
  e.blue = static_cast<uint8_t>(b * 85);
  return e;
}

VPalette::VPalette() : gamma_(gProgramGamma) {
  for (int i = 0; i < kPaletteColours; ++i) current_[i] = target_[i] = DefaultCubeEntry(i);
}

VPalette::~VPalette() = default;

void VPalette::Update() {}

void VPalette::SetColours(const PaletteEntry colours[kPaletteColours]) {
  std::memmove(current_, colours, sizeof current_);
  if (ScreenIsIndexed()) UpdateInverseTable();
}

void VPalette::SetTargetColours(const PaletteEntry colours[kPaletteColours]) {
  std::memmove(target_, colours, sizeof target_);
  // Must precede SetColours, whose rebuild returns early while the flag still says valid.
  inverseTableValid_ = 0;
  SetColours(target_);
}

void VPalette::UpdateInverseTable() {
  if (inverseTableValid_) return;
  const int64_t start = ReadClock();
  inverseTableValid_ = 1;
  uint8_t rgb[kPaletteColours][3];
  for (int i = 0; i < kPaletteColours; ++i) {
    rgb[i][0] = current_[i].red;
    rgb[i][1] = current_[i].green;
    rgb[i][2] = current_[i].blue;
  }
  BuildInverseColourTable(rgb);
  DebugPrint("Time to calculate inverse table: %d ticks.\n", static_cast<int>(ReadClock() - start));
}

bool VPalette::LoadPaletteData(const uint8_t* data, size_t size) {
  if (data == nullptr || size < kPalPayloadBytes) return false;
  PaletteEntry colours[kPaletteColours];
  const uint8_t* entry = data + kPalHeaderBytes;
  for (int i = 0; i < kPaletteColours; ++i, entry += 4) {
    // Copied by name, since the payload has red first but PaletteEntry starts with blue.
    colours[i].red = entry[0];
    colours[i].green = entry[1];
    colours[i].blue = entry[2];
    colours[i].spare = entry[3];
  }
  SetTargetColours(colours);
  // In a Palette this copies the target colours once more, without a second build of the inverse
  // table.
  Update();
  return true;
}

void VPalette::LoadPalette(int32_t number) {
  ResourceManager* manager = Services().defaultResources;
  if (manager == nullptr) return;
  Resource* pal = manager->Get(kResPalette, number);
  if (pal == nullptr) return;
  // The payload is only read, so the cached resource gives the same colours
  // every time; it stays cached after the release.
  if (pal->Data() != nullptr) LoadPaletteData(pal->Bytes(), pal->GetSize());
  manager->Release(pal);
}

void VPalette::GammaCorrect(uint8_t colour[3]) const {
  const uint8_t* table = GammaTable(gamma_);
  for (int i = 2; i >= 0; --i) colour[i] = table[colour[i]];
}

// Affects later GammaCorrect calls only; the colour tables are not touched.
void VPalette::SetGamma(double gamma) { gamma_ = SaneGamma(gamma); }

void Palette::Update() { Realize(); }

void Palette::Realize() { SetColours(GetTargetColours()); }
