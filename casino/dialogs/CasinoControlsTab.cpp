/*
 * Builds the options page with its sliders and check boxes, and carries the settings between these
 * controls and the record of player 0. Init creates the items once and ends by calling ReadRecord,
 * which fills them; WriteRecord takes them back and passes changes of sound and gamma on to the
 * room. Both transfers do nothing until the page is built and a record is at hand. When the data
 * runs from the hard disk, attitude, animations and speech are locked, and their stored values are
 * left alone.
 */
#include "casino/dialogs/CasinoControlsTab.h"

#include "casino/Game.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GameDialogView.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OpenDialogs.h"
#include "casino/dialogs/OptionSliders.h"
#include "casino/media/CasinoSongs.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/VWindow.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/StartupValues.h"

using namespace dialoglook;
using namespace optionsliders;

namespace {

constexpr int32_t kPageX = 11, kPageY = 54, kPagePriority = 2;
constexpr int32_t kTextPriority = 3, kKnobPriority = 4, kTrackPriority = 3, kBoxPriority = 4;
constexpr int32_t kTabX = 17, kTabY = 39;
constexpr int32_t kHelpX = 245, kHelpY = 200;

struct Placed {
  const char* text;
  int32_t x, y;
};
constexpr Placed kHeadings[CasinoControlsTab::kHeadings] = {
    {"General", 24, 64}, {"Characters", 241, 64}, {"Casino Lighting", 28, 183}, {"Help / Info", 243, 183}};
constexpr Placed kSliderLabels[CasinoControlsTab::kSliderLabels] = {
    {"Speed", 99, 125}, {"Attitude", 312, 125}, {"Brightness", 87, 220}};
constexpr Placed kEndLabels[CasinoControlsTab::kEndLabels] = {{"Slow", 31, 134},    {"Fast", 190, 134},
                                                              {"Serious", 250, 134}, {"Talkative", 386, 134},
                                                              {"Dark", 32, 229},    {"Light", 188, 229}};
// Row order is the box index: ReadRecord and WriteRecord reach the boxes as kAnimations, kSpeech
// and so on, so moving a row would tie a caption to another setting.
constexpr Placed kBoxes[CasinoControlsTab::kBoxes] = {
    {"Animations", 24, 82}, {"Sound effects", 134, 101}, {"Speech", 241, 101},
    {"Background audio", 24, 101}, {"Play alone", 241, 82}, {"Show Play screen", 134, 82}};
// Follows the rows of kSliderLabels; ReadRecord uses it to dim the right caption.
enum { kSpeedLabel, kAttitudeLabel, kBrightnessLabel };

struct Travel {
  int32_t start, end, y;
};
constexpr Travel kBrightnessTravel{28, 197, 242};
constexpr Travel kSpeedTravelAt{27, 199, 147};
constexpr Travel kAttitudeTravelAt{246, 416, 147};

bool OnHardDisk() { return Startup().dataOnHardDisk != 0; }

void MakeSlider(qorTab* tab, qorSlider* slider, const Travel& travel) {
  slider->SetPlane(tab->GetPlane());
  slider->SetView(kSliderKnobPicture);
  slider->Init();
  slider->SetPosition(travel.start, travel.y);
  slider->SetPriority(kKnobPriority);
  slider->SetRange(travel.start, travel.end);
  slider->SetGauge(kSliderTrackPicture, travel.start, travel.y, kTrackPriority);
  slider->Hide();
}

}  // namespace

void GammaSlider::OnSlide(int32_t offset, int32_t position) {
  // The slide is only logged here; the gamma takes effect when WriteRecord hands it to the room.
  DebugPrint("Adjusting gamma to %f.\n", SliderToGamma(offset));
  qorSlider::OnSlide(offset, position);
}

void CasinoControlsTab::Init() {
  qorTab::Init();
  // A new view initialises the tab again (the look changes with the
  // selection): the page is built once.
  if (background_) return;
  qorPlane* plane = GetPlane();
  // Also serves as the mark that the page is built, which the test above reads.
  background_ = MakePageItem<qorView>();
  background_->SetPlane(plane);
  background_->InitWithView(kControlsPagePicture, kPageX, kPageY, kPagePriority);
  auto texts = [&](qorText** out, const Placed* placed, int32_t count, int32_t font) {
    for (int32_t i = 0; i < count; ++i) {
      out[i] = MakePageItem<qorText>();
      out[i]->SetPlane(plane);
      InitFittedText(out[i], font, placed[i].text, placed[i].x, placed[i].y, kTextPriority);
      out[i]->Hide();
    }
  };
  // The global prefix picks the table of this file; the bare name is the class constant with its
  // row count.
  texts(headings_, ::kHeadings, kHeadings, kHeadingFont);
  texts(sliderLabels_, ::kSliderLabels, kSliderLabels, kHeadingFont);
  texts(endLabels_, ::kEndLabels, kEndLabels, kBodyFont);
  brightness_ = MakePageItem<GammaSlider>();
  MakeSlider(this, brightness_, kBrightnessTravel);
  speed_ = MakePageItem<qorSlider>(1);
  MakeSlider(this, speed_, kSpeedTravelAt);
  for (int32_t i = 0; i < kBoxes; ++i) {
    boxes_[i] = MakePageItem<qorCheckBox>(0);
    InitCheckBox(plane, boxes_[i], ::kBoxes[i].text, ::kBoxes[i].x, ::kBoxes[i].y, kBoxPriority);
  }
  attitude_ = MakePageItem<qorSlider>(1);
  MakeSlider(this, attitude_, kAttitudeTravelAt);
  // Must stay last: ReadRecord checks only brightness_ before it touches all the sliders and
  // boxes.
  ReadRecord();
}

