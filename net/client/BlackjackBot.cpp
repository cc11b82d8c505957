/*
 * Plays one blackjack seat by running the same bjplay steps on its own table_ as the messages
 * arrive. Start has to succeed first, since it sets me_ and OnPlay ignores messages until then.
 * After that the caller keeps calling Pump or PumpWait: OnFrame sorts each frame into an ejection,
 * a state, a seat, a showdown or a play, OnPlay advances the mirror and raises or clears the three
 * asked flags, and AnswerOpenQuestions replies to those still up. OnShowdown compares the mirror
 * with the server's table before adopting it.
 */
#include "net/client/BlackjackBot.h"

#include <algorithm>
#include <cstring>

#include "net/proto/BlackjackPlay.h"
#include "net/client/BotSupport.h"
#include "net/proto/Frame.h"
#include "net/proto/Params.h"
#include "net/proto/Protocol.h"

namespace net {
namespace {

namespace bp = bjplay;

// The stake is an index, here into tableCodes and in betting into kStakes, so it must be valid for
// both.
uint8_t Code(const ConnectRequest& r) { return static_cast<uint8_t>(InfoOf(GameKind::kBlackjack).tableCodes[r.stake]); }

// With nextCard at 10 and faces visible at places 10 and 11 only, this gives 2.
int ShownBeyond(const BlackjackTableState& t) {
  int n = 0;
  for (int i = t.nextCard; i < kShoeCards; ++i) n += t.shoe[i] != kHiddenCard ? 1 : 0;
  return n;
}

}  // namespace

// At least one stake is kept, so the betting range can't end below the table's least bet.
BlackjackBot::BlackjackBot(ConnectRequest request, uint32_t seed, int mostStakes)
    : request_(std::move(request)), random_(seed), mostStakes_(std::max(1, mostStakes)) {
  request_.game = GameKind::kBlackjack;
}

bool BlackjackBot::Start(int timeoutMs) {
  if (!SeatBot(client_, request_, timeoutMs)) return false;
  me_ = client_.MyNumber();
  BlackjackSeatRecord seat{};
  seat.head.version = 1;
  seat.head.present = 1;
  seat.head.character = static_cast<uint8_t>(random_() % 46);
  seat.head.seat = static_cast<int8_t>(me_);
  seat.bank = kNoBank;
  const auto frame = EncodeFrame(kMySeat, &seat, sizeof seat, Code(request_));
  return client_.SendFrame(frame.data(), frame.size());
}

void BlackjackBot::SendPlay(int32_t subCode, int32_t value) {
  PlayMessage play{};
  play.subCode = subCode;
  play.value = value;
  const auto frame = EncodeFrame(kMyPlay, &play, sizeof play, Code(request_));
  client_.SendFrame(frame.data(), frame.size());
}

// Answers wait until the whole batch is taken, so a later frame in it that settles a question for
// this seat withdraws it first.
int BlackjackBot::Pump() {
  const int taken = client_.TakeFrames([this](const uint8_t* frame, size_t length) { OnFrame(frame, length); });
  AnswerOpenQuestions();
  return taken;
}

// Each flag is lowered before its answer goes out, so a question is answered once. While held the
// flags stay up, and a later Pump answers them unless the table has closed them.
void BlackjackBot::AnswerOpenQuestions() {
  if (hold_ || me_ < 0 || me_ >= kTableSeats) return;
  if (betAsked_) {
    betAsked_ = false;
    // Cents are cut to whole dollars. With a least bet of 5, four stakes and 1250 cents, dollars
    // is 12, most is min(12, 20) = 12, and the bet is 5 plus 0 to 7. A bank below the least bet
    // answers 0.
    const int64_t dollars = client_.BankCents() / 100;
    const int32_t least = kStakes[request_.stake];
    int32_t amount = 0;
    if (dollars >= least) {
      const int32_t most = static_cast<int32_t>(std::min<int64_t>(dollars, int64_t(least) * mostStakes_));
      amount = least + static_cast<int32_t>(random_() % uint32_t(most - least + 1));
    }
    SendPlay(bp::kBet, amount);
  }
  if (insuranceAsked_) {
    insuranceAsked_ = false;
    // Insurance is taken one time in four, and only if the bank left after the bet is larger than
    // the bet.
    SendPlay(bp::kInsurance, MyFreeDollars() > table_.seats[me_].bet && random_() % 4 == 0);
  }
  if (actionAsked_) {
    actionAsked_ = false;
    SendPlay(bp::kAction, ChooseAction());
  }
}

int BlackjackBot::PumpWait(int timeoutMs) {
  client_.WaitForFrame(timeoutMs);
  return Pump();
}

void BlackjackBot::OnFrame(const uint8_t* frame, size_t length) {
  const uint8_t type = frame[kTypeOffset];
  const uint8_t* payload = frame + kFrameHeaderSize;
  const size_t n = length - kFrameHeaderSize;
  if (type == kEject) {
    if (GetIntParameter(payload, n, kParamPlayer, 0, kMaxPlayers) == me_) ejected_ = true;
    return;
  }
  if (type == kTableState && n == sizeof(BlackjackTableState)) return OnState(payload);
  if (type == kSeat && n == sizeof(BlackjackSeatRecord)) {
    BlackjackSeatRecord r;
    std::memcpy(&r, payload, sizeof r);
    if (r.head.seat >= 0 && r.head.seat < kTableSeats) table_.seats[r.head.seat] = r;
    return;
  }
  if (type != kPlay) return;
  // Play frames come in two kinds told apart by size alone: a whole table is a showdown, a
  // PlayMessage is one step.
  if (n == sizeof(BlackjackTableState)) return OnShowdown(payload);
  if (n != sizeof(PlayMessage)) return;
  PlayMessage play;
  std::memcpy(&play, payload, sizeof play);
  OnPlay(play);
}

// The first seat with an update marker decides. If it is another seat, only that record is copied
// and the rest of the mirror stays; if it is this bot's, or no seat is marked, the whole table is
// taken.
void BlackjackBot::OnState(const uint8_t* payload) {
  BlackjackTableState st;
  std::memcpy(&st, payload, sizeof st);
  for (int s = 0; s < kTableSeats; ++s) {
    if (!st.seats[s].head.updateMarker) continue;
    if (s != me_) {
      table_.seats[s] = st.seats[s];
      return;
    }
    break;
  }
  table_ = st;
  aheadShown_ = ShownBeyond(st);
}

// The comparison has to come before table_ is overwritten, or it would compare the state with
// itself.
void BlackjackBot::OnShowdown(const uint8_t* payload) {
  BlackjackTableState st;
  std::memcpy(&st, payload, sizeof st);
  // The replay dealt what the server dealt.
  bool same = std::memcmp(st.dealer, table_.dealer, sizeof st.dealer) == 0 && st.nextCard == table_.nextCard;
  for (int s = 0; s < kTableSeats; ++s)
    same = same && std::memcmp(st.seats[s].hands, table_.seats[s].hands, sizeof st.seats[s].hands) == 0;
  if (!same) ++mismatches_;
  if (ShownBeyond(st)) ++shownEarly_;
  table_ = st;
  ++showdowns_;
}

int32_t BlackjackBot::MyFreeDollars() const {
  if (me_ < 0 || me_ >= kTableSeats) return 0;
  return table_.seats[me_].bank;
}

// The order of the tests matters: a pair of eights is also a 16, so the split is tried before the
// surrender.
int32_t BlackjackBot::ChooseAction() {
  const BlackjackSeatRecord& s = table_.seats[me_];
  if (bp::IsNatural(s)) return bp::kNoAction;
  const int h = s.currentHand;
  const int total = bp::HandTotal(s, h);
  const int cards = bp::CardCount(s.hands[h], kBlackjackHandCards);
  int hands = 0;
  // A hand counts as in use when its first card is not zero.
  for (int k = 0; k < kBlackjackHands; ++k) hands += s.hands[k][0] ? 1 : 0;
  const bool affordable = MyFreeDollars() >= s.bet;
  const int up = bp::CardPoints(table_.dealer[1]);
  if (cards == 2 && hands < kBlackjackHands && affordable &&
      bp::CardPoints(s.hands[h][0]) == bp::CardPoints(s.hands[h][1]) && (bp::CardPoints(s.hands[h][0]) == 1 || bp::CardPoints(s.hands[h][0]) == 8)) {
    ++splits_;
    return bp::kSplit;
  }
  if (cards == 2 && hands == 1 && total == 16 && (up == 10 || up == 1) && random_() % 2) {
    ++surrenders_;
    return bp::kSurrender;
  }
  if (cards == 2 && affordable && (total == 10 || total == 11) && up < 10 && up != 1) {
    ++doubles_;
    return bp::kDouble;
  }
  // A 14 hits against a 7 and stands against a 6. A 16 against a 10 that was not surrendered ends
  // up here and hits.
  if (total < 12 || (total < 17 && (up >= 7 || up == 1))) return bp::kHit;
  return bp::kStand;
}

void BlackjackBot::OnPlay(const PlayMessage& play) {
  if (me_ < 0 || me_ >= kTableSeats) return;
  // This is the first flagged seat, or -1 if there is none. Requests that may flag several seats
  // read play.seats directly instead.
  const int flagged = [&] {
    for (int s = 0; s < kTableSeats; ++s)
      if (play.seats[s] == 1) return s;
    return -1;
  }();
  // A message that deals must take exactly the cards shown ahead of it.
  auto dealt = [&](int before) {
    // If the state showed 4 cards ahead and this message deals 3, that adds one to shownEarly_.
    // The count is then cleared so later messages aren't measured against an old state.
    const int used = int(table_.nextCard) - before;
    if (aheadShown_ > used) ++shownEarly_;
    aheadShown_ = 0;
  };
  // Taken before the switch, because dealing moves nextCard.
  const int before = table_.nextCard;
  switch (play.subCode) {
    case bp::kResetRound:
      bp::ResetRound(table_);
      betAsked_ = insuranceAsked_ = actionAsked_ = false;
      break;
    case bp::kRequestBet:
      table_.phase = bp::kPhaseBetting;
      if (play.seats[me_] != 1) break;
      ++betRequests_;
      betAsked_ = true;
      break;
    case bp::kBet:
      if (flagged >= 0) {
        table_.seats[flagged].bet = play.value;
        // The mirrored bank drops at once, since insurance, doubles and splits are judged by what
        // is left.
        table_.seats[flagged].bank -= play.value;
      }
      if (flagged == me_) betAsked_ = false;
      break;
    case bp::kRequestDeal: {
      uint32_t flags = 0;
      // Seats 0 and 2 flagged give 1 | 4 = 5.
      for (int s = 0; s < kTableSeats; ++s) flags |= play.seats[s] == 1 ? 1u << s : 0u;
      bp::Deal(table_, flags);
      table_.phase = bp::kPhaseDealing;
      dealt(before);
      break;
    }
    case bp::kRequestInsurance:
      table_.phase = bp::kPhaseInsurance;
      // Every program answers, yes only when asked and the bank covers it;
      // a seat not asked says no at once.
      if (play.seats[me_] == 1) insuranceAsked_ = true;
      else if (!hold_) SendPlay(bp::kInsurance, 0);
      break;
    case bp::kInsurance:
      if (flagged >= 0) table_.seats[flagged].insurance = play.value ? 1 : 0;
      if (flagged == me_) insuranceAsked_ = false;
      break;
    case bp::kRequestAction:
      table_.phase = bp::kPhasePlaying;
      // A nonzero value is the dealer's turn, so no seat is asked.
      if (play.value) {
        table_.currentSeat = bp::kDealerSeat;
        if (bp::DealerMustDraw(table_)) bp::DealerDraws(table_);
        dealt(before);
        break;
      }
      if (flagged < 0) break;
      table_.currentSeat = static_cast<int8_t>(flagged);
      if (flagged == me_) actionAsked_ = true;
      break;
    case bp::kAction:
      if (flagged >= 0) {
        // A double or a split stakes the bet again: it leaves the bank the seat shows.
        BlackjackSeatRecord& s = table_.seats[flagged];
        if (play.value == bp::kDouble || play.value == bp::kSplit) s.bank -= s.bet;
        bp::ApplyAction(table_, flagged, play.value);
      }
      if (flagged == me_) actionAsked_ = false;
      dealt(before);
      break;
    default:
      break;
  }
}

}  // namespace net
