// The card pictures on the table: made once per card, faces and backs at their
// priorities, a flight above everything and back on arrival, clicks passed on.

#include "poker/table/view/CardView.h"

#include <gtest/gtest.h>

#include "tests/support/World.h"

namespace world {
namespace {

using poker::Card;
using poker::CardMotion;
using poker::CardViews;
using poker::Deck;

class CardViewTest : public WorldTest {};

TEST_F(CardViewTest, AViewIsMadeOnceAndShowsFaceOrBackAtItsPriority) {
  Deck deck(0, 1);
  CardViews views;
  const Card& card = *deck.At(17);
  // Find only looks up: it gives null for this card until EnsureView has made the view.
  EXPECT_EQ(views.Find(card), nullptr);
  poker::CardView* view = views.EnsureView(card);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsVisible()) << "made hidden";
  EXPECT_EQ(view->GetView(), poker::kCardPicture);
  EXPECT_EQ(views.EnsureView(card), view) << "kept once made";
  views.ShowFace(card);
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->GetPriority(), poker::kCardFacePriority);
  views.ShowBack(card, 0);
  EXPECT_EQ(view->GetPriority(), poker::kCardLowBackPriority);
  // The second argument picks the layer of the back: 0 puts it at the low priority, 1 at the same
  // priority as a face.
  views.ShowBack(card, 1);
  EXPECT_EQ(view->GetPriority(), poker::kCardFacePriority);
  views.HideAll();
  EXPECT_FALSE(view->IsVisible());
  qorEvent click{};
  EXPECT_EQ(view->HandleEvent(&click), 0) << "a card never claims a click";
}

TEST_F(CardViewTest, AFlightRidesAboveEverythingAndLandsAtItsPriority) {
  Deck deck(0, 1);
  CardViews views;
  const Card& card = *deck.At(3);
  views.ShowBack(card, 0);
  poker::CardView* view = views.Find(card);
  view->SetPosition(0, 0);
  view->moveSpeed = 0;  // one step to the target
  CueCounter cue;
  auto* flight = new CardMotion(&cue);
  flight->SetTarget(200, 120);
  view->SetMotion(flight);
  EXPECT_EQ(view->GetPriority(), poker::kCardFlightPriority);
  // The frames are capped at 20 so that a flight which never lands fails the checks below instead
  // of looping. Landing clears the motion and gives the cue once.
  for (int i = 0; i < 20 && view->GetMotion(); ++i) Frame();
  EXPECT_EQ(view->GetMotion(), nullptr);
  EXPECT_EQ(cue.cues, 1);
  EXPECT_EQ(view->GetX(), 200);
  EXPECT_EQ(view->GetY(), 120);
  // The flight's priority is temporary: ShowBack(card, 0) set the low back priority before
  // take-off, and arrival brings it back.
  EXPECT_EQ(view->GetPriority(), poker::kCardLowBackPriority);
}

}  // namespace
}  // namespace world
