/*
 * Runs the figure at one table seat: who sits there, how it is drawn and what it says. The
 * constructor chooses the occupant, Setup loads its views and builds the plaque, click area and
 * sound, and BindToRecord ties it to a player record. ApplyLook puts the views on the body and
 * head and gives the body the script that speech goes through. DoLipSyncComplete decides whether
 * and what to say, then hands the line to that script, or wakes the caller itself when nothing is
 * said.
 */
#include "casino/characters/BoardCharacter.h"

#include <cstdio>
#include <cstring>

#include "casino/Game.h"
#include "casino/Tethered.h"
#include "casino/characters/CharacterScript.h"
#include "casino/characters/Plaque.h"
#include "casino/characters/SeatMenuHooks.h"
#include "casino/characters/SpeechTables.h"
#include "casino/characters/SpeechVolume.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorProp.h"
#include "framework/qorRailCycle.h"
#include "framework/qorRoom.h"
#include "framework/qorSound.h"
#include "platform/runtime/Application.h"
#include "platform/system/StartupValues.h"
#include "platform/resources/ResourceManager.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"

using namespace characters;

namespace {

bool g_hiddenMode = false;

/// Pans of the speech sound by where the seat is.
constexpr int32_t kPanLeft = 10922, kPanCentre = 32768, kPanRight = 54612;
constexpr int32_t kPanLeftBelow = 150, kPanCentreBelow = 401;

/// Situations whose remark a partner may answer instead, and what it answers.
constexpr int32_t kReactionTriggers[] = {0, 5, 16, 20, 24, 28};

/// The hidden mode's own figures: player names with a picture of their own,
/// the whole figure of one of the computer characters (its first habit, which
/// rests on its last cel with the head drawn in).
struct HiddenFigure {
  const char* name;
  int32_t type;
};
constexpr HiddenFigure kHiddenFigures[] = {
    {"Bart", 0},   {"Elayne", 1},  {"Ethel", 2},    {"Leo", 3},       {"Jasper", 4},    {"Rebecca", 5},
    {"Rick", 6},   {"Anna", 7},    {"Kathryn", 8},  {"Carlos", 9},    {"Dealer", 4},    {"Croupier", 1},
    {"Stickman", 3}, {"Boxman", 6}, {"Pit Boss", 8}, {"Tavlo", 0},    {"Lucky", 5},     {"Ace", 3},
    {"Queenie", 2}, {"Jack", 9},   {"Duke", 4},     {"Lady Luck", 7},
};
constexpr int32_t HiddenView(int32_t type) { return FigureBase(type) + kIdleViews; }

Game* CasinoGame() { return GetCasinoGame(); }

bool Online() {
  const Game* game = CasinoGame();
  return game && game->IsInternetMode();
}

int32_t TalkSetting() {
  const Game* game = CasinoGame();
  return game ? game->GetAttitude() : 0;
}

ResourceManager* AppResources() {
  VApplication* app = GetApplication();
  return app ? app->GetDefaultResourceManager() : nullptr;
}

// Puts the bytes together lowest first, so the offset needs no alignment: 2C 01 00 00 gives 300
// and FF FF FF FF gives -1. The caller must make sure that offset + 3 lies inside the data.
int32_t ReadWord(const uint8_t* data, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
                              static_cast<uint32_t>(data[offset + 2]) << 16 |
                              static_cast<uint32_t>(data[offset + 3]) << 24);
}

void Wake(qorScript* caller, int32_t ticks) {
  if (caller) caller->WakeAfter(ticks);
}

int32_t TypeOfCharacter(const Character* character) { return character ? character->GetType() : -1; }

}  // namespace

void SetHiddenMode() { g_hiddenMode = true; }
bool IsHiddenMode() { return g_hiddenMode; }

// --- the click area ------------------------------------------------------------

void BoardCharacterChanger::Show() {
  SetCels(2, 2, 2, 2);
  qorButton::Show();
}

