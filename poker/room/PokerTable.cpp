// The poker table as the room shows it: the seats and their characters, the
// cards flying from the dealer and laid out at the seats, the bet stacks, the
// pot's chips and text, the dealer button, the captions, the dialogs and the
// characters' remarks, for whatever the hand's family script does.

#include "poker/room/PokerRoom.h"

#include <algorithm>

#include "casino/CasinoRoom.h"
#include "casino/GamblersBank.h"
#include "casino/Game.h"
#include "casino/characters/BoardCharacter.h"
#include "casino/dialogs/TutorialDialog.h"
#include "casino/records/PlayerRecord.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "platform/system/Random.h"
#include "poker/players/view/SeatLayout.h"
#include "poker/room/PokerRoomArt.h"

using namespace pokerroom;

namespace {

// Setup builds the game, then the table's views, the seats and the dialogs. The deal dialog calls
// StartHand, which picks the script for the game's family, and StepHand then advances that script
// until it reports its end. The game and the script call back into the table to move cards, chips
// and sounds, while StepCaptions copies captions, markers and bet stacks from the players' state.
// script_ marks a running hand: while it is null the bet stacks read as zero. potShown_ holds the
// pot as displayed and is kept apart from the game's own books.
constexpr int32_t kTableTextFont = 56;
constexpr int32_t kRuleFont = 5;
constexpr int32_t kPotTextY = 180;
constexpr int32_t kRuleY = 284;
constexpr int32_t kDealerButtonPriority = 490;
constexpr int32_t kPotChipPriority = 2;
// The pot's text, the game's name and the rule lines read over the pot's
// chips and the bet stacks, which spread under them.
constexpr int32_t kTableTextPriority = 20;
// Chip i of a stack is drawn at priority 3 + i, so the eight chips use 3 to 10 and stay below the
// table text at 20. A taller stack has to keep under that limit.
constexpr int32_t kStackPriority = 3;
constexpr int32_t kStackStep = 3;
constexpr int32_t kStackChips = 8;

poker::SeatPoint Origin(int32_t seat) { return poker::SeatOrigin(seat, {}); }

// Silent when there is no game, no room, no sound object, or when the player has turned sound
// effects off, so callers need no checks of their own.
void PlayRoomSound(int32_t sound) {
  Game* game = casinoroom::TheGame();
  CasinoRoom* room = casinoroom::Room();
  qorSound* s = room ? room->GetSound(0) : nullptr;
  if (s && game && game->SoundEffectsEnabled()) s->Play(sound, -1, nullptr, -1);
}

void ShowIf(qorFeature* f, bool shown) {
  if (!f) return;
  if (shown) {
    f->Show();
  } else {
    f->Hide();
  }
}

// Runs for every caption on each step, so it touches the view only on a difference. The text of a
// hidden caption is left stale and is brought up to date when the caption is next shown, before it
// becomes visible.
void SyncCaption(qorText* text, const poker::SeatCaption& caption) {
  if (!text) return;
  if (caption.shown && caption.text != (text->HasText() ? text->GetText() : "")) text->SetText(caption.text.c_str());
  if (caption.shown != (text->IsVisible() != 0)) ShowIf(text, caption.shown);
}

}  // namespace

// The cels are grouped by value in the order of kPotChipValues, kPotChipLooks cels to a value, so
// the value at index 2 starts at cel 2 * kPotChipLooks. The assertion ties the picture's cel count
// to that layout. A value not in the list gives -1.
int32_t pokerroom::PotChipFirstCel(int32_t value) {
  static_assert(kPotChipCels == static_cast<int32_t>(poker::kPotChipValues.size()) * kPotChipLooks);
  for (size_t i = 0; i < poker::kPotChipValues.size(); ++i) {
    if (poker::kPotChipValues[i] == value) return static_cast<int32_t>(i) * kPotChipLooks;
  }
  return -1;
}

// --- the seats -------------------------------------------------------------------------

PokerSeat::PokerSeat(int32_t seat) : Gambler(seat), wallet_(this) {
  MakeOwnBank();
  const poker::SeatPoint at = Origin(seat);
  auto* figure = new BoardCharacter(at.x, at.y);
  SetCharacter(figure);
  if (!casinoroom::Online()) figure->ApplyLook();
}

