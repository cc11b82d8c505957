// The player list of the sign-in dialog over real player files: which files are
// players, the order, "LastLogin", the count and free names, and the players a
// change of seat leaves out.

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "casino/CasinoRoom.h"
#include "casino/dialogs/CasinoGameDialog.h"
#include "casino/records/PlayerFile.h"
#include "framework/controls/MBDialog.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"
#include "tests/players/PlayersWorld.h"

namespace playerstest {
namespace {

using players::LoginButton;
using players::SignInMode;

class PlayerListTest : public PlayersWorld {};

TEST_F(PlayerListTest, OnlyWholeRecordsAreListedSortedIgnoringCaseAndNothingIsWritten) {
  WritePlayer(9, "carl", 100);
  WritePlayer(0, "Bob", 200);
  WritePlayer(4, "alice", 300);
  WritePlayer(12, "Dora", 400);
  // A short file, a longer one and a file of the right size full of noise.
  WriteBytes("user2.log", std::vector<uint8_t>(100, 7));
  std::vector<uint8_t> longer(kPlayerRecordSize + 1, 0);
  WriteBytes("user3.log", longer);
  std::vector<uint8_t> noise(kPlayerRecordSize);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
  WriteBytes("user5.log", noise);
  WritePlayer(6, "", 5);
  const auto shortBefore = ReadBytes("user2.log");
  const auto noiseBefore = ReadBytes("user5.log");

  players::LoginDialog* d = Open();
  ASSERT_NE(d, nullptr);
  std::vector<std::string> rows = Rows();
  // The noise decodes into some record (its fields mended in memory), but its
  // name is no name the sign-in could have made: it is not offered, and it
  // never crashes the list.
  std::vector<std::string> named;
  for (const std::string& r : rows) {
    if (r == "alice" || r == "Bob" || r == "carl" || r == "Dora") named.push_back(r);
  }
  EXPECT_EQ(named, (std::vector<std::string>{"alice", "Bob", "carl", "Dora"}));
  EXPECT_EQ(rows.size(), 4u) << "the four players; not the noisy file nor the nameless";
  EXPECT_EQ(d->CountPlayerFiles(), 6) << "the nameless record still takes a file";
  for (const std::string& r : rows) EXPECT_FALSE(r.empty());
  // The short file's name is taken: the next new player goes to file 1.
  ASSERT_TRUE(d->NextFreeFileName());
  EXPECT_STREQ(d->GetNewFileName(), "user1.log");
  // Sign in as the first row and leave: no file the list read is written.
  d->GetList()->SelectIndex(d->GetList()->IndexOfText("Bob", 0));
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(ReadBytes("user2.log"), shortBefore);
  EXPECT_EQ(ReadBytes("user3.log"), longer);
  EXPECT_EQ(ReadBytes("user5.log"), noiseBefore);
  EXPECT_STREQ(G().GetPlayerRecord(0)->name, "Bob");
}

TEST_F(PlayerListTest, FilesThatHoldNoPlayerAreToldOnceAndLeftAsTheyAre) {
  WritePlayer(0, "Bob", 200);
  WriteBytes("user2.log", std::vector<uint8_t>(100, 7));                  // short
  WriteBytes("user3.log", std::vector<uint8_t>(kPlayerRecordSize + 1, 0));  // longer
  std::vector<uint8_t> noise(kPlayerRecordSize);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
  WriteBytes("user5.log", noise);                                          // random
  std::filesystem::create_directory(Folder() + "user7.log");              // a folder
  ASSERT_EQ(mkfifo((Folder() + "user8.log").c_str(), 0644), 0);            // a pipe
  std::filesystem::create_symlink(Folder() + "user9.log", Folder() + "user9.log");  // a link loop
  WritePlayer(11, "", 5);                                                  // no name

  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bob"}));
  const std::string told = LastMessage();
  for (const char* file : {"user2.log", "user3.log", "user5.log", "user7.log", "user8.log", "user9.log", "user11.log"})
    EXPECT_NE(told.find(file), std::string::npos) << file << " is not named in: " << told;
  EXPECT_EQ(told.find("user0.log"), std::string::npos) << "Bob's file reads";
  EXPECT_EQ(ReadBytes("user5.log"), noise) << "left as it is";
  ClickButton(LoginButton::kOk);
  ASSERT_EQ(Dialog(), nullptr);
  // Opened again in the same run, the same files are not told again.
  ShowMessageBox(nullptr, "marker", "Test", 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(LastMessage(), "marker");
}

// Keno pays a player who is away into their file; if that happens while the
// sign-in stands open with the player selected, OK keeps the money paid and
// takes from the dialog only what the player chose there.
TEST_F(PlayerListTest, MoneyPaidIntoTheFileWhileThePlayerIsSelectedIsKeptOnOk) {
  for (players::SignInMode mode : {players::SignInMode::kSignIn, players::SignInMode::kChangePlayer}) {
    SCOPED_TRACE(mode == players::SignInMode::kSignIn ? "signing in" : "changing the player");
    WritePlayer(0, "Pat", 100, 4);
    PlayerRecord seat{};
    ASSERT_NE(Open(mode, &seat), nullptr);
    players::LoginDialog* d = Dialog();
    d->GetList()->SelectIndex(d->GetList()->IndexOfText("Pat", 0));
    PlayerRecord paid = LoadPlayer(0);
    paid.bank = MakeMoney(150, 25);
    paid.kenoPending = 40;
    ASSERT_TRUE(SavePlayerFile(paid, FilePath(0)));
    ClickButton(players::LoginButton::kOk);
    ASSERT_EQ(Dialog(), nullptr);
    const PlayerRecord& seated = mode == players::SignInMode::kSignIn ? *G().GetPlayerRecord(0) : seat;
    EXPECT_EQ(MoneyToCents(seated.bank), 15025) << "the seat has the bank as it is on file";
    EXPECT_EQ(MoneyToCents(LoadPlayer(0).bank), 15025) << "the money paid in is not overwritten";
    EXPECT_EQ(seated.kenoPending, 40u) << "and the keno winnings still to collect";
    EXPECT_EQ(seated.look, 4);
    G().InitPlayer(0, nullptr);
  }
}

TEST_F(PlayerListTest, OnlyNamesTheSignInCouldHaveMadeAreOffered) {
  struct Case {
    const char* name;
    bool listed;
  };
  const Case cases[] = {{"Ann", true},         {"9 Lives", true},   {"Zo\xeb", true},  {" Ann", false},
                        {"-Ann", false},       {"\x01" "Bob", false}, {"Bo\tb", false}, {"Bob\x7f", false},
                        {"\xe9lise", false}};
  int32_t n = 0;
  for (const Case& c : cases) WritePlayer(n++, c.name, 100);
  const std::vector<uint8_t> damaged = ReadBytes("user3.log");
  players::LoginDialog* d = Open();
  ASSERT_NE(d, nullptr);
  const std::vector<std::string> rows = Rows();
  for (const Case& c : cases) {
    const bool found = std::find(rows.begin(), rows.end(), std::string(c.name)) != rows.end();
    EXPECT_EQ(found, c.listed) << '"' << c.name << '"';
  }
  // A new player takes a free file: the damaged ones stay as they were.
  ASSERT_TRUE(d->NextFreeFileName());
  EXPECT_STREQ(d->GetNewFileName(), "user9.log");
  EXPECT_EQ(ReadBytes("user3.log"), damaged);
}

TEST_F(PlayerListTest, LastLoginChoosesTheFirstRowIgnoringCaseElseTheFirstInOrder) {
  WritePlayer(0, "Zed", 1);
  WritePlayer(1, "Mia", 2);
  WritePlayer(2, "adam", 3);
  struct Case {
    const char* lastLogin;
    const char* selected;
  };
  const Case cases[] = {{"mia", "Mia"}, {"Nobody", "adam"}, {"", "adam"}, {"ZED", "Zed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLogin);
    SetLastLogin(c.lastLogin);
    players::LoginDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetList()->GetSelectedText(), c.selected);
    EXPECT_STREQ(d->Working().name, c.selected);
    EXPECT_STREQ(d->GetButton(LoginButton::kNew)->GetLabel(), "New");
    d->Dispose();
    Frame();
    ASSERT_EQ(Dialog(), nullptr);
  }
}

TEST_F(PlayerListTest, AHundredPlayerFilesLeaveNoRoomForAnother) {
  for (int32_t n = 0; n < kPlayerFileCount; ++n) WritePlayer(n, ("P" + std::to_string(n)).c_str(), n);
  players::LoginDialog* d = Open();
  EXPECT_EQ(d->CountPlayerFiles(), 100);
  EXPECT_EQ(d->GetList()->GetCount(), 100);
  EXPECT_FALSE(d->NextFreeFileName());
  ClickButton(LoginButton::kNew);  // with a row selected: new-player entry
  Type("Newcomer");
  ClickButton(LoginButton::kNew);
  EXPECT_NE(LastMessage().find("There are too many players to create another."), std::string::npos) << LastMessage();
  EXPECT_EQ(d->GetList()->GetCount(), 100);
  EXPECT_EQ(LoadPlayer(0).name, std::string("P0"));
}

TEST_F(PlayerListTest, ANewPlayerFillsTheFirstGap) {
  for (int32_t n = 0; n < 10; ++n) WritePlayer(n, ("P" + std::to_string(n)).c_str(), n);
  std::filesystem::remove(FilePath(3));
  Open();
  ClickButton(LoginButton::kNew);
  Type("Gap");
  ClickButton(LoginButton::kNew);
  EXPECT_STREQ(LoadPlayer(3).name, "Gap");
  EXPECT_EQ(Rows().size(), 10u);
}

TEST_F(PlayerListTest, DeletingThePlayerLastSignedInForgetsLastLogin) {
  WritePlayer(0, "Ann", 10);
  WritePlayer(1, "Ben", 20);
  struct Case {
    const char* lastLogin;
    const char* deleted;
    const char* lastLoginAfter;
  };
  const Case cases[] = {{"Ben", "Ann", "Ben"}, {"Ben", "Ben", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted);
    WritePlayer(0, "Ann", 10);
    WritePlayer(1, "Ben", 20);
    SetLastLogin(c.lastLogin);
    players::LoginDialog* d = Open();
    d->GetList()->SelectIndex(d->GetList()->IndexOfText(c.deleted, 0));
    Answers("yes");
    ClickButton(LoginButton::kDelete);
    EXPECT_NE(LastMessage().find("Are you sure you want to delete this player"), std::string::npos);
    EXPECT_EQ(LastLogin(), c.lastLoginAfter);
    EXPECT_EQ(d->GetList()->IndexOfText(c.deleted, 0), -1);
    EXPECT_EQ(d->GetList()->GetSelectedIndex(), 0) << "row 0 is selected after a delete";
    d->Dispose();
    Frame();
  }
}

/// Change player: who is left out, by room and tournament.
TEST_F(PlayerListTest, ChangePlayerLeavesOutSeatedPeopleByTheRoomsRules) {
  WritePlayer(0, "Ann", 10);
  WritePlayer(1, "Ben", 20000);
  WritePlayer(2, "Cat", 30000);
  auto seat = [this](int32_t s, const char* name) {
    PlayerRecord* r = G().GetPlayerRecord(s);
    G().InitPlayer(s, nullptr);
    r->kind = kRecordPerson;
    r->figureType = kFigureHuman;
    CopyRecordText(r->name, kNameSize, name);
  };
  struct Case {
    const char* what;
    int32_t room;
    bool tournament;
    std::vector<std::string> rows;
  };
  // Ann sits in seats 0 and 1, Ben in seat 2; seat 1's edit is the change.
  const Case cases[] = {
      {"roulette: seated people are left out except the edited seat's", 5, false, {"Ann", "Cat"}},
      {"blackjack: seated people stay", 0, false, {"Ann", "Ben", "Cat"}},
      {"pai gow: a person seated twice drops out", 3, false, {"Ben", "Cat"}},
      {"tournament: seated people and banks under the level drop out", 5, true, {"Cat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.room);
    seat(0, "Ann");
    seat(1, "Ann");
    seat(2, "Ben");
    if (auto* room = GetCasinoRoom()) room->SetTournament(c.tournament, MakeMoney(25000, 0));
    PlayerRecord edit = *G().GetPlayerRecord(c.room == 3 ? 3 : 1);
    if (c.room == 3) {
      // At pai gow the edited seat is an empty one: Ann, seated twice, is not offered.
      G().InitPlayer(3, &edit);
      edit.seat = 3;
    }
    players::LoginDialog* d = Open(SignInMode::kChangePlayer, &edit);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rows(), c.rows);
    d->Dispose();
    Frame();
    if (auto* room = GetCasinoRoom()) room->SetTournament(false, Money{});
  }
}

TEST_F(PlayerListTest, DuringATournamentAnEmptyListLeavesOnlyCancel) {
  WritePlayer(0, "Low", 100);
  Enter(5);
  GetCasinoRoom()->SetTournament(true, MakeMoney(5000, 0));
  PlayerRecord edit;
  G().InitPlayer(1, &edit);
  players::LoginDialog* d = Open(SignInMode::kChangePlayer, &edit);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetList()->GetCount(), 0) << "a bank under the tournament's is not offered";
  for (int32_t b : {LoginButton::kNew, LoginButton::kReset, LoginButton::kDelete, LoginButton::kOk}) {
    EXPECT_FALSE(d->GetButton(b)->IsEnabled()) << b;
  }
  EXPECT_FALSE(d->GetNameBox()->HasFocus());
  EXPECT_FALSE(d->GetBankRadio(1)->IsEnabled());
  Type("Typed");
  EXPECT_STREQ(d->GetNameBox()->GetText(), "") << "the boxes stay inert";
  ClickButton(LoginButton::kCancel);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(edit.kind, kRecordEmpty);
  GetCasinoRoom()->SetTournament(false, Money{});
}


/// While the game options dialog is open its working records are the seats:
/// who is offered, who may be deleted, what Cancel brings in line.
class OptionsOpenTest : public PlayersWorld {
 protected:
  /// Opens the options dialog on the Players tab in room `room`, seating the
  /// working records: Ann (the game's seat 0) and these persons, unapplied.
  CasinoGameDialog* OpenOptions(int32_t room, std::vector<std::pair<int32_t, const char*>> persons) {
    Enter(room);
    Frame();  // a request for the room already shown builds it again now
    PlayerRecord* zero = G().GetPlayerRecord(0);
    G().InitPlayer(0, nullptr);
    zero->kind = kRecordPerson;
    zero->figureType = kFigureHuman;
    CopyRecordText(zero->name, kNameSize, "Ann");
    EXPECT_TRUE(GetCasinoRoom()->OpenGameDialog(CasinoGameDialog::kPlayersTab, 0));
    CasinoGameDialog* options = GetCasinoGameDialog();
    for (auto [seat, name] : persons) {
      PlayerRecord* r = options->GetPlayerRecord(seat);
      r->kind = kRecordPerson;
      r->figureType = kFigureHuman;
      CopyRecordText(r->name, kNameSize, name);
    }
    return options;
  }
  void SetUp() override {
    WritePlayer(0, "Ann", 10);
    WritePlayer(1, "Ben", 20000);
    WritePlayer(2, "Cat", 30000);
  }
};

TEST_F(OptionsOpenTest, ASeatTakenOnlyInTheOptionsDialogIsNotOfferedAgain) {
  CasinoGameDialog* options = OpenOptions(5, {{1, "Ben"}});
  ASSERT_NE(options, nullptr);
  ASSERT_NE(Open(SignInMode::kChangePlayer, options->GetPlayerRecord(2)), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Cat"})) << "Ann and Ben are seated in the working records";
}

TEST_F(OptionsOpenTest, APlayerSeatedOnlyInTheOptionsDialogCannotBeDeleted) {
  CasinoGameDialog* options = OpenOptions(0, {{1, "Ben"}});  // blackjack lists seated people
  ASSERT_NE(options, nullptr);
  players::LoginDialog* d = Open(SignInMode::kChangePlayer, options->GetPlayerRecord(2));
  ASSERT_NE(d, nullptr);
  const std::vector<std::string> rows = Rows();
  const auto ben = std::find(rows.begin(), rows.end(), "Ben");
  ASSERT_NE(ben, rows.end());
  d->GetList()->SelectIndex(static_cast<int32_t>(ben - rows.begin()));
  Answers("yes");
  ClickButton(LoginButton::kDelete);
  EXPECT_EQ(LastMessage(), "This player is signed in and cannot be deleted.");
  EXPECT_TRUE(Exists("user1.log"));
}

TEST_F(OptionsOpenTest, CancelStillBringsTheSamePersonsSeatsInLine) {
  CasinoGameDialog* options = OpenOptions(0, {{1, "Ben"}, {3, "Ben"}});
  ASSERT_NE(options, nullptr);
  options->GetPlayerRecord(1)->bank = MakeMoney(20000, 0);
  options->GetPlayerRecord(3)->bank = MakeMoney(999, 0);
  ASSERT_NE(Open(SignInMode::kChangePlayer, options->GetPlayerRecord(1)), nullptr);
  ClickButton(LoginButton::kCancel);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(options->GetPlayerRecord(3)->bank.dollars, 20000) << "seat 3 follows the edited seat 1";
  EXPECT_EQ(options->GetPlayerRecord(3)->seat, 3);
}

TEST_F(OptionsOpenTest, LastLoginIsWrittenForSeatZeroOnlyWithTheOptionsDialogClosed) {
  struct Case {
    const char* what;
    bool optionsOpen;
    int32_t seat;
    const char* lastLogin;
  } cases[] = {
      {"seat 0 changed at the table", false, 0, "Cat"},
      {"seat 1 changed at the table", false, 1, "before"},
      {"seat 0 changed in the options dialog (its Apply writes it)", true, 0, "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetLastLogin("before");
    CasinoGameDialog* options = OpenOptions(5, {});
    ASSERT_NE(options, nullptr);
    PlayerRecord edit = *G().GetPlayerRecord(c.seat);
    edit.seat = static_cast<uint8_t>(c.seat);
    if (!c.optionsOpen) {
      options->GetButton(1)->Activate();
      Frame();
    }
    ASSERT_EQ(GetCasinoGameDialog() != nullptr, c.optionsOpen);
    PlayerRecord* target = c.optionsOpen ? GetCasinoGameDialog()->GetPlayerRecord(c.seat) : &edit;
    players::LoginDialog* d = Open(SignInMode::kChangePlayer, target);
    ASSERT_NE(d, nullptr);
    const std::vector<std::string> rows = Rows();
    const auto cat = std::find(rows.begin(), rows.end(), "Cat");
    ASSERT_NE(cat, rows.end());
    d->GetList()->SelectIndex(static_cast<int32_t>(cat - rows.begin()));
    ClickButton(LoginButton::kOk);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(LastLogin(), c.lastLogin);
    if (CasinoGameDialog* open = GetCasinoGameDialog()) open->GetButton(1)->Activate();
    Frame();
  }
}

}  // namespace
}  // namespace playerstest