int32_t BoardCharacterChanger::HandleEvent(qorEvent* event) {
  if (event->type == MOUSE_DOWN) owner_->StopSpeech();
  if (!Online()) {
    // A press opens something only when nothing else has claimed it. statsOpen_ then blocks a
    // second opening and lets the release close it, wherever the pointer has moved to by then.
    if (event->type == MOUSE_DOWN && !statsOpen_ && !event->claimed && owner_->GetType() != Character::kOpenSeat &&
        IsVisible() && Contains(event->x, event->y)) {
      statsOpen_ = 1;
      if (event->modifiers & MOD_RIGHT_BUTTON) {
        GetSeatMenuHooks().HighlightPlayerBets(owner_);
      } else {
        GetSeatMenuHooks().ShowGamblerStats(owner_);
      }
    } else if (event->type == MOUSE_UP && statsOpen_) {
      statsOpen_ = 0;
      GetSeatMenuHooks().CloseGamblerStats();
      GetSeatMenuHooks().HighlightPlayerBets(nullptr);
    }
  }
  qorButton::HandleEvent(event);
  return 0;
}

void BoardCharacterChanger::Activate() {
  if (Online()) GetSeatMenuHooks().OpenPreferences();
}

// --- seating ---------------------------------------------------------------------

BoardCharacter::BoardCharacter(int32_t x, int32_t y) : Character(0, kOpenSeat) {
  Game::SetCharacterTypeQuery(TypeOfCharacter);
  Game* game = CasinoGame();
  const bool online = Online();
  // Offline, the seat goes to a person only while a person's record still has no figure. With one
  // such record, the first seat built takes it and later seats become open or computer seats.
  bool human = online;
  if (game && !human) {
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (r && r->kind == kRecordPerson && r->character == nullptr) human = true;
    }
  }
  int32_t type = kHuman;
  if (!human) type = game && game->AllowsOpenSeats(game->GetCurrentRoom()) ? kOpenSeat : kAnyComputer;
  // Setup comes first because binding copies its results, the type and the name, into the record.
  Setup(x, y, type);
  BindToRecord(online, human);
}

// Takes the first unbound record of the fitting kind: a person's record for an offline human, an
// empty one in the other cases. Setting r->character marks a record as taken, which matters for an
// open seat, whose record stays empty in kind. When no record fits, the figure stays unbound.
void BoardCharacter::BindToRecord(bool online, bool human) {
  Game* game = CasinoGame();
  if (!game) return;
  for (int32_t seat = 0; seat < kSeatCount; ++seat) {
    PlayerRecord* r = game->GetPlayerRecord(seat);
    if (!r || r->character != nullptr) continue;
    if (online) {
      if (r->kind != kRecordEmpty) continue;
      r->kind = kRecordPerson;
      r->figureType = type_;
    } else if (human) {
      if (r->kind != kRecordPerson) continue;
      // Setup named the figure after record 0; here it gets the name of its own record, cut to
      // kNameBytes - 1 characters.
      std::snprintf(nameBuffer_, sizeof nameBuffer_, "%.*s", kNameBytes - 1, r->name);
      SetName(nameBuffer_);
      look_ = r->look == kNoLook ? -1 : static_cast<int8_t>(r->look);
      if (plaque_) plaque_->SetName(nameBuffer_);
      if (r->faceName[0]) SetFace(r->faceName);
    } else if (type_ == kOpenSeat) {
      if (r->kind != kRecordEmpty) continue;
      r->figureType = kOpenSeat;
    } else {
      if (r->kind != kRecordEmpty) continue;
      std::snprintf(r->name, sizeof r->name, "%s", GetNameText());
      r->kind = kRecordComputer;
      r->figureType = type_;
    }
    r->character = this;
    return;
  }
}

BoardCharacter::~BoardCharacter() {
  Game* game = CasinoGame();
  if (game) {
    if (PlayerRecord* r = game->FindRecordByCharacter(this)) r->character = nullptr;
  }
  DeleteTethered(changer_);
  if (plaque_) plaque_->ForgetOwner();
  DeleteTethered(plaque_);
  // Nothing may play from the volume once this character lets go of it.
  if (speechSound_) speechSound_->Stop();
  if (head_) head_->SetCycle(nullptr);
  if (body_) body_->SetCycle(nullptr);
  speechvolume::Close();
}

void BoardCharacter::ClearIdleTables() {
  idleCount_ = 0;
  poseIdleCount_ = 0;
  firstPoseIdleView_ = 0;
  std::memset(idleLeft_, 0, sizeof idleLeft_);
  std::memset(idleRight_, 0, sizeof idleRight_);
  std::memset(idleSyncs_, 0, sizeof idleSyncs_);
  blinkSync_ = 0;
  std::memset(blinkHeads_, 0, sizeof blinkHeads_);
}