void CasinoControlsTab::Show() {
  ApplyTabLook(this, kTabX, kTabY);
  if (GameDialogView* dialog = GetGameDialogView()) {
    // The dialog owns the help text, so it is moved to this page's help area each time the tab is
    // shown.
    if (dialog->GetHelpText()) dialog->GetHelpText()->SetPosition(kHelpX, kHelpY);
  }
  qorTab::Show();
}

void CasinoControlsTab::ReadRecord() {
  GameDialogView* dialog = GetGameDialogView();
  Game* game = GetCasinoGame();
  const PlayerRecord* r = dialog ? dialog->GetPlayerRecord(0) : nullptr;
  if (!r || !brightness_) return;
  brightness_->SetValue(GammaToSlider(r->gamma));
  attitude_->SetValue(AttitudeToSlider(r->attitude));
  speed_->SetValue(SpeedToSlider(r->speed));
  SetChecked(boxes_[kAnimations], r->animations != 0);
  SetChecked(boxes_[kSoundEffects], r->soundEffects != 0);
  SetChecked(boxes_[kSpeech], r->speech != 0);
  SetChecked(boxes_[kBackgroundAudio], r->backgroundAudio != 0);
  // The box says the opposite of the stored value: it is ticked when charactersOn is 0, and
  // WriteRecord turns it round again.
  SetChecked(boxes_[kPlayAlone], r->charactersOn == 0);
  SetChecked(boxes_[kShowPlayScreen], game && game->GetShowFirstChoice() != 0);
  DialogHost* room = CurrentDialogHost();
  if (room && room->IsTournamentRunning()) boxes_[kPlayAlone]->Disable();
  if (OnHardDisk()) {
    attitude_->Disable();
    sliderLabels_[kAttitudeLabel]->SetFont(kDimHeadingFont);
    // The boxes are cleared for display only. WriteRecord skips both settings in this case, so the
    // player's own choice survives in the record.
    for (int32_t box : {kAnimations, kSpeech}) {
      boxes_[box]->Uncheck();
      boxes_[box]->Disable();
    }
  }
}

void CasinoControlsTab::WriteRecord() {
  GameDialogView* dialog = GetGameDialogView();
  Game* game = GetCasinoGame();
  PlayerRecord* r = dialog ? dialog->GetPlayerRecord(0) : nullptr;
  if (!r || !brightness_) return;
  const bool audioAfter = boxes_[kBackgroundAudio]->IsChecked() != 0;
  // Read before anything is stored, because the steps below act on the difference between the old
  // state and the box. Without a game the old state counts as off.
  const bool audioNow = game && game->BackgroundAudioEnabled() != 0;
  const bool showPlay = boxes_[kShowPlayScreen]->IsChecked() != 0;
  if (game) game->SetShowFirstChoice(showPlay ? 1 : 0);
  VApplication* app = GetApplication();
  if (app && app->GetSettings()) app->GetSettings()->PutInt("showRoom0Minus1", showPlay ? 1 : 0);

  DialogHost* room = CurrentDialogHost();
  const int32_t number = room ? room->GetRoomNumber() : -1;
  if (room && (number == kRoomCasinoFloor || number == kRoomKeno) && app && app->GetSounder()) {
    // A song starts or stops only on a real change, so closing the page with the box untouched
    // does not restart the music. Only the casino floor and Keno handle the song here;
    // BackgroundAudioSwitched below tells whichever room is open.
    if (!audioNow && audioAfter) app->GetSounder()->PlaySong(kSongCasinoFloor);
    if (audioNow && !audioAfter) app->GetSounder()->PlaySong(0);
  }
  if (room && audioNow != audioAfter) room->BackgroundAudioSwitched(audioAfter);

  if (!OnHardDisk()) {
    r->animations = boxes_[kAnimations]->IsChecked() ? 1 : 0;
    r->speech = boxes_[kSpeech]->IsChecked() ? 1 : 0;
  }
  r->backgroundAudio = audioAfter ? 1 : 0;
  r->soundEffects = boxes_[kSoundEffects]->IsChecked() ? 1 : 0;
  r->charactersOn = boxes_[kPlayAlone]->IsChecked() ? 0 : 1;
  r->speed = static_cast<uint8_t>(SliderToSpeed(speed_->GetValue()));

  const double gamma = SliderToGamma(brightness_->GetValue());
  double applied = gamma;
  if (room) room->ApplyGamma(gamma);
  // Asked after the room has applied the gamma, so the record keeps the value the palette really
  // holds. The slider's value stands in when there is no palette to ask.
  if (app && app->GetWindow() && app->GetWindow()->GetPalette()) applied = app->GetWindow()->GetPalette()->GetGamma();
  r->gamma = applied;
  if (!OnHardDisk()) r->attitude = static_cast<uint8_t>(SliderToAttitude(attitude_->GetValue()));
}