// Null when the seat has no character or one of another type, so the result is tested before use.
BoardCharacter* PokerSeat::Figure() const { return dynamic_cast<BoardCharacter*>(GetCharacter()); }

// --- the table ----------------------------------------------------------------------------

PokerTable::PokerTable() = default;

PokerTable::~PokerTable() {
  // The script goes first because Begin handed it references to both the game and this table. The
  // game is then detached from the table, so it cannot call a view that is being torn down.
  script_.reset();
  if (game_) game_->SetView(nullptr);
  dealDialog_.reset();
  playDialog_.reset();
  discardDialog_.reset();
}

// Null for a seat number out of range and for a seat not filled yet.
PokerSeat* PokerTable::Seat(int32_t seat) const {
  return seat >= 0 && seat < poker::kSeatCount ? seats_[seat].get() : nullptr;
}

// The order matters: the views read the game's name, seating hands players to the game, the play
// dialog is placed by the game's family, and Refresh writes to the pot text that MakeTableViews
// created.
void PokerTable::Setup() {
  ::Game* cg = casinoroom::TheGame();
  int32_t variation = 0;
  int32_t tutorialCharacter = 0;
  if (GameBlock* block = cg ? cg->GetGameBlock(kGamePoker, 0) : nullptr) {
    // The block stores an unsigned 16-bit value; the cast restores its sign, so a stored 0xFFFF
    // reads as -1 and not as 65535.
    variation = static_cast<int16_t>(block->GetU16(block::kPokerVariation));
    tutorialCharacter = static_cast<int16_t>(block->GetU16(block::kPokerTutorialCharacter));
  }
  if (const std::optional<uint32_t> seed = casinoroom::DeckSeed()) {
    game_ = std::make_unique<poker::PokerGame>(variation, *seed);
  } else {
    game_ = std::make_unique<poker::PokerGame>(variation);
  }
  game_->SetView(this);
  game_->SetHost(this);
  game_->SetTutorialCharacter(tutorialCharacter);
  MakeTableViews();
  SeatPlayers();
  MakeDialogs();
  Refresh();
}

void PokerTable::SeatPlayers() {
  // The human's figure first: the first figure of the table takes the person
  // signed in.
  static constexpr int32_t kOrder[poker::kSeatCount] = {5, 0, 1, 2, 3, 4, 6, 7};
  for (int32_t seat : kOrder) {
    seats_[seat] = std::make_unique<PokerSeat>(seat);
    if (GamblersBank* bank = seats_[seat]->GetBank()) bank->Load();
  }
  // Comes after the loop so that every seat exists and has had its bank loaded before the room
  // shares the banks out. Online play skips this.
  if (CasinoRoom* room = casinoroom::Room(); room && !casinoroom::Online()) room->ShareBanks();
  // The result markers stand beside each seat's plaque.
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    BoardCharacter* figure = seats_[s]->Figure();
    // A seat without a board figure has no plaque, so its markers are laid out from the seat's
    // origin.
    const poker::SeatPoint plaque = figure ? poker::SeatPoint{figure->GetPlaqueX(), figure->GetPlaqueY()} : Origin(s);
    const poker::SeatViewLayout l = poker::LayoutSeatViews(s, Origin(s), plaque);
    SeatViews& v = seatViews_[s];
    auto marker = [](std::unique_ptr<qorView>& slot, int32_t picture, const poker::MarkerPlace& at) {
      casinoroom::MakeTableView(slot, picture, at.priority)->SetPosition(at.at.x, at.at.y);
    };
    marker(v.winner, kWinnerMarkerPicture, l.winnerMarker);
    marker(v.split, kSplitMarkerPicture, l.splitMarker);
    marker(v.winnings, kWinningsMarkerPicture, l.winningsMarker);
  }
  RestartRound();
}

