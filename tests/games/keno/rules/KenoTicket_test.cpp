// Keno tickets: the editing rules (picks, prices, the Special bet, the "Mark:"
// kinds), submission, the 36-byte record against its own offset table, and the
// games a ticket plays across the wrap from game 1000 to game 1.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "games/keno/rules/KenoTicket.h"
#include "platform/system/Random.h"

namespace {

// Writes the picks 3, 6, 9 and so on straight into the record, at most 60 for 20 picks, so 70 and
// 77 are always new numbers to a ticket built here. It bypasses TogglePick, so the price stays as
// given even where editing would have changed it. A count above 20 would run past the picks.
KenoTicketRecord WithPicks(int count, int price) {
  KenoTicketRecord t = keno::FreshTicket();
  t.price = static_cast<uint8_t>(price);
  for (int n = 1; n <= count; ++n) t.picks[n - 1] = static_cast<uint8_t>(n * 3);
  return t;
}

// The lowest price depends on the pick count: $1 up to 9 picks, $2 from 10 to 19, and only $5 or
// $10 at 20. The cases therefore sit on both sides of 9/10 and 19/20, and on both sides of the 4
// to 6 picks that allow a Special bet.
TEST(KenoTicketEditing, PricesAndTheSpecialBetFollowThePicks) {
  // Each case: a ticket of `picks` at `price` (Special on when `special`), one
  // toggle of `number` (a new one, or an existing pick when negative), then
  // what the ticket holds.
  struct Case {
    const char* name;
    int picks, price;
    bool special;
    int toggle;  // > 0 a new number; -k removes the k-th pick (1-based)
    bool changed;
    int picksAfter, priceAfter;
    bool specialAfter;
  };
  const Case cases[] = {
      {"10th pick on $1 makes $2", 9, 1, false, 77, true, 10, 2, false},
      {"back to 9 picks makes $1", 10, 2, false, -4, true, 9, 1, false},
      {"10th pick on $5 keeps $5", 9, 5, false, 77, true, 10, 5, false},
      {"20th pick on $20 makes $10", 19, 20, false, 77, true, 20, 10, false},
      {"20th pick on $10 keeps $10", 19, 10, false, 77, true, 20, 10, false},
      {"20th pick on $2 makes $5", 19, 2, false, 77, true, 20, 5, false},
      {"20th pick on $5 keeps $5", 19, 5, false, 77, true, 20, 5, false},
      {"removing from 20 keeps the price", 20, 10, false, -1, true, 19, 10, false},
      {"removing from 20 at $5 keeps $5", 20, 5, false, -20, true, 19, 5, false},
      {"a 21st pick is ignored", 20, 5, false, 77, false, 20, 5, false},
      {"7th pick drops the Special $28 to $10", 6, 28, true, 77, true, 7, 10, false},
      {"6 to 5 keeps the Special", 6, 28, true, -2, true, 5, 28, true},
      {"4 to 3 drops the Special $70 to $20", 4, 70, true, -1, true, 3, 20, false},
      {"4 to 3 drops the Special $7 to $1", 4, 7, true, -4, true, 3, 1, false},
      {"number 0 is ignored", 3, 1, false, 0, false, 3, 1, false},
      {"number 81 is ignored", 3, 1, false, 81, false, 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KenoTicketRecord t = WithPicks(c.picks, c.price);
    // Set directly, not through SetSpecial, because the case already gives the Special price and a
    // second conversion would change it.
    t.special = c.special ? 1 : 0;
    // A negative toggle names a position: -4 on ten picks reads picks[3], which is 12, and
    // toggling 12 removes it. Zero has its own branch, since the index formula would give -1 for
    // it.
    const int number = c.toggle > 0 ? c.toggle : c.toggle == 0 ? 0 : t.picks[-c.toggle - 1];
    // Stays -1 for additions and for the ignored number 0, so the check that the number is gone
    // runs only after a removal.
    const int removed = c.toggle < 0 ? number : -1;
    EXPECT_EQ(keno::TogglePick(&t, number), c.changed);
    EXPECT_EQ(keno::CountPicks(t), c.picksAfter);
    EXPECT_EQ(t.price, c.priceAfter);
    EXPECT_EQ(t.special != 0, c.specialAfter);
    if (removed > 0) {
      EXPECT_EQ(keno::FindPick(t, removed), -1);
    }
    // The picks stay packed: zeros only after the last pick.
    for (int i = keno::CountPicks(t); i < kKenoPicksMax; ++i) EXPECT_EQ(t.picks[i], 0) << i;
  }
}

TEST(KenoTicketEditing, RemovingAPickMovesTheLaterOnesUpInOrder) {
  KenoTicketRecord t = keno::FreshTicket();
  for (int n : {5, 17, 42, 80}) ASSERT_TRUE(keno::TogglePick(&t, n));
  // Toggling a number the ticket already holds removes it, so 42 and 80 each move up one place and
  // 80 ends at index 2, counted from 0.
  ASSERT_TRUE(keno::TogglePick(&t, 17));
  EXPECT_EQ(std::vector<int>(t.picks, t.picks + 4), (std::vector<int>{5, 42, 80, 0}));
  EXPECT_EQ(keno::FindPick(t, 80), 2);
}

TEST(KenoTicketEditing, NothingChangesOnASubmittedOrRegionTicket) {
  KenoTicketRecord submitted = WithPicks(3, 1);
  // A first game other than 0 is what marks a ticket as submitted; from then on adding, removing
  // and changing the kind are all refused.
  submitted.firstGame = 12;
  const KenoTicketRecord before = submitted;
  EXPECT_FALSE(keno::TogglePick(&submitted, 70));
  EXPECT_FALSE(keno::TogglePick(&submitted, submitted.picks[0]));
  EXPECT_FALSE(keno::SetKind(&submitted, kKenoQuickPick5));
  // Comparing the whole record shows that the refused calls left every field alone, not only the
  // picks.
  EXPECT_EQ(0, std::memcmp(&submitted, &before, sizeof before));

  KenoTicketRecord edge = keno::FreshTicket();
  ASSERT_TRUE(keno::SetKind(&edge, kKenoEdge));
  for (int n : {1, 35, 80}) EXPECT_FALSE(keno::TogglePick(&edge, n)) << n;
  EXPECT_EQ(keno::CountPicks(edge), 0);
}

// The ticket t is carried from step to step, so the order matters: the $2 that "None" must keep
// comes from the Quick Pick 10 before it.
TEST(KenoTicketEditing, MarkChoices) {
  Random random;
  random.Seed(99);
  // Quick Pick 10 on a $1 ticket: 10 distinct numbers at $2; again: a new set.
  KenoTicketRecord t = keno::FreshTicket();
  ASSERT_TRUE(keno::SetKind(&t, kKenoQuickPick10, &random));
  EXPECT_EQ(t.kind, kKenoQuickPick10);
  EXPECT_EQ(keno::CountPicks(t), 10);
  EXPECT_EQ(t.price, 2);
  // A set drops duplicates, so a size of 10 proves the numbers distinct. It is also sorted, so its
  // first and last elements are enough to check the range 1 to 80.
  const std::set<int> first(t.picks, t.picks + 10);
  EXPECT_EQ(first.size(), 10u);
  EXPECT_EQ(*first.begin() >= 1 && *first.rbegin() <= 80, true);
  ASSERT_TRUE(keno::SetKind(&t, kKenoQuickPick10, &random));
  // The fixed seed makes this repeatable: the second draw gives the same numbers in every run, so
  // the check can't fail now and then by chance.
  EXPECT_NE(std::set<int>(t.picks, t.picks + 10), first);
  // "None" clears the picks and keeps the price; "None" again changes nothing.
  ASSERT_TRUE(keno::SetKind(&t, kKenoPicked, &random));
  EXPECT_EQ(keno::CountPicks(t), 0);
  EXPECT_EQ(t.price, 2);
  EXPECT_FALSE(keno::SetKind(&t, kKenoPicked, &random));
  // Quick Pick 20 ends at $5 from $1, at $10 from $20; Quick Pick 5 drops a Special bet.
  KenoTicketRecord q20 = keno::FreshTicket();
  ASSERT_TRUE(keno::SetKind(&q20, kKenoQuickPick20, &random));
  EXPECT_EQ(keno::CountPicks(q20), 20);
  EXPECT_EQ(q20.price, 5);
  q20 = keno::FreshTicket();
  q20.price = 20;
  ASSERT_TRUE(keno::SetKind(&q20, kKenoQuickPick20, &random));
  EXPECT_EQ(q20.price, 10);
  KenoTicketRecord special = WithPicks(5, 14);
  special.special = 1;
  ASSERT_TRUE(keno::SetKind(&special, kKenoQuickPick5, &random));
  EXPECT_EQ(keno::CountPicks(special), 5);
  EXPECT_EQ(special.special, 0);
  // Dropping the Special bet turns $14 back into $5, the same pair that SetSpecial uses.
  EXPECT_EQ(special.price, 5);
  // The Edge on a $20 ticket with 12 picks: no picks, $5; chosen again: unchanged.
  KenoTicketRecord edge = WithPicks(12, 20);
  ASSERT_TRUE(keno::SetKind(&edge, kKenoEdge, &random));
  EXPECT_EQ(keno::CountPicks(edge), 0);
  EXPECT_EQ(edge.price, 5);
  EXPECT_FALSE(keno::SetKind(&edge, kKenoEdge, &random));
  // The kinds run from 0 to 6, so 7 and -1 lie just outside and are refused.
  EXPECT_FALSE(keno::SetKind(&edge, 7, &random));
  EXPECT_FALSE(keno::SetKind(&edge, -1, &random));
}

TEST(KenoTicketEditing, SpecialBetPricesAndPriceChoices) {
  struct Case {
    int price, on, off;
  };
  // The Special prices pair off as 1 with 7, 5 with 14, 10 with 28 and 20 with 70. $2 has no
  // partner and stays $2 both ways. The bet is switched off on the same ticket, so the second half
  // starts from the converted price.
  for (const Case& c : {Case{1, 7, 1}, Case{5, 14, 5}, Case{10, 28, 10}, Case{20, 70, 20}, Case{2, 2, 2}}) {
    KenoTicketRecord t = WithPicks(5, c.price);
    keno::SetSpecial(&t, true);
    EXPECT_EQ(t.price, c.on) << c.price;
    EXPECT_EQ(t.special, 1);
    keno::SetSpecial(&t, false);
    EXPECT_EQ(t.price, c.off) << c.price;
  }
  struct Choices {
    const char* name;
    KenoTicketRecord ticket;
    std::vector<int> prices;
  };
  KenoTicketRecord special = WithPicks(4, 7);
  special.special = 1;
  KenoTicketRecord region = keno::FreshTicket();
  keno::SetKind(&region, kKenoTopBottom);
  const Choices choices[] = {
      {"9 picks", WithPicks(9, 1), {20, 10, 5, 1}},   {"10 picks", WithPicks(10, 2), {20, 10, 5, 2}},
      {"19 picks", WithPicks(19, 2), {20, 10, 5, 2}}, {"20 picks", WithPicks(20, 5), {10, 5}},
      {"special", special, {70, 28, 14, 7}},          {"Top/Bottom", region, {5}},
  };
  for (const Choices& c : choices) {
    int out[4] = {};
    // Prices come highest first and the return value says how many were written; no ticket here
    // has more than four.
    const int n = keno::PriceChoices(c.ticket, out);
    EXPECT_EQ(std::vector<int>(out, out + n), c.prices) << c.name;
  }
  EXPECT_TRUE(keno::CanBetSpecial(WithPicks(4, 1)));
  EXPECT_TRUE(keno::CanBetSpecial(WithPicks(6, 1)));
  EXPECT_FALSE(keno::CanBetSpecial(WithPicks(3, 1)));
  EXPECT_FALSE(keno::CanBetSpecial(WithPicks(7, 1)));
}

TEST(KenoTicketSubmission, WhichTicketsMayBeBoughtAndWhatTheyCost) {
  for (int picks = 0; picks <= 20; ++picks) {
    // A ticket can hold 16 to 19 picks while it is being edited, but it can't be bought until it
    // has 20 or is back to 15.
    const bool playable = (picks >= 1 && picks <= 15) || picks == 20;
    EXPECT_EQ(keno::CanSubmit(WithPicks(picks, 5)), playable) << picks;
  }
  KenoTicketRecord edge = keno::FreshTicket();
  keno::SetKind(&edge, kKenoEdge);
  EXPECT_TRUE(keno::CanSubmit(edge));
  edge.firstGame = 3;
  EXPECT_FALSE(keno::CanSubmit(edge)) << "already submitted";
  KenoTicketRecord t = WithPicks(3, 2);
  t.games = 10;
  EXPECT_EQ(keno::Cost(t), 20);
  t.games = 0;  // an empty games box
  // Cost multiplies by the games box as it stands, so an empty box costs nothing, while
  // SubmittedGames counts it as one game. ChargeTicket has to settle the box at 1 before it takes
  // the money.
  EXPECT_EQ(keno::Cost(t), 0);
  EXPECT_EQ(keno::SubmittedGames(t), 1);
  t.games = 100;
  EXPECT_EQ(keno::SubmittedGames(t), 100);
}

// Only whole dollars count: $4.99 does not buy a $5 game, and paying $3 from $10.75 leaves $7.75.
// A refused charge leaves both the games box and the bank as they were.
TEST(KenoTicketSubmission, ATicketIsChargedToTheSeatsMoneyOnlyWhenItsDollarsCoverIt) {
  struct Case {
    const char* name;
    int price, games;
    Money bank;
    bool charged;
    int gamesAfter;
    Money bankAfter;
  };
  const Case cases[] = {
      {"ten $2 games from $100", 2, 10, {100, 0}, true, 10, {80, 0}},
      {"exactly the bank", 5, 4, {20, 0}, true, 4, {0, 0}},
      {"the cents stay", 1, 3, {10, 75}, true, 3, {7, 75}},
      {"an empty games box buys one game", 5, 0, {12, 0}, true, 1, {7, 0}},
      {"a dollar short", 5, 3, {14, 0}, false, 3, {14, 0}},
      {"cents do not make up a dollar", 5, 1, {4, 99}, false, 1, {4, 99}},
      {"a bank below zero buys nothing", 1, 1, {-3, 0}, false, 1, {-3, 0}},
  };
  for (const Case& c : cases) {
    KenoTicketRecord t = WithPicks(4, c.price);
    t.games = static_cast<decltype(t.games)>(c.games);
    Purse purse(c.bank);
    EXPECT_EQ(keno::ChargeTicket(&t, purse), c.charged) << c.name;
    EXPECT_EQ(t.games, c.gamesAfter) << c.name;
    EXPECT_EQ(purse.GetMoney().dollars, c.bankAfter.dollars) << c.name;
    EXPECT_EQ(purse.GetMoney().cents, c.bankAfter.cents) << c.name;
  }
}

TEST(KenoTicketRecordLayout, ThirtySixBytesAtTheirOwnOffsets) {
  // The offsets as the player file lays a ticket out, written down here on
  // their own: kind, price, games, special, done, 20 picks, 3 unused, first
  // game (4 bytes), net (4 bytes), little-endian.
  struct Field {
    const char* name;
    size_t offset, width;
  };
  const Field fields[] = {{"kind", 0, 1},     {"price", 1, 1},       {"games", 2, 1}, {"special", 3, 1},
                          {"done", 4, 1},     {"picks", 5, 20},      {"first game", 28, 4}, {"net", 32, 4}};
  PlayerRecord record;
  InitRecordGeneral(&record, 0);
  // A slot other than the first also tests the 36-byte step between tickets, not just where the
  // list begins.
  KenoTicketRecord& t = record.kenoTickets[7];
  t.kind = kKenoLeftRight;
  t.price = 70;
  t.games = 100;
  t.special = 1;
  t.done = 1;
  // Twenty different values, 61 to 80, so a shifted or swapped pick byte would show.
  for (int i = 0; i < 20; ++i) t.picks[i] = static_cast<uint8_t>(61 + i);
  t.firstGame = 995;
  t.net = -123456;
  std::vector<uint8_t> image(kPlayerRecordSize);
  EncodePlayerRecord(record, image.data());
  // The tickets begin at byte 148 of the record, so slot 7 begins at 148 + 36 * 7 = 400.
  const uint8_t* at = image.data() + 148 + 36 * 7;
  // Builds the number byte by byte, lowest first, so the result doesn't depend on the machine's
  // byte order. It stops at four bytes, which is why the 20 picks are checked one at a time
  // instead.
  auto value = [&](const Field& f) {
    uint32_t v = 0;
    for (size_t i = 0; i < f.width && i < 4; ++i) v |= uint32_t{at[f.offset + i]} << (8 * i);
    return v;
  };
  EXPECT_EQ(value(fields[0]), 6u);
  EXPECT_EQ(value(fields[1]), 70u);
  EXPECT_EQ(value(fields[2]), 100u);
  EXPECT_EQ(value(fields[3]), 1u);
  EXPECT_EQ(value(fields[4]), 1u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(at[fields[5].offset + i], 61 + i) << "pick " << i;
  EXPECT_EQ(value(fields[6]), 995u);
  // The bytes are gathered unsigned, where -123456 reads as 4294843840; the cast restores the
  // sign.
  EXPECT_EQ(static_cast<int32_t>(value(fields[7])), -123456);
  // The next slot begins 36 bytes on; an unused slot is kind 255.
  EXPECT_EQ(at[36], 255);
  // And the image reads back to the same ticket.
  PlayerRecord back;
  ASSERT_TRUE(DecodePlayerRecord(image.data(), image.size(), &back));
  // Compares from the kind through the last pick and stops before the unused bytes; the two fields
  // behind them are checked by value.
  EXPECT_EQ(0, std::memcmp(&back.kenoTickets[7], &t, offsetof(KenoTicketRecord, picks) + 20));
  EXPECT_EQ(back.kenoTickets[7].firstGame, 995u);
  EXPECT_EQ(back.kenoTickets[7].net, -123456);
}

// Ten games from 995 end at 995 + 9 = 1004, which wraps to 4. Every number from 1 to 1000 is
// tried, so a game covered by mistake would show as well.
TEST(KenoTicketGames, TenGamesFrom995WrapTo4) {
  KenoTicketRecord t = WithPicks(4, 1);
  t.firstGame = 995;
  t.games = 10;
  std::vector<int> covered;
  for (int g = 1; g <= 1000; ++g) {
    if (keno::Covers(t, g)) covered.push_back(g);
  }
  EXPECT_EQ(covered, (std::vector<int>{1, 2, 3, 4, 995, 996, 997, 998, 999, 1000}));
  for (int g = 1; g <= 1000; ++g) EXPECT_EQ(keno::EndsAt(t, g), g == 4) << g;
  struct Left {
    int next, games;
  };
  // The next game itself counts as left: from 1000 the ticket still plays 1000, 1, 2, 3 and 4,
  // five games. A next game outside the ticket's run gives 0, on either side of it.
  for (const Left& l : {Left{995, 10}, Left{1000, 5}, Left{1, 4}, Left{2, 3}, Left{4, 1}, Left{5, 0}, Left{994, 0}}) {
    EXPECT_EQ(keno::GamesLeft(t, l.next), l.games) << "next game " << l.next;
  }
  t.done = 1;
  // A done ticket has nothing left even inside its run, where game 2 gave 3 just above.
  EXPECT_EQ(keno::GamesLeft(t, 2), 0);
  // The game counter: 1000 is followed by 1.
  EXPECT_EQ(keno::NextGameNumber(1000), 1);
  EXPECT_EQ(keno::NextGameNumber(999), 1000);
  EXPECT_EQ(keno::PreviousGameNumber(1), 1000);
  // An unsubmitted ticket plays no game.
  EXPECT_EQ(keno::GamesLeft(WithPicks(4, 1), 1), 0);
}

}  // namespace
