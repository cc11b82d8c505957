/*
 * Runs one seat's side of the game: its money, its cards and their markers, its tournament mood,
 * its personality parameters and its view of the opponents. Setup clears the cards and loads the
 * parameters, which the bet sizing and the opponent estimates then read from one flat array. Cards
 * are held newest first, and the up-card, hole-card and board functions derive what is visible
 * from that order. Functions that change the hand's order or content finish by matching the
 * markers to their cards again. Without a table or wallet most functions fall back to defaults.
 */
#include "poker/players/PokerPlayer.h"

#include <algorithm>

#include "poker/analysis/HoldemAnalysis.h"
#include "poker/players/CardCodes.h"

namespace poker {

namespace {
constexpr int32_t kGameTypeLowball = 6;
constexpr int32_t kGameTypeHomeLowball = 13;
constexpr int32_t kWildKeyBonus = 100;
// The marker groups: where each starts among the seven and how many it has.
constexpr int16_t kGroupStart[kCardMarkerGroups] = {0, 2, 4};
constexpr int16_t kGroupSize[kCardMarkerGroups] = {2, 2, 3};
}  // namespace

PokerPlayer::PokerPlayer(int32_t seatNumber)
    : opponentModel_(std::make_unique<OpponentModel>()) {
  (void)seatNumber;  // the seat is given by SetSeat
  // Runs in the body because ForgetSeat uses the model created in the initializer list.
  for (int16_t seat = 0; seat < kObservedSeats; ++seat) ForgetSeat(seat);
}

PokerPlayer::~PokerPlayer() = default;

// Kind and character id, and for the human the table, must be set before a full setup, since
// InitAI derives the personality from them.
void PokerPlayer::Setup(int32_t listsOnly) {
  if (kind_ == kEmptySeat) return;
  ClearCards();
  if (listsOnly) return;
  handsPlayed_ = 0;
  InitAI();
}

// --- Money ---

int32_t PokerPlayer::GetMoney() const { return wallet_ ? wallet_->GetMoney().dollars : 0; }

void PokerPlayer::SetMoney(int32_t dollars) {
  if (!wallet_) return;
  const Money now = wallet_->GetMoney();
  // The target borrows the current cents, so only whole dollars change: from 120.50, setting 200
  // adds 80.00. Unlike AddMoney, this leaves the hand's result alone.
  wallet_->AddMoney(MoneySubtract(Money{dollars, now.cents}, now));
}

int32_t PokerPlayer::AddMoney(int32_t amount) {
  // The result is counted even without a wallet, in which case the returned balance is 0. Paying
  // in 40 and winning 100 leaves handResult_ at 60.
  handResult_ += amount;
  if (wallet_) wallet_->AddMoney(Money{amount, 0});
  return GetMoney();
}

int32_t PokerPlayer::SubtractMoney(int32_t amount) {
  handResult_ -= amount;
  if (wallet_) wallet_->AddMoney(Money{-amount, 0});
  return GetMoney();
}

// Call once per hand: handResult_ stays as it is until ResetHandResult, and a second call would
// add it to the running total again.
void PokerPlayer::BankHandResult() {
  lastHandNet_ = handResult_;
  runningNet_ += handResult_;
}

bool PokerPlayer::CanAffordAnte() const {
  // Without a table the ante counts as one dollar. Cents are ignored, as GetMoney returns whole
  // dollars.
  const int32_t unit = table_ ? table_->GetBetUnit() : 1;
  return GetMoney() >= unit;
}

AnteDecision PokerPlayer::DecideAnte() {
  if (kind_ == kEmptySeat) {
    playing_ = kNotPlaying;
    return AnteDecision::kDeclined;
  }
  const bool afford = CanAffordAnte();
  // The human is asked only when not the dealer and when automatic ante is off. One who cannot
  // afford the ante skips the question and is declined below.
  const bool ask = kind_ == kHumanPlayer && !(table_ && table_->GetAutoAnte()) && !dealer_;
  if (ask && afford) {
    // The ante question decides; the player sits out until it answers.
    playing_ = kNotPlaying;
    return AnteDecision::kAskHuman;
  }
  playing_ = afford ? kInHand : kNotPlaying;
  return afford ? AnteDecision::kPlays : AnteDecision::kDeclined;
}

// --- Cards ---

void PokerPlayer::AddCard(const Card* card) {
  // Inserting in front shifts the index of every card already held, so the markers must be matched
  // again.
  handCards_.insert(handCards_.begin(), card);
  FollowMarkedCards();
}

void PokerPlayer::AddExtraCard(const Card* card) { extraCards_.insert(extraCards_.begin(), card); }

void PokerPlayer::RemoveCard(const Card* card) {
  // Cards are compared by pointer, not by rank and suit; one that is not in the hand changes
  // nothing.
  const auto it = std::find(handCards_.begin(), handCards_.end(), card);
  if (it != handCards_.end()) handCards_.erase(it);
  FollowMarkedCards();
}

void PokerPlayer::ClearCards() {
  handCards_.clear();
  extraCards_.clear();
  FollowMarkedCards();
}

void PokerPlayer::FollowMarkedCards() {
  for (CardMarker& m : cardMarkers_) {
    if (!m.card) continue;
    const auto it = std::find(handCards_.begin(), handCards_.end(), m.card);
    // Only the index is reset when the card is gone. The marker keeps its card pointer, so it
    // finds its place again if that same card returns.
    m.cardIndex = it == handCards_.end() ? -1 : static_cast<int16_t>(it - handCards_.begin());
  }
}

const Card* PokerPlayer::GetCard(int32_t index) const {
  return index >= 0 && index < GetCardCount() ? handCards_[index] : nullptr;
}

void PokerPlayer::SortCards() {
  const int32_t wild = table_ ? table_->GetWildRule() : 0;
  const int32_t type = table_ ? table_->GetGameType() : 0;
  const bool lowball = type == kGameTypeLowball || type == kGameTypeHomeLowball;
  auto key = [wild](const Card* c) {
    int32_t k = c->GetSortRank();
    // The bonus moves wild cards toward the front in the descending order and toward the back in
    // lowball's ascending one.
    if ((wild == kWildThreesNines && CardToCodeThreesNinesWild(*c) == kWildCard) ||
        (wild == kWildSpadeQueen && CardToCodeSpadeQueenWild(*c) == kWildCard)) {
      k += kWildKeyBonus;
    }
    return k;
  };
  // n passes; a card out of order with the one before it moves to the front.
  const int32_t n = GetCardCount();
  for (int32_t pass = 0; pass < n; ++pass) {
    for (int32_t i = 0; i + 1 < n; ++i) {
      const int32_t a = key(handCards_[i]), b = key(handCards_[i + 1]);
      // The strict comparison leaves equal keys where they are, which avoids endless swapping of
      // pairs. Keys 3, 1, 2 become 2, 3, 1 in the first pass and 3, 2, 1 in the second.
      if (lowball ? b < a : a < b) {
        const Card* moved = handCards_[i + 1];
        handCards_.erase(handCards_.begin() + i + 1);
        handCards_.insert(handCards_.begin(), moved);
      }
    }
  }
  FollowMarkedCards();
}

// The converter passed in decides the wild rule, so the same hand can be read with or without wild
// cards.
CardSet PokerPlayer::Convert(const std::vector<const Card*>& cards,
                             CardCode (*convert)(const Card&)) const {
  CardSet set;
  for (const Card* c : cards) set.Add(convert(*c));
  return set;
}

CardSet PokerPlayer::GetHandSet() const { return Convert(handCards_, CardToCode); }

CardSet PokerPlayer::GetHandSetSpadeQueenWild() const {
  return Convert(handCards_, CardToCodeSpadeQueenWild);
}

CardSet PokerPlayer::GetAllCardsThreesNinesWild() const {
  CardSet set = Convert(handCards_, CardToCodeThreesNinesWild);
  set += Convert(extraCards_, CardToCodeThreesNinesWild);
  return set;
}

// The cards of deal orders first..last (0 = dealt first) that the hand has, in
// list order; holeCards adds every deal order above 5.
CardSet PokerPlayer::DealOrders(int32_t first, int32_t last, bool holeCards,
                                CardCode (*convert)(const Card&)) const {
  CardSet set;
  const int32_t n = GetCardCount();
  for (int32_t i = 0; i < n; ++i) {
    // Index 0 is the newest card, so the deal order counts back from the end: of seven cards,
    // index 6 was dealt first (0) and index 0 last (6). This holds only while the hand is in deal
    // order, which SortCards does not preserve.
    const int32_t d = n - 1 - i;
    if ((d >= first && d <= last) || (holeCards && d > 5)) set.Add(convert(*handCards_[i]));
  }
  return set;
}

// With seven cards this gives deal orders 2 to 5, while GetHoleCards gives 0, 1 and 6. In
// five-card stud only the first card is hidden, so the up cards start at 1.
CardSet PokerPlayer::GetUpCards() const {
  const bool fiveStud = table_ && table_->GetStructure() == kStructureFiveStud;
  return DealOrders(fiveStud ? 1 : 2, 5, false, CardToCode);
}

CardSet PokerPlayer::GetUpCardsThreesNinesWild() const {
  CardSet set = DealOrders(2, 5, false, CardToCodeThreesNinesWild);
  // Extra cards are stored newest first as well, so the reverse walk adds them in the order they
  // came.
  for (auto it = extraCards_.rbegin(); it != extraCards_.rend(); ++it) {
    set.Add(CardToCodeThreesNinesWild(**it));
  }
  return set;
}

CardSet PokerPlayer::GetHoleCards() const {
  const bool fiveStud = table_ && table_->GetStructure() == kStructureFiveStud;
  return DealOrders(0, fiveStud ? 0 : 1, true, CardToCode);
}

CardSet PokerPlayer::GetTurnedBoard(int32_t turned) const {
  CardSet set;
  for (int32_t i = 0; i < GetCardCount(); ++i) {
    // With two cards turned, indexes 3 and 2 are shown. Indexes above 3 lie outside the four-card
    // board and always count as shown.
    const bool shown = i > 3 || turned > 3 - i;
    if (shown) set.Add(CardToCode(*handCards_[i]));
  }
  return set;
}

CardSet PokerPlayer::GetCrossLine(int32_t column, int32_t turned) const {
  // Row: index 4 when one card is turned, 2 from three; column: 3 from two, 1
  // from four; the centre (0) from five, in both.
  const int32_t first = column ? 3 : 4, firstAfter = column ? 1 : 0;
  const int32_t second = column ? 1 : 2, secondAfter = column ? 3 : 2;
  CardSet set;
  auto take = [&](int32_t index, bool shown) {
    if (shown && index < GetCardCount()) set.Add(CardToCode(*handCards_[index]));
  };
  // With three cards turned, the row yields indexes 4 and 2 but the column only index 3. The index
  // check in take() keeps a board that is not fully dealt from being read past its end.
  take(first, turned > firstAfter);
  take(second, turned > secondAfter);
  take(0, turned > 4);
  return set;
}

void PokerPlayer::MarkCards(const CardSet& set, int16_t mode) {
  if (mode < 0 || mode > 3) return;
  // Modes 0 and 1 share the first pair; mode 2 maps to group 1 and mode 3 to group 2. Markers left
  // over when fewer cards match keep their earlier state, so hide them first if old marks must go.
  const int16_t group = mode <= 1 ? 0 : mode - 1;
  int16_t k = 0;
  for (int32_t i = 0; i < GetCardCount(); ++i) {
    if (!set.Contains(CardToCode(*handCards_[i]))) continue;
    // The group has two or three markers; a set matching more held cards
    // marks only as many.
    if (k >= kGroupSize[group]) break;
    CardMarker& m = cardMarkers_[kGroupStart[group] + k];
    m.shown = true;
    m.mode = mode;
    m.cardIndex = static_cast<int16_t>(i);
    m.card = handCards_[i];
    ++k;
  }
}

void PokerPlayer::HideCardMarkers() {
  // Card and index stay stored; only the visibility changes.
  for (CardMarker& m : cardMarkers_) m.shown = false;
}

void PokerPlayer::HideCards() {
  // The board's markers stay up when cards are hidden.
  if (seat_ != kBoardSeat) HideCardMarkers();
}

// --- Tournament mood ---

void PokerPlayer::UpdateTournamentMood() {
  // Passing this test also guarantees a non-null table for the calls below.
  if (!InTournament()) {
    tournamentMood_ = 0;
    return;
  }
  int16_t place = 1;
  int32_t gap = 0;
  table_->GetStanding(static_cast<int16_t>(seat_), &place, &gap);
  const int32_t lateBet = std::max(1, table_->GetLateBet());
  // The gap is measured in late bets, so the mood follows the stakes; the floor of 1 above
  // prevents a division by zero.
  const int32_t g = gap / lateBet;
  int16_t remaining = static_cast<int16_t>(table_->GetTournamentRounds() - table_->GetTournamentHand());
  if (remaining < 1) remaining = 1;
  // The fewer hands remain, the smaller the divisor and the stronger the effect of a gap. With 9
  // hands remaining d is 5, so trailing by 400 at a late bet of 20 gives g = 20 and t = 4.
  const int32_t d = remaining / 2 + 1;
  auto two = [](int32_t a, int32_t b) {
    // Separate statements fix the order of the draws, which C++ leaves open for the operands of a
    // single +.
    const int32_t r1 = mood::R(a);
    const int32_t r2 = mood::R(b);
    return r1 + r2;
  };
  if (place == 1) {
    // The leader's gap is zero or negative, so the sign is flipped to measure the lead. A large
    // lead can only bring mood 1, the one that lowers values in mood::Shift.
    const int32_t t = (-g) / d;
    tournamentMood_ = t > two(5, 5) ? 1 : 0;
    return;
  }
  const int32_t t = g / d;
  // The larger bar is tried first. The second test draws fresh numbers, and only if the first one
  // fails.
  if (t > two(7, 5)) {
    tournamentMood_ = mood::R(3) == 0 ? 2 : 3;
  } else if (t > two(3, 3)) {
    tournamentMood_ = mood::R(3) == 0 ? 0 : 2;
  } else {
    tournamentMood_ = 0;
  }
}

// --- Personality ---

void PokerPlayer::InitAI() {
  // The human plays with the tutorial character's personality, so that it can advise; without a
  // table the seat's own character id is used.
  const int32_t character = kind_ == kHumanPlayer && table_ ? table_->GetTutorialCharacter() : characterId_;
  personality_ = PersonalityForCharacter(character);
  // This is always 1..10, so the random pick InitDrawAI makes for 0 does not happen here.
  const int16_t p = personality_;
  InitBetSizeAI(p);
  InitTexasAI(p);
  InitOmahaAI(p);
  InitOmahaHiLoAI(p);
  InitSevenStudAI(p);
  InitSevenStudVariantAI(p);
  InitDrawAI(p);
  InitLowballAI(p);
  InitFiveStudAI(p);
  InitCincinnatiAI(p);
  InitCrissCrossAI(p);
  InitTrashAI(p);
}

void PokerPlayer::InitModule(PokerAIModule module, int16_t personality) {
  if (personality < 1 || personality > kPersonalityCount) return;
  const PokerAIModuleInfo info = GetModuleInfo(module);
  // Rows lie one after another: personality 3 starts 2 * size values after the first row.
  const int16_t* column = info.values + (personality - 1) * info.size;
  std::copy(column, column + info.size, params_.begin() + info.offset);
}

void PokerPlayer::InitDrawAI(int16_t p) {
  // Any other number out of range passes through and is ignored by InitModule.
  if (p == 0) p = static_cast<int16_t>(mood::R(kPersonalityCount) + 1);
  InitModule(PokerAIModule::kDraw, p);
}

void PokerPlayer::InitLowballAI(int16_t p) {
  // The check is repeated here because ComputeLowballDrawingClasses indexes its tables with p - 1
  // unchecked.
  if (p < 1 || p > kPersonalityCount) return;
  InitModule(PokerAIModule::kLowball, p);
  int16_t drawing[27];
  ComputeLowballDrawingClasses(p, drawing);
  // Must come after InitModule, which copies the whole block and would overwrite these. The 27
  // values fill classes 42 to 68.
  std::copy(drawing, drawing + 27, params_.begin() + kLowballOffset + kLowballClassValue + 42);
}

int32_t PokerPlayer::ChooseSpreadBet(int32_t unit, int32_t maximum) const {
  // The boundary between smaller and large bets, 40% of the maximum rounded down: 40 for a maximum
  // of 100.
  const int32_t cap = maximum * 4 / 10;
  const int16_t m = betSizeMode_;
  if (m == 4) return maximum;
  // Modes 1..3 pick a column; a mode no decision has set yet reads as mode 1.
  const int16_t column = m >= 1 && m <= 3 ? static_cast<int16_t>(m - 1) : 0;
  // Used only as a divisor, so that a unit of 0 cannot divide by zero.
  const int32_t step = std::max(1, unit);
  // One draw picks the size class by subtracting each share in turn. With shares of 30, 40, 20 and
  // 5, a draw of 75 becomes 45, then 5, which is below 20 and selects medium. Whatever the four
  // shares leave over goes to the maximum.
  int32_t r = mood::R(100);
  const int16_t minimum = V(kBetSizeOffset + kBetSizeMinimumShare1 + column);
  if (r < minimum) return unit;
  r -= minimum;
  const int16_t small = V(kBetSizeOffset + kBetSizeSmallShare1 + column);
  if (r < small) {
    // With a cap of 40 and a unit of 5, k is 8, and a draw of 3 bets 20. If the cap is below one
    // unit, k is 0 and the bet is a single unit.
    const int16_t k = static_cast<int16_t>(cap / step);
    return (mood::R(k) + 1) * unit;
  }
  r -= small;
  const int16_t medium = V(kBetSizeOffset + kBetSizeMediumShare1 + column);
  if (r < medium) {
    const int16_t k = static_cast<int16_t>(cap / step);
    const int32_t r1 = mood::R(k);
    const int32_t r2 = mood::R(k);
    return (r1 + r2 + 2) * unit;
  }
  r -= medium;
  const int16_t large = V(kBetSizeOffset + kBetSizeLargeShare1 + column);
  if (r < large) {
    // Counts the units between cap and maximum: for 100, 40 and 5 that is 12, and a draw of 4 bets
    // 5 * 5 + 40 = 65.
    const int16_t k = static_cast<int16_t>((maximum - cap) / step);
    return (mood::R(k) + 1) * unit + cap;
  }
  return maximum;
}

// --- Opponent model ---

void PokerPlayer::ForgetSeat(int16_t seat) {
  for (int16_t b = 0; b < kOpponentBlockCount; ++b) opponentModel_->Reset(static_cast<OpponentBlock>(b), seat);
}

// The shared path of the per-family estimates below. Both indexes are absolute positions in
// params_, with the module offset already added, and the values are read without mood changes.
double PokerPlayer::BlockRate(OpponentBlock block, int16_t priorIndex, int16_t weightIndex, int16_t seat,
                              int16_t players) const {
  return opponentModel_->UncontestedRate(block, seat, players, V(priorIndex), V(weightIndex), InTournament());
}

double PokerPlayer::EstimateTexasUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kTexas, kTexasOffset + kTexasUncontestedPrior, kTexasOffset + kTexasPriorWeight,
                   seat, players);
}