// Brings the game's players into line with who sits at the table now. It runs once at seating and
// again at each deal, so people who joined, left or were replaced between hands are picked up
// here.
void PokerTable::RestartRound() {
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    PokerSeat* seat = seats_[s].get();
    if (!seat) continue;
    const int32_t kind = !seat->IsPresent() ? poker::kEmptySeat
                         : seat->IsHuman()   ? poker::kHumanPlayer
                                             : poker::kComputerPlayer;
    BoardCharacter* figure = seat->Figure();
    // The human counts as character 0 whatever figure is shown, so a change of the human's figure
    // alone does not seat the player anew.
    const int32_t character = figure && !seat->IsHuman() ? figure->GetType() : 0;
    poker::PokerPlayer* player = game_->GetPlayer(s);
    // SeatPlayer is called only when the kind or the character changed. An unchanged seat keeps
    // its player and just has its playing state set for the new round.
    if (player->GetKind() != kind || player->GetCharacterId() != character) {
      game_->SeatPlayer(s, kind, character, &seat->SeatWallet());
    } else {
      player->SetPlaying(kind == poker::kEmptySeat ? poker::kNotPlaying : poker::kInHand);
    }
    if (kind != poker::kEmptySeat) player->ShowAtSeat();
  }
}

void PokerTable::MakeTableViews() {
  casinoroom::MakeTableText(potText_, 0, kPotTextY, 640, 20, kTableTextFont, qorText::kJustifyCentre,
                            kTableTextPriority);
  casinoroom::MakeTableText(gameName_, 0, kPotTextY + 20, 640, 20, kTableTextFont, qorText::kJustifyCentre,
                            kTableTextPriority);
  casinoroom::MakeTableText(rule1_, 0, kRuleY, 640, 20, kRuleFont, qorText::kJustifyCentre, kTableTextPriority);
  casinoroom::MakeTableText(rule2_, 0, kRuleY + 12, 640, 20, kRuleFont, qorText::kJustifyCentre, kTableTextPriority);
  gameName_->SetText(poker::PokerGameName(game_->GetSelectedGame()));
  gameName_->Show();
  casinoroom::MakeTableView(dealerButton_, kDealerButtonPicture, kDealerButtonPriority);
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    // The figures do not exist yet, so the origin stands in for the plaque. Only the text
    // placements are used from this layout; SeatPlayers works out the markers later with the real
    // plaque positions.
    const poker::SeatViewLayout l = poker::LayoutSeatViews(s, Origin(s), Origin(s));
    SeatViews& v = seatViews_[s];
    auto text = [](std::unique_ptr<qorText>& slot, const poker::TextPlacement& p) {
      // Only the low four bits of the justification are passed on: 0x21 would arrive as 1.
      casinoroom::MakeTableText(slot, p.at.x, p.at.y, p.width, p.height, p.font, p.justify & 0x0f, p.priority);
    };
    text(v.action1, l.actionLine1);
    text(v.action2, l.actionLine2);
    text(v.hand, l.handText);
    text(v.second, l.secondText);
  }
}

void PokerTable::MakeDialogs() {
  dealDialog_ = std::make_unique<PokerDealDialog>();
  dealDialog_->Hide();
  dealDialog_->Build();
  dealDialog_->SetOnDeal([this] { StartHand(); });
  playDialog_ = std::make_unique<PokerPlayDialog>();
  playDialog_->Hide();
  playDialog_->Build();
  // Across, right of the board in hold'em and in the middle for the others;
  // upright, its bottom just above the rule lines under the pot, which the
  // play scripts fill while the person decides (lower, it would cover them).
  playDialog_->Center(game_->GetFamily() == poker::kFamilyHoldem ? 50 : 0, 0);
  // Needs Build and Center to have run: the left edge is the one Center chose, and the height must
  // be known. With a height of 100 the top lands at 284 - 100 = 184.
  playDialog_->MoveTo(playDialog_->GetLeft(), kRuleY - playDialog_->GetHeight());
  discardDialog_ = std::make_unique<PokerDiscardDialog>();
  discardDialog_->Hide();
  discardDialog_->Build();
  // The button can only reach a script that still exists; with no hand running the press does
  // nothing.
  discardDialog_->SetOnOk([this] {
    if (script_) script_->AnswerDiscard();
  });
}

