/*
 * Filters chat text and does the chat's and the buy-in's arithmetic in free functions that keep no
 * state between calls. ReadWireLine finds where a payload's text ends and leaves the filtering to
 * CleanText. FadeStep takes its divisor from UsableBalloonTime, and ApplyBuyIn words its refusal
 * with Dollars.
 */
#include "net/chat/ChatText.h"

#include <algorithm>
#include <cstring>

namespace chat {
namespace {

constexpr const char* kPhrases[kPhraseCount] = {
    "<Good play!>",   "<Quack!>",      "<Rough!>", "<Woah!>",   "<Excuse me!>",
    "<Pardon me!>",   "<Moo!>",        "<Hey!>",   "<Squawk!>", "<Awwwww!>",
};

bool IsControl(uint8_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::string CleanText(const char* text, size_t length, size_t limit) {
  std::string out;
  if (!text) return out;
  out.reserve(std::min(length, limit));
  // The limit counts kept bytes, not bytes read: with limit 3, 'a', 0x01, 'b', 'c', 'd' gives
  // "abc".
  for (size_t i = 0; i < length && out.size() < limit; ++i) {
    // Unsigned, because a negative char would pass the c < 0x20 test and drop 0xA0-0xFF too.
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (!IsControl(c)) out.push_back(static_cast<char>(c));
  }
  return out;
}

bool ReadWireLine(const uint8_t* payload, size_t length, std::string* out) {
  out->clear();
  if (!payload || length == 0) return false;
  // The search stops at length, so an unterminated payload is never read past its end.
  const void* nul = std::memchr(payload, 0, length);
  if (!nul) return false;
  const size_t n = static_cast<size_t>(static_cast<const uint8_t*>(nul) - payload);
  *out = CleanText(reinterpret_cast<const char*>(payload), n, kMaxSentLine);
  return true;
}

const char* PhraseText(int32_t soundId) {
  const int32_t i = soundId - kFirstPhraseSound;
  return i >= 0 && i < kPhraseCount ? kPhrases[i] : nullptr;
}

bool IsBalloonTime(int32_t seconds) {
  return std::find(std::begin(kBalloonTimes), std::end(kBalloonTimes), seconds) != std::end(kBalloonTimes);
}

bool IsScrollDelay(int32_t seconds) {
  return std::find(std::begin(kScrollDelays), std::end(kScrollDelays), seconds) != std::end(kScrollDelays);
}

int32_t UsableBalloonTime(int32_t stored) { return stored >= 1 ? stored : kDefaultBalloonTime; }

// Whole division: 2, 5 and 10 seconds give 75, 30 and 15.
int32_t FadeStep(int32_t stored) { return kBalloonFadeTotal / UsableBalloonTime(stored); }

BuyIn ApplyBuyIn(const std::string& entry, int32_t bank, int32_t reserve) {
  BuyIn r;
  r.bank = bank;
  r.reserve = reserve;
  std::string digits;
  // Everything but digits is skipped, so "$1,500" reads as 1500 and "12.50" as 1250.
  for (char c : entry)
    if (c >= '0' && c <= '9') digits.push_back(c);
  if (digits.empty()) return r;
  // Leading zeros say nothing; more digits than a bank can hold are too much.
  const size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
  // Twelve digits fit an int64_t, so stoll cannot throw; a longer entry becomes INT64_MAX and is
  // refused below as more than the bank.
  int64_t amount = digits.size() > 12 ? INT64_MAX : std::stoll(digits);
  if (amount < 1 || amount > bank) {
    r.outcome = BuyIn::kRefused;
    r.message = "The buy-in must be from $1 to your bank of " + Dollars(bank) + ".";
    return r;
  }
  // The whole bank at the table keeps nothing aside.
  if (amount == bank) return r;
  r.outcome = BuyIn::kMoved;
  r.bank = static_cast<int32_t>(amount);
  // Bank 1000, reserve 0 and amount 300 leave 300 at the table and 700 in reserve.
  r.reserve = static_cast<int32_t>(static_cast<int64_t>(reserve) + bank - amount);
  return r;
}

std::string Dollars(int64_t dollars) {
  const bool negative = dollars < 0;
  std::string digits = std::to_string(negative ? -dollars : dollars);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1500 gets it before the 5.
    if (i && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return (negative ? "-$" : "$") + grouped;
}

}  // namespace chat
