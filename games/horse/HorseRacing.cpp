// The race on the screen: the horses on the stretch pictures, the standings
// markers, the overlays and the photo of a close finish.

#include "games/horse/HorseGame.h"
#include "games/horse/HorseInternal.h"
#include "games/horse/HorseResources.h"
#include "games/horse/HorseRoom.h"
#include "platform/system/Random.h"

namespace horse {
namespace {

using namespace horseres;

constexpr int32_t kHorsePriority = 10;
constexpr int32_t kPhotoShift = 5;
constexpr int32_t kButtonPriority = 2;

void ResultPressed() {
  // Checked at the moment of the press: once the script has left kStateFinish, a late click does
  // nothing.
  if (HorseGame* g = TheHorseGame(); g && g->State() == kStateFinish) g->Continue();
}

// Counts down in twos, leaving an odd cel free after each even one: horse 0 gets 8, horse 3 gets 2
// and horse 4 gets 0.
int32_t MarkerCel(int32_t horse) { return 8 - 2 * horse; }

}  // namespace

// Horses and markers go through MakeView on every call. It keeps an existing view but puts it back
// at (0, 0), hidden, so a new race does not start with the last one's layout. The overlays are
// placed once and afterwards only shown and hidden.
void HorseGame::CreateHorses() {
  for (int32_t i = 0; i < kHorseCount; ++i) {
    // Priorities run from 10 for horse 0 down to 6 for horse 4, all below the overlays' 25.
    MakeView(horses_[i], kHorseView[i][0], 0, 0, kHorsePriority - i)->SetCel(0);
    MakeView(markers_[i], kMarkerView, 0, 0, kMarkerPriority)->SetCel(MarkerCel(i));
  }
  if (!raceOverlay_) MakeView(raceOverlay_, kRaceOverlayView[0], 0, 0, kOverlayPriority);
  if (!startOverlay_) MakeView(startOverlay_, kStartOverlayView, 0, 0, kOverlayPriority);
}

void HorseGame::ShowStretch() {
  const int32_t phase = race_.Phase();
  // The phase indexes the picture and view tables below, so a value outside the stretches must
  // stop here.
  if (phase < 0 || phase > kHomeStretch) return;
  if (HorseRoom* room = TheHorseRoom()) room->SetPic(kStretchPicture[phase]);
  if (raceOverlay_) {
    raceOverlay_->SetView(kRaceOverlayView[phase]);
    raceOverlay_->Show();
  }
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (!horses_[i]) continue;
    horses_[i]->SetView(kHorseView[i][phase]);
    // The cels carry the place on the screen, so the view itself belongs at the origin. ShowHorses
    // must follow to choose the cel for the new stretch.
    horses_[i]->SetPosition(0, 0);
    horses_[i]->Show();
  }
}

void HorseGame::ShowHorses() {
  if (race_.Phase() < 0 || race_.Phase() > kHomeStretch) return;
  for (int32_t i = 0; i < kHorseCount; ++i)
    if (horses_[i]) horses_[i]->SetCel(race_.Horse(i).position);
}

void HorseGame::UpdateStandings() {
  // Indexed by rank, not by horse: order[2] is the horse lying third, and its marker goes to y =
  // 20 * 2 = 40.
  const auto order = race_.Standings();
  for (int32_t k = 0; k < kHorseCount; ++k) {
    qorView* m = markers_[order[k]].get();
    if (!m) continue;
    m->SetPosition(0, kMarkerStep * k);
    m->Show();
  }
}

void HorseGame::ShowPhotoFinish() {
  race_.EnterPhoto();
  if (HorseRoom* room = TheHorseRoom()) room->SetPic(kPhotoPicture);
  if (raceOverlay_) {
    raceOverlay_->SetView(kRaceOverlayView[kPhotoPhase]);
    raceOverlay_->Show();
  }
  const PhotoPositions photo = race_.Photo();
  for (int32_t i = 0; i < kHorseCount; ++i) {
    qorView* h = horses_[i].get();
    if (!h) continue;
    h->SetView(kHorseView[i][kPhotoPhase]);
    h->SetPosition(0, 0);
    // A negative position means that the horse is not in the picture.
    if (photo[i] < 0) {
      h->Hide();
    } else {
      h->SetCel(photo[i]);
      h->Show();
    }
  }
  // Horses level on the line stand a little apart, the loser behind.
  for (int32_t i = 0; i < kHorseCount; ++i)
    for (int32_t j = 0; j < kHorseCount; ++j) {
      // Only two different horses that both stand at the finish position with equal snapshots
      // count as level.
      if (i == j || photo[i] != kPhotoFinishPosition || photo[j] != kPhotoFinishPosition) continue;
      if (race_.Horse(i).snapshot != race_.Horse(j).snapshot) continue;
      // The loops meet a level pair in both orders, so these shifts apply twice: from x = 0 both
      // horses reach -10, before the loser's extra steps.
      horses_[i]->SetPosition(horses_[i]->GetX() - kPhotoShift, 0);
      horses_[j]->SetPosition(horses_[j]->GetX() - kPhotoShift, 0);
      // Places count from 0 for the winner, so the larger one is the loser.
      const int32_t loser = race_.Horse(i).place > race_.Horse(j).place ? i : j;
      horses_[loser]->SetPosition(horses_[loser]->GetX() - 2 - static_cast<int32_t>(RandomRange(3)), 0);
    }
  // Made at the first photo finish and kept for later ones. HideRaceViews hides it, so it has to
  // be shown again each time.
  if (!resultButton_)
    resultButton_ = Place(results_.Make<HorseButton>(&ResultPressed), kResultButtonView, kResultButtonX,
                          kResultButtonY, kButtonPriority);
  resultButton_->Enable();
  resultButton_->Show();
  Kick(announcer_.CallPhotoFinish());
}

void HorseGame::HideRaceViews() {
  if (raceOverlay_) raceOverlay_->Hide();
  if (startOverlay_) startOverlay_->Hide();
  if (resultButton_) resultButton_->Hide();
  for (int32_t i = 0; i < kHorseCount; ++i) {
    if (horses_[i]) horses_[i]->Hide();
    if (markers_[i]) markers_[i]->Hide();
  }
}

}  // namespace horse
