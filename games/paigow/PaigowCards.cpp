// The pai gow cards: a card sprite in either card style, the 53-card deck, and
// a place's hand with its layout, the choice of the two-card hand and the
// result markers.

#include <algorithm>
#include <memory>

#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorPlane.h"
#include "framework/qorView.h"
#include "games/paigow/Paigow.h"
#include "games/paigow/PaigowDialogs.h"
#include "games/paigow/PaigowResources.h"
#include "platform/system/Random.h"

using namespace paigow;

namespace {

constexpr int32_t kMarkerPriority = 80;

// Without a table the perspective style is assumed, so cards and hands can be built before one
// exists.
bool Perspective() {
  Paigow* p = ThePaigow();
  return !p || p->GetOptions().perspectiveCards;
}

// The flat style shares one picture among all places, while the perspective style has one for
// each. A seat out of range, such as the -1 of a card without an owner, falls back to the flat
// picture.
int32_t PictureFor(int32_t seat) {
  if (!Perspective() || seat < 0 || seat >= kPlaces) return kFlatCardPicture;
  return kPerspectiveCardPictures[seat];
}

/// How far right of its position a card's face begins, by the card style and
/// the place.
int32_t FaceInset(int32_t seat) {
  if (!Perspective() || seat < 0 || seat >= kPlaces) return 0;
  return kPerspectiveOrigins[seat].x + kPerspectiveCardInset;
}
int32_t FaceTop(int32_t seat) { return Perspective() && seat >= 0 && seat < kPlaces ? kPerspectiveOrigins[seat].y : 0; }

/// Where a hint marker goes from its card: on the card's face, in the strip
/// the next card of the fan leaves showing, under the rank and suit.
constexpr int32_t kHintOnFaceX = 1, kHintOnFaceY = 24;
// The offset is from the card's position, not its visible face. In the flat style both insets are
// zero, so it is simply (1, 24).
Anchor HintOffset(int32_t seat) { return {FaceInset(seat) + kHintOnFaceX, FaceTop(seat) + kHintOnFaceY}; }

/// How far a card reaches right of where its face begins.
int32_t CardReach() { return Perspective() ? kPerspectiveCardReach : kFlatCardWidth; }

// The marker comes back hidden and belongs to the caller. Its plane, if there is a table plane, is
// set before Init(), in the same order as for the cards.
std::unique_ptr<qorView> MakeMarker(int32_t picture, int32_t priority) {
  auto v = std::make_unique<qorView>();
  if (qorPlane* plane = casinoroom::TablePlane()) v->SetPlane(plane);
  v->SetView(picture);
  v->Init();
  v->SetPriority(priority);
  v->Hide();
  return v;
}

}  // namespace

// --- the card ------------------------------------------------------------------------------

PaigowCard::PaigowCard() { SetPixelHit(1); }

PaigowCard::~PaigowCard() = default;

void PaigowCard::Init() {
  // Plane and picture are filled in only where none was set, and the hint marker is made once, so
  // calling Init() again keeps what is there.
  if (qorPlane* plane = casinoroom::TablePlane(); plane && !GetPlane()) SetPlane(plane);
  if (GetView() == 0) SetView(kFlatCardPicture);
  TavloCard::Init();
  if (!hint_) hint_ = MakeMarker(kHintMarkerPicture, GetPriority() + 1);
  hint_->SetPosition(GetX(), GetY());
  hint_->Hide();
}

CardByte PaigowCard::Byte() const {
  // The joker is known by its negative suit alone; its rank is that of an ace, so the suit must be
  // tested first.
  if (suit_ < 0) return kJoker;
  return MakeCard(rank_, suit_);
}

// Face and back share one picture, and the cel tells them apart. Since both turning methods come
// through here, a change of card style shows the next time a card is turned.
void PaigowCard::ChoosePicture(int32_t seat) {
  const int32_t picture = PictureFor(seat);
  SetFaceView(picture);
  SetBackView(picture);
  if (GetView() != picture) SetView(picture);
}

