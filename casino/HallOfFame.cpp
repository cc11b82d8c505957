/*
 * Keeps a short list of names in one fixed-size file that is read and written as a whole image.
 * ReadNames loads the image and decodes its occupied slots. AddName loads it, lets SlotForNewName
 * choose a slot, encodes the name with PutName and writes the entire image back, so the other
 * slots and the bytes after them survive. DamageOf turns the state returned by ReadImage into a
 * message for the player. Whether a slot is free is judged by its raw first byte, before any
 * decoding.
 */
#include "casino/HallOfFame.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/AtomicFile.h"
#include "platform/system/RegularFile.h"

namespace halloffame {

namespace {
constexpr uint8_t kFirstPrintable = 0x20;
constexpr uint8_t kLastPrintable = 0x7e;

bool SlotInRange(int32_t slot) { return slot >= 0 && slot < kSlotCount; }
const uint8_t* SlotBytes(const Image& image, int32_t slot) { return image.bytes + kSlotSize * slot; }
}  // namespace

FileState ReadImage(const std::string& path, Image* out) {
  *out = Image{};
  std::FILE* file = OpenRegularFile(path.c_str(), "rb");
  if (!file) return KindOfPath(path.c_str()) == PathKind::kMissing ? FileState::kMissing : FileState::kUnreadable;
  const size_t got = std::fread(out->bytes, 1, kFileSize, file);
  // A full read cannot tell exactly 1,000 bytes from more, so one extra byte is tried.
  const bool more = got == kFileSize && std::fgetc(file) != EOF;
  std::fclose(file);
  // What was not read stays zero.
  if (got < kFileSize) return FileState::kShort;
  return more ? FileState::kLong : FileState::kRead;
}

// An out-of-range slot counts as free, which lets SlotName return before it computes an address
// outside the image.
bool IsSlotFree(const Image& image, int32_t slot) { return !SlotInRange(slot) || SlotBytes(image, slot)[0] == 0; }

std::string SlotName(const Image& image, int32_t slot) {
  if (IsSlotFree(image, slot)) return {};
  const uint8_t* stored = SlotBytes(image, slot);
  std::string name;
  for (size_t i = 0; i < kSlotSize; ++i) {
    // Undoes PutName modulo 256: a stored 0x88 gives 0x41, 'A', and a stored 0x47 gives the end
    // mark.
    const uint8_t c = static_cast<uint8_t>(stored[i] - kByteOffset);
    if (c == 0) break;
    if (c < kFirstPrintable || c > kLastPrintable) return {};
    name.push_back(static_cast<char>(c));
  }
  return name;
}

int32_t SlotForNewName(const Image& image) {
  for (int32_t slot = 0; slot < kSlotCount - 1; ++slot) {
    if (IsSlotFree(image, slot)) return slot;
  }
  // Once slots 0 to 13 are taken, each further name replaces the one in slot 14.
  return kSlotCount - 1;
}

void PutName(Image* image, int32_t slot, const char* name) {
  if (!SlotInRange(slot)) return;
  char field[kSlotSize] = {};
  if (name) std::memcpy(field, name, strnlen(name, kSlotSize));  // a full field keeps no end mark
  uint8_t* stored = image->bytes + kSlotSize * slot;
  for (size_t i = 0; i < kSlotSize; ++i) stored[i] = static_cast<uint8_t>(static_cast<uint8_t>(field[i]) + kByteOffset);
}

std::string DamageOf(FileState state, const Image& image) {
  switch (state) {
    case FileState::kMissing: return {};
    case FileState::kUnreadable: return "it is no file that can be read";
    case FileState::kShort: return "it is shorter than 1,000 bytes";
    case FileState::kLong: return "it is longer than 1,000 bytes";
    case FileState::kRead: break;
  }
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    // An occupied slot that decodes to nothing is damaged; the message counts from 1, so index 2
    // is reported as slot 3.
    if (!IsSlotFree(image, slot) && SlotName(image, slot).empty())
      return "slot " + std::to_string(slot + 1) + " holds no name";
  }
  return {};
}

std::vector<std::string> ReadNames(const std::string& path) {
  Image image;
  ReadImage(path, &image);
  std::vector<std::string> names;
  for (int32_t slot = 0; slot < kSlotCount; ++slot) {
    std::string name = SlotName(image, slot);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

bool AddName(const std::string& path, const char* name, std::string* error) {
  Image image;
  ReadImage(path, &image);
  PutName(&image, SlotForNewName(image), name);
  return WriteFileAtomically(path, image.bytes, kFileSize, error);
}

}  // namespace halloffame