void PokerTable::OpenDealDialog() {
  int32_t minimum = 0, maximum = 0;
  if (::Game* cg = casinoroom::TheGame()) cg->GetTableLimits(&minimum, &maximum);
  dealDialog_->Open(*game_, minimum);
}

void PokerTable::StartHand() {
  // A hand in progress owns the table, so a second press of Deal is ignored until StepHand or
  // ReturnBets has dropped the script.
  if (script_) return;
  const poker::FamilyScriptMaker make = poker::FamilyScriptOf(game_->GetFamily());
  if (CasinoRoom* room = casinoroom::Room()) room->CloseSeatMenu(true);
  // A family without a script is turned away before PressDeal, so no hand is opened and no money
  // moves. The deal dialog comes back for another choice.
  if (!make) {
    const std::string text = std::string(poker::PokerGameName(game_->GetSelectedGame())) + " is not dealt yet.";
    CasinoRoom::ShowMessage(text.c_str(), "Poker");
    dealDialog_->Show();
    return;
  }
  handStarted_ = true;
  poker::PressDeal(*game_, IsTournamentRunning(), &tournamentHand_);
  RestartRound();
  // Last hand's cards and chips leave the table.
  cards_.HideAll();
  ClearPot();
  // Must run while script_ is still null: StackAmount then gives 0 for each seat, which hides last
  // hand's chips.
  for (int32_t s = 0; s < poker::kSeatCount; ++s) ShowBetStack(s);
  script_ = make();
  script_->Begin(*game_, *this);
  if (RoomPoker* room = ThePokerRoom())
    if (RoomPokerScript* rs = room->Script()) rs->GoTo(pokerstate::kPlay);
}

// True while the hand goes on. On the step that ends it, the script is dropped before Refresh, so
// the bet stacks are redrawn as empty, and the dialogs are closed in case one is still up.
bool PokerTable::StepHand() {
  if (!script_) return false;
  if (script_->Step()) return true;
  script_.reset();
  playDialog_->Close();
  discardDialog_->Hide();
  game_->SetActing(false);
  Refresh();
  return false;
}

void PokerTable::ReturnBets() {
  // Every seat gets back what the hand still holds of its money: what went in
  // less what came back, so a pot or a level already paid is not handed out a
  // second time (a seat paid more than it put in gives the difference back).
  // A hand already banked holds nothing.
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    const poker::HandMoney& money = game_->GetHandMoney(s);
    if (!money.HandOpen()) continue;
    // Converts to whole dollars, dropping odd cents towards zero: 1250 cents give 12 and -1250
    // give -12. The sign then decides whether the seat is paid or charged.
    const int32_t held = static_cast<int32_t>(MoneyToCents(money.Held()) / 100);
    if (held > 0) game_->GetPlayer(s)->AddMoney(held);
    if (held < 0) game_->GetPlayer(s)->SubtractMoney(-held);
  }
  // Called off, the hand holds nothing of anyone's money any more.
  game_->CloseHandMoney();
  // Dropped before Refresh, which would otherwise still draw stacks from the bets on the books.
  script_.reset();
  ClearPot();
  Refresh();
}

void PokerTable::Refresh() {
  CasinoRoom* room = casinoroom::Room();
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    if (room && seats_[s]) room->UpdateBankDisplay(seats_[s].get(), true);
    ShowBetStack(s);
  }
  potText_->SetText(poker::FormatPotText(potShown_).c_str());
  ShowIf(potText_.get(), potShown_ > 0);
}

