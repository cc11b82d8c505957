/*
 * Runs the casino floor: shows one area at a time and carries out what its hot spots ask for.
 * GoArea tears the old area down and builds the new one from its floorplan record; DoAction is the
 * entry for hot spot actions and leads to GoArea, StartGame or the cashier. The current area is
 * kept outside the class, so a Navigator built later can return to it. GoArea must set it before
 * adding hot spots and props, since both look their record up through it.
 */
#include "floor/Navigator.h"

#include <cstdio>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "floor/FloorPlan.h"
#include "floor/FloorResources.h"
#include "floor/HotSpot.h"
#include "floor/Map.h"
#include "floor/RaceBook.h"
#include "floor/Room0.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorCycle.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Random.h"
#include "platform/system/StartupValues.h"

namespace {
int32_t g_currentArea = 0;
Navigator::QuestionHook g_question = nullptr;

Game* CasinoGame() { return GetCasinoGame(); }
}  // namespace

void Navigator::SetQuestionHook(QuestionHook hook) { g_question = hook; }

const char* ClosedGameMessage(int32_t game) {
  // The text lives in one static string, so the returned pointer is good only until the next call;
  // copy it to keep it.
  static std::string text;
  Game* g = CasinoGame();
  text = g ? g->ClosedRoomMessage(game) : std::string();
  return text.c_str();
}

int32_t Navigator::GetCurrentArea() { return g_currentArea; }
void Navigator::SetCurrentArea(int32_t area) { g_currentArea = area; }

const floorplan::AreaRecord* Navigator::FindArea(int32_t area) {
  for (const floorplan::AreaRecord& a : floorplan::kAreas)
    if (a.area == area) return &a;
  return nullptr;
}

Navigator::Navigator(Room0* room) : room_(room) {
  background_ = std::make_unique<qorProp>();
  background_->SetView(floorres::kPicHorseRaceCycle);
  background_->Init();
  background_->SetPriority(kBackgroundPriority);
  background_->cycleSpeed = kBackgroundCycleSpeed;
  background_->Hide();
  surprise_ = std::make_unique<qorProp>();
  surprise_->Init();
  surprise_->Hide();
  map_ = std::make_unique<Map>(this);
  map_->Init();
  map_->Show();
}

Navigator::~Navigator() {
  ClearArea();
  map_.reset();
  background_.reset();
  surprise_.reset();
}

void Navigator::GoArea(int32_t area, int32_t fromFloor) {
  // An unknown number falls back to the entrance. The record is later used without a null check,
  // so floorplan::kAreas must contain the entrance.
  if (FindArea(area) == nullptr) area = kAreaEntrance;
  // A nonzero fromFloor moves the map marker and rebuilds even the area already current, which
  // Room0::Init needs when a new Navigator starts on the remembered area. The map passes 0, so
  // choosing the current area there rebuilds nothing and keeps the click count.
  if (fromFloor != 0) {
    map_->MarkArea(area);
  } else if (area == g_currentArea) {
    return;
  }
  clicks_ = 0;
  surprise_->SetCycle(nullptr);
  surprise_->Hide();
  g_currentArea = area;
  ClearArea();
  StopBackgroundCycle();
  const floorplan::AreaRecord* record = FindArea(area);
  if (room_) room_->SetPic(record->picture);
  if (area == kAreaHorseRacing) {
    StartBackgroundCycle();
    // The title strip of the screen the race runs on.
    for (const floorplan::Placed& p : floorplan::LayOut(*record)) {
      if (p.thing != floorplan::Thing::RaceScreen || p.spot != 0) continue;
      auto title = std::make_unique<qorText>();
      title->InitWithText(qorText::kDefaultFont, "", static_cast<int32_t>(p.w), kRaceTitleHeight,
                          static_cast<int32_t>(p.x), static_cast<int32_t>(p.y) + kRaceTitleTop, kRaceTitlePriority,
                          qorText::kJustifyCentre | qorText::kJustifyTop);
      title->Show();
      raceTitles_.push_back(std::move(title));
    }
    const Game* game = GetCasinoGame();
    // The titles start with empty text, so they are filled now instead of waiting for the next
    // Room0::Step.
    UpdateRaceScreens(game ? game->GetTime() : 0);
  }
  AddHotSpots(record->spotCount);
  // Without props in these two areas, AnimateAmbient returns at once.
  if (area != kAreaHorseRacing && area != kAreaPoker) AddAmbientProps(record->propCount);
  map_->SetPosition(kMapX, kMapY);
}

