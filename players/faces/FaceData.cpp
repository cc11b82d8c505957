/*
 * Turns a face into its 76-byte record and back, and decides which names and values a face may
 * have. EncodeFace and DecodeFace share one set of byte offsets, so what one writes the other
 * reads back unchanged. Nothing here keeps state between calls.
 */
#include "players/faces/FaceData.h"

#include <cctype>

namespace faces {
namespace {

constexpr const char* kPieceNames[kPieceCount] = {"TORSO", "CLOTHING", "HEAD",  "LEYE",  "REYE",       "HAIR",
                                                  "NOSE",  "MOUTH",    "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};
// The blocks must meet without overlapping: 12 views of 4 bytes end at 48, then 48 + 1 = 49, 49 +
// 12 = 61, 61 + 12 = 73 and 73 + 3 = 76. A change of kPieceCount has to be carried through these
// by hand.
constexpr size_t kViewsAt = 0;
constexpr size_t kSkinAt = 48;
constexpr size_t kDxAt = 49;
constexpr size_t kDyAt = 61;
constexpr size_t kReservedAt = 73;

}  // namespace

const char* PieceName(int32_t piece) { return piece >= 0 && piece < kPieceCount ? kPieceNames[piece] : ""; }

FaceBytes EncodeFace(const FaceData& face) {
  FaceBytes out{};
  for (int32_t p = 0; p < kPieceCount; ++p) {
    // Shifted as unsigned, a view of -1 becomes four 0xff bytes and decodes to -1 again.
    const auto v = static_cast<uint32_t>(face.pieceView[p]);
    for (int32_t b = 0; b < 4; ++b) out[kViewsAt + 4 * p + b] = static_cast<uint8_t>(v >> (8 * b));
    out[kDxAt + p] = static_cast<uint8_t>(face.dx[p]);
    out[kDyAt + p] = static_cast<uint8_t>(face.dy[p]);
  }
  out[kSkinAt] = face.skinCel;
  for (size_t r = 0; r < face.reserved.size(); ++r) out[kReservedAt + r] = face.reserved[r];
  return out;
}

// Reads 76 bytes without a length check, so the caller must have that many.
FaceData DecodeFace(const uint8_t* bytes) {
  FaceData face;
  for (int32_t p = 0; p < kPieceCount; ++p) {
    uint32_t v = 0;
    // Widened before the shift, or a top byte of 0x80 and more would reach an int's sign bit.
    for (int32_t b = 0; b < 4; ++b) v |= static_cast<uint32_t>(bytes[kViewsAt + 4 * p + b]) << (8 * b);
    face.pieceView[p] = static_cast<int32_t>(v);
    face.dx[p] = static_cast<int8_t>(bytes[kDxAt + p]);
    face.dy[p] = static_cast<int8_t>(bytes[kDyAt + p]);
  }
  face.skinCel = bytes[kSkinAt];
  for (size_t r = 0; r < face.reserved.size(); ++r) face.reserved[r] = bytes[kReservedAt + r];
  return face;
}

bool IsValidFaceName(const std::string& name) {
  if (name.empty() || name.size() > kMaxFaceName) return false;
  for (const char c : name) {
    // isalnum needs an unsigned char's value; a plain char may be negative.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ') return false;
  }
  return true;
}

bool IsSafeFaceFileName(const std::string& fileName) {
  const size_t ext = std::char_traits<char>::length(kFaceExtension);
  if (fileName.size() <= ext || fileName.size() > kMaxFaceFileName) return false;
  if (fileName.compare(fileName.size() - ext, ext, kFaceExtension) != 0) return false;
  if (fileName[0] == '.' || fileName[0] == ' ') return false;
  for (const char c : fileName) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

// Without a dot, find gives npos and the whole name is returned; "a.b.fac" gives "a".
std::string FaceStem(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

const char* DescribeStatus(FaceFileStatus status) {
  switch (status) {
    case FaceFileStatus::kOk: return "a face";
    case FaceFileStatus::kMissing: return "missing";
    case FaceFileStatus::kWrongSize: return "not 76 bytes";
    case FaceFileStatus::kDamaged: return "damaged";
  }
  return "unknown";
}

bool HasImpossibleValues(const FaceData& face) {
  if (face.skinCel >= kSkinTones) return true;
  for (const int32_t view : face.pieceView) {
    if (view < -1) return true;
  }
  return false;
}

}  // namespace faces