void BoardCharacter::Setup(int32_t x, int32_t y, int32_t type) {
  seatX_ = x;
  seatY_ = y;
  headDx_ = headDy_ = 0;
  // x = 319 is the left half and 320 the right. The flag has to be set before LoadCharacter, which
  // picks the left or right views and head offset by it; seatX_ and seatY_ are needed there too,
  // to place the head.
  seatFlags_ = x >= kRightHalfFrom ? kRightHalf : 0;
  body_->SetResourceManager(AppResources());
  head_->SetResourceManager(AppResources());
  body_->Init();
  head_->Init();
  body_->SetPosition(x, y);
  ClearIdleTables();
  type_ = type;
  if (type != kHuman && type != kOpenSeat) {
    if (type == kAnyComputer) type_ = PickRandomCharacter();
    LoadCharacter(type_);
  }
  nameBuffer_[0] = '\0';
  look_ = -1;
  Game* game = CasinoGame();
  if (type_ == kHuman && game) {
    std::snprintf(nameBuffer_, sizeof nameBuffer_, "%.*s", kNameBytes - 1, game->GetPlayerRecord(0)->name);
    SetName(nameBuffer_);
    look_ = game->GetPlayerCharacter();
  } else if (type_ == kOpenSeat) {
    SetName("");
  }
  plaque_ = new Tethered<Plaque>(&plaque_, this);
  plaque_->SetPlaqueView();
  plaque_->SetCel(0);
  plaque_->SetPriority(body_->GetPriority() + 1);
  plaque_->Init();
  plaque_->SetPlaquePosition(x, y);
  plaque_->SetName(type_ == kOpenSeat ? "Open" : GetNameText());
  changer_ = new Tethered<BoardCharacterChanger>(&changer_, this);
  changer_->SetPriority(1);
  changer_->InitWithLabel(BoardCharacterChanger::kWidth, BoardCharacterChanger::kHeight);
  // Without a label the button takes no size of its own: its area is set here.
  changer_->SetSize(BoardCharacterChanger::kWidth, BoardCharacterChanger::kHeight);
  changer_->SetPosition(x, y);
  changer_->Enable();
  speechSound_ = std::make_unique<qorSound>(AppResources());
  speechSound_->SetForced(1);
  SetSeatPosition(x, y);
  ClearSituationCache();
}

// Fills the figure from resource type + 1, so type 4 reads resource 5; a type outside the range
// loads character 0. The views are only stored here and reach the body and head in ApplyLook.
void BoardCharacter::LoadCharacter(int32_t type) {
  if (type >= kComputerCharacterCount || type < 0) type = 0;
  ResourceManager* resources = AppResources();
  Resource* r = resources ? resources->Get(kResCharacter, type + 1) : nullptr;
  const uint8_t* data = r ? static_cast<const uint8_t*>(r->Data()) : nullptr;
  const uint32_t size = r ? r->GetSize() : 0;
  if (!data || size <= static_cast<uint32_t>(kCplyNameLength)) {
    // Seated all the same: no figure, no speech, the name from the game's table.
    DebugPrint("Character resource %d is missing: %d seated without figure or speech.\n", type + 1, type);
    if (r) resources->Release(r);
    char name[kNameBytes] = {};
    Game::GetCharacterName(type, name);
    SetName(name);
    bodyView_ = headView_ = 0;
    bases_[0] = bases_[1] = bases_[2] = 0;
    std::memset(gestures_, 0, sizeof gestures_);
    return;
  }
  blinkSync_ = ReadWord(data, kCplyBlinkGroup);
  for (int32_t i = 0; i < 3; ++i) blinkHeads_[i] = ReadWord(data, kCplyBlinkHeads + 4 * i);
  firstPoseIdleView_ = ReadWord(data, kCplyPoseIdle);
  poseIdleCount_ = ReadWord(data, kCplyPoseIdle + 4);
  idleCount_ = ReadWord(data, kCplyIdleCount);
  if (idleCount_ < 0) idleCount_ = 0;
  if (idleCount_ > kMaxIdleAnimations) idleCount_ = kMaxIdleAnimations;
  for (int32_t i = 0; i < kMaxIdleAnimations; ++i) {
    idleLeft_[i] = ReadWord(data, kCplyIdleLeft + 4 * i);
    idleRight_[i] = ReadWord(data, kCplyIdleRight + 4 * i);
    idleSyncs_[i] = ReadWord(data, kCplyIdleSyncs + 4 * i);
  }
  const int32_t side = IsLeftHalf() ? kCplyLeftSide : kCplyRightSide;
  bodyView_ = ReadWord(data, side);
  headView_ = ReadWord(data, side + 4);
  headDx_ = ReadWord(data, side + 8);
  headDy_ = ReadWord(data, side + 12);
  head_->SetPosition(seatX_ + headDx_, seatY_ + headDy_);
  // The length byte may say up to 255; the name fits 15 characters and the
  // resource's own end.
  uint32_t n = data[kCplyNameLength];
  if (n > static_cast<uint32_t>(kNameBytes - 1)) n = kNameBytes - 1;
  if (n > size - kCplyName) n = size - kCplyName;
  // The buffer starts as zeros and n is at most kNameBytes - 1, so the name ends in a zero even
  // though the copied bytes need not contain one.
  char name[kNameBytes] = {};
  std::memcpy(name, data + kCplyName, n);
  SetName(name);
  for (int32_t i = 0; i < 3; ++i) bases_[i] = ReadWord(data, kCplyBases + 4 * i);
  for (int32_t g = 0; g < kGestureValueCount; ++g) gestures_[g] = ReadWord(data, kCplyGestures + 4 * g);
  resources->Release(r);
}

