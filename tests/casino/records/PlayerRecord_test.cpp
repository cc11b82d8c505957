// The player record's file image: every field at its offset, the round trip,
// the defaults of a new record, and damaged images mended without reading or
// writing past a field.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/records/PlayerRecord.h"
#include "platform/graphics/Palette.h"

namespace {

using Image = std::vector<uint8_t>;

// Builds the value from the lowest byte up, widening each byte to 64 bits before the shift because
// widths go up to 8. The result is zero-extended: cents of -78, stored as B2 FF FF FF, read back
// as 0xFFFFFFB2 and not as a negative number. There is no bounds check, so offset + width must lie
// inside the image.
uint64_t ReadLE(const Image& image, size_t offset, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value |= uint64_t{image[offset + i]} << (8 * i);
  return value;
}

/// A record with a distinct value in every field.
PlayerRecord DistinctRecord() {
  PlayerRecord r;
  r.kind = 1;
  r.seat = 6;
  std::strcpy(r.name, "Nadia Quell");
  std::strcpy(r.fileName, "user42.log");
  std::strcpy(r.faceName, "nadia_face");
  // This is not a real address and must not be dereferenced. It is non-null so that the tests can
  // see the link dropped: the image must hold zero at offset 56, and decoding must give a null
  // pointer.
  r.character = reinterpret_cast<Character*>(0x1234);
  r.figureType = 7;
  r.look = 13;
  // Cents may be negative beside positive dollars. This pair is still worth more than zero, so
  // decoding must accept it without a repair.
  r.bank = {123456, -78};
  std::strcpy(r.cardText, "4111 2222 3333 4444");
  r.loanOut = 1;
  r.creditLevel = 5;
  r.kenoPending = 987654;
  r.animations = 11;
  r.backgroundAudio = 12;
  r.soundEffects = 13;
  r.speech = 14;
  r.speed = 9;
  // 1.375 has an exact binary form, so the layout test can compare its eight bytes as the integer
  // 0x3FF6000000000000.
  r.gamma = 1.375;
  r.attitude = 15;
  r.announcer = 16;
  for (int i = 0; i < 8; ++i) {
    r.tutorialOn[i] = static_cast<uint8_t>(20 + i);
    r.practiceOn[i] = static_cast<uint8_t>(30 + i);
  }
  r.charactersOn = 40;
  r.kenoInterval = 10;
  for (int i = 0; i < kKenoTicketCount; ++i) {
    KenoTicketRecord& t = r.kenoTickets[i];
    t.kind = static_cast<int8_t>(i % 7);
    t.price = 5;
    // With a hundred tickets this runs from 1 to 100, the whole range that decoding accepts, and
    // still fits a signed byte.
    t.games = static_cast<int8_t>(1 + i % 100);
    t.special = 1;
    t.done = static_cast<uint8_t>(i % 2);
    // Stays between 1 and the ticket's number of games, or decoding would cut it down and the
    // round trip would count a repair. One game gives 1/2 + 1 = 1, and a hundred games give 51.
    t.settled = static_cast<uint8_t>(t.games / 2 + 1);
    // Twenty consecutive numbers that wrap from 80 back to 1, so a ticket has no duplicates and no
    // pick outside 1 to 80.
    for (int p = 0; p < 20; ++p) t.picks[p] = static_cast<uint8_t>(1 + (i + p) % 80);
    // Must not be zero, which marks a ticket as not in use, and must stay within 1000. The last
    // ticket gets 1 + 99 * 7 = 694.
    t.firstGame = static_cast<uint32_t>(1 + i * 7);
    t.net = -100000 - i;
  }
  r.slotMachineType = 21;
  r.slotDenomination = 8;
  r.specialMachine = 2;
  r.specialDenomination = 9;
  r.videoPokerType = 10;
  r.videoPokerDenomination = 6;
  for (size_t i = 0; i < kReservedSize; ++i) r.reserved[i] = static_cast<uint8_t>(i * 3);
  for (int g = 0; g < kGameCount; ++g) {
    // The game number shifts the pattern, so a block written to another block's place shows up.
    // Values wrap at a byte: the last byte of block 11 is (187 + 255) & 0xFF = 186. The option
    // bytes and statistics set further down overwrite parts of this pattern, so they have to come
    // after it.
    for (size_t b = 0; b < kGameBlockSize; ++b) r.games[g].bytes[b] = static_cast<uint8_t>(g * 17 + b);
  }
  // Valid option bytes where the blocks have ranges.
  r.games[0].bytes[0] = 3;
  r.games[0].bytes[1] = 6;
  r.games[0].bytes[2] = 50;
  r.games[0].bytes[4] = 0;
  r.games[0].bytes[6] = 1;
  r.games[0].bytes[9] = 2;
  r.games[1].bytes[0] = 10;
  // The poker options are 16-bit values with the low byte first, so 5 followed by 0 reads as 5.
  // The high byte has to be cleared because the pattern above left something in it.
  r.games[4].bytes[0] = 5, r.games[4].bytes[1] = 0;
  r.games[4].bytes[4] = 6, r.games[4].bytes[5] = 0;
  r.games[4].bytes[6] = 9, r.games[4].bytes[7] = 0;
  // Statistics: dollars = game x 1000 + offset, cents = -(offset % 90).
  struct Stats {
    int game;
    size_t first, end;
  };
  const Stats stats[] = {{0, 16, 56}, {1, 12, 28}, {2, 0, 8},  {3, 8, 24}, {4, 8, 24},  {5, 4, 20},
                         {6, 0, 8},   {7, 0, 8},   {8, 0, 8},  {9, 0, 8},  {10, 0, 8}, {11, 0, 8}};
  for (const Stats& st : stats) {
    for (size_t offset = st.first; offset < st.end; offset += 8) {
      // Each amount takes eight bytes, four for dollars and then four for cents. Game 1 at offset
      // 12 gets 1012 dollars and -12 cents, which the layout test finds at 4096 + 256 + 12 and
      // four bytes later. The remainder by 90 keeps the cents above -90.
      r.games[st.game].SetMoney(offset, Money{st.game * 1000 + int(offset), -int(offset % 90)});
    }
  }
  return r;
}

Image Encode(const PlayerRecord& r) {
  Image image(kPlayerRecordSize);
  // The encoder is given no size, so the buffer must already hold kPlayerRecordSize bytes.
  EncodePlayerRecord(r, image.data());
  return image;
}

TEST(PlayerRecordLayout, EveryFieldSitsAtItsOffset) {
  // The file layout, written out independently of the codec's constants.
  struct Field {
    const char* name;
    size_t offset;
    size_t width;
    uint64_t value;
  };
  // Tickets start at 148 and are 36 bytes apart; game blocks start at 4096 and are 256 bytes
  // apart. Negative values are cast to uint32_t first because ReadLE does not extend the sign: -78
  // is expected as 0xFFFFFFB2, not as a 64-bit negative.
  const Field fields[] = {
      {"kind", 0, 1, 1},
      {"seat", 1, 1, 6},
      {"character link", 56, 4, 0},
      {"figure type", 60, 4, 7},
      {"look", 64, 1, 13},
      {"padding after look", 65, 3, 0},
      {"bank dollars", 68, 4, 123456},
      {"bank cents", 72, 4, static_cast<uint32_t>(-78)},
      {"loan out", 100, 1, 1},
      {"credit level", 101, 1, 5},
      {"padding after level", 102, 2, 0},
      {"keno pending", 104, 4, 987654},
      {"animations", 108, 1, 11},
      {"background audio", 109, 1, 12},
      {"sound effects", 110, 1, 13},
      {"speech", 111, 1, 14},
      {"speed", 112, 1, 9},
      {"padding after speed", 113, 7, 0},
      {"gamma", 120, 8, 0x3FF6000000000000ull},
      {"attitude", 128, 1, 15},
      {"announcer", 129, 1, 16},
      {"tutorial 0", 130, 1, 20},
      {"tutorial 7", 137, 1, 27},
      {"practice 0", 138, 1, 30},
      {"practice 7", 145, 1, 37},
      {"characters on", 146, 1, 40},
      {"keno interval", 147, 1, 10},
      {"ticket 0 kind", 148, 1, 0},
      {"ticket 0 price", 149, 1, 5},
      {"ticket 0 games", 150, 1, 1},
      {"ticket 0 special", 151, 1, 1},
      {"ticket 0 done", 152, 1, 0},
      {"ticket 0 pick 0", 153, 1, 1},
      {"ticket 0 pick 19", 172, 1, 20},
      {"ticket 0 games settled", 173, 1, 1},
      {"ticket 0 padding", 174, 2, 0},
      {"ticket 99 games settled", 173 + 36 * 99, 1, 51},
      {"ticket 0 first game", 176, 4, 1},
      {"ticket 0 net", 180, 4, static_cast<uint32_t>(-100000)},
      {"ticket 1 kind", 184, 1, 1},
      {"ticket 1 first game", 212, 4, 8},
      {"ticket 99 kind", 148 + 36 * 99, 1, 99 % 7},
      {"ticket 99 games", 150 + 36 * 99, 1, 100},
      {"ticket 99 first game", 176 + 36 * 99, 4, 1 + 99 * 7},
      {"ticket 99 net", 180 + 36 * 99, 4, static_cast<uint32_t>(-100099)},
      {"slot machine type", 3748, 1, 21},
      {"slot denomination", 3749, 1, 8},
      {"special machine", 3750, 1, 2},
      {"special denomination", 3751, 1, 9},
      {"video poker type", 3752, 1, 10},
      {"video poker denomination", 3753, 1, 6},
      {"reserved first", 3754, 1, 0},
      {"reserved 1", 3755, 1, 3},
      {"reserved last", 4095, 1, (341 * 3) & 0xFF},
      {"blackjack decks", 4097, 1, 6},
      {"blackjack game-play net dollars", 4112, 4, 16},
      {"blackjack tournament winnings", 4120, 4, 24},
      {"blackjack zero-count net", 4136, 4, 40},
      {"craps game-play net", 4096 + 256 + 12, 4, 1012},
      {"craps game-play net cents", 4096 + 256 + 16, 4, static_cast<uint32_t>(-12)},
      {"keno net", 4608, 4, 2000},
      {"poker table size", 5120, 2, 5},
      {"poker variation", 5124, 2, 6},
      {"roulette net", 5380, 4, 5004},
      {"special machines net", 6400, 4, 9000},
      {"last block last byte", 7167, 1, (11 * 17 + 255) & 0xFF},
  };
  const PlayerRecord r = DistinctRecord();
  const Image image = Encode(r);
  // Stops the test here if the size is wrong, since the reads below index the image without
  // checking.
  ASSERT_EQ(image.size(), 7168u);
  for (const Field& f : fields) {
    EXPECT_EQ(ReadLE(image, f.offset, f.width), f.value) << f.name << " at " << f.offset;
  }
  struct Text {
    const char* name;
    size_t offset;
    size_t size;
    const char* text;
  };
  const Text texts[] = {{"name", 2, 16, "Nadia Quell"},
                        {"file name", 18, 13, "user42.log"},
                        {"face name", 31, 25, "nadia_face"},
                        {"card text", 76, 24, "4111 2222 3333 4444"}};
  for (const Text& t : texts) {
    // Takes the field at its full size instead of stopping at the first zero, so leftovers after
    // the text count as a mismatch. For "Nadia Quell" that means 11 letters and 5 zeros.
    std::string stored(reinterpret_cast<const char*>(image.data() + t.offset), t.size);
    std::string expected(t.text);
    expected.resize(t.size, '\0');
    EXPECT_EQ(stored, expected) << t.name;
  }
}

TEST(PlayerRecordLayout, RoundTripKeepsEveryFieldButTheLink) {
  const PlayerRecord r = DistinctRecord();
  const Image image = Encode(r);
  PlayerRecord back;
  RecordCheck check;
  ASSERT_TRUE(DecodePlayerRecord(image.data(), image.size(), &back, &check));
  EXPECT_EQ(check.repairs, 0);
  EXPECT_EQ(back.character, nullptr);
  // Comparing the images covers the stored fields in one go, but it would also pass if decoding
  // misplaced a value and encoding moved it back. The direct checks below catch that for a few
  // fields.
  EXPECT_EQ(Encode(back), image);
  EXPECT_EQ(back.bank.dollars, 123456);
  EXPECT_EQ(back.bank.cents, -78);
  EXPECT_DOUBLE_EQ(back.gamma, 1.375);
  EXPECT_STREQ(back.cardText, "4111 2222 3333 4444");
  EXPECT_EQ(back.kenoTickets[99].net, -100099);
}

TEST(PlayerRecordDefaults, ANewRecordHoldsTheDefaults) {
  // Starts from a filled record so that a field the initialisation forgets still shows its old
  // value.
  PlayerRecord r = DistinctRecord();
  InitRecordGeneral(&r, 3);
  InitRecordGameBlocks(&r);
  EXPECT_EQ(r.kind, kRecordEmpty);
  EXPECT_EQ(r.seat, 3);
  EXPECT_STREQ(r.name, "");
  EXPECT_EQ(r.figureType, 101);
  EXPECT_EQ(r.look, 255);
  EXPECT_EQ(r.bank.dollars, 5000);
  EXPECT_EQ(r.bank.cents, 0);
  EXPECT_EQ(r.creditLevel, 0);
  EXPECT_EQ(r.loanOut, 0);
  EXPECT_EQ(r.speed, 3);
  EXPECT_EQ(r.attitude, 4);
  // A new record copies the program's gamma, so this holds only while that is 1.0. A test that
  // changes the program's gamma has to put it back.
  EXPECT_DOUBLE_EQ(r.gamma, 1.0);
  EXPECT_EQ(r.kenoInterval, 2);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r.tutorialOn[i], 1);
    EXPECT_EQ(r.practiceOn[i], 0);
  }
  for (const KenoTicketRecord& t : r.kenoTickets) {
    EXPECT_EQ(t.kind, -1);
    EXPECT_EQ(t.price, 1);
    EXPECT_EQ(t.games, 1);
    EXPECT_EQ(t.firstGame, 0u);
    EXPECT_EQ(t.net, -1000);
  }
  // These sixteen bytes end where the blackjack statistics begin. Decoding falls back to the same
  // values when an option is damaged: 4 in byte 1, 80 in byte 2 and 3 in byte 6.
  const uint8_t blackjack[] = {0, 4, 80, 1, 1, 0, 3, 1, 0, 4, 1, 1, 1, 0, 1, 1};
  EXPECT_EQ(0, std::memcmp(r.games[0].bytes, blackjack, sizeof blackjack));
  const uint8_t craps[] = {2, 1, 1, 1, 1, 0, 1, 1, 0};
  EXPECT_EQ(0, std::memcmp(r.games[1].bytes, craps, sizeof craps));
  const uint8_t paigow[] = {1, 1, 1, 1, 1, 0, 1};
  EXPECT_EQ(0, std::memcmp(r.games[3].bytes, paigow, sizeof paigow));
  EXPECT_EQ(r.games[4].GetU16(0), 8);
  EXPECT_EQ(r.games[4].GetU16(4), 0);
  const uint8_t roulette[] = {1, 1, 1};
  EXPECT_EQ(0, std::memcmp(r.games[5].bytes, roulette, sizeof roulette));
  // The bytes the initialisation never writes keep what they held.
  EXPECT_EQ(r.reserved[1], 3);
}