void PokerTable::StepCaptions() {
  // The game menu's Check/Call, Open/Raise and Fold serve while the play dialog is up.
  const bool betting = playDialog_->IsShown() != 0;
  // bettingCommands_ remembers the last state sent, so the room hears of it only when the dialog
  // opens or closes and not on each step.
  if (betting != bettingCommands_) {
    bettingCommands_ = betting;
    if (CasinoRoom* room = casinoroom::Room())
      for (int32_t command = 501; command <= 503; ++command) room->EnableCommand(command, betting);
  }
  for (int32_t s = 0; s < poker::kSeatCount; ++s) {
    // The stacks follow the books, which the scripts keep after moving the money.
    if (StackAmount(s) != seatViews_[s].stackShown) ShowBetStack(s);
    const poker::PokerPlayer* p = game_->GetPlayer(s);
    SeatViews& v = seatViews_[s];
    SyncCaption(v.action1.get(), p->GetActionLine1());
    SyncCaption(v.action2.get(), p->GetActionLine2());
    SyncCaption(v.hand.get(), p->GetHandCaption());
    SyncCaption(v.second.get(), p->GetSecondHandCaption());
    if (p->IsWinnerMarkerShown() != (v.winner->IsVisible() != 0)) ShowIf(v.winner.get(), p->IsWinnerMarkerShown());
    if (p->IsSplitMarkerShown() != (v.split->IsVisible() != 0)) ShowIf(v.split.get(), p->IsSplitMarkerShown());
    if (p->IsWinningsMarkerShown() != (v.winnings->IsVisible() != 0))
      ShowIf(v.winnings.get(), p->IsWinningsMarkerShown());
    StepCardMarkers(s);
  }
}

// Markers belong to cards, not to places: each step puts them at the offset for their mode from
// the card view's current position, so they follow a card that moves. A marker is hidden when it
// is switched off, or when its card is missing, has no view or is hidden.
void PokerTable::StepCardMarkers(int32_t seat) {
  const poker::PokerPlayer* p = game_->GetPlayer(seat);
  SeatViews& v = seatViews_[seat];
  for (int16_t i = 0; i < poker::kCardMarkerCount; ++i) {
    const poker::CardMarker& m = p->GetCardMarker(i);
    const poker::Card* card = m.shown ? p->GetCard(m.cardIndex) : nullptr;
    poker::CardView* view = card ? cards_.Find(*card) : nullptr;
    if (!view || !view->IsVisible()) {
      if (v.markers[i] && v.markers[i]->IsVisible()) v.markers[i]->Hide();
      continue;
    }
    const poker::ViewPlacement look = poker::CardMarkerView(i);
    const poker::CardMarkerPlacement place = poker::CardMarkerForMode(m.mode);
    // The view is made the first time a marker is needed at this seat and is reused afterwards.
    qorView* marker = v.markers[i] ? v.markers[i].get() : casinoroom::MakeTableView(v.markers[i], look.picture, look.priority);
    marker->SetCel(place.cel);
    marker->SetPosition(view->GetX() + place.dx, view->GetY() + place.dy);
    if (!marker->IsVisible()) marker->Show();
  }
}

// --- cards ----------------------------------------------------------------------------------

poker::CardView* PokerTable::ViewOf(const poker::Card& card) {
  // Has to be asked before EnsureView, which creates a missing view; afterwards a new view could
  // not be told from an old one. Only a new view is put on the table's plane.
  const bool made = cards_.Find(card) != nullptr;
  poker::CardView* view = cards_.EnsureView(card);
  if (view && !made) {
    if (qorPlane* plane = casinoroom::TablePlane()) view->SetPlane(plane);
  }
  return view;
}

void PokerTable::OnCardDealt(const poker::PokerPlayer& player, const poker::Card& card, bool faceUp, int32_t count) {
  PlayRoomSound(kSoundCard);
  poker::CardView* view = ViewOf(card);
  if (!view) return;
  const int32_t seat = player.GetSeat();
  // Every card flies out from the dealer to its place, the newest rightmost.
  const poker::SeatPoint from = Origin(game_->GetDealer());
  const poker::SeatPoint to = poker::CardPlace(seat, Origin(seat), count, 0);
  view->SetPosition(from.x, from.y);
  if (faceUp) {
    cards_.ShowFace(card);
  } else {
    cards_.ShowBack(card, 0);
  }
  // Speeds above 3 set 1, others 0: a play speed of 4 gives 1 and 3 gives 0.
  view->moveSpeed = GetPlaySpeed() > 3 ? 1 : 0;
  auto* motion = new poker::CardMotion(nullptr);
  motion->SetTarget(to.x, to.y);
  // This motion is what IsBusy looks for, so the table counts as busy while the card is in flight.
  view->SetMotion(motion);
}

