/*
 * Keeps a list of entries for money that is out of a saved bank, in memory and mirrored to one
 * text file. Load fills the list through Decode; Hold, BankSaving, Returned and Drop change it and
 * rewrite the whole file through Save and Encode. Around a bank change the order is Hold or
 * BankSaving, then the player file, then BankSaved. After a restart RefundFor gives the amount
 * due, and Returned has to be written before the refunded bank, so that a second crash neither
 * loses nor repeats the refund.
 */
#include "casino/records/MoneyJournal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "casino/records/PlayerFile.h"
#include "casino/records/PlayerRecord.h"
#include "platform/system/Debug.h"

namespace {

constexpr const char* kHeader = "TAVLO MONEY ASIDE 1";
/// A journal holds one entry per player file; anything longer is no journal.
constexpr size_t kMaxJournalBytes = 64 * 1024;
/// No amount in play is more than the money a record may hold.
constexpr int64_t kMaxCents = int64_t{INT32_MAX} * 100 + 99;

/// Only a poker hand may hold less than nothing of a person's money.
bool MayHold(int32_t place, int64_t heldCents) {
  return heldCents >= 0 || place == static_cast<int32_t>(AsidePlace::kPokerPot);
}

// Takes one word as cents and refuses it unless the whole word is a number within kMaxCents either
// way: "12x" fails because parsing stops at the x.
bool ReadCents(std::istringstream& in, int64_t* out) {
  std::string word;
  if (!(in >> word)) return false;
  // strtoll reports overflow through errno and never clears it, so an old error would refuse a
  // good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (errno != 0 || end != word.c_str() + word.size() || v < -kMaxCents || v > kMaxCents) return false;
  *out = v;
  return true;
}

}  // namespace

int64_t AsideEntry::HeldCents() const {
  int64_t sum = 0;
  for (int64_t h : heldCents) sum += h;
  return sum;
}

// With 500000 in the bank, a Hold of 2000 with a change of -2000 leaves the pair 498000/2000 and
// the earlier pair 500000/0. A file saved at 498000 gets 2000 back, one still at 500000 gets 0.
std::optional<int64_t> AsideEntry::RefundFor(int64_t savedBankCents) const {
  if (savedBankCents == bankCents) return HeldCents();
  if (savedBankCents == earlierBankCents) return earlierHeldCents;
  return std::nullopt;
}

// The pointer goes into entries_, so it holds only until an entry is added or erased.
AsideEntry* MoneyJournal::Find(const std::string& file) {
  for (AsideEntry& e : entries_) {
    if (e.file == file) return &e;
  }
  return nullptr;
}

std::string MoneyJournal::Encode(const std::vector<AsideEntry>& entries) {
  std::ostringstream out;
  out << kHeader << "\n";
  for (const AsideEntry& e : entries) {
    out << e.file << ' ' << e.bankCents;
    for (int64_t h : e.heldCents) out << ' ' << h;
    // The name goes last because it may contain spaces: Decode reads the rest of the line as the
    // name.
    out << ' ' << e.earlierBankCents << ' ' << e.earlierHeldCents << ' ' << e.name << "\n";
  }
  return out.str();
}

bool MoneyJournal::Decode(const std::string& text, std::vector<AsideEntry>* out) {
  out->clear();
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return false;
  bool whole = true;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    AsideEntry e;
    bool ok = static_cast<bool>(in >> e.file) && PlayerFileNumber(e.file.c_str()) >= 0 && ReadCents(in, &e.bankCents);
    for (int32_t place = 0; place < kAsidePlaces; ++place) {
      int64_t& h = e.heldCents[place];
      ok = ok && ReadCents(in, &h) && MayHold(place, h);
    }
    ok = ok && ReadCents(in, &e.earlierBankCents) && ReadCents(in, &e.earlierHeldCents);
    if (ok) {
      in >> std::ws;
      std::getline(in, e.name);
      ok = !e.name.empty() && e.name.size() < kNameSize;
    }
    // The first entry of a file stands. A repeat is left out and makes the result false, since
    // Find would never reach it.
    for (const AsideEntry& seen : *out) ok = ok && seen.file != e.file;
    if (!ok) {
      whole = false;
      continue;
    }
    out->push_back(std::move(e));
  }
  return whole;
}

