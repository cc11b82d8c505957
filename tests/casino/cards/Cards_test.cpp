// Cards, decks and hands: face views, dealing from the top index, the five-pass
// shuffle and the drag of a card.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "casino/cards/Hand.h"
#include "casino/cards/TavloDeck.h"
#include "framework/qorEvent.h"

namespace {

// A deck that makes and keeps its own cards, with a fixed seed so that every shuffle can be
// repeated.
class Deck : public TavloDeck {
 public:
  explicit Deck(int cards, uint32_t seed = 7) {
    random_->Seed(seed);
    for (int i = 0; i < cards; ++i) {
      owned_.push_back(std::make_unique<TavloCard>());
      // Card 0 is rank 1 of suit 0, card 13 is rank 1 of suit 1 and card 51 is rank 13 of suit 3.
      // AddCard inserts at the front, so the finished deck runs in the opposite order.
      AddCard(owned_.back().get(), 1 + i % 13, (i / 13) % 4, 0);
    }
    // Dealing starts at the last index, which holds the card added first.
    SetTop(Size() - 1);
  }
  std::vector<TavloCard*> Order() const {
    std::vector<TavloCard*> order;
    for (int i = 0; i < Size(); ++i) order.push_back(At(i));
    return order;
  }

 private:
  // The deck works with plain pointers; holding each card through a unique_ptr keeps its address
  // fixed while this vector grows.
  std::vector<std::unique_ptr<TavloCard>> owned_;
};

// The view is 2800 + 13 * suit + rank - 1, so rank 1 of suit 2 gives 2826. A high ace changes its
// rank to 14 but keeps the picture of rank 1: 14 of suit 1 is 2813.
TEST(TavloCards, FaceViewsRunAceToKingPerSuit) {
  struct Case {
    int rank, suit, aceHigh;
    int rankAfter, view;
  };
  const Case cases[] = {{1, 2, 1, 14, 2826}, {1, 2, 0, 1, 2826}, {13, 3, 0, 13, 2851}, {1, 0, 0, 1, 2800},
                        {2, 0, 0, 2, 2801},  {13, 0, 1, 13, 2812}, {14, 1, 1, 14, 2813}};
  for (const Case& c : cases) {
    TavloCard card;
    TavloDeck deck;
    deck.AddCard(&card, c.rank, c.suit, c.aceHigh);
    EXPECT_EQ(card.GetRank(), c.rankAfter) << c.rank << "/" << c.suit;
    EXPECT_EQ(card.GetSuit(), c.suit);
    EXPECT_EQ(card.GetFaceView(), c.view) << c.rank << "/" << c.suit;
    EXPECT_EQ(card.GetBackView(), 27001);
    deck.RemoveAll();
  }
  std::set<int> views;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) views.insert(CardFaceView(rank, suit));
  }
  // Fifty-two different views with 2800 as the lowest and 2851 as the highest leave no gap and no
  // duplicate.
  EXPECT_EQ(views.size(), 52u);
  EXPECT_EQ(*views.begin(), 2800);
  EXPECT_EQ(*views.rbegin(), 2851);
}

TEST(TavloCards, AddCardPutsTheCardInFront) {
  Deck deck(3);
  EXPECT_EQ(deck.At(0)->GetRank(), 3);
  EXPECT_EQ(deck.At(2)->GetRank(), 1);
}

TEST(TavloCards, DealingRunsFromTheTopIndexDown) {
  Deck deck(3);
  EXPECT_EQ(deck.Deal(), deck.At(2));
  EXPECT_EQ(deck.Deal(), deck.At(1));
  EXPECT_EQ(deck.Deal(), deck.At(0));
  EXPECT_EQ(deck.Deal(), nullptr);
  // Four deals from index 2 end at -2, so a negative index means nothing is left, not only -1.
  EXPECT_EQ(deck.GetTop(), -2) << "an empty deal still lowers the index";
  TavloDeck empty;
  empty.SetTop(0);
  EXPECT_EQ(empty.Deal(), nullptr);
  EXPECT_EQ(empty.GetTop(), -1);
}

TEST(TavloCards, TheShuffleIsFivePassesOfOneDrawPerCard) {
  Deck deck(52, 1234);
  std::vector<TavloCard*> expected = deck.Order();
  // A second generator with the same seed must draw the same numbers in the same order, 5 * 52 =
  // 260 of them. An extra draw, or a pass that skipped a card, would make the orders differ.
  Random mirror;
  mirror.Seed(1234);
  for (int pass = 0; pass < 5; ++pass) {
    for (int i = 0; i < 52; ++i) std::swap(expected[i], expected[mirror.Range(51)]);
  }
  deck.Shuffle();
  EXPECT_EQ(deck.Order(), expected);
  EXPECT_EQ(std::set<TavloCard*>(expected.begin(), expected.end()).size(), 52u);
}

