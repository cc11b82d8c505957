#pragma once
// The networked poker room's test world: the casino room world with a
// network session (the game's internet mode) and a scripted poker client
// standing in for the network layer. The tests call the table's operations as
// the client does for the server's messages, click and key the dialogs as a
// player does, and read what the client was asked to send.

#include <filesystem>
#include <string>
#include <vector>

#include "casino/characters/BoardCharacter.h"
#include "casino/characters/Plaque.h"
#include "casino/records/PlayerRecord.h"
#include "framework/qorEvent.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVRoomPoker.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Window.h"
#include "tests/casino/room/RoomWorld.h"

namespace netpoker_test {

/// The network client as the tests script it: its table mirror is set by the
/// test, and every answer it is asked to send is kept with the room's slots
/// as they stood.
class ScriptedClient : public netpoker::KIVPokerClient {
 public:
  int32_t OwnSeat() const override { return ownSeat; }
  const netpoker::KIVTableMirror& Mirror() const override { return mirror; }
  void ResetTable() override {
    ++resets;
    mirror = netpoker::KIVTableMirror{};
    if (netpoker::KIVPokerGame* game = netpoker::TheKIVGame()) game->SetFamily(netpoker::kFamilyDraw);
  }
  void SendMySeat() override { ++seatsSent; }
  void SendAnte() override { antes.push_back(Slot(netpoker::kPhaseAnte)); }
  void SendBet() override {
    bets.push_back(Slot(netpoker::kPhaseMakePlay));
    netpoker::KIVRoomPoker* room = netpoker::TheKIVRoom();
    const int32_t amount = room && room->BetDialog() ? room->BetDialog()->GetAmount() : 0;
    messages.push_back(netpoker::MakeBetMessage(Slot(netpoker::kPhaseMakePlay), amount, mirror, ownSeat));
  }
  void SendDiscards() override {
    std::vector<uint8_t> cards;
    netpoker::KIVRoomPoker* room = netpoker::TheKIVRoom();
    netpoker::KIVPokerPlayer* me = netpoker::TheKIVGame()->GetPlayer(ownSeat);
    for (int32_t j = 0; j < 5 && j < static_cast<int32_t>(me->Hand().size()); ++j) {
      if (room->GetDiscardMark(4 - j)) cards.push_back(me->Hand()[static_cast<size_t>(j)]->GetValue());
    }
    discards.push_back(cards);
  }
  uint32_t IsPartialBankSet(int16_t seat) const override { return seat == partialSeat ? 1 : 0; }
  void OpenChatLog(int32_t, int32_t, int32_t) override { ++chatLogs; }
  void CreateChatBalloon(int32_t, int32_t, int32_t, int32_t) override { ++balloons; }

  static int16_t Slot(int32_t slot) {
    netpoker::KIVRoomPoker* room = netpoker::TheKIVRoom();
    return room ? room->GetAnswer(slot) : netpoker::kAnswerPending;
  }

  int32_t ownSeat = 5;
  int16_t partialSeat = -1;
  netpoker::KIVTableMirror mirror;
  int32_t resets = 0, seatsSent = 0, chatLogs = 0, balloons = 0;
  std::vector<int16_t> antes, bets;
  std::vector<netpoker::KIVBetMessage> messages;
  std::vector<std::vector<uint8_t>> discards;
};

inline const RoomTableEntry kNetPokerRooms[] = {
    {kRoomPoker, "Poker", netpoker::BuildNetPokerRoom},
    {kRoomCasinoFloor, "Casino", room_test::BuildTestTable},
};

class NetPokerWorld : public room_test::RoomWorld {
 protected:
  NetPokerWorld() {
    Game::SetRoomTable(kNetPokerRooms, std::size(kNetPokerRooms));
    game_->SetInternetMode(1);
  }
  ~NetPokerWorld() override {
    netpoker::SetPokerClient(nullptr);
    game_->SetInternetMode(0);
  }

  /// The room entered with the scripted client driving it (or locally without).
  netpoker::KIVRoomPoker* Enter(bool online = true) {
    // Online the session keeps the records: each seat's character binds to an
    // empty one as a person of the table.
    Persons(online ? std::vector<std::pair<std::string, int32_t>>{} : std::vector<std::pair<std::string, int32_t>>{{"Alice", 5000}});
    if (online) netpoker::SetPokerClient(&client_);
    game_->RequestRoom(kRoomPoker);
    Frames(2);
    return netpoker::TheKIVRoom();
  }
  /// The room entered locally: Alice at seat 5, the table size and the game
  /// length from the signed-in player's poker settings.
  netpoker::KIVRoomPoker* EnterLocal(int32_t players, uint16_t length) {
    Persons({{"Alice", 5000}});
    game_->GetGameBlock(kGamePoker, 0)->SetU16(block::kPokerTableSize, static_cast<uint16_t>(players));
    game_->GetGameBlock(kGamePoker, 0)->SetU16(block::kPokerTournamentLength, length);
    game_->RequestRoom(kRoomPoker);
    Frames(2);
    return netpoker::TheKIVRoom();
  }
  static netpoker::KIVPokerGame* Table() { return netpoker::TheKIVGame(); }
  static netpoker::KIVPokerPlayer* Seat(int32_t seat) { return Table() ? Table()->GetPlayer(seat) : nullptr; }

  /// What the client does for a seat record: the person's character (a look
  /// and a name of the record) sits down with a bank.
  void SeatPerson(int32_t seat, int32_t bank) {
    static const char* const kNames[8] = {"Ann", "Boris", "Cleo", "Dmitri", "Eve", "Fatima", "Gus", "Hiro"};
    netpoker::KIVPokerPlayer* p = Seat(seat);
    BoardCharacter* figure = p->Figure();
    figure->SetType(netpoker::kCharacterHuman, 1);
    figure->SetLook(1 + (seat * 3) % 11);
    if (figure->GetPlaqueObject()) figure->GetPlaqueObject()->SetName(kNames[seat]);
    p->SetPlayerKind(netpoker::kHumanPlayer);
    p->SetBank(bank);
    p->SetPlaying(netpoker::kInHand);
    p->ShowSeat();
  }

  void Click(int32_t x, int32_t y, bool right = false) {
    host_->PostMessage(right ? host::WM_RBUTTONDOWN : host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    host_->PostMessage(right ? host::WM_RBUTTONUP : host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
    Frames(2);
  }
  void ClickOn(qorPlane* dialog, qorFeature* control, bool right = false) {
    Click(dialog->GetLeft() + control->GetX() + control->GetWidth() / 2,
          dialog->GetTop() + control->GetY() + control->GetHeight() / 2, right);
  }
  void Key(char key) {
    host_->PostMessage(host::WM_CHAR, static_cast<uint8_t>(key), 0);
    Frames(2);
  }
  /// The screen as it stands, kept as NAME.png in the test's folder.
  void Shot(const std::string& name) {
    Frames(2);
    app_->GetWindow()->InvalidateAll();
    app_->GetWindow()->FlushDirty();
    const std::string path = std::filesystem::current_path().string() + "/" + name + ".png";
    ASSERT_TRUE(host_->SaveScreenshot(path)) << path;
  }
  static std::string TextOf(qorText* text) { return text && text->GetText() ? text->GetText() : ""; }

  ScriptedClient client_;
};

}  // namespace netpoker_test