TEST(PlayerRecordDefaults, ANewRecordTakesTheWindowsBrightness) {
  // The gamma is shared by the whole program, so it is saved here and restored after the loop. The
  // checks in between do not end the test when they fail, so the restore is still reached.
  const double before = GetProgramGamma();
  for (double windowGamma : {1.5, 1.2, 0.9}) {
    SetProgramGamma(windowGamma);
    PlayerRecord r = DistinctRecord();
    InitRecordGeneral(&r, 0);
    EXPECT_DOUBLE_EQ(r.gamma, windowGamma) << "the window's gamma " << windowGamma;
  }
  SetProgramGamma(before);
}

TEST(PlayerRecordStats, ClearingStatisticsLeavesTheOptions) {
  struct Case {
    int game;
    size_t first, end;
  };
  const Case cases[] = {{0, 16, 56}, {1, 12, 28}, {2, 0, 8}, {3, 8, 24}, {4, 8, 24}, {5, 4, 20}, {9, 0, 8}};
  for (const Case& c : cases) {
    GameBlock b;
    // A non-zero fill shows both mistakes: a statistics byte left uncleared and an option byte
    // cleared by accident. The ranges leave out their end, so blackjack clears bytes 16 to 55.
    std::memset(b.bytes, 0xAB, sizeof b.bytes);
    ClearGameStats(c.game, &b);
    for (size_t i = 0; i < kGameBlockSize; ++i) {
      EXPECT_EQ(b.bytes[i], (i >= c.first && i < c.end) ? 0 : 0xAB) << "game " << c.game << " byte " << i;
    }
  }
}

