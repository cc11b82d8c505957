#pragma once
// The poker room's test world: the casino room world whose room 4 is the real
// poker room, with a small family of its own ("high card": antes, five cards
// each, one betting decision and one draw for the person, the best first card
// takes the pot) put in the game's family place, so that the room's dialogs,
// cards, chips and banks can be played through as a player plays them.

#include <filesystem>
#include <functional>
#include <string>

#include "casino/GamblersBank.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "poker/game/PokerFamilyScript.h"
#include "poker/room/PokerRoom.h"
#include "tests/casino/room/RoomWorld.h"

namespace poker_room_test {

inline const RoomTableEntry kPokerRooms[] = {
    {kRoomPoker, "Poker", BuildPokerRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

/// The test family's hand: every seat antes the blind, five cards each (the
/// person's face up), the person bets or folds in the play dialog and marks
/// discards in the discard dialog (the marked cards are replaced), and the
/// highest first card of those left takes the pot.
class HighCardScript : public poker::PokerFamilyScript {
 public:
  static inline int32_t lastAnswer = 0;
  static inline int32_t replaced = 0;
  static inline int32_t lastWinner = -1;

 protected:
  void EnterState(int32_t state) override {
    poker::PokerGame& g = Game();
    switch (state) {
      case 0:
        // As the table's families do: a seat that cannot cover the bet unit sits out.
        for (int32_t s = 0; s < poker::kSeatCount; ++s) {
          if (!g.IsPresent(s)) continue;
          poker::PokerPlayer& p = *g.GetPlayer(s);
          p.SetPlaying(p.GetMoney() >= g.GetBetUnit() ? poker::kInHand : poker::kNotPlaying);
        }
        g.ClearTable(true);
        g.RotateButton();
        players_ = g.AssignBettingPositions();
        g.GetDeck().Shuffle();
        View().PlaySound(poker::PokerSound::kShuffle);
        g.GetPotManager().Init(static_cast<int16_t>(players_));
        g.GetPotManager().StartAnteRound(g.GetBlind(), 0);
        pot_ = 0;
        deal_ = 0;
        WakeAfter(2);
        break;
      case 1: {  // the antes, then one card per step round the table
        if (deal_ == 0) {
          for (int32_t position = 0; position < players_; ++position) {
            MoveToPot(g.SeatAtPosition(position), g.GetBlind());
            g.GetPotManager().PostAnte();
            pot_ += g.GetBlind();
          }
        }
        const int32_t seat = deal_ % poker::kSeatCount;
        if (g.IsPresent(seat) && g.GetPlayer(seat)->IsPlaying() == poker::kInHand) g.DealCard(*g.GetPlayer(seat), seat == poker::kHumanSeat);
        if (++deal_ < 5 * poker::kSeatCount) SetNextState(1);
        break;
      }
      case 2:
        lastAnswer = 0;
        if (HumanIn()) {
          g.SetCurrentSeat(poker::kHumanSeat);
          g.GetPotManager().StartBettingRound(
              static_cast<int16_t>(g.GetPlayer(poker::kHumanSeat)->GetBettingPosition()), 3);
          View().ShowCards(poker::kHumanSeat, true);
          OpenPlayDialog(g.GetEarlyBet(), 0, poker::kCheckCallButton);
        }
        WakeAfter(0);
        break;
      case 3:
        if (HumanIn() && PlayAnswer() == poker::kAnswerNone) {
          SetNextState(3);
          WakeAfter(0);
          break;
        }
        lastAnswer = PlayAnswer();
        if (lastAnswer == poker::kFoldButton) {
          g.GetPlayer(poker::kHumanSeat)->SetPlaying(poker::kFoldedPlaying);
          View().HideCards(poker::kHumanSeat);
          SetNextState(6);
        } else if (lastAnswer == poker::kRaiseOpenButton) {
          MoveToPot(poker::kHumanSeat, g.GetEarlyBet());
          g.GetPotManager().Bet(g.GetEarlyBet());
          pot_ += g.GetEarlyBet();
        }
        WakeAfter(0);
        break;
      case 4:
        if (HumanIn()) OpenDiscardDialog(3, {1, 1, 0, 0, 0}, "Keep the best of them.");
        WakeAfter(0);
        break;
      case 5:
        if (HumanIn() && DiscardAnswer() == poker::kAnswerNone) {
          SetNextState(5);
          WakeAfter(0);
          break;
        }
        if (HumanIn()) {
          poker::PokerPlayer& me = *g.GetPlayer(poker::kHumanSeat);
          std::vector<const poker::Card*> out;
          for (int32_t pos = 0; pos < 5; ++pos) {
            if (Discards().DiscardsPosition(pos)) out.push_back(me.GetCard(pos));
          }
          replaced = static_cast<int32_t>(out.size());
          for (const poker::Card* c : out) {
            me.RemoveCard(c);
            g.Discard(c);
            g.DealCard(me, true);
          }
        }
        break;
      case 6: {
        int32_t best = -1, winner = -1;
        for (int32_t s = 0; s < poker::kSeatCount; ++s) {
          const poker::PokerPlayer* p = g.GetPlayer(s);
          if (!g.IsPresent(s) || p->IsPlaying() != poker::kInHand || p->GetCardCount() == 0) continue;
          if (p->GetCard(0)->GetSortRank() > best) best = p->GetCard(0)->GetSortRank(), winner = s;
        }
        for (int32_t s = 0; s < poker::kSeatCount; ++s) {
          if (g.IsPresent(s) && g.GetPlayer(s)->IsPlaying() == poker::kInHand) View().ShowCards(s, true);
        }
        MarkShowdown();
        PayFromPot(winner, pot_);
        g.GetPlayer(winner)->ShowWinnerMarker();
        g.EndHand();
        lastWinner = winner;
        // A computer winner remarks on it, and the hand waits for the speech.
        if (winner == poker::kHumanSeat || !Remark(winner, poker::TalkRemark::kWinPot)) WakeAfter(10);
        break;
      }
      default:
        Finish();
        break;
    }
  }

 private:
  bool HumanIn() const {
    const poker::PokerPlayer* me = Game().GetPlayer(poker::kHumanSeat);
    return me->GetKind() == poker::kHumanPlayer && me->IsPlaying() == poker::kInHand;
  }
  int32_t pot_ = 0;
  int32_t deal_ = 0;
  int32_t players_ = 0;
};

inline std::unique_ptr<poker::PokerFamilyScript> MakeHighCard() { return std::make_unique<HighCardScript>(); }

class PokerWorld : public room_test::RoomWorld {
 protected:
  PokerWorld() {
    Game::SetRoomTable(kPokerRooms, std::size(kPokerRooms));
    previous_ = poker::ReplaceFamilyScript(poker::kFamilyDraw, &MakeHighCard);
  }
  ~PokerWorld() override { poker::ReplaceFamilyScript(poker::kFamilyDraw, previous_); }

  /// Alice (with `bank`) and seven computer characters at the table of `variant`.
  RoomPoker* SeatAlice(int32_t bank, int32_t variant = poker::kFiveDraw) {
    Persons({{"Alice", bank}});
    Record(0)->charactersOn = 1;
    game_->GetGameBlock(kGamePoker, 0)->SetU16(block::kPokerVariation, static_cast<uint16_t>(variant));
    game_->RequestRoom(kRoomPoker);
    Frame();
    RunUntil([] { return Dealing() != nullptr && Dealing()->IsShown(); }, 600);
    return ThePokerRoom();
  }
  static PokerTable* Table() { return ThePokerRoom() ? ThePokerRoom()->Table() : nullptr; }
  static PokerDealDialog* Dealing() { return Table() ? Table()->DealDialog() : nullptr; }
  /// A left click at (x, y), as the window sends it.
  void Click(int32_t x, int32_t y) {
    host_->PostMessage(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Frames(2);
  }
  /// A click in the middle of a dialog's control.
  void ClickOn(qorPlane* dialog, qorFeature* control) {
    Click(dialog->GetLeft() + control->GetX() + control->GetWidth() / 2,
          dialog->GetTop() + control->GetY() + control->GetHeight() / 2);
  }
  void Key(char key) {
    host_->PostMessage(host::WM_CHAR, static_cast<uint8_t>(key), 0);
    Frames(2);
  }
  int32_t Bank(int32_t seat) { return Table()->Game().GetPlayer(seat)->GetMoney(); }
  /// The screen as it stands, kept as NAME.png in the test's folder.
  void Shot(const std::string& name) {
    Frames(2);
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    const std::string path = std::filesystem::current_path().string() + "/" + name + ".png";
    ASSERT_TRUE(host_->SaveScreenshot(path)) << path;
  }
  int64_t TableMoney() { return Table()->Game().TotalSeatMoney(); }

 private:
  poker::FamilyScriptMaker previous_ = nullptr;
};

}  // namespace poker_room_test
