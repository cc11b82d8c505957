// The game object's player records: seat lookups, the same-person rule, player
// files and the names that may be written, banks and statistics, loans and the
// credit ladder, and the tournament prize.

#include <cstring>
#include <filesystem>
#include <string>

#include "casino/records/PlayerFile.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/system/AtomicFile.h"
#include "tests/casino/CasinoTestSupport.h"

namespace casinotest {
namespace {

// Runs the game object's player records against real files in the test folder and compares three
// views of a person: the record in a seat, the file on disk and what the entered room was told. A
// test puts people in seats with Seat or on disk with OnFile, calls the game object, then reads
// the result back through the seat pointer, LoadFile or Room().log. File trouble normally arrives
// in fileErrors_, where its count matters as much as its text. Failures injected with
// SetAtomicFileFailure stay in force until it is called with nullptr, so the tests switch them off
// before they expect a save to work.
class RecordsTest : public GameTest {};

// The two Sams differ in kind: with 1 as the last argument the lookups skip the computer character
// in seat 1 and find the person in seat 4, with 0 they stop at seat 1.
TEST_F(RecordsTest, LookupsFindTheFirstMatchingSeat) {
  Seat(1, "Sam", kRecordComputer, 100);
  Seat(4, "Sam", kRecordPerson, 200);
  EXPECT_EQ(G().FindSeatByName("Sam", 1), 4);
  EXPECT_EQ(G().FindSeatByName("Sam", 0), 1);
  EXPECT_EQ(G().FindSeatByName("sam", 0), -1) << "names match case-sensitively";
  EXPECT_EQ(G().FindRecordByName("Sam", 1)->bank.dollars, 200);
  EXPECT_EQ(G().IsPlayerSeated("Sam", 1), 1);
  EXPECT_EQ(G().IsPlayerSeated("Nobody", 0), 0);
  // Blocks exist for games 0 to 11 and seats 0 to 7; an index just outside either range gives
  // null, and the last valid pair (11, 7) must point into the record itself, not to a copy.
  EXPECT_EQ(G().GetGameBlock(12, 0), nullptr);
  EXPECT_EQ(G().GetGameBlock(-1, 0), nullptr);
  EXPECT_EQ(G().GetGameBlock(0, 8), nullptr);
  EXPECT_EQ(G().GetGameBlock(11, 7), &G().GetPlayerRecord(7)->games[11]);
  // An invented address is enough here because the lookups compare the pointer and do not follow
  // it.
  auto* character = reinterpret_cast<Character*>(0x40);
  G().GetPlayerRecord(6)->character = character;
  EXPECT_EQ(G().FindSeatByCharacter(character), 6);
  EXPECT_EQ(G().FindRecordByCharacter(character), G().GetPlayerRecord(6));
  // Null means "no character", so it must not match a seat whose character is unset.
  EXPECT_EQ(G().FindSeatByCharacter(nullptr), -1);
  EXPECT_EQ(G().CountSeatsNamed("Sam"), 2);
  EXPECT_EQ(G().CountPlayers(1), 1);
  EXPECT_EQ(G().CountPlayers(0), 2);
}

// One person may hold several seats, and the seat being saved is the one that counts: its bank and
// settings go over the others and into the file. Seat number and character link belong to the
// place rather than the person, so they survive the copy.
TEST_F(RecordsTest, SavingASeatCopiesItOverTheSamePersonsOtherSeats) {
  PlayerRecord* two = Seat(2, "Ann", kRecordPerson, 100, 7);
  PlayerRecord* five = Seat(5, "Ann", kRecordPerson, 900, 7);
  auto* link2 = reinterpret_cast<Character*>(0x22);
  auto* link5 = reinterpret_cast<Character*>(0x55);
  two->character = link2;
  five->character = link5;
  five->speed = 8;
  // With 5 in the source record, a plain copy of the whole record would leave 5 in seat 2, which
  // the check for 2 below would catch.
  five->seat = 5;
  Seat(3, "Bob", kRecordComputer, 50);
  ASSERT_EQ(G().SaveSeat(5), 1);
  EXPECT_EQ(two->bank.dollars, 900);
  EXPECT_EQ(two->speed, 8);
  EXPECT_EQ(two->seat, 2);
  EXPECT_EQ(two->character, link2);
  EXPECT_EQ(G().GetPlayerRecord(3)->bank.dollars, 50) << "another person is not touched";
  const PlayerRecord file = LoadFile(7);
  EXPECT_STREQ(file.name, "Ann");
  EXPECT_EQ(file.bank.dollars, 900);
  // A computer character's seat never reaches the disk.
  EXPECT_EQ(G().SaveSeat(3), 0);
}

// The cases run in order against one folder, and each leaves its file behind for the next.
TEST_F(RecordsTest, OnlyUserFilesAreWrittenWhateverTheRecordSays) {
  // A file name that is not "user0.log" .. "user99.log" (read from a damaged or
  // hostile file) never chooses the path: the person keeps the file that holds
  // their name, or gets the first free one.
  OnFile("Zed", 10, 0);
  OnFile("Eve", 20, 1);
  struct Case {
    const char* name;
    const char* fileName;
    const char* written;
  };
  // The first name is valid and is used although no such file exists yet. The next two are
  // refused, and Eve goes back to user1.log, the lowest-numbered file that holds her name,
  // although user99.log now holds it too. Ann has no file, so she gets user2.log, the first free
  // one; that makes user3.log the first free one for Bea.
  const Case cases[] = {{"Eve", "user99.log", "user99.log"}, {"Eve", "../escape.log", "user1.log"},
                        {"Eve", "/tmp/x.log", "user1.log"},  {"Ann", "user100.log", "user2.log"},
                        {"Bea", "", "user3.log"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    PlayerRecord* r = Seat(0, c.name, kRecordPerson, 1234);
    CopyRecordText(r->fileName, kFileNameSize, c.fileName);
    EXPECT_EQ(G().SaveSeat(0), 1);
    // The record is corrected as well as the path, so later saves start from the valid name.
    EXPECT_STREQ(r->fileName, c.written);
    const PlayerRecord file = LoadFile(PlayerFileNumber(c.written));
    EXPECT_STREQ(file.name, c.name);
    EXPECT_EQ(file.bank.dollars, 1234);
  }
  EXPECT_EQ(LoadFile(0).bank.dollars, 10) << "another person's file is untouched";
  EXPECT_FALSE(std::filesystem::exists(Folder() + "../escape.log"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/x.log"));
  EXPECT_TRUE(fileErrors_.empty());
  EXPECT_EQ(G().SavePlayer(G().GetPlayerRecord(0), "notes.txt"), 0);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "notes.txt"));
}

// A failed save must leave the old file byte for byte as it was and must not roll back the record
// in memory. The message is tied to a run of failures: it is given at the first one and becomes
// due again after a save that works.
TEST_F(RecordsTest, AFailedSaveKeepsTheOldFileAndTellsThePlayerOnce) {
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 5000, 3);
  ASSERT_EQ(G().SaveSeat(0), 1);
  const std::vector<uint8_t> before = ReadBytes("user3.log");
  SetAtomicFileFailure("write");
  for (int i = 0; i < 3; ++i) {
    r->bank.dollars += 10;
    EXPECT_EQ(G().SaveSeat(0), 0);
  }
  // A failure at another stage, with no good save in between, still belongs to the same run and
  // adds no message.
  SetAtomicFileFailure("rename");
  EXPECT_EQ(G().SaveSeat(0), 0);
  SetAtomicFileFailure(nullptr);
  EXPECT_EQ(ReadBytes("user3.log"), before);
  EXPECT_EQ(fileErrors_.size(), 1u) << "one box for a run of failures";
  // Once saving works again, the next failure is told again.
  EXPECT_EQ(G().SaveSeat(0), 1);
  // The three increases made while saving failed were kept in the seat: 5000 + 3 * 10 = 5030.
  EXPECT_EQ(LoadFile(3).bank.dollars, 5030);
  SetAtomicFileFailure("sync");
  EXPECT_EQ(G().SaveSeat(0), 0);
  SetAtomicFileFailure(nullptr);
  EXPECT_EQ(fileErrors_.size(), 2u);
}

TEST_F(RecordsTest, WithEveryPlayerFileTakenThePlayerIsToldWhichFiles) {
  for (int32_t n = 0; n < kPlayerFileCount; ++n) OnFile(("P" + std::to_string(n)).c_str(), 5000, n);
  Seat(0, "Newcomer", kRecordPerson, 5000);
  EXPECT_EQ(G().SaveSeat(0), 0);
  ASSERT_EQ(fileErrors_.size(), 1u);
  const std::string& told = fileErrors_[0];
  // A percent sign left in the text would mean that a format placeholder was not filled in.
  EXPECT_EQ(told.find('%'), std::string::npos) << told;
  EXPECT_NE(told.find(Folder()), std::string::npos) << told;
  EXPECT_NE(told.find("user0.log"), std::string::npos) << told;
  EXPECT_NE(told.find("user99.log"), std::string::npos) << told;
}

// Both save calls report success in this mode although nothing is written, so callers do not take
// the skipped write for a failed one.
TEST_F(RecordsTest, InternetModeWritesNoPlayerFile) {
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 5000, 3);
  ASSERT_EQ(G().SaveSeat(0), 1);
  const std::vector<uint8_t> before = ReadBytes("user3.log");
  G().SetInternetMode(1);
  r->bank.dollars = 1;
  EXPECT_EQ(G().SavePlayer(r, "user3.log"), 1);
  EXPECT_EQ(G().SaveSeat(0), 1);
  G().SetInternetMode(0);
  EXPECT_EQ(ReadBytes("user3.log"), before);
}

TEST_F(RecordsTest, ADamagedFileIsNotOverwrittenByLoading) {
  OnFile("Ann", 700, 4);
  std::vector<uint8_t> bytes = ReadBytes("user4.log");
  // 40 lies outside the range of credit levels, so loading sets the level to 0 in the memory copy
  // and still returns 1.
  bytes[101] = 40;  // credit level
  bytes.resize(7168);
  {
    // Plain stdio puts the damaged bytes on disk exactly as they are, without going through the
    // record writer.
    std::FILE* f = std::fopen((Folder() + "user4.log").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  PlayerRecord r;
  ASSERT_EQ(G().LoadPlayer(&r, "user4.log"), 1);
  EXPECT_EQ(r.creditLevel, 0);
  char path[kFileNameSize];
  G().FindPlayerFile("Ann", path);
  EXPECT_STREQ(path, "user4.log");
  // Ann has no seat here, so her bank has to come from the damaged file, another path that must
  // read without writing a mended copy back.
  Money bank;
  G().GetPlayerBank("Ann", 1, &bank);
  EXPECT_EQ(bank.dollars, 700);
  EXPECT_EQ(ReadBytes("user4.log"), bytes) << "reading changes nothing on disk";
  // A short file does not load and stays as it is.
  bytes.resize(7000);
  std::FILE* f = std::fopen((Folder() + "user5.log").c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  EXPECT_EQ(G().LoadPlayer(&r, "user5.log"), 0);
  EXPECT_EQ(ReadBytes("user5.log").size(), 7000u);
}

// Seat 0 keeps Ann because it is her first seat; seat 3 is emptied as a repeat and seat 1 because
// Rick is a computer character. An emptied seat loses its name and character link but must keep
// its own index in the seat field.
TEST_F(RecordsTest, ResetSeatsEmptiesFiguresAndRepeatedPersons) {
  Seat(0, "Ann", kRecordPerson, 100, 1);
  Seat(1, "Rick", kRecordComputer, 1000);
  Seat(3, "Ann", kRecordPerson, 100, 1);
  G().GetPlayerRecord(3)->character = reinterpret_cast<Character*>(0x33);
  G().ResetSeats();
  EXPECT_EQ(G().GetPlayerRecord(0)->kind, kRecordPerson);
  EXPECT_STREQ(G().GetPlayerRecord(0)->name, "Ann");
  for (int seat : {1, 3}) {
    const PlayerRecord* r = G().GetPlayerRecord(seat);
    EXPECT_EQ(r->kind, kRecordEmpty) << seat;
    EXPECT_EQ(r->figureType, kFigureOpenSeat) << seat;
    EXPECT_STREQ(r->name, "") << seat;
    EXPECT_EQ(r->character, nullptr) << seat;
    EXPECT_EQ(r->seat, seat);
  }
  EXPECT_EQ(G().CountDistinctPlayers(), 1);
}

TEST_F(RecordsTest, SeatLimitsAndOpenSeats) {
  struct Case {
    int game, most, least, humans;
  };
  // Game 4 has eight seats but takes one human, and games 6 and 11 have a single seat. Numbers
  // outside the games, such as 12 and -3, fall back to 4, 1, 4 instead of leaving the outputs
  // unset.
  const Case cases[] = {{0, 4, 1, 4}, {1, 4, 1, 4}, {2, 4, 1, 4}, {3, 4, 1, 4}, {4, 8, 1, 1},
                        {5, 4, 1, 4}, {6, 1, 1, 1}, {11, 1, 1, 1}, {12, 4, 1, 4}, {-3, 4, 1, 4}};
  for (const Case& c : cases) {
    int32_t most = 0, least = 0, humans = 0;
    Game::GetSeatLimits(c.game, &most, &least, &humans);
    EXPECT_EQ(most, c.most) << c.game;
    EXPECT_EQ(least, c.least) << c.game;
    EXPECT_EQ(humans, c.humans) << c.game;
  }
  EXPECT_EQ(G().AllowsOpenSeats(2), 1);
  EXPECT_EQ(G().AllowsOpenSeats(4), 0);
  EXPECT_EQ(G().AllowsOpenSeats(0), 0);
  // The answer for game 0 follows the charactersOn setting in seat 0's record: switching it off
  // allows open seats there. Game 4 refuses them either way.
  G().GetPlayerRecord(0)->charactersOn = 0;
  EXPECT_EQ(G().AllowsOpenSeats(0), 1);
  EXPECT_EQ(G().AllowsOpenSeats(4), 0);
}

// Setting a bank books the difference between new and old in the statistics of the game being
// played. Which block and which amounts depends on the room, the three flags and, in blackjack,
// the sign of the count.
TEST_F(RecordsTest, BankChangesAreBookedByGame) {
  struct Case {
    const char* name;
    int room;
    int keno, tournament, noStats, trueCount;
    // Index into the record's games, which is not always the room number: room 10 books in block
    // 9, and the keno flag sends a change made in room 0 to block 2.
    int block;
    // Byte offsets of the amounts that change. Ordinary blackjack play changes two, the net at 16
    // and one of 32, 40 or 48 by count sign; a tournament result goes to an offset of its own and
    // leaves the game-play net alone.
    std::vector<size_t> booked;
  };
  const Case cases[] = {
      {"blackjack, count negative", 0, 0, 0, 0, -1, 0, {16, 32}},
      {"blackjack, count zero", 0, 0, 0, 0, 0, 0, {16, 40}},
      {"blackjack, count positive", 0, 0, 0, 0, 1, 0, {16, 48}},
      {"blackjack tournament prize", 0, 0, 1, 0, 0, 0, {24}},
      {"craps", 1, 0, 0, 0, 0, 1, {12}},
      {"craps tournament", 1, 0, 1, 0, 0, 1, {20}},
      {"pai gow", 3, 0, 0, 0, 0, 3, {8}},
      {"poker tournament", 4, 0, 1, 0, 0, 4, {16}},
      {"roulette", 5, 0, 0, 0, 0, 5, {4}},
      {"roulette tournament", 5, 0, 1, 0, 0, 5, {12}},
      {"slots", 6, 0, 0, 0, 0, 6, {0}},
      {"horse racing", 8, 0, 0, 0, 0, 8, {0}},
      {"Doro Vezad books in block 9", 10, 0, 0, 0, 0, 9, {0}},
      {"keno tickets bought in the blackjack room", 0, 1, 0, 0, 0, 2, {0}},
      {"no statistics", 5, 0, 0, 1, 0, 5, {}},
      {"casino floor books nothing", 9000, 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.room);
    Room().trueCountSign = c.trueCount;
    PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 1000, 2);
    const PlayerRecord before = *r;
    // Dollars and cents carry their own signs, so this is 1249.50. Taking away the old 1000.00
    // must give 249 dollars and 50 cents, not 250 dollars and -50 cents.
    const Money bank = MakeMoney(1250, -50);  // +$249.50
    G().SetPlayerBank("Ann", 1, &bank, c.keno, c.tournament, c.noStats);
    EXPECT_EQ(r->bank.dollars, 1250);
    EXPECT_EQ(r->bank.cents, -50);
    // Every block is as before except for the change booked at the listed offsets.
    PlayerRecord expected = before;
    for (size_t offset : c.booked) expected.games[c.block].AddMoney(offset, MakeMoney(249, 50));
    // Comparing every block byte for byte also catches a change booked in the wrong game or at an
    // unlisted offset.
    for (int g = 0; g < kGameCount; ++g) {
      EXPECT_EQ(0, std::memcmp(expected.games[g].bytes, r->games[g].bytes, kGameBlockSize)) << "game " << g;
    }
    // The expected record was built with AddMoney, so this check against a plain number would
    // still notice if AddMoney itself were wrong.
    for (size_t offset : c.booked) EXPECT_EQ(r->games[c.block].GetMoney(offset).dollars, 249) << offset;
    EXPECT_EQ(LoadFile(2).bank.dollars, 1250) << "the seat is saved";
  }
  // An unchanged bank books nothing.
  Enter(1);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 1000, 2);
  const Money same = r->bank;
  G().RecordBankChange(0, &same, &same, 1);
  EXPECT_EQ(r->games[1].GetMoney(12).dollars, 0);
}

// For someone without a seat the new bank goes straight into the file. The difference, 3500.25 -
// 3000.00 = 500.25, is booked in block 2 although the keno flag is 0.
TEST_F(RecordsTest, APlayerOnFileGetsTheBankAndTheKenoNet) {
  OnFile("Zed", 3000, 9);
  Money bank;
  G().GetPlayerBank("Zed", 1, &bank);
  EXPECT_EQ(bank.dollars, 3000);
  const Money more = MakeMoney(3500, 25);
  G().SetPlayerBank("Zed", 1, &more, 0, 0, 0);
  PlayerRecord file = LoadFile(9);
  EXPECT_EQ(file.bank.dollars, 3500);
  EXPECT_EQ(file.bank.cents, 25);
  EXPECT_EQ(file.games[2].GetMoney(0).dollars, 500);
  EXPECT_EQ(file.games[2].GetMoney(0).cents, 25);
  // No change, no write.
  const auto stamp = std::filesystem::last_write_time(Folder() + "user9.log");
  G().SetPlayerBank("Zed", 1, &more, 0, 0, 0);
  EXPECT_EQ(std::filesystem::last_write_time(Folder() + "user9.log"), stamp);
  // An unknown name must overwrite the output with zero; otherwise the 3000 read earlier would
  // still stand there.
  G().GetPlayerBank("Nobody", 1, &bank);
  EXPECT_EQ(bank.dollars, 0);
  EXPECT_EQ(bank.cents, 0);
}

TEST_F(RecordsTest, LoansAndTheCreditLadder) {
  // One person's state before the two calls, the result of each call and the state after both.
  struct Case {
    const char* name;
    int level;
    int loan;
    int dollars;
    int repaid;         // NeedsLoanRepayment(seat, 0)
    int promoted;       // PromoteCreditLevel(seat) after it
    int levelAfter;
    int bankAfter;
  };
  // Repayment takes the loan amount of the current level. At level 2 that is 10,000, so 150,000
  // becomes 140,000, still enough for level 3. At level 1 it is 5,000, so 50,000 becomes 45,000
  // and the level stays.
  const Case cases[] = {
      {"level 2 just short of level 3", 2, 0, 49999, 0, 0, 2, 49999},
      {"level 2 with $150,000 goes straight to 3", 2, 0, 150000, 0, 1, 3, 150000},
      {"the loan is repaid first, then the promotion sees the rest", 2, 1, 150000, 1, 1, 3, 140000},
      {"a loan repaid at the threshold leaves too little to rise", 1, 1, 50000, 1, 0, 1, 45000},
      {"a loan out below the threshold stays", 0, 1, 9999, 0, 0, 0, 9999},
      {"promotion skips levels up to 6", 0, 0, 2000000000, 0, 1, 6, 2000000000},
      {"level 6 is the top of the ladder", 6, 0, 1000000000, 0, 0, 6, 1000000000},
      {"level 7 never rises", 7, 0, 2000000000, 0, 0, 7, 2000000000},
      {"level 0 reaches level 1 at $10,000", 0, 0, 10000, 0, 1, 1, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRecord* r = Seat(0, "Ann", kRecordPerson, c.dollars, 1);
    r->creditLevel = static_cast<int8_t>(c.level);
    r->loanOut = static_cast<int8_t>(c.loan);
    // Despite its name this call also takes the money and clears loanOut. It has to come before
    // the promotion, which judges the bank that is left and changes the level that sets the loan
    // amount.
    EXPECT_EQ(G().NeedsLoanRepayment(0, 0), c.repaid);
    EXPECT_EQ(G().PromoteCreditLevel(0), c.promoted);
    EXPECT_EQ(r->creditLevel, c.levelAfter);
    EXPECT_EQ(r->bank.dollars, c.bankAfter);
    EXPECT_EQ(r->loanOut, 0 + (c.loan && !c.repaid));
  }
  // The last case left the seat at level 1 with 10,000, the sum that earned that level, so it must
  // not earn another step.
  EXPECT_EQ(G().QualifiesForNextCredit(0), 0);
}

TEST_F(RecordsTest, LoansByLevel) {
  // Indexed by credit level; levels 6 and 7 lend the same sum.
  const int amounts[] = {2500, 5000, 10000, 50000, 100000, 1000000, 100000000, 100000000};
  for (int level = 0; level < 8; ++level) {
    PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 0, 1);
    r->creditLevel = static_cast<int8_t>(level);
    EXPECT_EQ(G().LoanAmount("Ann"), amounts[level]) << level;
    G().GrantLoan(0);
    EXPECT_EQ(r->bank.dollars, amounts[level]) << level;
    EXPECT_EQ(r->loanOut, level == 7 ? 0 : 1) << "at level 7 a loan is a gift";
    EXPECT_EQ(LoadFile(1).bank.dollars, amounts[level]);
  }
  // A seated gambler follows the record.
  Enter(0);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 100, 1);
  // With a character set, the room is told of each bank change: 100 + 2500 = 2600 for the loan,
  // then 10000 - 2500 = 7500 for the repayment.
  r->character = reinterpret_cast<Character*>(0x10);
  G().GrantLoan(0);
  ASSERT_FALSE(Room().log.empty());
  EXPECT_EQ(Room().log.back(), "gambler bank 2600 skip cleared");
  r->bank.dollars = 10000;
  EXPECT_EQ(G().NeedsLoanRepayment(0, 0), 1);
  EXPECT_EQ(Room().log.back(), "gambler bank 7500");
}

// A reset returns the money side to a new player's state, with a bank of 5000 and no loan, credit
// level, tickets, pending winnings or nets. It must clear amounts inside a game block without
// wiping the block, because option bytes are kept there too.
TEST_F(RecordsTest, ResettingAPlayerOnFileClearsEverything) {
  PlayerRecord r = OnFile("Zed", 77777, 6);
  r.creditLevel = 3;
  r.loanOut = 1;
  r.kenoPending = 500;
  r.kenoTickets[0].kind = 0;
  r.kenoTickets[0].firstGame = 5;
  r.games[0].SetMoney(16, MakeMoney(-300, 0));
  r.games[5].SetMoney(4, MakeMoney(900, 0));
  r.games[0].bytes[1] = 6;  // an option stays
  ASSERT_TRUE(SavePlayerFile(r, Folder() + "user6.log"));
  EXPECT_EQ(G().ResetPlayer("Zed", 1), 1);
  const PlayerRecord after = LoadFile(6);
  EXPECT_EQ(after.bank.dollars, 5000);
  EXPECT_EQ(after.creditLevel, 0);
  EXPECT_EQ(after.loanOut, 0);
  EXPECT_EQ(after.kenoPending, 0u);
  EXPECT_EQ(after.kenoTickets[0].firstGame, 0u);
  EXPECT_EQ(after.games[0].GetMoney(16).dollars, 0);
  EXPECT_EQ(after.games[5].GetMoney(4).dollars, 0);
  EXPECT_EQ(after.games[0].bytes[1], 6);
}

TEST_F(RecordsTest, ResettingASeatedPlayerResetsTheirGamblers) {
  Enter(5);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 12, 1);
  r->character = reinterpret_cast<Character*>(0x10);
  Seat(2, "Ann", kRecordPerson, 12, 1)->character = reinterpret_cast<Character*>(0x20);
  EXPECT_EQ(G().ResetPlayer("Ann", 1), 1);
  // The order matters: the nets are cleared for the two seats first, then the new bank is
  // announced once for the person, not once per seat.
  const std::vector<std::string> expected{"nets cleared", "nets cleared", "reset Ann 5000"};
  EXPECT_EQ(Room().log, expected);
  EXPECT_EQ(G().GetPlayerRecord(2)->bank.dollars, 5000);
}