bool MoneyJournal::Load() {
  entries_.clear();
  std::string text;
  if (!ReadSmallFile(path_, kMaxJournalBytes, &text)) return true;  // none: nothing was in play
  if (Decode(text, &entries_)) return true;
  DebugPrint("Money journal %s is damaged: %zu entries read\n", path_.c_str(), entries_.size());
  return false;
}

bool MoneyJournal::Save() {
  if (path_.empty()) return false;
  // Nothing in play: no journal at all, as before anything was.
  if (entries_.empty()) return std::remove(path_.c_str()) == 0 || errno == ENOENT;
  const std::string text = Encode(entries_);
  return WriteCasinoFile(path_, text.data(), text.size());
}

bool MoneyJournal::Hold(const std::string& file, const std::string& name, AsidePlace place, int64_t heldCents,
                        int64_t bankCents, int64_t bankChangeCents) {
  const int32_t at = static_cast<int32_t>(place);
  if (at < 0 || at >= kAsidePlaces || !MayHold(at, heldCents)) return false;
  AsideEntry* e = Find(file);
  if (!e) {
    if (heldCents == 0 && bankChangeCents == 0) return true;  // nothing was or is in play
    entries_.push_back(AsideEntry{file, name, bankCents, {}, bankCents, 0});
    e = &entries_.back();
  }
  if (e->heldCents[at] == heldCents && bankChangeCents == 0 && e->bankCents == bankCents) return true;
  // The entry goes when this place is now empty, the other places add up to nothing and no bank
  // change follows.
  if (bankChangeCents == 0 && e->bankCents == bankCents && e->HeldCents() == e->heldCents[at] && heldCents == 0) {
    return Drop(file);  // nothing left in play, the bank saved as it stands
  }
  // The files as they stand: this bank with what was in play until now.
  e->earlierBankCents = bankCents;
  // This sum must be taken before heldCents[at] is overwritten, or the earlier bank would be
  // paired with the new amount.
  e->earlierHeldCents = e->HeldCents();
  e->name = name;
  e->bankCents = bankCents + bankChangeCents;
  e->heldCents[at] = heldCents;
  return Save();
}

bool MoneyJournal::BankSaving(const std::string& file, int64_t bankCents) {
  AsideEntry* e = Find(file);
  if (!e || e->bankCents == bankCents) return true;
  // The amount in play is the same in both pairs, so either bank found on disk gives the same
  // refund.
  e->earlierBankCents = e->bankCents;
  e->earlierHeldCents = e->HeldCents();
  e->bankCents = bankCents;
  return Save();
}

bool MoneyJournal::BankSaved(const std::string& file, int64_t bankCents) {
  const AsideEntry* e = Find(file);
  if (!e || e->HeldCents() != 0 || e->bankCents != bankCents) return true;
  return Drop(file);
}

// For a saved bank of 498000 and a refund of 2000 the pairs become 498000/2000 and 500000/0: until
// the player file is written the refund is still due, afterwards nothing is. BankSaved with 500000
// then drops the entry.
bool MoneyJournal::Returned(const std::string& file, int64_t savedBankCents, int64_t refundCents) {
  AsideEntry* e = Find(file);
  if (!e) return true;
  e->earlierBankCents = savedBankCents;
  e->earlierHeldCents = refundCents;
  e->bankCents = savedBankCents + refundCents;
  for (int64_t& h : e->heldCents) h = 0;
  return Save();
}

bool MoneyJournal::Drop(const std::string& file) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].file != file) continue;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    return Save();
  }
  return true;
}