TEST(PlayerRecordDamage, DamagedImagesAreRefusedOrMended) {
  // Each case damages its own copy of this image, which decodes without repairs, so any repair
  // counted comes from that case's damage.
  const Image good = Encode(DistinctRecord());
  struct Case {
    const char* name;
    size_t size;                      // image size given to the decoder
    void (*damage)(Image&);
    bool loads;
    void (*check)(const PlayerRecord&);
  };
  const Case cases[] = {
      {"empty", 0, [](Image&) {}, false, nullptr},
      {"short by one byte", 7167, [](Image&) {}, false, nullptr},
      {"7,000 bytes", 7000, [](Image&) {}, false, nullptr},
      {"unterminated strings", 7168,
       [](Image& im) {
         // Fills the four text fields to their last byte, leaving no terminator. Decoding has to
         // give up the last character for one, so 16 bytes keep 15 letters.
         std::memset(im.data() + 2, 'A', 16);
         std::memset(im.data() + 18, 'B', 13);
         std::memset(im.data() + 31, 'C', 25);
         std::memset(im.data() + 76, 'D', 24);
       },
       true,
       [](const PlayerRecord& r) {
         EXPECT_EQ(std::strlen(r.name), 15u);
         EXPECT_EQ(std::strlen(r.fileName), 12u);
         EXPECT_EQ(std::strlen(r.faceName), 24u);
         EXPECT_EQ(std::strlen(r.cardText), 23u);
       }},
      {"out-of-range indexes", 7168,
       [](Image& im) {
         im[0] = 9;      // kind
         im[1] = 77;     // seat
         im[60] = 55;    // figure type
         im[64] = 40;    // look
         im[100] = 3;    // loan flag
         im[101] = 12;   // credit level
         im[104] = 0xFF, im[105] = 0xFF, im[106] = 0xFF, im[107] = 0xFF;  // keno pending
         im[112] = 200;  // speed
         im[128] = 99;   // attitude
         im[147] = 7;    // keno interval
       },
       true,
       [](const PlayerRecord& r) {
         // Repairs differ by field. Kind, seat, figure type, look, credit level and keno interval
         // fall back to a fixed value, a speed of 200 is lowered to the limit of 10, and a loan
         // flag of 3 counts as set and becomes 1.
         EXPECT_EQ(r.kind, kRecordEmpty);
         EXPECT_EQ(r.seat, -1);
         EXPECT_EQ(r.figureType, kFigureOpenSeat);
         EXPECT_EQ(r.look, kNoLook);
         EXPECT_EQ(r.loanOut, 1);
         EXPECT_EQ(r.creditLevel, 0);
         EXPECT_EQ(r.kenoPending, 0u) << "a damaged pending value is nothing pending, never the cap";
         EXPECT_EQ(r.speed, 10);
         EXPECT_EQ(r.attitude, 16);
         EXPECT_EQ(r.kenoInterval, 2);
       }},
      {"garbage gamma and cents", 7168,
       [](Image& im) {
         // With all bits set the number is a NaN, for which every ordered comparison is false. A
         // test for "too low or too high" would let it through.
         std::memset(im.data() + 120, 0xFF, 8);  // NaN
         im[72] = 0x10, im[73] = 0x27, im[74] = 0, im[75] = 0;  // cents 10000
       },
       true,
       [](const PlayerRecord& r) {
         EXPECT_DOUBLE_EQ(r.gamma, 1.0);
         // 10000 cents is a damaged bank, never $100 more.
         EXPECT_EQ(r.bank.dollars, 0);
         EXPECT_EQ(r.bank.cents, 0);
       }},
      {"bank cents at the 32-bit limit", 7168,
       [](Image& im) { im[72] = 0xFF, im[73] = 0xFF, im[74] = 0xFF, im[75] = 0x7F; },  // 2,147,483,647 cents
       true,
       [](const PlayerRecord& r) {
         EXPECT_EQ(r.bank.dollars, 0) << "the cents must not become millions of dollars";
         EXPECT_EQ(r.bank.cents, 0);
       }},
      {"negative bank", 7168,
       [](Image& im) { im[68] = 0xFB, im[69] = 0xFF, im[70] = 0xFF, im[71] = 0xFF; },  // -5 dollars with its -78 cents
       true,
       [](const PlayerRecord& r) {
         EXPECT_EQ(r.bank.dollars, 0);
         EXPECT_EQ(r.bank.cents, 0);
       }},
      {"a bank of minus fifty cents", 7168,
       [](Image& im) {
         // Dollars and cents are each in range here, and only their sum is negative. The bank has
         // to be judged by its total, since -78 cents beside 123456 dollars is valid.
         std::memset(im.data() + 68, 0, 4);                                   // 0 dollars
         im[72] = 0xCE, im[73] = 0xFF, im[74] = 0xFF, im[75] = 0xFF;          // -50 cents
       },
       true,
       [](const PlayerRecord& r) {
         EXPECT_EQ(r.bank.dollars, 0);
         EXPECT_EQ(r.bank.cents, 0);
       }},
      {"keno pending just over the cap", 7168,
       [](Image& im) { im[104] = 0x01, im[105] = 0xCA, im[106] = 0x9A, im[107] = 0x3B; },  // 1,000,000,001
       true, [](const PlayerRecord& r) { EXPECT_EQ(r.kenoPending, 0u); }},
      {"damaged tickets", 7168,
       [](Image& im) {
         // Offsets within a ticket are 0 for the kind, 1 for the price, 2 for the games, 5 for the
         // first pick, 25 for the games settled and 28 for the first game.
         im[148 + 36 * 2] = 40;                       // kind
         im[148 + 36 * 3 + 1] = 3;                    // price
         im[148 + 36 * 4 + 28] = 0xE9, im[148 + 36 * 4 + 29] = 0x03;  // first game 1001
         im[148 + 36 * 5 + 2] = 0xC8;                 // games -56
         im[148 + 36 * 6 + 5] = 81;                   // pick 81
         im[148 + 36 * 8 + 25] = 200;                 // 200 games settled of 9
       },
       true,
       [](const PlayerRecord& r) {
         // A bad kind, price or first game drops the whole ticket by setting its first game to 0.
         // Bad games, picks or settled counts are mended in place.
         EXPECT_EQ(r.kenoTickets[2].kind, -1);
         EXPECT_EQ(r.kenoTickets[2].firstGame, 0u);
         EXPECT_EQ(r.kenoTickets[3].firstGame, 0u);
         EXPECT_EQ(r.kenoTickets[4].firstGame, 0u);
         EXPECT_EQ(r.kenoTickets[5].games, 1);
         EXPECT_EQ(r.kenoTickets[6].picks[0], 0);
         EXPECT_EQ(r.kenoTickets[8].settled, 9) << "no more settled than it has games";
         EXPECT_EQ(r.kenoTickets[7].firstGame, 1u + 7 * 7);  // the others stand
       }},
      {"damaged game options", 7168,
       [](Image& im) {
         im[4096 + 1] = 3;     // decks
         im[4096 + 2] = 85;    // shuffle point
         im[4096 + 6] = 2;     // splits
         im[4096 + 256] = 4;   // odds multiple
         im[4096 + 1024] = 0;  // poker table size 0
         // Only the low byte changes. The high byte is already 0, so the 16-bit variation reads as
         // 64.
         im[4096 + 1024 + 4] = 0x40;  // variation 64
       },
       true,
       [](const PlayerRecord& r) {
         EXPECT_EQ(r.games[0].bytes[1], 4);
         EXPECT_EQ(r.games[0].bytes[2], 80);
         EXPECT_EQ(r.games[0].bytes[6], 3);
         EXPECT_EQ(r.games[1].bytes[0], 2);
         EXPECT_EQ(r.games[4].GetU16(0), 8);
         EXPECT_EQ(r.games[4].GetU16(4), 0);
       }},
  };
  for (const Case& c : cases) {
    Image image = good;
    c.damage(image);
    PlayerRecord out;
    // A marker that shows whether a refused image wrote anything to the caller's record.
    std::strcpy(out.name, "untouched");
    RecordCheck check;
    // The decoder gets exactly `size` bytes, in a buffer of that size.
    Image given(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(c.size));
    // An empty vector may return any pointer from data(), so the empty case passes null
    // explicitly.
    const bool loaded = DecodePlayerRecord(given.empty() ? nullptr : given.data(), given.size(), &out, &check);
    EXPECT_EQ(loaded, c.loads) << c.name;
    if (!loaded) {
      EXPECT_STREQ(out.name, "untouched") << c.name;
      continue;
    }
    EXPECT_GT(check.repairs, 0) << c.name;
    if (c.check) {
      // The checks run inside a separate function, so this adds the case's name to their failure
      // messages.
      SCOPED_TRACE(c.name);
      c.check(out);
    }
  }
}

