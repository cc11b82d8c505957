// How a seat's cards are sorted (high or lowball order) and laid out in a row:
// the draw hand, the seven-card stud hand, the hold'em hand with the board and
// the hand after a discard.

#include "netpoker/KIVPokerGame.h"
#include "netpoker/KIVPokerPlayer.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"

namespace netpoker {

namespace {

// With the formula kFacePriorityTop - (n - i), each card ranks one above its left neighbour; five
// face-up cards get 99 to 103.
constexpr int32_t kFacePriorityTop = 104;
constexpr int32_t kBackPriorityTop = 13;
// Sorting is ascending, so this bonus pushes a wild card towards the end of the hand.
constexpr int32_t kWildKeyBonus = 100;
constexpr int32_t kDownMarkerDx = 5, kDownMarkerDy = 35;
constexpr int32_t kWildThreesNines = 1, kWildSpadeQueen = 2;

void RedrawAll() {
  if (VApplication* app = GetApplication()) {
    if (Window* window = app->GetWindow()) window->InvalidateAll();
  }
}

struct SortKey {
  int32_t key, suitKey;
};

// Lowball subtracts rank and suit from 255, which reverses the order: rank index 7 gives 248 and
// goes before index 3, which gives 252. The ace becomes -1 first, giving 256, so it sorts as the
// lowest card and lands last.
SortKey KeyOf(const KIVPokerCard& card, uint32_t lowball, int32_t wildOption) {
  int32_t r = card.GetRank().index;
  const int32_t s = card.GetSuit().value;
  SortKey k{r, s};
  if (lowball) {
    if (r == kKIVAce.index) r = -1;
    k = {255 - r, 255 - s};
  }
  const KIVCardValue wild{kKIVWildRank, kKIVWildSuit};
  if ((wildOption == kWildThreesNines && KIVCardToCodeThreesNinesWild(card.Value()) == wild) ||
      (wildOption == kWildSpadeQueen && KIVCardToCodeSpadeQueenWild(card.Value()) == wild)) {
    // Added after the lowball flip, so the bonus works in the same direction in both orders.
    k.key += kWildKeyBonus;
  }
  return k;
}

}  // namespace

void KIVPokerPlayer::SortCards(uint32_t lowball) {
  const KIVPokerGame* game = TheKIVGame();
  const int32_t wild = game ? game->GetWildCardOption() : 0;
  const int32_t n = static_cast<int32_t>(hand_.size());
  // n passes; a card smaller than the one before it goes to the front.
  for (int32_t pass = 0; pass < n; ++pass) {
    // Moving a card to the front can put it ahead of a still smaller one, so one pass is not
    // enough: [3,1,2] becomes [1,3,2] and then [2,1,3] in the first pass, and [1,2,3] in the
    // second.
    for (int32_t j = 0; j + 1 < n; ++j) {
      const SortKey a = KeyOf(*hand_[static_cast<size_t>(j)], lowball, wild);
      const SortKey b = KeyOf(*hand_[static_cast<size_t>(j + 1)], lowball, wild);
      if (b.key < a.key || (b.key == a.key && b.suitKey < a.suitKey)) {
        // The pointer is saved before erase removes its slot; the card object itself stays where
        // it is.
        KIVPokerCard* card = hand_[static_cast<size_t>(j + 1)];
        hand_.erase(hand_.begin() + j + 1);
        hand_.insert(hand_.begin(), card);
      }
    }
  }
}

void KIVPokerPlayer::ShowDrawHand(uint32_t lowball) {
  SortCards(lowball);
  LayOutHand(1);
}

// With faceUp at 0 the cards are moved and restacked, but whichever side they show is left alone.
void KIVPokerPlayer::LayOutHand(uint32_t faceUp) {
  const int32_t n = static_cast<int32_t>(hand_.size());
  for (int32_t i = 0; i < n; ++i) {
    KIVPokerCardActor* actor = hand_[static_cast<size_t>(i)]->GetActor();
    // A card without an actor still uses up its place, because x is computed from i.
    if (!actor) continue;
    actor->SetPosition(handPos_.x + kCardSpacing * i, handPos_.y);
    actor->SetPriority(kFacePriorityTop - (n - i));
    if (faceUp) actor->ShowFace();
  }
  if (faceUp) {
    for (auto& marker : downMarkers_) {
      if (marker) marker->Hide();
    }
  }
  RedrawAll();
}

void KIVPokerPlayer::LayOutStudHand(uint32_t showDown, uint32_t hideMarkers) {
  const int32_t n = static_cast<int32_t>(hand_.size());
  size_t shown = 0;
  for (int32_t i = 0; i < n; ++i) {
    KIVPokerCardActor* actor = hand_[static_cast<size_t>(i)]->GetActor();
    if (!actor) continue;
    const int32_t x = handPos_.x + kCardSpacing * i;
    actor->SetPosition(x, handPos_.y);
    actor->SetPriority(kFacePriorityTop - (n - i));
    // In stud order cards 0, 1 and 6 are down cards, while 2 to 5 lie open.
    const bool downCard = i < 2 || i >= 6;
    if (downCard && !showDown) {
      actor->ShowBack(0);
    } else {
      actor->ShowFace();
    }
    // At showdown the down cards are turned up too, so markers tell them from the open ones: with
    // seven cards, markers 0, 1 and 2 go to cards 0, 1 and 6.
    if (showDown && downCard && shown < downMarkers_.size()) {
      if (qorView* marker = downMarkers_[shown].get()) {
        marker->SetPosition(x + kDownMarkerDx, handPos_.y + kDownMarkerDy);
        marker->Show();
      }
      ++shown;
    }
  }
  // This runs after the markers are placed, so it wins over showDown.
  if (hideMarkers) {
    for (auto& marker : downMarkers_) {
      if (marker) marker->Hide();
    }
  }
  RedrawAll();
}

void KIVPokerPlayer::LayOutHoldemHand(uint32_t showDown) {
  const int32_t n = static_cast<int32_t>(hand_.size());
  for (int32_t i = 0; i < n; ++i) {
    KIVPokerCardActor* actor = hand_[static_cast<size_t>(i)]->GetActor();
    if (!actor) continue;
    // The first two cards belong to the seat; the rest form the board, with card 2 at kBoardX
    // itself.
    if (i < 2) {
      actor->SetPosition(handPos_.x + kCardSpacing * i, handPos_.y);
      if (showDown) actor->ShowFace();
      else actor->ShowBack(0);
    } else {
      actor->SetPosition(static_cast<int16_t>(kBoardX + kCardSpacing * (i - 2)), kBoardY);
      actor->ShowFace();
    }
    actor->SetPriority(kFacePriorityTop - (n - i));
  }
  RedrawAll();
}

void KIVPokerPlayer::LayOutHandAfterDiscard(uint32_t faceUp) {
  const int32_t n = static_cast<int32_t>(hand_.size());
  for (int32_t i = 0; i < n; ++i) {
    KIVPokerCardActor* actor = hand_[static_cast<size_t>(i)]->GetActor();
    if (!actor) continue;
    actor->SetPosition(handPos_.x + kCardSpacing * i, handPos_.y);
    // Five face-down cards get priorities 8 to 12, well below the 99 to 103 of a face-up hand.
    if (faceUp) {
      actor->SetPriority(kFacePriorityTop - (n - i));
      actor->ShowFace();
    } else {
      actor->SetPriority(kBackPriorityTop - (n - i));
      actor->ShowBack(0);
    }
  }
}

}  // namespace netpoker