double PokerPlayer::EstimateTexasHoldingChance(int16_t seat, int16_t group, int16_t players) const {
  if (group < 1 || group > kStartingGroups || players < 2 || players > 8) return 0.0;
  const int16_t loosening = V(kTexasOffset + kTexasRangeLoosening);
  double base = 0.0, weight = 0.0;
  for (int16_t k = 1; k <= kStartingGroups; ++k) {
    // Each group has seven consecutive percentages, one per table size from 2 to 8: group 3 with 4
    // players reads entry 2 * 7 + 2 = 16.
    const int16_t play = V(static_cast<int16_t>(kTexasOffset + kTexasPlayPercent + (k - 1) * 7 + players - 2));
    const double w = HoldemGroupFrequency(k) * (loosening + play) / 100.0;
    base += w;
    if (k == group) weight = w;
  }
  // Dividing by the sum over all groups turns the weight into a share; if nothing is ever played,
  // the prior is 0 instead of a division by zero.
  const double prior = base > 0.0 ? weight / base : 0.0;
  const double sd = opponentModel_->Showdowns(OpponentBlock::kTexas, seat, players);
  const double seen = sd > 0.0 ? opponentModel_->TexasGroups(seat, group, players) / sd : 0.0;
  const double showdownWeight = V(kTexasOffset + kTexasShowdownWeight);
  // A weighted mean in which the prior counts 1 and the observed share sd / showdownWeight. With
  // 40 showdowns, a weight of 20, a seen share of 0.3 and a prior of 0.1, the result is (2 * 0.3 +
  // 0.1) / 3, about 0.23. With no showdowns it is the prior alone.
  const double result = ((sd / showdownWeight) * seen + prior) / (sd / showdownWeight + 1.0);
  return std::min(result, 1.0);
}