TEST_F(RecordsTest, ATournamentWinnerIsPaidOnceAndALoserKeepsTheRealBank) {
  // The rule: tournament play never touches the real bank; the winner's real
  // bank grows by the bankroll once, booked as tournament winnings.
  Enter(0);
  G().SetTournamentInProgress(1);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 7000, 1);
  r->bank.cents = 50;
  // This is an amount to add, unlike the new total that SetPlayerBank takes: 7000.50 becomes
  // 8000.50, and the 1000 is booked at offset 24, blackjack's tournament winnings.
  const Money prize = MakeMoney(1000, 0);
  G().PayTournamentPrize("Ann", &prize);
  EXPECT_EQ(r->bank.dollars, 8000);
  EXPECT_EQ(r->bank.cents, 50);
  EXPECT_EQ(r->games[0].GetMoney(24).dollars, 1000);
  EXPECT_EQ(r->games[0].GetMoney(16).dollars, 0) << "not the game-play net";
  EXPECT_EQ(r->games[0].GetMoney(40).dollars, 0);
  EXPECT_EQ(LoadFile(1).bank.dollars, 8000);
  // A winner who is only on file is paid in the file.
  OnFile("Zed", 100, 8);
  G().PayTournamentPrize("Zed", &prize);
  EXPECT_EQ(LoadFile(8).bank.dollars, 1100);
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