// Draws again while the type drawn is already seated. The cap ends the loop when all types are
// taken, and the last one drawn is then used all the same. From SetType the figure's own old type
// still counts as seated, so a bound seat gets a different character unless the cap is reached.
int32_t BoardCharacter::PickRandomCharacter() {
  Game* game = CasinoGame();
  int32_t t = static_cast<int32_t>(RandomRange(kComputerCharacterCount));
  for (int32_t tries = 0; tries < kMaxRedraws && game; ++tries) {
    bool seated = false;
    for (int32_t seat = 0; seat < kSeatCount; ++seat) {
      const PlayerRecord* r = game->GetPlayerRecord(seat);
      if (r && r->character && r->character->GetType() == t) seated = true;
    }
    if (!seated) break;
    t = static_cast<int32_t>(RandomRange(kComputerCharacterCount));
  }
  return t;
}

PlayerRecord* BoardCharacter::FindRecord() const {
  Game* game = CasinoGame();
  return game ? game->FindRecordByCharacter(this) : nullptr;
}

// Changes who sits here but keeps the plaque, click area and sound. The new views are only stored;
// ApplyLook has to run to set them. keepName matters for a person alone: nonzero leaves name and
// look as they are, zero takes the name of record 0 and the game's look.
void BoardCharacter::SetType(int32_t type, int32_t keepName) {
  if (type == kAnyComputer) type = PickRandomCharacter();
  type_ = type;
  Game* game = CasinoGame();
  if (type == kOpenSeat) {
    ClearIdleTables();
    look_ = -1;
    nameBuffer_[0] = '\0';
    SetName("");
    if (plaque_) plaque_->HideHighlight();
  } else if (type == kHuman) {
    ClearIdleTables();
    headDx_ = headDy_ = 0;
    if (head_) head_->SetPosition(seatX_, seatY_);
    if (!keepName && game) {
      std::snprintf(nameBuffer_, sizeof nameBuffer_, "%.*s", kNameBytes - 1, game->GetPlayerRecord(0)->name);
      look_ = game->GetPlayerCharacter();
      SetName(nameBuffer_);
    }
  } else {
    ClearIdleTables();
    LoadCharacter(type);
  }
  if (plaque_) {
    plaque_->SetPlaqueView();
    plaque_->SetName(type == kOpenSeat ? "Open" : GetNameText());
  }
  if (PlayerRecord* r = FindRecord()) {
    std::snprintf(r->name, sizeof r->name, "%s", GetNameText());
    r->figureType = type_;
    r->kind = type == kHuman ? kRecordPerson : (type == kOpenSeat ? kRecordEmpty : kRecordComputer);
  }
}

