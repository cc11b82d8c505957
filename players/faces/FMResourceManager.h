#pragma once
// The face maker's catalogue, read from "facemaker.ini": for every piece the
// pictures offered, in file order, and for every torso the clothing that fits
// it. Sections are the piece names; keys "1", "2", ... run until the first
// missing or zero value. A torso's value is its picture followed by clothing
// references: keys of section CLOTHING, one ("7") or a range ("1-3").

#include <cstdint>
#include <string>
#include <vector>

#include "players/faces/FaceData.h"

class IniSnapshot;

namespace faces {

/// The keys a section may have, and the longest clothing reference read.
inline constexpr int32_t kMaxCatalogueKey = 999;
inline constexpr size_t kMaxClothingToken = 49;

struct ResNumber {
  int32_t view = 0;
  /// The clothing of a torso entry (empty for every other piece).
  std::vector<int32_t> clothing;
};

class FMResourceManager {
 public:
  /// Reads the catalogue at `iniPath`; a missing file gives empty lists.
  explicit FMResourceManager(const std::string& iniPath);
  /// The catalogue of the face maker's folder (CataloguePath()).
  FMResourceManager();

  /// The view of entry `index` of the piece's list, -1 past its end or for a
  /// piece outside 0..11. CLOTHING's list is the one of the torso whose view
  /// is `parentView`.
  int32_t GetView(int32_t piece, int32_t index, int32_t parentView = 0) const;
  int32_t Count(int32_t piece, int32_t parentView = 0) const;
  /// A uniformly random index; 0 for an empty list, -1 for no such piece.
  int32_t RandomIndex(int32_t piece, int32_t parentView = 0) const;
  int32_t IndexOf(int32_t piece, int32_t view, int32_t parentView = 0) const;
  int32_t IndexOfTorso(int32_t view) const;
  /// True when `view` is one the catalogue offers for the piece (any torso's
  /// clothing for CLOTHING).
  bool Offers(int32_t piece, int32_t view) const;
  bool Empty() const;
  const std::string& Path() const { return path_; }

 private:
  void LoadSection(const IniSnapshot& ini, std::vector<ResNumber>& list, const char* section);
  void LoadTorsos(const IniSnapshot& ini);
  void LoadClothing(const IniSnapshot& ini, std::vector<int32_t>& list, const char* text);
  int32_t ClothingKey(const IniSnapshot& ini, int32_t key);
  /// The list of a piece (null for CLOTHING and pieces out of range).
  const std::vector<ResNumber>* ListOf(int32_t piece) const;
  /// The views of a piece's list under a torso, as GetView sees them.
  std::vector<int32_t> Views(int32_t piece, int32_t parentView) const;

  std::vector<ResNumber> lists_[kPieceCount];
  std::string path_;
};

}  // namespace faces