TEST_F(RecordsTest, ThePlayerSeesOneFileErrorBoxAndPlayGoesOn) {
  // The game's own box: in a casino room, the in-game message box.
  G().SetFileErrorReporter(nullptr);
  Enter(kRoomBlackjack);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 5000, 3);
  ASSERT_EQ(G().SaveSeat(0), 1);
  // The player's answer: OK, as a headless script gives it.
  auto* host = static_cast<host::HeadlessHost*>(host::Host::Get());
  std::string error;
  ASSERT_TRUE(host->Script().Load("answer ok\n", "answers.tvs", error)) << error;
  // The answer has to be in place before the first failing save, because the box opens inside
  // SaveSeat.
  host->Script().Run(host->Milliseconds(), host->Queue(), *host);
  // The headless host prints its message boxes to stderr, so the capture must start before the
  // failures and end before the text is searched.
  testing::internal::CaptureStderr();
  SetAtomicFileFailure("write");
  for (int i = 0; i < 4; ++i) {
    r->bank.dollars += 1;
    EXPECT_EQ(G().SaveSeat(0), 0);
  }
  SetAtomicFileFailure(nullptr);
  const std::string boxes = testing::internal::GetCapturedStderr();
  size_t count = 0;
  for (size_t at = boxes.find("[message box] File Error: "); at != std::string::npos;
       at = boxes.find("[message box] File Error: ", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 1u) << boxes;
  EXPECT_NE(boxes.find("could not be saved"), std::string::npos) << boxes;
  // The file still holds the last good save, while the seat has gone on to 5000 + 4 = 5004.
  EXPECT_EQ(LoadFile(3).bank.dollars, 5000);
  EXPECT_EQ(G().SaveSeat(0), 1);
  EXPECT_EQ(LoadFile(3).bank.dollars, 5004) << "the next save that works keeps everything";
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

// An amount between -1 and 0 has zero dollars, so the cents alone can show that it is a loss. The
// steps share one running net and must stay in order: -1.25, -1.50, 0.25, then -0.25, stored as 0
// and -25.
TEST_F(RecordsTest, StatisticsCarryTheSignInTheCents) {
  Enter(kRoomRoulette);
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 0, 1);
  struct Step {
    Money from, to;
    Money net;  // the roulette net after the step
  };
  const Step steps[] = {
      {{2, 50}, {1, 25}, {-1, -25}},   // lose $1.25
      {{1, 25}, {1, 0}, {-1, -50}},    // lose $0.25
      {{1, 0}, {2, 75}, {0, 25}},      // win $1.75
      {{0, -25}, {0, -75}, {0, -25}},  // lose $0.50 from a debt
  };
  for (const Step& s : steps) {
    G().RecordBankChange(0, &s.from, &s.to, kRoomRoulette);
    const Money net = r->games[kGameRoulette].GetMoney(4);
    EXPECT_EQ(net.dollars, s.net.dollars);
    EXPECT_EQ(net.cents, s.net.cents);
  }
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

// Numbers are given by the lowest gap, not after the highest file: with 0, 1 and 3 taken the
// answer is 2. Once a one-byte file sits there the answer moves to 4, so a file's presence counts
// and not whether it loads; otherwise a new player could overwrite a damaged file.
TEST_F(RecordsTest, ANewPlayerGetsTheFirstFreeFile) {
  EXPECT_EQ(G().FreePlayerFileNumber(), 0);
  OnFile("Ann", 1, 0);
  OnFile("Bob", 1, 1);
  OnFile("Cid", 1, 3);
  EXPECT_EQ(G().FreePlayerFileNumber(), 2);
  // Even a damaged file holds its number.
  std::FILE* f = std::fopen((Folder() + "user2.log").c_str(), "wb");
  std::fputs("x", f);
  std::fclose(f);
  EXPECT_EQ(G().FreePlayerFileNumber(), 4);
}

}  // namespace
}  // namespace casinotest

