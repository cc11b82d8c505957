/*
 * Runs the screens before and after play, each of which leaves by asking the Game for another room
 * or for the end of the program. What must last from run to run goes through Settings(): whether
 * to show the first screen again, and which splash comes next. The credits and end screens are
 * driven by scripts that wake themselves, and the credits script reaches its room through
 * g_credits.
 */
#include "floor/SpecialRooms.h"

#include "casino/Game.h"
#include "casino/menus/CasinoMenuCommands.h"
#include "floor/FloorResources.h"
#include "floor/FloorSounds.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorPlane.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"
#include "platform/runtime/Application.h"
#include "platform/sound/Sounder.h"
#include "platform/system/Debug.h"
#include "platform/system/IniFile.h"
#include "platform/system/Utilities.h"

namespace {
// Null while there is no application, so callers test the result before they read or write.
IniFile* Settings() {
  VApplication* app = GetApplication();
  return app ? app->GetSettings() : nullptr;
}

RoomCredits* g_credits = nullptr;
// File-wide, so it outlives the room; the script's state 0 puts it back to the start.
int32_t g_rollY = RoomCredits::kRollStartY;

struct ChoiceCels {
  int32_t normal, pressed, disabled, hover;
};
// One row per choice. The button picture holds normal and pressed for the casino, then the same
// for online play; disabled borrows the normal cel and hover the pressed one.
constexpr ChoiceCels kChoiceCels[2] = {{0, 1, 0, 1}, {2, 3, 2, 3}};
}  // namespace

qorRoom* BuildFirstChoiceRoom() { return new Room0Minus1(); }
qorRoom* BuildCreditsRoom() { return new RoomCredits(); }
qorRoom* BuildEndRoom() { return new RoomEnd(); }

// ---- the first-choice screen --------------------------------------------------------

void GameChoiceButton::Activate() {
  if (choice_ == 0) {
    if (Game* g = GetCasinoGame()) g->RequestRoom(kRoomCasinoFloor);
  } else {
    if (!OpenInternetGamesShortcut()) DebugPrint("Could not open %s\n", kInternetGamesShortcut);
  }
}

Room0Minus1::Room0Minus1() { SetPic(floorres::kPicChoiceScreen); }

Room0Minus1::~Room0Minus1() {
  buttons_[0].reset();
  buttons_[1].reset();
  animation_.reset();
  // Must be read before the box is released. A box left checked writes nothing, so the stored
  // value stays as it was; without Init() there is no box to ask.
  if (showAgain_ && !showAgain_->IsChecked()) {
    if (IniFile* ini = Settings()) ini->PutInt(kShowKey, 0);
  }
  showAgain_.reset();
}

void Room0Minus1::Init() {
  CasinoRoom::Init();
  for (int32_t i = 0; i < 2; ++i) {
    if (!buttons_[i]) buttons_[i] = std::make_unique<GameChoiceButton>(i);
    buttons_[i]->InitWithView(floorres::kPicChoiceButtons, 0, 0, kButtonPriority);
    const ChoiceCels& c = kChoiceCels[i];
    buttons_[i]->SetCels(c.normal, c.pressed, c.disabled, c.hover);
    buttons_[i]->Show();
  }
  if (!animation_) {
    animation_ = std::make_unique<qorProp>();
    animation_->InitWithView(floorres::kPicChoiceAnimation, 0, 0, kAnimationPriority);
    animation_->Show();
    animation_->SetCycle(new qorForward());
  }
  if (!showAgain_) {
    showAgain_ = std::make_unique<qorCheckBox>(0);
    showAgain_->InitWithView(floorres::kPicChoiceShowAgain, 0, 0, kBoxPriority);
    showAgain_->Show();
  }
  showAgain_->Check();
}

// ---- the credits ----------------------------------------------------------------------

int32_t RoomCredits::GetRollY() { return g_rollY; }

RoomCredits::RoomCredits() {
  if (qorGame* g = GetGame()) g->SetTitle("Credits");
  SetPic(floorres::kPicCreditsFrame);
  g_credits = this;
}

RoomCredits::~RoomCredits() {
  if (qorGame* g = GetGame()) g->SetTitle(nullptr);
  // Leaves the pointer alone if a newer credits room has already taken it.
  if (g_credits == this) g_credits = nullptr;
  roll_.reset();
}