void BoardCharacter::SetLook(int32_t look) {
  look_ = look;
  ApplyLook();
}

namespace {
SeatFaceMaker gSeatFaceMaker = nullptr;
}  // namespace

void SetSeatFaceMaker(SeatFaceMaker maker) { gSeatFaceMaker = maker; }

std::unique_ptr<SeatFace> MakeSeatFace(const char* faceName, qorPlane* plane, Character* owner) {
  if (!gSeatFaceMaker || !faceName || !faceName[0]) return nullptr;
  return gSeatFaceMaker(faceName, plane, owner);
}

void BoardCharacter::SetFace(const char* faceName) {
  const std::string name = faceName ? faceName : "";
  if (name == faceName_ && (face_ || name.empty())) return;
  faceName_ = name;
  face_.reset();
  faceShown_ = false;
}

bool BoardCharacter::ShowSeatFace() {
  if (type_ != kHuman || faceName_.empty() || !body_) {
    if (face_) face_->Hide();
    faceShown_ = false;
    return false;
  }
  if (!face_) face_ = MakeSeatFace(faceName_.c_str(), body_->GetPlane(), this);
  if (!face_) return false;
  // The face stands where the portrait stood, in its place among the table's layers.
  body_->SetCycle(nullptr);
  body_->Hide();
  if (head_) {
    head_->SetScript(nullptr);
    head_->Hide();
  }
  face_->Place(seatX_, seatY_, body_->GetPriority());
  faceShown_ = true;
  return true;
}

void BoardCharacter::ApplyLook() {
  if (!body_ || !head_) return;
  ShowFigure();
  body_->SetCycle(nullptr);
  head_->SetCycle(nullptr);
  // A script already there is kept, with its state; a new one is made for the first showing or
  // after HideFigure has removed it. Without one the figure cannot speak, because RequestLine
  // refuses.
  if (!body_->GetScript()) body_->SetScript(new CharacterScript(this));
  head_->SetScript(nullptr);
  body_->Hide();
  head_->Hide();
  Game* game = CasinoGame();
  if (type_ == kHuman && game) {
    const int32_t right = IsLeftHalf() ? 0 : 1;
    bodyView_ = game->GetLookBodyView(look_ + 10, 1, right);
    int32_t cel = game->GetLookCel(look_ + 10, 1, right);
    if (g_hiddenMode && !Startup().dataOnHardDisk && look_ <= 1) {
      for (const HiddenFigure& f : kHiddenFigures) {
        if (std::strcmp(f.name, GetNameText()) == 0) {
          bodyView_ = HiddenView(f.type);
          cel = 0;
        }
      }
    }
    if (!Online()) {
      body_->SetView(bodyView_);
      // Offline the body is the last cel of the portrait's view and the head starts at cel 0. A
      // view with one cel has LastCel() 0 and no separate head, so headView_ becomes 0 and the
      // head stays hidden.
      body_->SetCel(body_->LastCel());
      headView_ = body_->LastCel() == 0 ? 0 : bodyView_;
      if (headView_) {
        head_->SetView(headView_);
        head_->SetCel(0);
      }
    } else {
      body_->SetView(bodyView_);
      body_->SetCel(cel);
      headView_ = 0;
    }
    head_->SetScript(new ShadowBlinkScript());
  } else if (type_ != kOpenSeat) {
    body_->SetView(bodyView_);
    body_->SetCel(0);
    head_->SetView(headView_);
    head_->SetCel(0);
  }
  if (type_ != kOpenSeat) {
    if (headView_ != 0) head_->Show();
    body_->Show();
  }
  if (plaque_) plaque_->Show();
  if (changer_) changer_->Show();
  // When body and head come from one view, the body takes the last cel, as cel 0 is the head's.
  // The branch for computer characters has set cel 0 by now, so this has to come after it.
  if (headView_ == bodyView_ && bodyView_ != 0) body_->SetCel(body_->LastCel());
  // Comes last because a saved face hides the body and head that were just shown.
  ShowSeatFace();
}