namespace casinotest {
namespace {

TEST_F(RecordsTest, HugeBanksNeverWrapAround) {
  // A bank read from a file may hold anything; a loan or winnings on top of it
  // stop at the largest amount instead of turning into a debt.
  PlayerRecord* r = Seat(0, "Ann", kRecordPerson, 2147483000, 1);
  // The bank is 647 below the 32-bit maximum, so the level 0 loan of 2,500 would overflow. The sum
  // is cut off at the maximum, but the loan still counts as taken.
  G().GrantLoan(0);
  EXPECT_EQ(r->bank.dollars, INT32_MAX);
  EXPECT_EQ(r->loanOut, 1);
  // Without a loan out, collecting the winnings takes no repayment off the bank, so the result
  // shows the upper limit alone.
  r->loanOut = 0;
  r->creditLevel = 6;
  r->kenoPending = 1000000000;
  Enter(kRoomKeno);
  G().CollectKenoWinnings(0);
  EXPECT_EQ(r->bank.dollars, INT32_MAX);
  r->bank = MakeMoney(INT32_MIN + 10, 0);
  r->loanOut = 1;
  // The 1 asks for repayment even though the bank is far below any threshold. Level 6 owes
  // 100,000,000 and only 10 are left above the minimum, so the bank must stop at INT32_MIN instead
  // of wrapping to a fortune.
  EXPECT_EQ(G().NeedsLoanRepayment(0, 1), 1);
  EXPECT_EQ(r->bank.dollars, INT32_MIN);
}

}  // namespace
}  // namespace casinotest
