// A seat of the networked table: its geometry, its character, its money, kind
// and cards, and the seat shown occupied or empty.

#include "netpoker/KIVPokerPlayer.h"

#include "casino/characters/BoardCharacter.h"
#include "netpoker/KIVPokerCharacter.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/NetPokerArt.h"
#include "poker/players/view/SeatLayout.h"

namespace netpoker {

namespace {

// The seat's captions and hand text get one priority step more than their plate (401 against 400),
// so a text and the plate under it never tie. MakeViews keeps the same one-step gap between the
// bank text and the plaque.
constexpr int32_t kViewPriority = 401;
constexpr int32_t kPlatePriority = 400;
constexpr int32_t kMarkerPriority = 500;
constexpr int32_t kCardMarkerPriority = 101;
constexpr int32_t kDownMarkerPriority = 121;
constexpr int32_t kCaptionWidth = 83, kCaptionWidth2 = 80, kCaptionHeight = 20;
constexpr int32_t kHandTextWidth = 94;
// Beside a right-hand seat the plate ends at the plaque's left edge, and the
// right-justified texts end clear of the plate's gold tab on that side.
constexpr int32_t kRightPlateX = 88 - art::kPlateWidth;   // from A.x + 1
constexpr int32_t kRightTextEnd = 89 - 10;                // from A.x: 10 left of the plaque
constexpr int32_t kBankTextWidth = 96;

// The text comes back empty and hidden, so making the views puts nothing on the table until some
// later call shows them. MakeView does the same for pictures.
std::unique_ptr<qorText> MakeText(int32_t font, int32_t x, int32_t y, int32_t w, int32_t h, int32_t justify,
                                  int32_t priority) {
  auto text = std::make_unique<qorText>();
  text->Hide();
  text->Init();
  text->SetFont(font);
  text->SetWidth(w);
  text->SetHeight(h);
  text->SetJustify(justify);
  text->SetPosition(x, y);
  text->SetPriority(priority);
  text->SetText("");
  return text;
}

std::unique_ptr<qorView> MakeView(int32_t picture, int32_t x, int32_t y, int32_t priority) {
  auto view = std::make_unique<qorView>();
  view->Hide();
  view->SetView(picture);
  view->Init();
  view->SetPosition(x, y);
  view->SetPriority(priority);
  return view;
}

}  // namespace

// Integer division brings the bet back to its size per limit level before the steps are tried from
// the largest down. A bet of 600 at level 3 gives 200 and a bank of 5000, while 599 gives 199 and
// only 1000. Level 0 skips the division, and a bet of 0 ends at 200.
int32_t ComputerBankFor(int32_t secondRoundBet, int32_t limitLevel) {
  const int32_t r = limitLevel != 0 ? secondRoundBet / limitLevel : secondRoundBet;
  if (r >= 20000) return 500000;
  if (r >= 4000) return 100000;
  if (r >= 1000) return 25000;
  if (r >= 200) return 5000;
  if (r >= 50) return 1000;
  return 200;
}

// Online the bank starts at -1, which CanAffordAnte counts as unable to pay until a positive
// amount is set.
KIVPokerPlayer::KIVPokerPlayer(int32_t seat) : Gambler(seat), bank_(IsOnline() ? -1 : 5000) {}

KIVPokerPlayer::~KIVPokerPlayer() = default;

// Gives null both when no character is set and when it is not a BoardCharacter, so callers test
// the result.
BoardCharacter* KIVPokerPlayer::Figure() const { return dynamic_cast<BoardCharacter*>(GetCharacter()); }

void KIVPokerPlayer::SetSeat(int32_t seat) {
  seat_ = seat;
  // The table stands in the offline poker room, whose chairs set the seats.
  if (seat == -1) {
    const poker::SeatPoint board = poker::SeatOrigin(-1, {});
    origin_ = {board.x, board.y};
    return;
  }
  if (!IsTableSeat(seat)) return;
  const poker::SeatPoint o = poker::SeatOrigin(seat, {});
  origin_ = {o.x, o.y};
  // Setup reads this flag and the origin to place everything around the seat, so SetSeat has to
  // come before a full Setup.
  if (seat >= 2 && seat <= 5) layoutFlags_ |= kRightHandSeat;
}

// With cardsOnly set, just the card lists are emptied. Otherwise the character is made first,
// because its plaque is the reference point for the hand, captions and markers, and MakeViews runs
// last because it reads those points.
void KIVPokerPlayer::Setup(int16_t /*type*/, uint32_t cardsOnly) {
  hand_.clear();
  extra_.clear();
  if (cardsOnly) return;
  handsPlayed = 0;
  computer_->InitAI();
  auto* figure = new KIVPokerCharacter(origin_.x, origin_.y, seat_);
  SetCharacter(figure);
  qorView* plaque = figure->GetPlaque();
  const KIVPoint p = plaque ? KIVPoint{plaque->GetX(), plaque->GetY()} : KIVPoint{origin_.x - 11, origin_.y + 80};
  if (IsRightHandSeat()) {
    handPos_ = {p.x - 72, p.y - 79};
    captionAnchor_ = {p.x - 89, p.y + 6};
    // The three markers step 20 apart from the plaque's outer end inwards: x offsets 3, 23 and 43
    // here, and 98, 78 and 58 at a left-hand seat.
    markerSpots_[0] = {p.x + 3, p.y - 5};
    markerSpots_[1] = {markerSpots_[0].x + 20, p.y - 5};
    markerSpots_[2] = {markerSpots_[0].x + 40, p.y - 5};
  } else {
    handPos_ = {p.x + 101, p.y - 79};
    captionAnchor_ = {p.x + 102, p.y + 6};
    markerSpots_[0] = {p.x + 98, p.y - 5};
    markerSpots_[1] = {markerSpots_[0].x - 20, p.y - 5};
    markerSpots_[2] = {markerSpots_[0].x - 40, p.y - 5};
  }
  MakeViews();
}

// Each view is made only if it does not exist yet, so a repeated call keeps the present ones where
// they stand. Without a plaque the bank text falls back to the seat's origin.
void KIVPokerPlayer::MakeViews() {
  BoardCharacter* figure = Figure();
  qorView* plaque = figure ? figure->GetPlaque() : nullptr;
  const int32_t plaqueY = plaque ? plaque->GetY() : origin_.y + 80;
  const int32_t plaquePriority = plaque ? plaque->GetPriority() : 0;
  const KIVPoint a = captionAnchor_;
  const bool right = IsRightHandSeat();
  const int32_t sideJustify = right ? qorText::kJustifyRight | qorText::kJustifyMiddle
                                    : qorText::kJustifyLeft | qorText::kJustifyMiddle;
  const int32_t centred = qorText::kJustifyCentre | qorText::kJustifyMiddle;
  if (!bankText_)
    bankText_ = MakeText(art::kAmountFont, origin_.x + 4, plaqueY + 27, kBankTextWidth, kCaptionHeight, centred,
                         plaquePriority + 1);
  if (!handText_)
    handText_ = MakeText(art::kSeatFont, right ? a.x + kRightTextEnd - kHandTextWidth : a.x + 21, a.y + 5,
                         kHandTextWidth, kCaptionHeight,
                         sideJustify, kViewPriority);
  if (!secondCaption_)
    secondCaption_ = MakeText(art::kSeatFont, a.x, a.y, kHandTextWidth, kCaptionHeight, centred, kViewPriority);
  if (!seatMarker_) seatMarker_ = MakeView(art::kSeatMarkerPicture, markerSpots_[0].x, markerSpots_[0].y, kMarkerPriority);
  if (!lowMarker_) lowMarker_ = MakeView(art::kLowHalfMarkerPicture, markerSpots_[1].x, markerSpots_[1].y, kMarkerPriority);
  if (!highMarker_) highMarker_ = MakeView(art::kHighHalfMarkerPicture, markerSpots_[2].x, markerSpots_[2].y, kMarkerPriority);
  if (!plate_)
    plate_ = MakeView(right ? art::kPlateRightSeat : art::kPlateLeftSeat, right ? a.x + 1 + kRightPlateX : a.x + 16,
                      a.y + 5,
                      kPlatePriority);
  if (!caption1_)
    caption1_ = MakeText(art::kSeatFont, right ? a.x + kRightTextEnd - kCaptionWidth : a.x + 21, a.y + 5,
                         kCaptionWidth, kCaptionHeight,
                         sideJustify, kViewPriority);
  if (!caption2_)
    caption2_ = MakeText(art::kSeatFont, right ? a.x + kRightTextEnd - kCaptionWidth2 : a.x + 21, a.y + 24,
                         kCaptionWidth2, kCaptionHeight,
                         sideJustify, kViewPriority);
  for (auto& marker : cardMarkers_) {
    if (!marker) marker = MakeView(art::kCardMarkerPicture, 0, 0, kCardMarkerPriority);
  }
  for (auto& marker : downMarkers_) {
    if (!marker) marker = MakeView(art::kDownCardMarkerPicture, 0, 0, kDownMarkerPriority);
  }
}

// Each call with the computer kind overwrites the bank, winnings included, from the game's current
// limits, so those must be set beforehand. Other kinds keep their bank. With no game the result is
// 200.
void KIVPokerPlayer::SetPlayerKind(int32_t kind) {
  kind_ = kind;
  if (kind != kComputerPlayer) return;
  const KIVPokerGame* game = TheKIVGame();
  bank_ = game ? ComputerBankFor(game->GetSecondRoundBet(), game->GetLimitLevel()) : ComputerBankFor(0, 1);
}

// Offline the measure is the bet unit, not the ante, and a bank exactly equal to it is enough.
int32_t KIVPokerPlayer::CanAffordAnte() const {
  if (IsOnline()) return bank_ > 0 ? 1 : 0;
  const KIVPokerGame* game = TheKIVGame();
  return bank_ >= (game ? game->GetBetUnit() : 1) ? 1 : 0;
}

void KIVPokerPlayer::HideCardMarkers() {
  for (auto& marker : cardMarkers_) {
    if (marker) marker->Hide();
  }
}

// The count applies to each list separately: 2 hides up to two hand cards and up to two extra
// cards. The card markers all go whatever the count, except for seat -1, the board. The lists
// themselves stay unchanged.
void KIVPokerPlayer::HideCards(int16_t count) {
  if (seat_ != -1) HideCardMarkers();
  auto hide = [count](const std::vector<KIVPokerCard*>& list) {
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(list.size()); ++i) {
      if (KIVPokerCardActor* actor = list[static_cast<size_t>(i)]->GetActor()) actor->Hide();
    }
  };
  hide(hand_);
  hide(extra_);
}

