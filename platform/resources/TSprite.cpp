/*
 * Parses a texture payload at construction, keeps its palette both as stored and gamma-corrected,
 * and draws cels either straight from their runs or from unpacked copies. The unpacked copies of
 * all sprites share one list, one byte total and one budget at file scope. A list entry names a
 * sprite and a slot index, and that slot holds the iterator back to the entry, so the two must
 * change together. Drawing moves or adds an entry at the front, and room is made from the back. A
 * gamma change replaces the colours, takes a new stamp and drops the sprite's unpacked cels.
 */
#include "platform/resources/TSprite.h"

#include "platform/graphics/Palette.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/VWindow.h"
#include "platform/resources/PixelOps.h"
#include "platform/system/Debug.h"
#include "platform/system/Services.h"

namespace {

/// The gamma of the window's palette, or the program's before a window exists.
double CurrentGamma() {
  if (VPalette* palette = Services().windowPalette) return palette->GetGamma();
  return GetProgramGamma();
}

/// The unpacked cels of all sprites, the most recently drawn first.
TSprite::KeptList gKept;
// The sum of `bytes` over the slots that hold an unpacked cel; adding or dropping a cel must
// adjust it in the same step.
size_t gKeptBytes = 0;
size_t gKeptBudget = size_t{16} << 20;

// Incremented before use, so the first stamp given is 1; 0 stays with a sprite built without a
// payload until ApplyGamma runs.
uint64_t gLastColourStamp = 0;

}  // namespace

// A lower budget takes effect at once, from the least recently drawn cel on. A higher one lets
// DrawCel try a refused cel again, since it compares the refused size with the current budget.
void SetDecodedCelBudget(size_t bytes) {
  gKeptBudget = bytes;
  while (gKeptBytes > gKeptBudget && !gKept.empty()) DropKeptCel(gKept.back());
}
size_t GetDecodedCelBudget() { return gKeptBudget; }
size_t GetDecodedCelBytes() { return gKeptBytes; }

void DropKeptCel(const TSprite::KeptCel& kept) {
  TSprite::CelSlot& slot = kept.sprite->slots_[kept.index];
  gKeptBytes -= slot.bytes;
  slot.bytes = 0;
  slot.cel.reset();
  gKept.erase(slot.kept);  // last: `kept` may be the list's own entry
}

void DropAllDecodedCels() {
  while (!gKept.empty()) DropKeptCel(gKept.back());
}

void GammaCorrectColours(const uint32_t raw[256], double gamma, uint32_t out[256]) {
  const uint8_t* table = GammaTable(gamma);
  for (int i = 0; i < 256; ++i) {
    uint8_t c[3];
    UnpackPixel(raw[i], c);
    for (uint8_t& byte : c) byte = table[byte];
    out[i] = PackPixel(c);
  }
}

TSprite::TSprite(int32_t type, int32_t id, ResourceManager* manager) : Resource(type, id, manager) {
  const uint8_t* data = Bytes();
  // Without a payload there are no loops or slots and the colours stay 0.
  if (!data) return;
  if (!ParseTexture(data, GetSize(), &loops_))
    DebugPrint("Texture %d is damaged and draws nothing.\n", id);
  TexPaletteColours(data, GetSize(), rawColours_);
  GammaCorrectColours(rawColours_, CurrentGamma(), colours_);
  colourStamp_ = ++gLastColourStamp;
  // Slots of all loops lie in one array: loops of 3 and 2 cels give firstSlot_ {0, 3} and 5 slots,
  // so cel 1 of loop 1 is slot 4.
  size_t cels = 0;
  for (const TexLoop& loop : loops_) {
    firstSlot_.push_back(cels);
    cels += loop.cels.size();
  }
  slots_.resize(cels);
}

// The shared list holds plain pointers to this sprite, so its entries must go before the slots do.
TSprite::~TSprite() { DropDecodedCels(); }

// Does no range check; callers ask GetCel first.
TSprite::CelSlot& TSprite::SlotOf(int32_t loop, int32_t cel) const {
  return slots_[firstSlot_[static_cast<size_t>(loop)] + static_cast<size_t>(cel)];
}

const DecodedCel* TSprite::GetDecodedCel(int32_t loop, int32_t cel) const {
  return GetCel(loop, cel) ? SlotOf(loop, cel).cel.get() : nullptr;
}

void TSprite::DropDecodedCels() const {
  for (CelSlot& slot : slots_) {
    // `kept` is a valid iterator only while `cel` is set, so an empty slot must not reach the
    // erase below. `drawn` stays set, and the next draw unpacks at once.
    if (!slot.cel) continue;
    gKeptBytes -= slot.bytes;
    slot.bytes = 0;
    slot.cel.reset();
    gKept.erase(slot.kept);
  }
}

const TexCel* TSprite::GetCel(int32_t loop, int32_t cel) const {
  if (loop < 0 || loop >= GetLoopCount()) return nullptr;
  const auto& cels = loops_[static_cast<size_t>(loop)].cels;
  if (cel < 0 || cel >= static_cast<int32_t>(cels.size())) return nullptr;
  return &cels[static_cast<size_t>(cel)];
}