// Removing the scripts also stops new speech: RequestLine fails until ApplyLook makes another.
// With showOpenPlaque 0 the plaque stays as it is; otherwise only an offline open seat keeps its
// plaque in view.
void BoardCharacter::HideFigure(int32_t showOpenPlaque) {
  if (body_) {
    body_->SetCycle(nullptr);
    body_->SetScript(nullptr);
  }
  if (head_) {
    head_->SetCycle(nullptr);
    head_->SetScript(nullptr);
  }
  HideProps();
  if (face_) face_->Hide();
  faceShown_ = false;
  if (showOpenPlaque && plaque_) {
    if (type_ == kOpenSeat && !Online()) {
      plaque_->SetName("Open");
      plaque_->SetBankText("");
      plaque_->Show();
    } else {
      plaque_->Hide();
    }
  }
  if (changer_) changer_->Hide();
}

void BoardCharacter::SetSeatPosition(int32_t x, int32_t y) {
  seatX_ = x;
  seatY_ = y;
  if (body_) body_->SetPosition(x, y);
  if (changer_) changer_->SetPosition(x, y);
  if (head_) head_->SetPosition(x + headDx_, y + headDy_);
  if (face_ && faceShown_ && body_) face_->Place(x, y, body_->GetPriority());
  if (plaque_) plaque_->SetPlaquePosition(x, y);
  // The voice comes from the seat's side of the screen: x = 149 pans left, 150 and 400 to the
  // centre, 401 right.
  if (speechSound_) speechSound_->SetPan(x < kPanLeftBelow ? kPanLeft : (x < kPanCentreBelow ? kPanCentre : kPanRight));
}

void BoardCharacter::SetHighlight(int32_t on) {
  if (!plaque_) return;
  if (on) {
    plaque_->ShowHighlight();
  } else {
    plaque_->HideHighlight();
  }
}

qorView* BoardCharacter::GetPlaque() { return plaque_; }

int32_t BoardCharacter::GetPlaqueX() const {
  if (!plaque_) return seatX_;
  return IsLeftHalf() ? plaque_->GetX() + plaque_->GetWidth() / 2 : plaque_->GetX();
}

int32_t BoardCharacter::GetPlaqueY() const { return plaque_ ? plaque_->GetY() : seatY_; }

CharacterScript* BoardCharacter::GetCharacterScript() const {
  return body_ ? dynamic_cast<CharacterScript*>(body_->GetScript()) : nullptr;
}

// --- speech ------------------------------------------------------------------------

int32_t BoardCharacter::SituationToSync(int32_t situation) const {
  return characters::SituationToSync(situation, bases_[0], bases_[1], bases_[2]);
}

void BoardCharacter::ClearSituationCache() {
  lines_.Clear();
}

void BoardCharacter::OpenSpeechVolume(int32_t situation) {
  std::shared_ptr<ResourceManager> volume = speechvolume::Open(situation);
  if (volume == volume_ && speechSound_) return;
  // The speech sound reads from the new volume from now on; a line still
  // playing from the old one is cut first, and the old volume lives on while
  // any other character's sound still uses it.
  const int32_t pan = speechSound_ ? speechSound_->GetPan() : kPanCentre;
  if (speechSound_) speechSound_->Stop();
  auto sound = std::make_unique<qorSound>(volume.get());
  sound->SetForced(1);
  sound->SetPan(pan);
  // A cycle is given a plain pointer to its sound, so it is moved to the new sound before the old
  // one is destroyed below.
  for (qorProp* prop : {head_, body_}) {
    if (!prop) continue;
    if (auto* rail = dynamic_cast<qorRailCycle*>(prop->GetCycle())) rail->SetSound(sound.get());
  }
  // The old sound goes first, while volume_ still holds the volume it reads from.
  speechSound_ = std::move(sound);
  volume_ = std::move(volume);
}

// Asking for the count has a side effect: it opens the situation's volume, and a line of this
// character still playing from another volume is cut off. Group 0 counts as no lines, and then
// nothing is opened.
int32_t BoardCharacter::GetLineCount(int32_t situation) {
  const int32_t group = SituationToSync(situation);
  if (group == 0) return 0;
  OpenSpeechVolume(situation);
  qorRailCycle probe;
  return probe.GetSyncCount(group, volume_.get());
}

// Importance 0.5 leaves the chance at talkSetting / 16; less scales it towards 0 and more raises
// it towards 1. With setting 8 the base is 0.5: importance 0.25 gives 0.25, 0.75 gives 0.75, and 1
// gives 1 whatever the setting.
double BoardCharacter::TalkProbability(int32_t talkSetting, double importance) {
  double p = talkSetting / 16.0;
  if (importance <= 0.5) {
    p = p - p * (0.5 - importance) / 0.5;
  } else {
    p = p + (1.0 - p) * (importance - 0.5) / 0.5;
  }
  return p;
}