double PokerPlayer::EstimateOmahaUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kOmaha, kOmahaOffset + kOmahaUncontestedPrior, kOmahaOffset + kOmahaPriorWeight, seat, players);
}

double PokerPlayer::EstimateOmahaHiLoUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kOmahaHiLo, kOmahaHiLoOffset + kOmahaHiLoUncontestedPrior, kOmahaHiLoOffset + kOmahaHiLoPriorWeight, seat, players);
}

double PokerPlayer::GetSevenStudUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kSevenStud, kSevenStudOffset + kSevenStudUncontestedPrior, kSevenStudOffset + kSevenStudPriorHands, seat, players);
}

double PokerPlayer::GetSevenStudVariantUncontestedRate(int16_t seat, int16_t players) const {
  // The stud families share one field layout, so the seven-card stud field numbers are combined
  // with this block's own offset.
  return BlockRate(OpponentBlock::kSevenStudVariant, kSevenStudVariantOffset + kSevenStudUncontestedPrior, kSevenStudVariantOffset + kSevenStudPriorHands, seat, players);
}

double PokerPlayer::GetFiveStudUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kFiveStud, kFiveStudOffset + kSevenStudUncontestedPrior, kFiveStudOffset + kSevenStudPriorHands, seat, players);
}

double PokerPlayer::GetDrawOpponentStrength(int16_t seat, int16_t players) const {
  // Comes from the same calculation as the uncontested rates, only with the draw block's prior and
  // weight.
  return BlockRate(OpponentBlock::kDraw, kDrawOffset + kDrawOpponentPriorShare, kDrawOffset + kDrawOpponentPriorWeight, seat, players);
}

double PokerPlayer::GetLowballOpponentStrength(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kLowball, kLowballOffset + kLowballOpponentPriorShare, kLowballOffset + kLowballOpponentPriorWeight, seat, players);
}

double PokerPlayer::EstimateCincinnatiUncontestedRate(int16_t seat, int16_t players) const {
  return BlockRate(OpponentBlock::kCincinnati, kCincinnatiOffset + kCincinnatiUncontestedPrior, kCincinnatiOffset + kCincinnatiPriorWeight, seat, players);
}

double PokerPlayer::EstimateCrissCrossUncontestedRate(int16_t seat, int16_t players) const {
  // Reads its own opponent block and priors, separate from those of Cincinnati.
  return BlockRate(OpponentBlock::kCrissCross, kCrissCrossOffset + kCrissCrossUncontestedPrior, kCrissCrossOffset + kCrissCrossPriorWeight, seat, players);
}

}  // namespace poker
