#pragma once
// The ticket view beside the board: one at a time, the tickets the seated
// persons hold for the current game, with the player's name, the ticket's game
// range, picks, games, price and cost and a small card of the 80 numbers with
// the picks crossed; during a drawing each drawn number is marked on the card.
// Four arrows page through the players and through each player's tickets. It
// works on copies of the tickets, taken when built and after every drawing,
// and never changes a ticket.

#include <cstdint>
#include <memory>

#include "framework/controls/qorButton.h"
#include "framework/qorText.h"
#include "framework/qorView.h"
#include "games/keno/rules/KenoTable.h"

namespace keno {

class KenoTicketHand;

/// 0 previous player, 1 next player, 2 previous ticket, 3 next ticket.
class KenoTicketHandScrollButton : public qorButton {
 public:
  KenoTicketHandScrollButton(KenoTicketHand* hand, int32_t direction) : hand_(hand), direction_(direction) {}
  void Activate() override;
  void TurnOn();
  void TurnOff();

 private:
  KenoTicketHand* hand_;
  int32_t direction_;
};

class KenoTicketHand : public qorView {
 public:
  static constexpr int32_t kPlayers = kTablePersons;

  KenoTicketHand();
  ~KenoTicketHand() override;
  /// The panel takes no input of its own.
  int32_t HandleEvent(qorEvent* event) override;
  void Hide() override;

  /// After the board is built: shows the first holder's ticket, or, when no
  /// seated person holds a ticket for the current game, hides the panel and
  /// opens the keno tickets dialog.
  void Open();
  void ReloadTickets();
  void SelectPlayer(int32_t index);
  void ShowTicket();
  void HideTicket();
  void MarkDrawnNumber(int32_t number);
  /// After the drawing's last ball: the shown ticket's result in this game,
  /// "WON $600" or "NO WIN", in the strip beside its game numbers, kept while
  /// the view pages until the drawn marks are cleared.
  void ShowResult();
  void ClearDrawnMarks();
  void SetOverlayOpacity(uint8_t opacity);
  void UpdateScrollButtons();
  void PreviousPlayer();
  void NextPlayer();
  void PreviousTicket();
  void NextTicket();

  // What the panel shows (for tests).
  int32_t PlayerCount() const { return holders_; }
  int32_t CurrentPlayer() const { return current_; }
  const char* PlayerName(int32_t holder) const;
  /// The index (0..99) of the ticket shown for the current player, -1 for none.
  int32_t ShownTicket() const;
  qorText* NameText() const { return name_.get(); }
  qorText* RangeText() const { return range_.get(); }
  qorText* PicksText() const { return picks_.get(); }
  qorText* GamesText() const { return games_.get(); }
  qorText* PriceText() const { return price_.get(); }
  qorText* CostText() const { return cost_.get(); }
  qorText* ResultText() const { return result_.get(); }
  qorView* Overlay() const { return overlay_.get(); }
  qorView* SpecialBet() const { return specialBet_.get(); }
  bool IsPickMarked(int32_t number) const { return pickMarks_[number - 1]->IsVisible() != 0; }
  bool IsDrawnMarked(int32_t number) const { return drawnMarks_[number - 1]->IsVisible() != 0; }
  KenoTicketHandScrollButton* Button(int32_t direction) const { return buttons_[direction].get(); }

 private:
  struct Player {
    char name[16] = {};
    int32_t look = 0;
    KenoTicketRecord tickets[kTicketsPerPerson];
    int32_t valid[kTicketsPerPerson] = {};
    int32_t validCount = 0;
    int32_t position = 0;
  };
  /// Collects the persons and their tickets for the current game: the
  /// holders of valid tickets are packed first, so each can be reached.
  void Collect();
  /// Shows the first holder's ticket; false when nobody holds one.
  bool ShowFirstHolder();
  Player& Holder(int32_t i) { return players_[holderOf_[i]]; }
  const Player& Holder(int32_t i) const { return players_[holderOf_[i]]; }

  Player players_[kPlayers];
  int32_t holderOf_[kPlayers] = {};
  int32_t persons_ = 0;
  int32_t holders_ = 0;
  int32_t current_ = 0;

  /// The result text of the shown ticket (ShowResult).
  void UpdateResult(const KenoTicketRecord& ticket);

  std::unique_ptr<qorText> name_, range_, picks_, games_, price_, cost_, result_;
  bool resultShown_ = false;
  std::unique_ptr<KenoTicketHandScrollButton> buttons_[4];
  std::unique_ptr<qorView> specialBet_;
  std::unique_ptr<qorView> overlay_;
  std::unique_ptr<qorText> pickMarks_[kKenoNumbers];
  std::unique_ptr<qorView> drawnMarks_[kKenoNumbers];
};

/// The panel picture of a person's look: the look groups' two tickets.
int32_t TicketPanelView(int32_t look);

}  // namespace keno