void PokerTable::OnDiscardsReshuffled() { PlayRoomSound(kSoundShuffle); }

void PokerTable::OnDealerMoved(int32_t seat) {
  const poker::SeatPoint at = poker::DealerButtonPlace(seat, Origin(seat));
  dealerButton_->SetPosition(at.x, at.y);
  dealerButton_->Show();
}

// Puts a seat's whole hand in its final places at once, with no flight. Cards are placed by their
// index and the total count, so a changed count shifts the others too.
void PokerTable::LayOut(int32_t seat, bool faceUp) {
  const poker::PokerPlayer* p = game_->GetPlayer(seat);
  if (!p) return;
  const int32_t count = p->GetCardCount();
  for (int32_t i = 0; i < count; ++i) {
    const poker::Card* card = p->GetCard(i);
    poker::CardView* view = ViewOf(*card);
    if (!view) continue;
    // Takes away a flight still under way, which would otherwise carry the card on from the place
    // set below and keep IsBusy true.
    view->SetMotion(nullptr);
    const poker::SeatPoint at = poker::CardPlace(seat, Origin(seat), count, i);
    view->SetPosition(at.x, at.y);
    if (faceUp) {
      cards_.ShowFace(*card);
    } else {
      cards_.ShowBack(*card, 0);
    }
    view->SetPriority(poker::LaidOutCardPriority(count, i));
  }
}

void PokerTable::ShowCards(int32_t seat, bool faceUp) { LayOut(seat, faceUp); }

void PokerTable::HideCards(int32_t seat) {
  const poker::PokerPlayer* p = game_->GetPlayer(seat);
  if (!p) return;
  for (const poker::Card* card : p->GetCards()) {
    // Uses Find and not ViewOf, so a card never shown does not get a view just to be hidden.
    if (poker::CardView* view = cards_.Find(*card)) view->Hide();
  }
}

// Busy means a card view still has a motion or a seated figure is talking. Every card value is
// tried, since a moving card need not belong to a seat's hand.
bool PokerTable::IsBusy() const {
  for (int32_t n = 0; n < poker::kDeckSize; ++n) {
    poker::Card card;
    card.SetValue(n);
    const poker::CardView* view = cards_.Find(card);
    if (view && view->GetMotion()) return true;
  }
  for (const auto& seat : seats_) {
    BoardCharacter* figure = seat ? seat->Figure() : nullptr;
    if (figure && figure->IsTalking()) return true;
  }
  return false;
}

int32_t PokerTable::GetPlaySpeed() const {
  ::Game* cg = casinoroom::TheGame();
  return cg ? cg->GetPlaySpeed() : 0;
}

void PokerTable::Speak(int32_t seat, const poker::TalkLine& line) {
  PokerSeat* s = Seat(seat);
  BoardCharacter* figure = s ? s->Figure() : nullptr;
  // The human's figure never speaks on its own, and neither does one at an empty seat.
  if (!figure || figure->IsHuman() || !s->IsPresent()) return;
  figure->DoLipSyncComplete(line.situation, -1, 0.0, line.importance, nullptr, 0);
}

void PokerTable::PlaySound(poker::PokerSound sound) {
  switch (sound) {
    case poker::PokerSound::kShuffle: PlayRoomSound(kSoundShuffle); break;
    case poker::PokerSound::kCard: PlayRoomSound(kSoundCard); break;
    case poker::PokerSound::kChip: PlayRoomSound(kSoundChip); break;
    case poker::PokerSound::kCheck: PlayRoomSound(kSoundCheck); break;
  }
}

// --- chips -----------------------------------------------------------------------------------

int32_t PokerTable::StackAmount(int32_t seat) const {
  // The books count bets in units: 3 units at a bet unit of 5 make 15 dollars. With no script
  // running the amount is 0, whatever the books still say.
  return script_ ? game_->GetAmountOnTable(seat) * game_->GetBetUnit() : 0;
}