TEST(PlayerRecordDamage, RandomGarbageNeverLeavesAFieldOutOfRange) {
  // The fixed seed gives the same 200 images on each run, so a failing round can be repeated.
  uint32_t state = 12345;
  Image image(kPlayerRecordSize);
  for (int round = 0; round < 200; ++round) {
    for (uint8_t& b : image) {
      state = state * 1103515245u + 12345u;
      // Takes bits 16 to 23 because the lowest bits of this kind of generator repeat after very
      // few steps. The multiplication wraps at 32 bits, which is well defined for unsigned
      // numbers.
      b = static_cast<uint8_t>(state >> 16);
    }
    PlayerRecord r;
    // An image of the right size must load whatever its bytes are; bad contents are mended, not
    // refused.
    ASSERT_TRUE(DecodePlayerRecord(image.data(), image.size(), &r));
    EXPECT_LT(std::strlen(r.name), kNameSize);
    EXPECT_LT(std::strlen(r.fileName), kFileNameSize);
    EXPECT_TRUE(r.kind >= 0 && r.kind <= 2);
    EXPECT_TRUE(r.creditLevel >= 0 && r.creditLevel <= 7);
    EXPECT_TRUE(r.look <= 16 || r.look == 255);
    EXPECT_LE(r.speed, 10);
    EXPECT_LE(r.attitude, 16);
    EXPECT_LE(r.kenoPending, 1000000000u);
    EXPECT_GE(MoneyToCents(r.bank), 0);
    // Cents may keep a negative sign after mending, as long as the bank's total is not below zero.
    EXPECT_TRUE(r.bank.cents >= -99 && r.bank.cents <= 99) << r.bank.cents;
    for (const KenoTicketRecord& t : r.kenoTickets) {
      // A first game of 0 means the ticket is not in use, so its other fields are not held to
      // their ranges.
      if (t.firstGame == 0) continue;
      EXPECT_LE(t.firstGame, 1000u);
      EXPECT_TRUE(t.games >= 1 && t.games <= 100);
      for (uint8_t p : t.picks) EXPECT_LE(p, 80);
    }
    // A mended record is stable: decoding its image mends nothing more.
    Image again(kPlayerRecordSize);
    EncodePlayerRecord(r, again.data());
    RecordCheck check;
    PlayerRecord twice;
    ASSERT_TRUE(DecodePlayerRecord(again.data(), again.size(), &twice, &check));
    // Holds only if each replacement value is itself one that decoding accepts. A speed of 200
    // becomes 10, and that 10 must then pass unchanged.
    EXPECT_EQ(check.repairs, 0) << "round " << round;
  }
}

}  // namespace