void PaigowCard::TurnDown(int32_t seat) {
  ChoosePicture(seat);
  faceUp_ = 0;
  SetCel(kBackCel);
  Show();
}

void PaigowCard::TurnUp(int32_t seat) {
  ChoosePicture(seat);
  faceUp_ = 1;
  // Each suit takes 13 cels with the ace first, so an ace counts as 1 here: rank 5 of suit 2 is
  // cel 2 * 13 + 5 - 1 = 30.
  SetCel(suit_ < 0 ? kJokerCel : suit_ * 13 + (rank_ == kAceRank ? 1 : rank_) - 1);
  Show();
}

void PaigowCard::ReturnToDeck() {
  Reset();
  owner_ = -1;
  Hide();
  // The hint marker is a sprite of its own, so hiding the card doesn't hide it.
  HideHintMarker();
}

void PaigowCard::ShowHintMarker(int32_t seat) {
  if (!hint_) return;
  const Anchor off = HintOffset(seat);
  hint_->SetPosition(GetX() + off.x, GetY() + off.y);
  // Above every card of the hand, so the fan's next card never hides it.
  hint_->SetPriority(GetPriority() + kHoldingSize);
  hint_->Show();
}

void PaigowCard::HideHintMarker() {
  if (hint_) hint_->Hide();
}

// The marker moves by the same distance as the card and so keeps its place on the face, even while
// hidden.
void PaigowCard::MoveBy(int32_t dx, int32_t dy) {
  SetPosition(GetX() + dx, GetY() + dy);
  if (hint_) hint_->SetPosition(hint_->GetX() + dx, hint_->GetY() + dy);
}

void PaigowCard::MoveTo(int32_t x, int32_t y) { MoveBy(x - GetX(), y - GetY()); }

int32_t PaigowCard::HandleEvent(qorEvent* event) {
  if (event->claimed || !IsVisible() || event->type != MOUSE_DOWN || !Contains(event->x, event->y)) return 0;
  Paigow* p = ThePaigow();
  if (!p || !p->CanChooseCard(this)) return 0;
  // A press with any button on a card that may be chosen is claimed, so nothing beneath it reacts,
  // but only the left button toggles the card.
  event->claimed = 1;
  if (event->modifiers & MOD_LEFT_BUTTON) {
    if (PaigowPlayer* owner = p->GetPlayer(owner_)) owner->GetHand().ToggleCard(this);
  }
  return 1;
}

// --- the deck ------------------------------------------------------------------------------

PaigowDeck::PaigowDeck() {
  // Seeded from the game's generator: a fresh deal every table, repeatable in tests.
  GetRandom().Seed(ApplicationRandom().Next());
  for (int32_t suit = 0; suit < 4; ++suit) {
    for (int32_t rank = 1; rank <= 13; ++rank) AddCard(new PaigowCard(), rank, suit, 1);
  }
  auto* joker = new PaigowCard();
  // The joker is added by hand because it has no suit of its own. Its ace rank makes it sort among
  // the aces in a hand.
  AddToFront(joker);
  joker->SetRank(kAceRank);
  joker->SetSuit(-1);
  joker->Init();
  for (int32_t i = 0; i < Size(); ++i) {
    CardAt(i)->SetFaceView(kFlatCardPicture);
    CardAt(i)->SetBackView(kFlatCardPicture);
    CardAt(i)->ReturnToDeck();
  }
  top_ = kDeckSize - 1;
}

// The deck owns the cards and hands only refer to them. The list is emptied after the deletes so
// that no dead pointers stay in it.
PaigowDeck::~PaigowDeck() {
  for (int32_t i = Size() - 1; i >= 0; --i) delete CardAt(i);
  RemoveAll();
}