void PokerTable::ShowBetStack(int32_t seat) {
  SeatViews& v = seatViews_[seat];
  const int32_t dollars = StackAmount(seat);
  // Recorded so that StepCaptions can tell when the books have moved on and the stack needs
  // drawing again.
  v.stackShown = dollars;
  // The second argument is the number of chips already lying there, as AddPotChips passes it.
  // Claiming all but eight of the maximum asks for a breakdown that fits in one stack, and the
  // minimum below holds the array bound regardless.
  const std::vector<int32_t> values = poker::PotChipValues(dollars, poker::kMaxPotChips - kStackChips);
  const int32_t shown = std::min<int32_t>(static_cast<int32_t>(values.size()), kStackChips);
  for (int32_t i = 0; i < kStackChips; ++i) {
    if (i >= shown) {
      if (v.chips[i]) v.chips[i]->Hide();
      continue;
    }
    // The largest chips at the bottom of the stack.
    qorView* chip = casinoroom::MakeTableView(v.chips[i], kPotChipPicture, kStackPriority + i);
    // Uses the first look of each value, so a redrawn stack does not change its appearance. Pot
    // chips take a random look instead, as each is added only once.
    chip->SetCel(PotChipFirstCel(values[i]));
    // Each chip sits 3 pixels above the one below it, which puts the eighth 21 pixels above the
    // bet spot.
    chip->SetPosition(kBetSpots[seat].x, kBetSpots[seat].y - kStackStep * i);
    chip->Show();
  }
  v.chipsShown = shown;
}

void PokerTable::AddPotChips(int32_t dollars) {
  const Area area = game_->GetFamily() == poker::kFamilyHoldem ? kHoldemPotArea : kOtherPotArea;
  PotPile* pile = casinoroom::MakeTableView(potPile_, kPotChipPicture, kPotChipPriority);
  // The chips already in the pile are counted in, so the breakdown can respect the limit on pot
  // chips as the pot grows.
  for (int32_t value : poker::PotChipValues(dollars, pile->ChipCount())) {
    const int32_t cel = PotChipFirstCel(value) + static_cast<int32_t>(RandomRange(kPotChipLooks));
    // Takes one chip's size off the far edges, because x and y place the chip by its origin. With
    // left 100 and right 200, draws of 20 and 90 average 55 and give x = 155.
    const int32_t right = area.right - kPotChipWidth, bottom = area.bottom - kPotChipHeight;
    // The average of two draws gathers the chips towards the middle.
    const int32_t x = area.left + static_cast<int32_t>(RandomRange(static_cast<uint32_t>(right - area.left + 1)) +
                                                       RandomRange(static_cast<uint32_t>(right - area.left + 1))) / 2;
    const int32_t y = area.top + static_cast<int32_t>(RandomRange(static_cast<uint32_t>(bottom - area.top + 1)) +
                                                      RandomRange(static_cast<uint32_t>(bottom - area.top + 1))) / 2;
    pile->AddChip(cel, x, y + 20);
  }
  if (pile->ChipCount() > 0) pile->Show();
}

void PokerTable::ClearPot() {
  // The pile is created by the first chips that go in, so there may be none yet.
  if (potPile_) potPile_->Clear();
  potShown_ = 0;
  potText_->Hide();
}

// Adds to the displayed total and scatters new chips for this amount only; chips already in the
// pot stay where they are. The seat's stack is redrawn from the books, not from the amount passed
// in.
void PokerTable::OnChipsToPot(int32_t seat, int32_t dollars) {
  PlayRoomSound(kSoundChip);
  potShown_ += dollars;
  AddPotChips(dollars);
  ShowBetStack(seat);
  potText_->SetText(poker::FormatPotText(potShown_).c_str());
  potText_->Show();
  if (CasinoRoom* room = casinoroom::Room(); room && Seat(seat)) room->UpdateBankDisplay(Seat(seat), true);
}

