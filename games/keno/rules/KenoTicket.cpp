/*
 * Applies the rules of a keno ticket to a plain record the caller passes in; nothing is remembered
 * between calls. While firstGame is 0 the ticket can be edited, and TogglePick and SetKind keep
 * price and Special bet in step with the picks. PriceChoices, CanSubmit and ChargeTicket serve its
 * sale; Covers, EndsAt and GamesLeft then place it among the numbered games. Picks are packed from
 * the front, with 0 as the end mark.
 */
#include "games/keno/rules/KenoTicket.h"

#include <initializer_list>

#include "platform/system/Random.h"

namespace keno {

namespace {

constexpr int32_t kSpecialPicksLow = 4;
constexpr int32_t kSpecialPicksHigh = 6;
constexpr int32_t kTenPicks = 10;
constexpr int32_t kRegionPrice = 5;

/// Picks a quick-pick kind fills the ticket with.
int32_t QuickPickCount(int32_t kind) {
  switch (kind) {
    case kKenoQuickPick5: return 5;
    case kKenoQuickPick10: return 10;
    case kKenoQuickPick20: return kKenoPicksMax;
    default: return 0;
  }
}

}  // namespace

KenoTicketRecord FreshTicket() {
  KenoTicketRecord t;
  t.kind = kKenoPicked;
  t.net = 0;
  return t;
}

int32_t CountPicks(const KenoTicketRecord& ticket) {
  int32_t picks = 0;
  while (picks < kKenoPicksMax && ticket.picks[picks] != 0) ++picks;
  return picks;
}

int32_t FindPick(const KenoTicketRecord& ticket, int32_t number) {
  const int32_t count = CountPicks(ticket);
  for (int32_t i = 0; i < count; ++i) {
    if (ticket.picks[i] == number) return i;
  }
  return -1;
}

// A fixed table, not one factor: 1 becomes 7 but 5 becomes 14. No result is itself a key, so a
// second call changes nothing.
int32_t SpecialPrice(int32_t price) {
  switch (price) {
    case 1: return 7;
    case 5: return 14;
    case 10: return 28;
    case 20: return 70;
    default: return price;
  }
}

int32_t PlainPrice(int32_t price) {
  switch (price) {
    case 7: return 1;
    case 14: return 5;
    case 28: return 10;
    case 70: return 20;
    default: return price;
  }
}

bool TogglePick(KenoTicketRecord* t, int32_t number) {
  if (!t || !IsEditable(*t) || number < 1 || number > kKenoNumbers) return false;
  int32_t count = CountPicks(*t);
  const int32_t at = FindPick(*t, number);
  if (at >= 0) {
    // Closes the gap, because CountPicks stops at the first 0 and would lose the picks behind it.
    for (int32_t i = at; i + 1 < kKenoPicksMax; ++i) t->picks[i] = t->picks[i + 1];
    t->picks[kKenoPicksMax - 1] = 0;
    --count;
    if (count < kTenPicks && t->price == 2) t->price = 1;
  } else {
    if (count >= kKenoPicksMax || IsRegionKind(t->kind)) return false;
    t->picks[count++] = static_cast<uint8_t>(number);
    if (count == kKenoPicksMax) {
      // Twenty picks sell at 5 or 10 only: a price of 2 becomes 5, a price of 20 becomes 10.
      t->price = t->price < 6 ? 5 : 10;
    } else if (count >= kTenPicks && t->price == 1) {
      t->price = 2;
    } else if (count < kTenPicks && t->price == 2) {
      t->price = 1;
    }
  }
  // A seventh pick on a $14 Special ticket ends the Special bet and brings the price back to 5.
  if ((count < kSpecialPicksLow || count > kSpecialPicksHigh) && t->special) {
    t->special = 0;
    t->price = static_cast<uint8_t>(PlainPrice(t->price));
  }
  return true;
}

bool SetKind(KenoTicketRecord* t, int32_t kind, Random* random) {
  if (!t || !IsEditable(*t) || kind < kKenoPicked || kind > kKenoLeftRight) return false;
  const int32_t target = QuickPickCount(kind);
  if (target == 0 && kind == t->kind) return false;
  // Set before the drawing, since TogglePick refuses to add picks while a region kind stands.
  t->kind = static_cast<int8_t>(kind);
  for (uint8_t& p : t->picks) p = 0;
  if (target > 0) {
    // A number drawn twice is toggled off again, so the loop watches the count, not the draws.
    Random& r = random ? *random : ApplicationRandom();
    while (CountPicks(*t) != target) TogglePick(t, static_cast<int32_t>(r.Range(kKenoNumbers)) + 1);
  } else if (IsRegionKind(kind)) {
    t->price = kRegionPrice;
  }
  return true;
}

void SetSpecial(KenoTicketRecord* t, bool on) {
  if (!t) return;
  t->special = on ? 1 : 0;
  t->price = static_cast<uint8_t>(on ? SpecialPrice(t->price) : PlainPrice(t->price));
}

bool CanBetSpecial(const KenoTicketRecord& t) {
  const int32_t picks = CountPicks(t);
  return IsEditable(t) && IsPickedKind(t.kind) && picks >= kSpecialPicksLow && picks <= kSpecialPicksHigh;
}

int32_t PriceChoices(const KenoTicketRecord& t, int32_t out[4]) {
  auto fill = [out](std::initializer_list<int32_t> prices) {
    int32_t n = 0;
    for (int32_t p : prices) out[n++] = p;
    return n;
  };
  if (IsRegionKind(t.kind)) return fill({kRegionPrice});
  const int32_t picks = CountPicks(t);
  if (t.special) return fill({70, 28, 14, 7});
  if (picks == kKenoPicksMax) return fill({10, 5});
  if (picks >= kTenPicks) return fill({20, 10, 5, 2});
  return fill({20, 10, 5, 1});
}

bool CanSubmit(const KenoTicketRecord& t) {
  if (!IsEditable(t)) return false;
  if (IsRegionKind(t.kind)) return true;
  return IsPickedKind(t.kind) && IsPlayablePickCount(CountPicks(t));
}

int32_t SubmittedGames(const KenoTicketRecord& t) {
  if (t.games < 1) return 1;
  return t.games > kKenoTicketGamesMax ? kKenoTicketGamesMax : t.games;
}

int32_t Cost(const KenoTicketRecord& t) { return int32_t{t.price} * (t.games < 0 ? 0 : t.games); }

bool ChargeTicket(KenoTicketRecord* t, Wallet& wallet) {
  // Must precede Cost, which is 0 for no games. The 1 stays even when the charge fails.
  if (t->games == 0) t->games = 1;
  const int32_t cost = Cost(*t);
  if (wallet.GetMoney().dollars < cost) return false;
  wallet.AddMoney(MakeMoney(-cost, 0));
  return true;
}

bool Covers(const KenoTicketRecord& t, int32_t game) {
  const int64_t first = t.firstGame;
  const int64_t last = first + t.games - 1;
  auto within = [&](int64_t g) { return g >= first && g <= last; };
  // The run's end is not wrapped: first game 998 with 5 games ends at 1002, so game 2 matches as
  // 1002.
  return within(game) || within(int64_t{game} + kKenoGames);
}

bool EndsAt(const KenoTicketRecord& t, int32_t game) {
  const int64_t last = int64_t{t.firstGame} + t.games - 1;
  return game == last || int64_t{game} + kKenoGames == last;
}

int32_t GamesLeft(const KenoTicketRecord& t, int32_t next) {
  if (t.firstGame == 0 || t.done || !Covers(t, next)) return 0;
  const int64_t first = t.firstGame;
  const int64_t last = first + t.games - 1;
  // For first game 998, 5 games and next 1, g is 1001 and 1002 - 1001 + 1 leaves 2 games.
  const int64_t g = next >= first && next <= last ? next : int64_t{next} + kKenoGames;
  return static_cast<int32_t>(last - g + 1);
}

}  // namespace keno