PaigowCard* PaigowDeck::FindCard(CardByte byte) const {
  int32_t rank = 0, suit = 0;
  if (byte == kJoker) {
    rank = kAceRank;
    suit = -1;
  } else {
    // The high four bits hold the suit and the low four the rank less one: 0x2B is suit 2, rank
    // 12. A low part of 0 gives rank 1, which the cards carry as kAceRank.
    suit = byte >> 4;
    rank = (byte & 0x0F) + 1;
    if (rank == 1) rank = kAceRank;
  }
  for (int32_t i = 0; i < Size(); ++i) {
    PaigowCard* c = CardAt(i);
    if (c->GetRank() == rank && c->GetSuit() == suit) return c;
  }
  return nullptr;
}

// Takes back the cards but doesn't touch the hands' own lists; those are emptied by
// PaigowHand::Reset().
void PaigowDeck::Gather() {
  for (int32_t i = 0; i < Size(); ++i) CardAt(i)->ReturnToDeck();
  Shuffle();
  top_ = kDeckSize - 1;
}

// --- the hand ------------------------------------------------------------------------------

PaigowHand::PaigowHand(int32_t seat) {
  // The owner must be set first, since PlaceAtSeat() looks up the anchor by it.
  SetOwner(seat);
  SetOrientation(1);
  PlaceAtSeat();
  for (auto& m : markers_) m = MakeMarker(kResultMarkerPicture, kMarkerPriority);
}

PaigowHand::~PaigowHand() { RemoveAll(); }

int32_t PaigowHand::Spacing() const { return Perspective() ? kPerspectiveSpacing : kFlatSpacing; }

void PaigowHand::PlaceAtSeat() {
  const int32_t seat = owner_ >= 0 && owner_ < kPlaces ? owner_ : kHouse;
  const Anchor a = Perspective() ? kPerspectiveAnchors[seat] : kFlatAnchors[seat];
  x_ = a.x;
  y_ = a.y;
}

// The anchor is looked up again before nextX_ and nextY_ are taken from it, so a changed card
// style applies from the next deal.
void PaigowHand::Reset() {
  RemoveAll();
  HideResultMarkers();
  PlaceAtSeat();
  nextX_ = x_;
  nextY_ = y_;
  ClearSlots();
}

// Keeps the hand in falling order of rank as the cards come in, so slot numbers refer to the
// sorted order, not the order of dealing.
void PaigowHand::AddCard(PaigowCard* card) {
  card->SetOwner(owner_);
  card->SetPriority(NextCardPriority());
  nextX_ += Spacing();
  const int32_t rank = card->GetRank();
  if (IsEmpty() || rank >= First()->GetRank()) {
    AddToFront(card);
  } else {
    // Walks back over lower ranks and stops at an equal one. Adding a 9 to 12, 9, 4 passes the 4
    // and gives 12, 9, 9, 4.
    int32_t at = Size();
    while (at > 0 && At(at - 1)->GetRank() < rank) --at;
    InsertAt(at, card);
  }
  if (IsFull()) {
    // The bytes are copied only once the hand is full, because each earlier insert can still shift
    // the order. AsSetHand() reads this copy.
    for (int32_t i = 0; i < kHoldingSize; ++i) bytes_[i] = CardAt(i)->Byte();
  }
}

void PaigowHand::LayOut() {
  nextX_ = x_;
  nextY_ = y_;
  for (int32_t i = 0; i < Size(); ++i) {
    PaigowCard* c = CardAt(i);
    c->SetPosition(nextX_, nextY_);
    c->SetPriority(i + kHandBasePriority);
    c->Show();
    nextX_ += Spacing();
  }
}

void PaigowHand::RevealAll() {
  for (int32_t i = 0; i < Size(); ++i) CardAt(i)->TurnUp(owner_);
}

int32_t PaigowHand::CountChosen() const {
  int32_t n = 0;
  for (int32_t i = 0; i < Size(); ++i) n += CardAt(i)->IsSelected() ? 1 : 0;
  return n;
}