// A situation without a row leaves both values 0, which clears the gesture of the line before. The
// loop does not stop at a match, so the last of several rows for one situation would count.
void BoardCharacter::ChooseGesture(int32_t situation) {
  gestureView_ = gestureSync_ = 0;
  for (const GestureRow& row : kGestureRows) {
    if (row.situation != situation) continue;
    gestureView_ = gestures_[IsLeftHalf() ? row.leftView : row.rightView];
    gestureSync_ = gestures_[row.sync];
  }
}

// Hands a line to the script. On false there is no script, nothing has been opened or changed, and
// the caller is still the calling method's to wake. The line number goes in as 0; the calling
// methods put the real one in afterwards.
bool BoardCharacter::RequestLine(int32_t situation, int32_t group, qorScript* caller, int32_t delay) {
  CharacterScript* script = GetCharacterScript();
  if (!script) return false;
  OpenSpeechVolume(situation);
  script->SetNextState(CharacterScript::kSpeechRequested);
  script->WakeAfter(0);
  script->SetLine(group, 0, caller, delay, qorGame::ReadClock());
  return true;
}

// Draws whether to speak, chooses between the two situations, falls back on the other if the
// chosen one has no lines, perhaps lets a partner answer, then requests a line. The caller goes
// along with the line or to the partner, or else is woken after delay, so no path leaves it
// waiting.
void BoardCharacter::DoLipSyncComplete(int32_t gameSpecific, int32_t generic, double chanceGeneric,
                                       double importance, qorScript* caller, int32_t delay) {
  char room[kRoomNameSize] = "???";
  if (const Game* game = CasinoGame()) game->RoomName(-1, room);
  DebugPrint(
      "DoLipSyncComplete() called: game = %s, gameSpecificSituation = %d, genericSituation = %d, chanceGeneric = "
      "%lf, importance = %lf, caller = %ld\n",
      room, gameSpecific, generic, chanceGeneric, importance, static_cast<long>(reinterpret_cast<intptr_t>(caller)));
  if (IsHuman()) DebugPrint("  >>> WARNING: DoLipSyncComplete() called on a BOARD_HUMAN character!<<<\n");
  const int32_t talk = TalkSetting();
  const double p = TalkProbability(talk, importance);
  bool speak = RandomRange(256) <= p * 256.0;
  int32_t s = gameSpecific;
  if (gameSpecific == kNoSituation) {
    s = generic;
  } else if (generic != kNoSituation) {
    const int32_t r = static_cast<int32_t>(RandomRange(256));
    // With chanceGeneric 0.25, r from 0 to 64 takes the generic situation and 65 to 255 the game's
    // own.
    s = r / 256.0 <= chanceGeneric ? generic : gameSpecific;
  }
  // Situations the tables do not map are not voiced.
  if (s != kNoSituation && !IsMappedSituation(s)) s = kNoSituation;
  int32_t n = 0;
  if (speak && s != kNoSituation) {
    n = GetLineCount(s);
    if (n == 0) {
      const int32_t other = s == generic ? gameSpecific : generic;
      s = other;
      if (s != kNoSituation && IsMappedSituation(s)) n = GetLineCount(s);
    }
  }
  if (!speak || s == kNoSituation || n == 0) {
    Wake(caller, delay);
    return;
  }
  for (int32_t trigger : kReactionTriggers) {
    // One time in four a partner is asked. If it takes over, it has the caller as well, so the
    // caller must not be woken here too. If no partner is seated, this figure makes the remark
    // itself.
    if (s == trigger && RandomRange(4) == 0) {
      if (PickReaction(s, caller, delay)) return;
      break;
    }
  }
  if (body_) body_->SetCycle(nullptr);
  ChooseGesture(s);
  const int32_t group = SituationToSync(s);
  n = GetLineCount(s);
  const int32_t m = SpeechLineCache::LinesHeard(n, talk);
  if (!RequestLine(s, group, caller, delay)) {
    // A seat without its script (an open seat) says nothing, but its caller
    // must still be woken.
    Wake(caller, delay);
    return;
  }
  PickLine(group, m);
}