void RoomCredits::Init() {
  qorRoom::Init();
  roll_ = std::make_unique<qorView>();
  roll_->SetView(floorres::kPicCreditsRoll);
  roll_->SetPosition(0, 0);
  roll_->SetPriority(kRollPriority);
  roll_->Init();
  // Hidden until the script has put it at its starting place, so it does not flash up at 0, 0.
  roll_->Hide();
  // The frame's two parts in front of the roll live in the plane's cast.
  struct Overlay {
    int32_t picture, priority;
  };
  // The roll has priority 10, so the fades at 20 and the frame at 30 lie in front of it.
  for (const Overlay& o : {Overlay{floorres::kPicCreditsOverlayTop, 30}, Overlay{floorres::kPicCreditsOverlayBottom, 20}}) {
    auto* view = new qorView();
    view->SetView(o.picture);
    view->SetPosition(0, 0);
    view->SetPriority(o.priority);
    view->Init();
    view->Show();
  }
  SetScript(new RoomCreditsScript());
}

int32_t RoomCredits::HandleEvent(qorEvent* event) {
  if (!event->claimed && event->plane == GetBottomPlane() && (event->type == MOUSE_UP || event->type == KEY_CHAR)) {
    if (Game* g = GetCasinoGame()) g->RequestRoom(kRoomCasinoFloor);
    // Marks the event as used before the base class sees it; an event that arrives already claimed
    // does not leave the room.
    event->claimed = 1;
  }
  return qorRoom::HandleEvent(event);
}

void RoomCreditsScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  qorView* roll = g_credits ? g_credits->GetRoll() : nullptr;
  if (state == 0) {
    if (VApplication* app = GetApplication())
      if (Sounder* s = app->GetSounder()) s->PlaySong(kSongCredits);
    g_rollY = RoomCredits::kRollStartY;
    if (roll) {
      roll->SetPosition(RoomCredits::kRollX, g_rollY);
      roll->Show();
    }
    WakeAfter(0);
    return;
  }
  if (roll) roll->SetPosition(RoomCredits::kRollX, g_rollY);
  // Moves up one pixel per wake. With a roll 900 high, -900 is still shown; the step to -901 goes
  // back to 400, where the roll starts again from below.
  --g_rollY;
  if (roll && g_rollY < -roll->GetHeight()) g_rollY = RoomCredits::kRollStartY;
  WakeAfter(RoomCredits::kScrollTicks);
  // State 1 follows itself, which keeps the roll moving until the room goes.
  SetNextState(1);
}

// ---- the end screen ----------------------------------------------------------------------

int32_t RoomEnd::SplashFor(int32_t stored) {
  // A hand-edited value outside the three pictures shows the first one.
  if (stored < 0 || stored >= floorres::kEndSplashCount) stored = 0;
  return floorres::kPicEndSplashFirst + stored;
}

RoomEnd::RoomEnd() {
  // An internet session ends before the splash is shown.
  if (Game* g = GetCasinoGame(); g != nullptr && g->IsInternetMode()) g->EndInternetSession();
  IniFile* ini = Settings();
  int32_t n = ini ? ini->GetInt(kSplashKey, 0) : 0;
  // Brought into range before the next number is worked out: a stored 2 shows picture 2 and stores
  // 0, while a stored 7 shows picture 0 and stores 1.
  if (n < 0 || n >= floorres::kEndSplashCount) n = 0;
  SetPic(SplashFor(n));
  if (ini) ini->PutInt(kSplashKey, (n + 1) % floorres::kEndSplashCount);
}

RoomEnd::~RoomEnd() {
  if (qorPlane* plane = GetBottomPlane()) plane->FillRect(0, 0, 640, 480, 0x000000, 4);
}

void RoomEnd::Init() {
  qorRoom::Init();
  SetScript(new RoomEndScript());
}

int32_t RoomEnd::HandleEvent(qorEvent* event) {
  // Wakes the script at once, which cuts the wait in state 1 short and goes on to the quit in
  // state 2.
  if ((event->type == MOUSE_DOWN || event->type == KEY_CHAR) && GetScript()) GetScript()->WakeAfter(0);
  return 1;
}

void RoomEndScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  switch (state) {
    case 0:
      WakeAfter(0);
      break;
    case 1:
      WakeAfterSeconds(RoomEnd::kWaitSeconds);
      break;
    case 2:
      if (Game* g = GetCasinoGame()) g->RequestQuit(1);
      break;
    default:
      break;
  }
}
