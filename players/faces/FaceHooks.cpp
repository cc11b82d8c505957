#include "players/faces/FaceHooks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

#include "casino/characters/BoardCharacter.h"
#include "players/LoginPictureScroll.h"
#include "players/faces/FMResourceManager.h"
#include "players/faces/FaceFiles.h"
#include "players/faces/FaceMakerFace.h"

namespace faces {
namespace {

/// A seat's face: drawn among the table's layers from the seat's priority on;
/// the seat's own click area answers presses on it.
class SeatFaceFigure : public SeatFace {
 public:
  SeatFaceFigure(const FaceData& data, qorPlane* plane, Character* owner) {
    face_.Init(plane, owner, true);
    face_.SetData(data);
  }
  void Place(int32_t x, int32_t y, int32_t priority) override {
    face_.SetPriority(priority);
    face_.SetOrigin(x, y);
    face_.Rebuild();
  }
  void Hide() override { face_.Hide(); }

 private:
  FaceMakerFace face_;
};

/// The saved faces the face maker's parts can draw (with no catalogue, every
/// face whose values a face can have).
const FMResourceManager* Checking(const FMResourceManager& catalogue) {
  return catalogue.Empty() ? nullptr : &catalogue;
}

std::vector<std::string> SortedFaceNames() {
  const FMResourceManager catalogue;
  const FaceSettings faces(Checking(catalogue));
  // A face left out is said once, not dropped without a word.
  TellSkippedFacesOnce(faces);
  std::vector<std::string> names = faces.Names();
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

std::unique_ptr<SeatFace> MakeSeatFace(const char* faceName, qorPlane* plane, Character* owner) {
  const FMResourceManager catalogue;
  const FaceSettings faces(Checking(catalogue));
  FaceData data;
  if (!faceName || !faces.GetFaceData(faceName, &data)) return nullptr;
  return std::make_unique<SeatFaceFigure>(data, plane, owner);
}

}  // namespace

void InstallFaceHooks() {
  SetSeatFaceMaker(&MakeSeatFace);
  players::SetSavedFaceLister(&SortedFaceNames);
}

void RemoveFaceHooks() {
  SetSeatFaceMaker(nullptr);
  players::SetSavedFaceLister(nullptr);
}

}  // namespace faces