// Only the pointers are dropped; the card pictures are not hidden. HideCards finds them through
// these lists, so it must run first.
void KIVPokerPlayer::ClearCards() {
  hand_.clear();
  extra_.clear();
}

// Extra cards are not included.
KIVCardSet KIVPokerPlayer::GetHandSet() const {
  KIVCardSet set;
  for (const KIVPokerCard* card : hand_) set.Add(KIVCardToCode(*card));
  return set;
}

// Changes only what is seen: bank, kind and card lists survive, so ShowSeat can bring the seat
// back. The action captions are also emptied, so no old text returns with them.
void KIVPokerPlayer::ClearSeat(int16_t count) {
  if (BoardCharacter* figure = Figure()) figure->HideFigure(1);
  if (bankText_) bankText_->Hide();
  if (caption1_) {
    caption1_->SetText("");
    caption1_->Hide();
  }
  if (caption2_) {
    caption2_->SetText("");
    caption2_->Hide();
  }
  // The cast to the common base lets texts and pictures share one loop; views not made yet are
  // null and skipped.
  for (qorFeature* f : {static_cast<qorFeature*>(handText_.get()), static_cast<qorFeature*>(secondCaption_.get()),
                        static_cast<qorFeature*>(seatMarker_.get()), static_cast<qorFeature*>(lowMarker_.get()),
                        static_cast<qorFeature*>(highMarker_.get()), static_cast<qorFeature*>(plate_.get())}) {
    if (f) f->Hide();
  }
  HideCards(count);
}

// Captions, markers and cards are left alone here; they have their own calls.
void KIVPokerPlayer::ShowSeat() {
  if (BoardCharacter* figure = Figure()) figure->ApplyLook();
  UpdateBankText(0);
  if (plate_) plate_->Show();
}

}  // namespace netpoker