TEST(TavloCards, ShufflingAFirstPartLeavesTheRest) {
  Deck deck(10, 99);
  const std::vector<TavloCard*> before = deck.Order();
  deck.ShuffleFirst(6);
  const std::vector<TavloCard*> after = deck.Order();
  for (int i = 6; i < 10; ++i) EXPECT_EQ(after[i], before[i]);
  // Compared as sets, the first six places must hold the same six cards in whatever order.
  EXPECT_EQ(std::set<TavloCard*>(after.begin(), after.begin() + 6),
            std::set<TavloCard*>(before.begin(), before.begin() + 6));
  deck.ShuffleFirst(1);
  EXPECT_EQ(deck.Order(), after);
  deck.ShuffleFirst(40);  // more than the deck: the whole deck, never beyond
  EXPECT_EQ(deck.Size(), 10);
  Deck one(1);
  const std::vector<TavloCard*> single = one.Order();
  one.Shuffle();
  EXPECT_EQ(one.Order(), single);
}

TEST(TavloCards, DraggingACard) {
  TavloCard card;
  card.SetSize(40, 60);
  card.SetPosition(100, 100);
  card.SetPriority(7);
  card.Show();
  qorEvent right;
  right.type = MOUSE_DOWN;
  right.x = 110, right.y = 110;
  right.modifiers = MOD_RIGHT_BUTTON;
  EXPECT_EQ(card.HandleEvent(&right), 1);
  EXPECT_EQ(card.IsDragging(), 0) << "a right press is claimed without a drag";

  qorEvent outside;
  outside.type = MOUSE_DOWN;
  outside.x = 10, outside.y = 10;
  outside.modifiers = MOD_LEFT_BUTTON;
  EXPECT_EQ(card.HandleEvent(&outside), 0);

  qorEvent down;
  down.type = MOUSE_DOWN;
  // The press is 10 right of and 20 below the card's corner, and the drag keeps that offset: a
  // pointer at 300, 20 puts the card at 290, 0.
  down.x = 110, down.y = 120;
  down.modifiers = MOD_LEFT_BUTTON;
  EXPECT_EQ(card.HandleEvent(&down), 1);
  EXPECT_EQ(card.IsDragging(), 1);
  // The card is raised to 100 while it is dragged, and its own priority of 7 comes back on
  // release.
  EXPECT_EQ(card.GetPriority(), 100);
  qorEvent move;
  move.type = MOUSE_MOVE;
  move.x = 300, move.y = 20;  // far outside the card: the drag still follows
  // The move shifts the card but is not claimed, unlike the press and the release.
  EXPECT_EQ(card.HandleEvent(&move), 0);
  EXPECT_EQ(card.GetX(), 290);
  EXPECT_EQ(card.GetY(), 0);
  qorEvent up;
  up.type = MOUSE_UP;
  up.x = 400, up.y = 420;
  up.modifiers = MOD_LEFT_BUTTON;
  EXPECT_EQ(card.HandleEvent(&up), 1);
  EXPECT_EQ(card.IsDragging(), 0);
  EXPECT_EQ(card.GetPriority(), 7);
  EXPECT_EQ(card.GetX(), 390);
  EXPECT_EQ(card.GetY(), 400);
  qorEvent claimed = down;
  // This point is inside the card's new place at 390, 400, so only the claimed flag can explain
  // the refusal.
  claimed.x = 395, claimed.y = 405;
  claimed.claimed = 1;
  EXPECT_EQ(card.HandleEvent(&claimed), 0);
}

TEST(TavloCards, ResetTurnsTheCardDown) {
  TavloCard card;
  card.SetFaceUp(1);
  card.SetSelected(1);
  card.Reset();
  EXPECT_EQ(card.IsFaceUp(), 0);
  EXPECT_EQ(card.IsSelected(), 0);
  EXPECT_EQ(card.GetOwner(), -1);
}

TEST(TavloCards, HandsLayEachCardOverTheLast) {
  Hand hand;
  EXPECT_EQ(hand.NextCardPriority(), 5);
  TavloCard a, b, c;
  hand.AddToEnd(&a);
  hand.AddToEnd(&b);
  hand.AddToEnd(&c);
  // The priority is 5 plus the number of cards held, here 5 + 3.
  EXPECT_EQ(hand.NextCardPriority(), 8);
  hand.SetOwner(2);
  hand.SetX(40);
  hand.SetY(300);
  hand.SetOrientation(1);
  EXPECT_EQ(hand.GetOwner(), 2);
  EXPECT_EQ(hand.GetX(), 40);
  EXPECT_EQ(hand.GetY(), 300);
  EXPECT_EQ(hand.GetOrientation(), 1);
  // The cards are declared after the hand and so are destroyed before it; emptying the hand keeps
  // it from pointing at dead cards when its turn comes.
  hand.RemoveAll();
}

}  // namespace