int32_t BoardCharacter::FindCacheBlock(int32_t group) { return lines_.FindBlock(group); }

bool BoardCharacter::IsLineUsed(int32_t group, int32_t line) const {
  for (int32_t b = 0; b < SpeechLineCache::kBlocks; ++b)
    if (lines_.GetBlockGroup(b) == group) return lines_.IsLineUsed(b, line);
  return false;
}

int32_t BoardCharacter::PickLine(int32_t group, int32_t m) {
  const int32_t block = FindCacheBlock(group);
  const int32_t line = lines_.DrawLine(block, m);
  lines_.MarkUsed(block, line);
  if (CharacterScript* script = GetCharacterScript()) script->SetLineNumber(line);
  DebugPrint("DoLipSyncComplete() will play: syncGroup = %d, sync = %d\n", group, line);
  return line;
}

// A negative table entry is an unused place, and a partner who is not seated leaves its place
// null. The range check on type_ keeps people and open seats from indexing the table.
int32_t BoardCharacter::PickReaction(int32_t situation, qorScript* caller, int32_t delay) {
  Game* game = CasinoGame();
  if (!game || type_ < 0 || type_ >= kComputerCharacterCount) return 0;
  BoardCharacter* partners[4] = {};
  bool any = false;
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t t = kPartners[type_][k];
    if (t < 0) continue;
    partners[k] = dynamic_cast<BoardCharacter*>(game->FindComputerOfType(t));
    if (partners[k] == this) partners[k] = nullptr;
    any = any || partners[k] != nullptr;
  }
  if (!any) return 0;
  int32_t k = static_cast<int32_t>(RandomRange(4));
  while (!partners[k]) k = static_cast<int32_t>(RandomRange(4));
  int32_t r = 2;
  if (situation == 5 || situation == 24) r = 7;
  if (situation == 16) r = 18;
  // The answer is 2, 7 or 18 from the first two places and one higher from the last two: situation
  // 5 passed to place 3 is answered with 8. Importance 1.0 makes the speaking draw succeed. None
  // of the answers (2, 3, 7, 8, 18, 19) is a trigger, so the partner does not pass it on again.
  partners[k]->DoLipSyncComplete(kNoSituation, k < 2 ? r : r + 1, 1.0, 1.0, caller, delay);
  return 1;
}

// Says the given line without any draw: the talk setting and the lines heard lately play no part,
// and the line is not marked as heard. When it cannot be said, the caller is woken at once.
void BoardCharacter::Speak(int32_t situation, int32_t line, qorScript* caller) {
  if (body_) body_->SetCycle(nullptr);
  const int32_t group = SituationToSync(situation);
  const int32_t n = group == 0 ? 0 : GetLineCount(situation);
  if (n == 0) {
    Wake(caller, 0);
    return;
  }
  ChooseGesture(situation);
  if (!RequestLine(situation, group, caller, 0)) {
    Wake(caller, 0);
    return;
  }
  if (CharacterScript* script = GetCharacterScript()) script->SetLine(group, line, caller, 0, qorGame::ReadClock());
}

bool BoardCharacter::IsTalking() {
  CharacterScript* script = GetCharacterScript();
  return script && script->IsSpeaking();
}

void BoardCharacter::StopSpeech() {
  if (!IsTalking() || !head_) return;
  if (auto* rail = dynamic_cast<qorRailCycle*>(head_->GetCycle())) rail->Stop();
}

void BoardCharacter::StopTalking() {
  CharacterScript* script = GetCharacterScript();
  // This comes first, so that stopping the line below cannot wake the script that waited for it.
  if (script) script->ForgetCaller();
  // The line stops without cueing anyone: its cycle goes without finishing.
  if (speechSound_) speechSound_->Stop();
  if (head_) head_->SetCycle(nullptr);
  if (script) {
    // The script goes back to idling after a random pause, from kPauseSeconds to kPauseSeconds +
    // kPauseSpread - 1 seconds.
    script->SetNextState(CharacterScript::kBlink);
    script->WakeAfter((CharacterScript::kPauseSeconds +
                       static_cast<int32_t>(RandomRange(CharacterScript::kPauseSpread))) *
                      qorScript::kTicksPerSecond);
  }
}
