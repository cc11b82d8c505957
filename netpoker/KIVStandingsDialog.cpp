// The standings dialog of a local game's end.

#include "netpoker/KIVStandingsDialog.h"

#include <cstdio>

#include "casino/characters/BoardCharacter.h"
#include "netpoker/KIVPokerGame.h"
#include "netpoker/NetPokerArt.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

constexpr int32_t kTextX = 33 + art::kStandingsShift, kTextWidth = 200, kRowWidth = 175, kLineHeight = 15;
// Four lines at a step of 16 start at 35, 51, 67 and 83. The last ends at 98, above the players'
// frame at 110.
constexpr int32_t kFirstLineY = 35, kLineStep = 16;
constexpr int32_t kFrameX = 22 + art::kStandingsShift, kFrameY = 110, kFrameWidth = 200, kFrameHeight = 165;
// Eight rows run from 125 to 125 + 7 * 18 = 251 and end at 266, inside the frame, whose bottom is
// at 110 + 165 = 275. A larger step or more rows would need a taller frame.
constexpr int32_t kFirstRowY = 125, kRowStep = 18;
constexpr int32_t kOkX = 153 + art::kStandingsShift, kOkY = 293;
constexpr int32_t kPriority = 3;
constexpr int32_t kLeftMiddle = qorText::kJustifyLeft | qorText::kJustifyMiddle;
constexpr char kEnter = 13;
constexpr int32_t kShortGame = 25, kLongGame = 50;

}  // namespace

// The controls are made on the first call and reused afterwards, while the title and texts are set
// again on later calls. Call it before Show to bring the figures up to date.
void KIVPokerStandingsDialog::Build() {
  SetTitle("Current Standings", art::kTextFont);
  const KIVPokerGame* game = TheKIVGame();
  // The OK button doubles as the mark that the controls exist. Dropping this test would add a
  // second set of controls on the next call.
  if (!ok_) {
    ok_ = MakeButton("OK", kOkX, kOkY, kEnter, 0, false, [this] { Close(); });
    ok_->SetPriority(kPriority);
    for (size_t i = 0; i < lines_.size(); ++i) {
      lines_[i] = MakeText("", art::kSmallLabelFont, kTextX, kFirstLineY + kLineStep * static_cast<int32_t>(i),
                           kTextWidth, kLineHeight, kLeftMiddle);
      lines_[i]->SetPriority(kPriority);
    }
    frame_ = owned_.Make<qorGroupBox>();
    frame_->SetPlane(this);
    frame_->SetPosition(kFrameX, kFrameY);
    frame_->SetSize(kFrameWidth, kFrameHeight);
    frame_->SetTitle("Players");
    frame_->SetTitleFont(art::kHintFont);
    frame_->SetPriority(kPriority);
    frame_->Init();
    frame_->Hide();
    for (size_t i = 0; i < rows_.size(); ++i) {
      rows_[i] = MakeText("", art::kSmallLabelFont, kTextX, kFirstRowY + kRowStep * static_cast<int32_t>(i),
                          kRowWidth, kLineHeight, kLeftMiddle);
      rows_[i]->SetPriority(kPriority);
    }
  }
  // With no game the controls still exist, but their texts stay as they were.
  if (!game) return;
  char text[96];
  // A length of 0 has no hand limit, 1 means 25 hands, and any other value 50.
  if (game->GetGameLength() == 0) {
    std::snprintf(text, sizeof text, "Take it all to win.");
  } else {
    // Before the first hand is counted the line reads "Hand 1 of 25", not "Hand 0 of 25".
    const int32_t played = game->GetHandsPlayed() > 1 ? game->GetHandsPlayed() : 1;
    std::snprintf(text, sizeof text, "Hand %d of %d", played, game->GetGameLength() == 1 ? kShortGame : kLongGame);
  }
  lines_[0]->SetText(text);
  std::snprintf(text, sizeof text, "Minimum bet: %s", FormatMoney(game->GetMinimumBet()).c_str());
  lines_[1]->SetText(text);
  std::snprintf(text, sizeof text, "Maximum bet before draw: %s", FormatMoney(game->GetMaxBetBeforeDraw()).c_str());
  lines_[2]->SetText(text);
  std::snprintf(text, sizeof text, "Maximum bet after draw: %s", FormatMoney(game->GetMaxBetAfterDraw()).c_str());
  lines_[3]->SetText(text);
  // Rows index this array directly, so kRows must not exceed kTableSeats.
  const std::array<int16_t, kTableSeats> order = game->SortSeatsByBank();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const KIVPokerPlayer* p = game->GetPlayer(order[i]);
    BoardCharacter* figure = p ? p->Figure() : nullptr;
    // A place in the order without a player or figure blanks its row, which wipes a name left by
    // an earlier Build.
    if (!p || !figure) {
      rows_[i]->SetText("");
      continue;
    }
    std::snprintf(text, sizeof text, "%s: %s", figure->GetName() ? figure->GetName() : "",
                  FormatMoney(p->GetBank()).c_str());
    rows_[i]->SetText(text);
  }
}

// A null title keeps the one already set, such as Build's. The null checks let this run before
// Build, though just the bare dialog would appear.
void KIVPokerStandingsDialog::Show(const char* title) {
  if (title) SetTitle(title, art::kTextFont);
  qorPlane::Show();
  if (ok_) ok_->Show();
  if (frame_) frame_->Show();
  for (qorText* t : lines_) {
    if (t) t->Show();
  }
  for (qorText* t : rows_) {
    if (t) t->Show();
  }
}

// The game is asked again whether it is over, so closing the dialog while play can still go on
// does not reset anything.
void KIVPokerStandingsDialog::Close() {
  Hide();
  KIVPokerGame* game = TheKIVGame();
  if (game && game->CheckGameOver()) game->ResetForNewGame();
}

}  // namespace netpoker