int32_t PaigowHand::IndexOf(const PaigowCard* card) const { return qorList::IndexOf(card); }

// The slots hold the chosen cards in the order they were picked, without gaps. The count is taken
// before the change, so n is also the next free slot.
void PaigowHand::ToggleCard(PaigowCard* card) {
  const int32_t n = CountChosen();
  const int32_t index = IndexOf(card);
  if (index < 0) return;
  if (!card->IsSelected()) {
    // A third card is ignored until one of the two is put back, and an open dialog stays as it is.
    if (n >= 2) return;
    card->SetSelected(1);
    card->MoveBy(0, kChosenDrop);
    slot_[n] = index;
    lowByte_[n] = card->Byte();
  } else {
    card->SetSelected(0);
    card->MoveBy(0, -kChosenDrop);
    // If the first pick goes back, the second moves down to slot 0: picks 2 and 5 with 2 put back
    // leave 5 and -1.
    if (n == 2) {
      if (slot_[1] != index) {
        slot_[0] = slot_[1];
        lowByte_[0] = lowByte_[1];
      }
      slot_[1] = -1;
      lowByte_[1] = kNoCard;
    } else {
      slot_[0] = -1;
      lowByte_[0] = kNoCard;
    }
  }
  Paigow* p = ThePaigow();
  if (!p) return;
  if (CountChosen() == 2) {
    // The second card either settles the hand at once or, with the verify option on, asks for
    // confirmation first. With fewer than two chosen there is nothing to confirm, so the dialog
    // goes.
    if (!p->GetOptions().verifyLowHand) {
      p->AcceptLowHand();
    } else {
      p->OpenDoneDialog(0);
    }
  } else {
    p->HideDoneDialog();
  }
}

void PaigowHand::UnchooseLowCards() {
  for (int32_t i = 0; i < 2; ++i) {
    PaigowCard* c = CardAt(slot_[i]);
    // Only a card still selected was shifted by kChosenDrop, so only that one is moved back.
    if (c && c->IsSelected()) {
      c->MoveBy(0, -kChosenDrop);
      c->SetSelected(0);
    }
    slot_[i] = -1;
    lowByte_[i] = kNoCard;
  }
}

void PaigowHand::PlaceSplit() {
  const int32_t seat = owner_ >= 0 && owner_ < kPlaces ? owner_ : kHouse;
  PaigowCard* low[2] = {CardAt(slot_[0]), CardAt(slot_[1])};
  // Both slots must point to cards; otherwise the layout stays as it was.
  if (!low[0] || !low[1]) return;
  // Only the local pointers are swapped to put the higher card first; slot_ and lowByte_ keep
  // their order.
  if (low[1]->GetRank() > low[0]->GetRank()) std::swap(low[0], low[1]);
  // The five-card row fans out left of the box's divider, the two-card hand
  // lies right of it, over its printed "LOW".
  const PlaceBox& box = kPlaceBoxes[seat];
  const int32_t faceLeft = x_ + FaceInset(seat);
  const int32_t room = box.x + kPlaceDivider - 2 - CardReach() - faceLeft;
  // Seven cards less the two low ones leave four gaps, hence kHoldingSize - 3. A room of 42 gives
  // 42 / 4 = 10 pixels, capped by kFiveRowSpacing and never below 1, so the row always fans to the
  // right.
  const int32_t spacing = std::max(1, std::min(kFiveRowSpacing, room / (kHoldingSize - 3)));
  int32_t x = x_, priority = kHandBasePriority;
  for (int32_t i = 0; i < Size(); ++i) {
    if (i == slot_[0] || i == slot_[1]) continue;
    CardAt(i)->MoveTo(x, y_);
    CardAt(i)->SetPriority(priority++);
    x += spacing;
  }
  // The inset is taken off because a perspective card's face starts right of its position; this
  // way the face itself begins just past the divider.
  const int32_t lowX = box.x + kPlaceDivider + 1 - FaceInset(seat);
  for (int32_t j = 0; j < 2; ++j) {
    low[j]->MoveTo(lowX + j * kLowHandSpacing, y_);
    low[j]->SetPriority(priority++);
  }
}

