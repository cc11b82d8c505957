// New players through the dialog as a player uses it: typing, the bankroll
// radios and the bank box's filter, Add and OK, reset, delete, the picture
// chooser, and what reaches the files and the seats.

#include <cstring>
#include <filesystem>

#include "casino/CasinoRoom.h"
#include "casino/RoomNumbers.h"
#include "casino/records/PlayerFile.h"
#include "casino/room/RoomDialogs.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/qorEvent.h"
#include "platform/system/AtomicFile.h"
#include "players/LoginEntry.h"
#include "players/LoginListBox.h"
#include "players/LoginPictureScroll.h"
#include <vector>

#include "framework/qorText.h"
#include "players/PlayerArt.h"
#include "tests/players/PlayersWorld.h"

namespace playerstest {
namespace {

using players::BankRadioButton;
using players::LoginButton;
using players::SignInMode;

// The three keys held together turn an ordinary click into a hidden gesture, used here on the bank
// box and on the card.
constexpr int32_t kHidden = MOD_SHIFT | MOD_CTRL | MOD_ALT;

// The helpers look their control up in the open dialog on each call, so they keep working after a
// dialog is closed and another opened, but need one to be open.
class NewPlayerTest : public PlayersWorld {
 protected:
  // Clicks 3 pixels inside the corner of the radio, which lands on the button itself and not on
  // its label.
  void ClickOther() {
    const qorRECT& r = Dialog()->GetBankRadio(BankRadioButton::kOther)->GetRect();
    Click(r.left + 3, r.top + 3);
  }
  void ClickBankBox(int32_t modifiers = 0) {
    const qorRECT& r = Dialog()->GetBankBox()->GetRect();
    Click(r.left + 5, r.top + 5, modifiers);
  }
  // The second button pages forward and the first one back. The click goes to the middle of the
  // arrow.
  void ClickChooser(bool forward) {
    qorScrollBox* s = Dialog()->GetChooser();
    qorButton* arrow = forward ? static_cast<qorButton*>(s->GetSecondButton()) : s->GetFirstButton();
    const qorRECT& r = arrow->GetRect();
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  std::string Bank() { return Dialog()->GetBankBox()->GetText(); }
};

// The player folder is empty here, so the dialog starts in new-player entry: the button says
// "Add", and reset and delete are off because no row is selected.
TEST_F(NewPlayerTest, FirstStartOffersNewPlayerEntryAndOkSignsTheNewPlayerIn) {
  players::LoginDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetList()->GetCount(), 0);
  EXPECT_STREQ(d->GetButton(LoginButton::kNew)->GetLabel(), "Add");
  EXPECT_FALSE(d->GetButton(LoginButton::kReset)->IsEnabled());
  EXPECT_FALSE(d->GetButton(LoginButton::kDelete)->IsEnabled());
  EXPECT_STREQ(d->GetNameLabel()->GetText(), "Enter Name:");
  EXPECT_TRUE(d->GetNameBox()->HasFocus());
  EXPECT_STREQ(d->GetButton(LoginButton::kCancel)->GetLabel(), "Quit");
  EXPECT_EQ(std::string(d->GetCardNumber()).substr(0, 4), "7777");