void Navigator::UpdateRaceScreens(int32_t ticks) {
  // Room0::Step calls this on each step. Outside the horse racing area the list is empty, and
  // inside it the text is set only when it differs, since the title counts whole seconds.
  if (raceTitles_.empty()) return;
  const std::string title = racebook::ScreenTitle(racebook::NextRaceAt(ticks));
  for (auto& t : raceTitles_)
    if (title != t->GetText()) t->SetText(title.c_str());
}

void Navigator::ClearArea() {
  for (auto& t : raceTitles_) t->Hide();
  raceTitles_.clear();
  for (auto& prop : props_) {
    prop->SetCycle(nullptr);
    prop->Hide();
  }
  props_.clear();
  for (auto& spot : hotSpots_) spot->Hide();
  hotSpots_.clear();
}

void Navigator::AddHotSpots(int32_t count) {
  const floorplan::AreaRecord* record = FindArea(g_currentArea);
  if (!record) return;
  for (int32_t i = 0; i < count && i < record->spotCount; ++i) {
    const floorplan::HotSpotRecord& r = record->spots[i];
    auto spot = std::make_unique<HotSpot>(this, r.action, r.a1, r.a2, r.a3, r.a4, r.label);
    // The area number doubles as the picture number, and cel i belongs to spot i, so the spots
    // must stay in the order of the picture's cels.
    spot->SetView(record->area);
    spot->SetPriority(kSpotPriority);
    spot->SetCel(i);
    spot->Init();
    spot->SetOpacity(0);
    spot->Show();
    hotSpots_.push_back(std::move(spot));
  }
}

void Navigator::AddAmbientProps(int32_t count) {
  const floorplan::AreaRecord* record = FindArea(g_currentArea);
  if (!record) return;
  for (int32_t i = 0; i < count && i < record->propCount; ++i) {
    auto prop = std::make_unique<qorProp>();
    // A prop without a picture draws nothing but is still created and picked.
    if (record->props[i] > 0) prop->SetView(record->props[i]);
    prop->SetPriority(kPropPriority);
    prop->Init();
    // Stays hidden until AnimateAmbient picks it.
    prop->Hide();
    props_.push_back(std::move(prop));
  }
}

void Navigator::AnimateAmbient() {
  const int32_t n = static_cast<int32_t>(props_.size());
  if (n == 0) return;
  for (auto& prop : props_) {
    prop->SetCycle(nullptr);
    prop->Hide();
  }
  std::vector<bool> marked(n, false);
  // With nine props the upper bound is 3. The draws below may repeat, so fewer than k props can
  // end up marked.
  const int32_t k = RandomBetween(1, n / 3);
  for (int32_t i = 0; i < k; ++i) marked[RandomRange(static_cast<uint32_t>(n))] = true;
  for (int32_t i = 0; i < n; ++i) {
    if (!marked[i]) continue;
    qorProp* prop = props_[i].get();
    prop->SetCel(0);
    prop->Show();
    prop->cycleSpeed = RandomBetween(4, 8);
    prop->SetCycle(new qorEndLoop());
  }
}