void PokerTable::OnChipsToSeat(int32_t seat, int32_t dollars) {
  PlayRoomSound(kSoundChip);
  // Never falls below zero: paying 50 from a displayed 40 leaves 0. A part payment changes only
  // the text, so 60 out of 100 shows 40 with the whole pile still lying there.
  potShown_ = std::max(0, potShown_ - dollars);
  if (potShown_ == 0) {
    ClearPot();
    // Hides the chips without resetting stackShown, so StepCaptions does not bring them back while
    // the books still hold the same amounts.
    for (int32_t s = 0; s < poker::kSeatCount; ++s) {
      for (auto& chip : seatViews_[s].chips) {
        if (chip) chip->Hide();
      }
    }
  } else {
    potText_->SetText(poker::FormatPotText(potShown_).c_str());
  }
  if (CasinoRoom* room = casinoroom::Room(); room && Seat(seat)) room->UpdateBankDisplay(Seat(seat), true);
}

// --- the human's dialogs and the tutorial panel --------------------------------------------------

void PokerTable::WriteTutorialCharacterPage() {
  char name[64] = {};
  ::Game::GetCharacterName(game_->GetTutorialCharacter(), name);
  const std::string text = std::string("Click the Hint button to see what ") + name +
                           " would do in this situation.  To use a different character as your tutorial character "
                           "the next time this dialog box appears, use the Tutorial Character list in the Help menu.";
  tutorial::SetPageText(10, nullptr, text.c_str());
}

void PokerTable::OpenPlayDialog(poker::BettingChoice& choice) {
  // The dialog is given the displayed pot, so its figure agrees with the text on the table.
  playDialog_->Open(choice, poker::FormatPotText(potShown_));
  WriteTutorialCharacterPage();
}

void PokerTable::OpenDiscardDialog(poker::DiscardChoice& choice, const std::string& advice) {
  discardDialog_->Open(choice, *game_->GetPlayer(poker::kHumanSeat));
  WriteTutorialCharacterPage();
  // The same page ShowAdvice writes to, so later advice replaces this text.
  tutorial::SetPageText(1, nullptr, advice.c_str());
}

void PokerTable::ShowAdvice(const std::string& text) { tutorial::SetPageText(1, nullptr, text.c_str()); }

std::string PokerTable::SeatName(int32_t seat) const {
  PokerSeat* s = Seat(seat);
  return s ? s->GetName() : "";
}

// An empty string hides its line, so passing two empty strings clears both.
void PokerTable::ShowRuleLines(const std::string& first, const std::string& second) {
  rule1_->SetText(first.c_str());
  rule2_->SetText(second.c_str());
  ShowIf(rule1_.get(), !first.empty());
  ShowIf(rule2_.get(), !second.empty());
}

// --- what the table asks of the casino -------------------------------------------------------------

bool PokerTable::IsTournamentRunning() const {
  CasinoRoom* room = casinoroom::Room();
  return room && room->IsTournamentRunning();
}

int32_t PokerTable::GetTournamentRounds() const {
  CasinoRoom* room = casinoroom::Room();
  return room ? room->GetTournamentRounds() : 0;
}

bool PokerTable::HumanAskedToBeSkipped() const {
  PokerSeat* seat = Seat(poker::kHumanSeat);
  return seat && seat->IsSkipping();
}

void PokerTable::ShowOutOfMoneyDialog(poker::PokerPlayer& human) {
  CasinoRoom* room = casinoroom::Room();
  if (room && Seat(human.GetSeat())) room->ShowOutOfMoneyDialog(Seat(human.GetSeat()));
}

void PokerTable::OnHandBanked(poker::PokerPlayer& player, int32_t net) {
  // The seat's last and session nets, as every table's statistics show them.
  const Money m{net, 0};
  if (PokerSeat* seat = Seat(player.GetSeat())) seat->RecordRoundNet(&m);
}

// False when there is no room, seat or figure, and then nothing has changed.
bool PokerTable::ReplaceComputerPlayer(poker::PokerPlayer& player) {
  CasinoRoom* room = casinoroom::Room();
  PokerSeat* seat = Seat(player.GetSeat());
  if (!room || !seat || !seat->Figure()) return false;
  room->ReplaceComputerPlayer(seat->Figure());
  // Read after the room has changed the figure, so the player takes the newcomer's character.
  // Keeping the two equal also means RestartRound sees no difference and does not seat the player
  // again.
  player.SetCharacterId(seat->Figure()->GetType());
  return true;
}