// Records a split without selecting or moving anything. Both bytes should be cards of this hand,
// as a byte that isn't found leaves its slot unchanged; PlaceSplit() then does the moving.
void PaigowHand::SetLowHand(CardByte first, CardByte second) {
  for (int32_t i = 0; i < Size(); ++i) {
    const CardByte b = CardAt(i)->Byte();
    if (b == first) slot_[0] = i;
    if (b == second) slot_[1] = i;
  }
  lowByte_[0] = first;
  lowByte_[1] = second;
}

void PaigowHand::ClearSlots() {
  slot_[0] = slot_[1] = -1;
  lowByte_[0] = lowByte_[1] = kNoCard;
}

void PaigowHand::ArrangeSplit() {
  Paigow* p = ThePaigow();
  const int32_t seat = p ? p->CurrentSeat() : owner_;
  // While hands are being set, the cards stay hidden unless the current seat is the banker; in
  // other phases they are turned up.
  const bool faceDown = p && p->IsPhase(kPhaseSettingHands) && p->CurrentSeat() != p->BankerSeat();
  for (int32_t i = 0; i < Size(); ++i) {
    PaigowCard* c = CardAt(i);
    // The drop of a chosen card needs no undoing here, because PlaceSplit() moves each card to the
    // row's own height.
    c->SetSelected(0);
    c->HideHintMarker();
    if (faceDown) {
      c->TurnDown(seat);
    } else {
      c->TurnUp(seat);
    }
  }
  // The five-card row in its half of the place's box, the two-card hand, the
  // higher card first, in the other.
  PlaceSplit();
}

void PaigowHand::ShowResultMarkers(int32_t twoCard, int32_t fiveCard) {
  qorView* five = markers_[0].get();
  qorView* two = markers_[1].get();
  // Cel 0 stands for a nonzero result and cel 1 for zero, in both markers.
  five->SetCel(fiveCard ? 0 : 1);
  two->SetCel(twoCard ? 0 : 1);
  if (!Perspective()) {
    five->SetPosition(x_ - 1, y_ + 35);
    two->SetPosition(x_ + 79, y_ + 50);
  } else {
    const PaigowCard* first = CardAt(0);
    const int32_t cx = first ? first->GetCelOffsetX() : 0, cy = first ? first->GetCelOffsetY() : 0;
    int32_t dx = 8, dy = 35, tdx = 82;
    if (owner_ == 0 || owner_ == 3) {
      dx = 10;
      dy = 30;
      tdx = 80;
    } else if (owner_ == kHouse) {
      dx = 7;
      dy = 31;
      tdx = 80;
    }
    five->SetPosition(x_ + cx + dx, y_ + cy + dy);
    two->SetPosition(five->GetX() + tdx, five->GetY());
  }
  // The two-card hand's marker sits on it as the five-card row's sits on that.
  if (PaigowCard* low = CardAt(slot_[0])) two->SetPosition(low->GetX() + (five->GetX() - x_), five->GetY());
  five->Show();
  two->Show();
}

void PaigowHand::HideResultMarkers() {
  for (auto& m : markers_)
    if (m) m->Hide();
}

void PaigowHand::HideCards() {
  for (int32_t i = 0; i < Size(); ++i) {
    CardAt(i)->Hide();
    CardAt(i)->HideHintMarker();
  }
}

// Holds good only after the hand has been full, when bytes_ was filled. Low cards not yet chosen
// come through as kNoCard.
SetHand PaigowHand::AsSetHand() const {
  SetHand h{};
  for (int32_t i = 0; i < kHoldingSize; ++i) h.cards[i] = bytes_[i];
  h.low1 = lowByte_[0];
  h.low2 = lowByte_[1];
  return h;
}