void Navigator::DoAction(int32_t action, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
  switch (action) {
    case kActionGoArea:
      GoArea(a1, 1);
      break;
    case kActionGame:
      StartGame(a1, a2, a3, a4);
      break;
    case kActionLoans:
      if (room_) room_->ShowCashierDialog();
      break;
    case kActionCount:
      ++clicks_;
      // The equality makes this fire on one click only: with a2 at 5, the fifth click shows the
      // surprise and the sixth does nothing new. GoArea resets the count when it builds an area.
      if (a1 == 1 && clicks_ == a2 && Startup().dataOnHardDisk == 0) {
        surprise_->SetCycle(nullptr);
        surprise_->SetView(floorres::kPicSurprise);
        surprise_->SetCel(0);
        surprise_->SetPriority(kSurprisePriority);
        surprise_->SetCycle(new qorEndLoop());
        surprise_->Show();
      }
      break;
    default:
      break;
  }
}

// The meaning of a2 to a4 depends on the game: table games take their stakes in a2, poker its
// variation in a2 and stakes in a3, slots and video poker a type in a2 and denomination in a3, and
// the special machines use only a3. An unknown game number requests the casino floor.
void Navigator::StartGame(int32_t game, int32_t a2, int32_t a3, int32_t a4) {
  Game* g = CasinoGame();
  if (!g) return;
  int32_t room = game;
  // A game whose room is not open yet says so and changes nothing.
  if (game >= kRoomBlackjack && game <= kRoomDovurOdeRova && !IsRoomOpen(game)) {
    CasinoRoom::ShowMessage(ClosedGameMessage(game), kClosedCaption);
    return;
  }
  switch (game) {
    case kRoomBlackjack:
    case kRoomCraps:
    case kRoomPaiGow:
    case kRoomRoulette:
    case kRoomHorseRacing:
      g->SetTableStakes(a2);
      break;
    case kRoomKeno:
      break;
    case kRoomPoker: {
      if (g->CountPlayers(1) > 1) {
        char text[256];
        std::snprintf(text, sizeof text, kPokerQuestion, g->GetPlayerRecord(0)->name);
        const uint32_t flags = host::MB_YESNO | host::MB_TASKMODAL;
        const int32_t answer = g_question ? g_question(text, kPokerCaption, flags)
                                          : ShowMessageBox(nullptr, text, kPokerCaption, flags);
        // Refusing returns before any seat, block or stakes change. Any answer other than yes
        // counts as refusal.
        if (answer != host::IDYES) return;
      }
      // Seat 0 keeps its player; seats 1 and up are initialised without a record even when no
      // question was asked.
      for (int32_t seat = 1; seat < kSeatCount; ++seat) g->InitPlayer(seat, nullptr);
      if (GameBlock* block = g->GetGameBlock(kGamePoker, 0)) block->SetU16(block::kPokerVariation, static_cast<uint16_t>(a2));
      g->SaveSeat(0);
      g->SetTableStakes(a3);
      break;
    }
    case kRoomSlots: {
      g->SetSlotMachine(a2, a3, a4);
      // The machine choice is kept in the person's record too.
      PlayerRecord* r = g->GetPlayerRecord(0);
      r->slotMachineType = static_cast<uint8_t>(a2);
      r->slotDenomination = static_cast<uint8_t>(a3);
      break;
    }
    case kRoomVideoPoker: {
      g->SetVideoPokerMachine(a2, a3);
      PlayerRecord* r = g->GetPlayerRecord(0);
      r->videoPokerType = static_cast<uint8_t>(a2);
      r->videoPokerDenomination = static_cast<uint8_t>(a3);
      break;
    }
    case kRoomDizizAdizid:
    case kRoomDoroVezad:
    case kRoomDovurOdeRova: {
      g->SetSpecialMachine(a3);
      PlayerRecord* r = g->GetPlayerRecord(0);
      r->specialMachine = static_cast<uint8_t>(game);
      r->specialDenomination = static_cast<uint8_t>(a3);
      break;
    }
    default:
      room = kRoomCasinoFloor;
      break;
  }
  g->RequestRoom(room);
}

bool IsRoomOpen(int32_t room) { return Game::IsRoomOpen(room); }

void Navigator::StartBackgroundCycle() {
  background_->SetCycle(new qorForward());
  background_->Show();
}

void Navigator::StopBackgroundCycle() {
  background_->SetCycle(nullptr);
  background_->Hide();
}