  Type("Rebecca");
  EXPECT_STREQ(d->GetCardHolderText()->GetText(), "Rebecca");
  // Copied before OK, because the dialog that owns the number is gone when the file is compared
  // with it.
  const std::string card = d->GetCardNumber();
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(wizardsFinished_, 1) << "a new player is walked through the setup wizard";
  EXPECT_EQ(Dialog(), nullptr) << "OK closes the dialog (after the wizard)";
  Frame();
  const PlayerRecord file = LoadPlayer(0);
  EXPECT_STREQ(file.name, "Rebecca");
  EXPECT_EQ(file.kind, kRecordPerson);
  EXPECT_EQ(file.figureType, kFigureHuman);
  EXPECT_EQ(file.creditLevel, 0);
  // No bankroll radio was touched, so the default amount is used.
  EXPECT_EQ(file.bank.dollars, 5000);
  EXPECT_STREQ(file.cardText, card.c_str());
  // The game's own record in memory must match the file, with the seat number and file name filled
  // in.
  const PlayerRecord* seat0 = G().GetPlayerRecord(0);
  EXPECT_STREQ(seat0->name, "Rebecca");
  EXPECT_EQ(seat0->seat, 0);
  EXPECT_EQ(seat0->kind, kRecordPerson);
  EXPECT_STREQ(seat0->fileName, "user0.log");
  EXPECT_EQ(LastLogin(), "Rebecca");
}

// The expectations inside the callback run at the moment it is called, so they prove that seat 0
// already holds Ann by then. A check after the click could not show that order.
TEST_F(NewPlayerTest, SigningInTellsTheCallerAfterSeatZeroIsSaved) {
  WritePlayer(0, "Ann", 10);
  int32_t told = 0;
  // Signing in has no target record: the result goes to seat 0 and the callback receives the same
  // null.
  players::ShowSignInDialog(SignInMode::kSignIn, nullptr, [&](PlayerRecord* target) {
    ++told;
    EXPECT_EQ(target, nullptr);
    EXPECT_STREQ(G().GetPlayerRecord(0)->name, "Ann");
  });
  Frame();
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(told, 1);
}

// The file and the working record differ on purpose: the file says -1, for no seat, while the
// record being edited keeps seat 0.
TEST_F(NewPlayerTest, AFileStartsAtSeatMinusOneUntilItsPlayerSits) {
  Open();
  Type("Ida");
  ClickButton(LoginButton::kNew);
  EXPECT_EQ(LoadPlayer(0).seat, -1) << "Add writes the new file at once";
  EXPECT_STREQ(Dialog()->GetList()->GetSelectedText(), "Ida");
  EXPECT_STREQ(Dialog()->GetButton(LoginButton::kNew)->GetLabel(), "New");
  EXPECT_EQ(Dialog()->Working().seat, 0) << "the working record keeps the edited seat";
}

TEST_F(NewPlayerTest, TheBankBoxFilterKeepsAnAmountUnderFiveThousand) {
  struct Case {
    const char* typed;
    const char* shown;
  };
  // The filter judges each key by the amount it would make. "5000" passes 5, 50 and 500, then the
  // last 0 would reach 5,000 and is dropped. Characters that are not digits vanish without ending
  // the entry, so "12a3" gives 123.
  const Case cases[] = {{"4999", "4999"}, {"1000", "1000"}, {"5000", "500"}, {"9999", "999"},
                        {"12a3", "123"},  {"0", "0"},       {"73x9", "739"}, {"-12", "12"}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ClickOther();
    EXPECT_TRUE(Dialog()->GetBankBox()->HasFocus());
    EXPECT_FALSE(Dialog()->GetNameBox()->HasFocus());
    // More presses than the box has characters, to clear what the case before left in it.
    Backspace(12);
    Type(c.typed);
    EXPECT_EQ(Bank(), c.shown);
  }
  // The last case left "12", so one press leaves "1".
  Backspace(1);
  EXPECT_EQ(Bank(), "1") << "Backspace always works";
  // "$5,000 (default)" empties the box and gives the name box the focus back.
  const qorRECT& r = Dialog()->GetBankRadio(BankRadioButton::kDefault)->GetRect();
  Click(r.left + 3, r.top + 3);
  EXPECT_EQ(Bank(), "");
  EXPECT_TRUE(Dialog()->GetNameBox()->HasFocus());
}

TEST_F(NewPlayerTest, TheLongEntryModeStopsAtTheLargestBankTheCasinoKeeps) {
  Open();
  ClickOther();
  // The hidden click on the box raises its limit from 4 characters to 10.
  ClickBankBox(kHidden);
  ASSERT_TRUE(players::IsLongBankEntry());
  EXPECT_EQ(Dialog()->GetBankBox()->GetMaxLength(), 10);
  struct Case {
    const char* typed;
    const char* shown;
    bool told;
  };
  // "1000000001" stands at 100000000 after nine digits, and the tenth would pass the limit, so it
  // is refused with a message. 2147483647 fits in 32 bits but is still over the limit. The zeros
  // in the last case use up the ten characters, so the final 2 is stopped by length and nothing is
  // told.
  const Case cases[] = {{"1000000000", "1000000000", false},
                        {"1000000001", "100000000", true},
                        {"9999999999", "999999999", true},
                        {"2147483647", "214748364", true},
                        {"12345678901", "123456789", true},
                        {"00000000012", "0000000001", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Backspace(12);
    Answers("ok");
    const std::string before = LastMessage();
    Type(c.typed);
    EXPECT_EQ(Bank(), c.shown);
    if (c.told) { EXPECT_NE(LastMessage().find("$1,000,000,000"), std::string::npos) << LastMessage(); }
  }
  // A player made with the largest bank gets exactly that.
  Backspace(12);
  Type("1000000000");
  const qorRECT& name = Dialog()->GetNameBox()->GetRect();
  Click(name.left + 3, name.top + 3);
  Dialog()->FocusNameBox();
  Type("Rich");
  ClickButton(LoginButton::kNew);
  // The amount goes through text, record and file unchanged.
  EXPECT_EQ(LoadPlayer(0).bank.dollars, 1000000000);
  // The gesture switches the mode off again; a new dialog starts with 4 characters.
  Dialog()->Dispose();
  Frame();
  Open();
  // The mode and the length of the box are separate: the mode stays on for the whole program, yet
  // a new box starts at 4 characters.
  EXPECT_EQ(Dialog()->GetBankBox()->GetMaxLength(), 4);
  EXPECT_TRUE(players::IsLongBankEntry()) << "the mode outlives the dialog";
}

TEST_F(NewPlayerTest, OtherWithAnAmountAndOtherLeftEmpty) {
  struct Case {
    const char* name;
    const char* amount;
    int32_t bank;
  };
  // An empty box under "Other" falls back to 5,000, whereas a typed 0 is a real amount and gives a
  // bank of 0.
  const Case cases[] = {{"Ann", "1234", 1234}, {"Ben", "", 5000}, {"Cid", "0", 0}};
  Open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    // Adding a player selects the new row and turns the button into "New". Pressing it then
    // returns to an empty entry, so that the press further down adds again.
    if (Dialog()->SelectedRow()) ClickButton(LoginButton::kNew);
    Type(c.name);
    ClickOther();
    Type(c.amount);
    ClickButton(LoginButton::kNew);
    PlayerRecord r;
    // Each player takes the first free file, so the number of the case is also the number of the
    // file.
    ASSERT_TRUE(players::ReadPlayerFile(FilePath(static_cast<int32_t>(i)), &r));
    EXPECT_STREQ(r.name, c.name);
    EXPECT_EQ(r.bank.dollars, c.bank);
  }
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Ben", "Cid"}));
}

TEST_F(NewPlayerTest, NamesAreCheckedBeforeAnyFileIsWritten) {
  WritePlayer(0, "Rebecca", 700);
  Open();
  // Rebecca's row is selected on opening, so this press starts a new entry and writes nothing.
  ClickButton(LoginButton::kNew);
  // A listed name in other letter case selects that player, as listed.
  Type("rebecca");
  EXPECT_STREQ(Dialog()->GetList()->GetSelectedText(), "Rebecca");
  EXPECT_STREQ(Dialog()->GetNameBox()->GetText(), "Rebecca");
  // Erasing a letter leaves the list: new-player entry with a new card number.
  const std::string card = Dialog()->GetCardNumber();
  Backspace();
  EXPECT_EQ(Dialog()->SelectedRow(), nullptr);
  EXPECT_STREQ(Dialog()->GetButton(LoginButton::kNew)->GetLabel(), "Add");
  EXPECT_NE(Dialog()->GetCardNumber(), card);
  // Removing a letter from a listed name draws a new card number. Going on from "Rebecc" to
  // "Rebeccx" stays within one new entry and must not draw another.
  const std::string card2 = Dialog()->GetCardNumber();
  Type("x");
  EXPECT_EQ(Dialog()->GetCardNumber(), card2) << "still a new name: the number stays";

  struct Case {
    const char* name;
    const char* message;
  };
  // A name may not begin with a space or a dot; both are answered like an empty one.
  const Case cases[] = {{" Bob", "You must enter a name"}, {".Bob", "You must enter a name"},
                        {"", "You must enter a name"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Backspace(20);
    Type(c.name);
    ClickButton(LoginButton::kNew);
    EXPECT_NE(LastMessage().find(c.message), std::string::npos) << LastMessage();
    // Rebecca holds file 0, so a name wrongly accepted would appear as file 1.
    EXPECT_FALSE(Exists("user1.log"));
  }
  // A seated person of that exact name who has no file is in use too.
  PlayerRecord* seat3 = G().GetPlayerRecord(3);
  // Makes Guest a seated person in memory alone. The list does not show them, so the refusal has
  // to come from a look at the seats.
  seat3->kind = kRecordPerson;
  CopyRecordText(seat3->name, kNameSize, "Guest");
  Backspace(20);
  Type("Guest");
  ClickButton(LoginButton::kNew);
  EXPECT_NE(LastMessage().find("This player already exists."), std::string::npos) << LastMessage();
  EXPECT_FALSE(Exists("user1.log"));
}

TEST_F(NewPlayerTest, AFailedWriteIsToldAndLeavesNoFile) {
  Open();
  Type("Tess");
  SetAtomicFileFailure("write");
  ClickButton(LoginButton::kNew);
  // Cleared right after the click, so the second try below really writes.
  SetAtomicFileFailure(nullptr);
  ASSERT_EQ(fileErrors_.size(), 1u) << "the File Error is told once";
  EXPECT_NE(LastMessage().find("Unable to create the new player."), std::string::npos) << LastMessage();
  EXPECT_EQ(Dialog()->GetList()->GetCount(), 0);
  // Looks for "user" anywhere in the names, so a leftover temporary file built on the player's
  // file name would be found as well.
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    EXPECT_EQ(entry.path().filename().string().find("user"), std::string::npos) << entry.path();
  }
  // The next try works.
  ClickButton(LoginButton::kNew);
  // The name was still in the box after the failure, so the second press needed no typing.
  EXPECT_STREQ(LoadPlayer(0).name, "Tess");
}

TEST_F(NewPlayerTest, ResetAsksAndThenRestoresTheStartingBank) {
  PlayerRecord r = WritePlayer(0, "Max", 123);
  // The credit level is set on the returned record and saved over the first file, so that the
  // reset has something to undo.
  r.creditLevel = 3;
  r.games[0].bytes[20] = 9;
  ASSERT_TRUE(SavePlayerFile(r, FilePath(0)));
  players::LoginDialog* d = Open();
  EXPECT_STREQ(d->GetBankText()->GetText(), "Bank: $123.00");
  // Answering no must leave the file as it was; the same click answered yes then changes it.
  Answers("no");
  ClickButton(LoginButton::kReset);
  EXPECT_EQ(LoadPlayer(0).bank.dollars, 123);
  Answers("yes");
  ClickButton(LoginButton::kReset);
  EXPECT_NE(LastMessage().find("reset all of your statistics"), std::string::npos);
  EXPECT_EQ(LoadPlayer(0).bank.dollars, 5000);
  EXPECT_EQ(LoadPlayer(0).creditLevel, 0);
  EXPECT_STREQ(d->GetBankText()->GetText(), "Bank: $5,000.00");
  // The picture of the card follows the credit level, so level 0 shows cel 0.
  EXPECT_EQ(d->GetCard()->GetCel(), 0);
}

// The bank embossed on the card stays whole up to the largest bank the casino
// keeps: a text wider than the card wraps onto a second line inside its box.
TEST_F(NewPlayerTest, TheLargestBankFitsOnTheCard) {
  for (int32_t dollars : {5000, 1000000000}) {
    SCOPED_TRACE(dollars);
    WritePlayer(0, "Max", dollars);
    players::LoginDialog* d = Open();
    ASSERT_NE(d, nullptr);
    qorText* bank = d->GetBankText();
    // A text without a font would measure nothing and pass both size checks below, so the test
    // stops here in that case.
    ASSERT_GT(bank->GetTextHeight(), 0) << "the card font is loaded";
    EXPECT_LE(bank->GetTextWidth(), bank->GetBoxWidth());
    EXPECT_LE(bank->GetTextHeight(), bank->GetBoxHeight()) << bank->GetText();
    // Closes the dialog and runs a frame, so that the next pass opens a new one on the rewritten
    // file.
    d->Dispose();
    Frame();
  }
}

TEST_F(NewPlayerTest, DeletingTheLastPlayerReturnsToNewPlayerEntry) {
  WritePlayer(0, "Solo", 50);
  Open();
  // The question is answered both ways on the same player: the file must survive a no and be gone
  // after a yes.
  Answers("no");
  ClickButton(LoginButton::kDelete);
  EXPECT_TRUE(Exists("user0.log"));
  Answers("yes");
  ClickButton(LoginButton::kDelete);
  EXPECT_FALSE(Exists("user0.log"));
  EXPECT_EQ(Dialog()->GetList()->GetCount(), 0);
  EXPECT_STREQ(Dialog()->GetButton(LoginButton::kNew)->GetLabel(), "Add");
  EXPECT_STREQ(Dialog()->GetNameBox()->GetText(), "");
  EXPECT_TRUE(Dialog()->GetNameBox()->HasFocus());
}

TEST_F(NewPlayerTest, TheChooserPagesThroughTheSeventeenPicturesAndStopsAtTheEnds) {
  WritePlayer(0, "Pia", 10, 2);
  players::LoginDialog* d = Open();
  players::LoginPictureScroll* chooser = d->GetChooser();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->GetIndex(), 2) << "the row's picture";
  // The picture cels start at 10: picture 2 is cel 12, and the last one, 16, is cel 26.
  EXPECT_EQ(chooser->GetPictureView()->GetCel(), 12);
  // Three steps back from picture 2 are one more than there is room for, and the twenty steps
  // forward below overrun the other end.
  ClickChooser(false);
  ClickChooser(false);
  ClickChooser(false);
  EXPECT_EQ(chooser->GetIndex(), 0) << "stops at 0";
  for (int i = 0; i < 20; ++i) ClickChooser(true);
  EXPECT_EQ(chooser->GetIndex(), 16) << "stops at 16";
  EXPECT_EQ(chooser->GetPictureView()->GetCel(), 26);
  // The choice reaches the working record and the row at once, but the file keeps picture 2 until
  // OK.
  EXPECT_EQ(d->Working().look, 16);
  EXPECT_EQ(d->SelectedRow()->picture, 16);
  EXPECT_EQ(LoadPlayer(0).look, 2) << "nothing is written before the dialog commits";
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(LoadPlayer(0).look, 16);
  EXPECT_EQ(G().GetPlayerRecord(0)->look, 16);
}

TEST_F(NewPlayerTest, TheCardGestureGivesTheTopCreditLevelOnOk) {
  WritePlayer(0, "Vip", 10);
  players::LoginDialog* d = Open();
  EXPECT_EQ(d->GetCard()->GetCel(), 0);
  const qorRECT& r = d->GetCard()->GetRect();
  // A point well inside the card, clicked with the hidden keys. The card shows the top level
  // straight away, while the file is checked after OK.
  Click(r.left + 40, r.top + 60, kHidden);
  EXPECT_EQ(d->GetCard()->GetCel(), 7);
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(LoadPlayer(0).creditLevel, 7);
}

TEST_F(NewPlayerTest, ChangePlayerWritesTheTargetOnlyOnOk) {
  WritePlayer(0, "Ann", 10);
  WritePlayer(1, "Ben", 20);
  PlayerRecord target;
  // Prepares an empty record for seat 2 that belongs to the test and not to the game, so a write
  // before OK would show in it.
  G().InitPlayer(2, &target);
  int32_t commits = 0;
  players::LoginDialog* d = Open(SignInMode::kChangePlayer, &target, [&](PlayerRecord* t) {
    ++commits;
    EXPECT_EQ(t, &target);
  });
  EXPECT_STREQ(d->GetButton(LoginButton::kCancel)->GetLabel(), "Cancel");
  d->GetList()->SelectIndex(1);
  ClickButton(LoginButton::kCancel);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(commits, 0);
  // Selecting Ben changed the dialog's working record alone; after Cancel the target is still
  // empty.
  EXPECT_EQ(target.kind, kRecordEmpty);
  Frame();
  d = Open(SignInMode::kChangePlayer, &target, [&](PlayerRecord*) { ++commits; });
  d->GetList()->SelectIndex(1);
  ClickButton(LoginButton::kOk);
  EXPECT_EQ(commits, 1);
  EXPECT_STREQ(target.name, "Ben");
  EXPECT_EQ(target.kind, kRecordPerson);
  // Ben's details come from his file, but the seat number stays that of the record being changed.
  EXPECT_EQ(target.seat, 2) << "the seat stays the edited one";
  EXPECT_EQ(target.bank.dollars, 20);
  EXPECT_EQ(LastLogin(), "") << "only signing in writes LastLogin";
}

TEST_F(NewPlayerTest, RealPersonOnASeatMenuSeatsTheChosenPlayer) {
  WritePlayer(0, "Ann", 10);
  WritePlayer(1, "Ben", 20);
  Enter(kRoomRoulette);
  auto* room = GetCasinoRoom();
  ASSERT_NE(room, nullptr);
  // With a null record this resets the game's own seat 2, whose seat number is then set by hand
  // before the edit begins.
  G().InitPlayer(2, nullptr);
  G().GetPlayerRecord(2)->seat = 2;
  room->BeginSeatEdit(G().GetPlayerRecord(2));
  // Beginning the edit opens nothing by itself; the request that follows does.
  EXPECT_FALSE(GetRoomDialogs().IsSignInDialogOpen());
  // The dialog edits the room's buffer for the seat. The checks at the end read the game's record,
  // so they also cover the way from the buffer back to the seat.
  GetRoomDialogs().OpenSignInForSeat(room, room->GetSeatEditBuffer());
  Frame();
  ASSERT_TRUE(GetRoomDialogs().IsSignInDialogOpen());
  EXPECT_STREQ(Dialog()->GetTitle()->GetText(), "Change Player");
  // Finds the row by name, so the test does not depend on where Ben stands in the list.
  Dialog()->GetList()->SelectIndex(Dialog()->GetList()->IndexOfText("Ben", 0));
  ClickButton(LoginButton::kOk);
  EXPECT_FALSE(GetRoomDialogs().IsSignInDialogOpen());
  EXPECT_STREQ(G().GetPlayerRecord(2)->name, "Ben");
  EXPECT_EQ(G().GetPlayerRecord(2)->kind, kRecordPerson);
  EXPECT_EQ(G().GetPlayerRecord(2)->bank.dollars, 20);
}

TEST_F(NewPlayerTest, QuitAnsweredNoKeepsTheDialog) {
  WritePlayer(0, "Ann", 10);
  Open();
  // Quit asks first. A no must leave the dialog open with the same row selected; a yes closes it
  // and leaves seat 0 empty.
  Answers("no");
  ClickButton(LoginButton::kCancel);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_STREQ(Dialog()->GetList()->GetSelectedText(), "Ann");
  Answers("yes");
  ClickButton(LoginButton::kCancel);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(G().GetPlayerRecord(0)->kind, kRecordEmpty) << "quitting signs nobody in";
}


TEST_F(NewPlayerTest, TheStartingBankrollSitsInsideItsRecess) {
  players::LoginDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // The rectangle holds edges, not sizes, so width and height are added to the left and top.
  const qorRECT recess{kBankrollRecessLeft, kBankrollRecessTop,
                       kBankrollRecessLeft + kBankrollRecessWidth,
                       kBankrollRecessTop + kBankrollRecessHeight};
  // The recess's bevel is a pixel wide; what it holds keeps clear of it.
  constexpr int32_t kEdge = 2;
  struct Part {
    const char* what;
    qorRECT r;
  };
  qorText* label = d->GetBankrollText();
  ASSERT_NE(label, nullptr);
  std::vector<Part> parts = {
      {"the label", {label->GetX(), label->GetY(), label->GetX() + label->GetTextWidth(), label->GetY() + 11}}};
  // Value 0 is the default radio and 1 is "Other".
  for (int32_t value : {0, 1}) {
    qorFeature* radio = d->GetBankRadio(value);
    ASSERT_NE(radio, nullptr);
    qorText* text = d->GetBankRadio(value)->GetLabelText();
    // The label stands beside the button, so the part reaches to the end of the label's text. A
    // radio without a label ends at its own width.
    const int32_t right = text ? text->GetX() + text->GetTextWidth() : radio->GetX() + radio->GetWidth();
    parts.push_back({value ? "the Other radio" : "the default radio",
                     {radio->GetX(), radio->GetY(), right, radio->GetY() + radio->GetHeight()}});
  }
  // Each edge is checked separately and the part is named in the message, so a failure tells which
  // control crosses which side.
  for (const Part& p : parts) {
    EXPECT_GE(p.r.left, recess.left + kEdge) << p.what;
    EXPECT_GE(p.r.top, recess.top + kEdge) << p.what;
    EXPECT_LE(p.r.right, recess.right - kEdge) << p.what;
    EXPECT_LE(p.r.bottom, recess.bottom - kEdge) << p.what;
  }
}

}  // namespace
}  // namespace playerstest