int32_t TSprite::GetCelCount(int32_t loop) const {
  return loop >= 0 && loop < GetLoopCount()
             ? static_cast<int32_t>(loops_[static_cast<size_t>(loop)].cels.size())
             : 0;
}

int32_t TSprite::GetCelWidth(int32_t loop, int32_t cel) const {
  const TexCel* c = GetCel(loop, cel);
  return c ? c->width : 0;
}
int32_t TSprite::GetCelHeight(int32_t loop, int32_t cel) const {
  const TexCel* c = GetCel(loop, cel);
  return c ? c->height : 0;
}
int32_t TSprite::GetCelOffsetX(int32_t loop, int32_t cel) const {
  const TexCel* c = GetCel(loop, cel);
  return c ? c->xOffset : 0;
}
int32_t TSprite::GetCelOffsetY(int32_t loop, int32_t cel) const {
  const TexCel* c = GetCel(loop, cel);
  return c ? c->yOffset : 0;
}

void DrawTexCel(const TexCel& cel, const uint32_t* colours, PixelBuffer* buffer,
                const qorRECT& dest, const qorRECT& source) {
  // DecodeTexRow writes 32-bit pixels, so a buffer of another depth is left alone.
  if (!buffer || buffer->GetBytesPerPixel() != 4) return;
  qorRECT d = dest, s = source;
  ClipBlitRects(d, qorRECT(0, 0, buffer->GetWidth(), buffer->GetHeight()), s,
                qorRECT(0, 0, cel.width, cel.height));
  if (s.IsEmpty() || d.IsEmpty()) return;
  const int32_t width = s.Width();
  uint8_t* row = buffer->GetRow(d.top) + 4 * static_cast<intptr_t>(d.left);
  for (int32_t y = s.top; y < s.bottom; ++y) {
    DecodeTexRow(reinterpret_cast<uint32_t*>(row), cel.rows[static_cast<size_t>(y)], s.left, width,
                 colours);
    row += buffer->GetPitch();
  }
}

void TSprite::DrawCel(int32_t loop, int32_t cel, PixelBuffer* buffer, const qorRECT& dest,
                      const qorRECT& source) const {
  const TexCel* c = GetCel(loop, cel);
  if (!c) return;
  CelSlot& slot = SlotOf(loop, cel);
  if (slot.cel) {
    // Splicing relinks the node in place, which keeps slot.kept valid.
    gKept.splice(gKept.begin(), gKept, slot.kept);
    DrawDecodedCel(*slot.cel, buffer, dest, source);
    return;
  }
  // A cel drawn once may never be drawn again: only the second draw unpacks it.
  if (!slot.drawn || slot.refused > gKeptBudget) {
    slot.drawn = true;
    DrawTexCel(*c, colours_, buffer, dest, source);
    return;
  }
  auto decoded = std::make_unique<DecodedCel>(DecodeCel(*c, colours_, DecodeFor::kDrawing));
  const size_t bytes = decoded->Bytes();
  // Checked before the eviction loop: a cel larger than the whole budget would otherwise push out
  // every other cel and still not fit.
  if (bytes > gKeptBudget) {
    slot.refused = bytes;
    DrawTexCel(*c, colours_, buffer, dest, source);
    return;
  }
  while (gKeptBytes + bytes > gKeptBudget && !gKept.empty()) DropKeptCel(gKept.back());
  slot.cel = std::move(decoded);
  slot.bytes = bytes;
  // The index comes from the slot's address, which relies on slots_ keeping the size the
  // constructor gave it.
  gKept.push_front(KeptCel{this, static_cast<size_t>(&slot - slots_.data())});
  slot.kept = gKept.begin();
  gKeptBytes += bytes;
  DrawDecodedCel(*slot.cel, buffer, dest, source);
}

bool TSprite::HitTest(int32_t loop, int32_t cel, int32_t x, int32_t y) const {
  const TexCel* c = GetCel(loop, cel);
  return c && IsTexPixelSolid(*c, x, y);
}

void TSprite::GetPixel(int32_t loop, int32_t cel, int32_t x, int32_t y, uint32_t* colour,
                       int32_t* kind) const {
  const TexCel* c = GetCel(loop, cel);
  // A missing cel gives the same answer as a point outside one: colour entry 0 with alpha 0 and
  // the transparent kind.
  const TexPixel px = c ? DecodeTexPixel(*c, x, y) : TexPixel{};
  *colour = (PixelToRgba(colours_[px.index]) & 0x00ffffffu) | (static_cast<uint32_t>(px.alpha) << 24);
  *kind = px.kind;
}

void TSprite::ApplyGamma(double gamma) {
  // Starts from the stored colours, so a new gamma replaces the old one instead of being applied
  // on top of it.
  GammaCorrectColours(rawColours_, gamma, colours_);
  colourStamp_ = ++gLastColourStamp;
  DropDecodedCels();  // unpacked with the old colours
}
