#pragma once
// The money journal: money a person has out of their bank and in play (the
// credits of a machine, chips in a poker pot, bets not yet settled) lives only
// in memory, so it is written down beside the player files in "aside.jnl". An
// entry keeps, for one player file, the amount in play with the bank it goes
// with, and the pair before the last change. It is written before the bank
// change that goes with it, so whichever of the two files a crash leaves
// newer, the next start knows what was in play: the saved bank equals the
// entry's bank (both written: the amount now in play) or its earlier bank
// (the bank not yet written: the amount before). That amount goes back to the
// bank, and the entry is dropped.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "casino/money/Money.h"
#include "casino/money/MoneyAside.h"

inline constexpr const char* kMoneyJournalFileName = "aside.jnl";
inline constexpr int32_t kAsidePlaces = kAsidePlaceCount;

struct AsideEntry {
  std::string file;  ///< "user%d.log"
  std::string name;
  /// The bank the amounts in play go with, and the pair before the last change.
  int64_t bankCents = 0;
  int64_t heldCents[kAsidePlaces] = {};
  int64_t earlierBankCents = 0;
  int64_t earlierHeldCents = 0;

  int64_t HeldCents() const;
  /// What goes back to a bank saved as `savedBankCents`: the amount in play
  /// with the bank it matches (below zero: a poker hand not finished had paid
  /// the person more than they put in, and its winnings go back out); none
  /// when it matches neither (the file was changed by something else: nothing
  /// is returned).
  std::optional<int64_t> RefundFor(int64_t savedBankCents) const;
};

class MoneyJournal {
 public:
  /// The journal file at `path`; nothing is read until Load.
  explicit MoneyJournal(std::string path = {}) : path_(std::move(path)) {}
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& Path() const { return path_; }

  /// Reads the file. False when it is there but damaged (the entries that
  /// read are kept); a missing file is an empty journal.
  bool Load();
  const std::vector<AsideEntry>& Entries() const { return entries_; }

  /// `held` is now out of the bank of the person of `file` at `place`; their
  /// bank is `bankCents` before `bankChangeCents`, which follows at once.
  /// Written before the bank is. Only a poker pot holds less than nothing (a
  /// level paid more than the person put in). An entry left with nothing in
  /// play and no change to follow is dropped. False when the journal could
  /// not be written.
  bool Hold(const std::string& file, const std::string& name, AsidePlace place, int64_t heldCents, int64_t bankCents,
            int64_t bankChangeCents);
  /// The person's bank is about to be saved as `bankCents`: an entry that
  /// goes with another bank follows it (a change with nothing in play, such as
  /// keno winnings). Written before the player file is.
  bool BankSaving(const std::string& file, int64_t bankCents);
  /// The player file was saved with `bankCents`: an entry with nothing in
  /// play and that bank has done its work and is dropped.
  bool BankSaved(const std::string& file, int64_t bankCents);
  /// The entry of `file` before its money goes back to a bank saved as
  /// `savedBankCents`: nothing in play with the bank plus `refundCents`, the
  /// refund still due with the bank as saved. Written before the player file.
  bool Returned(const std::string& file, int64_t savedBankCents, int64_t refundCents);
  /// Drops the entry of `file`.
  bool Drop(const std::string& file);

  /// The file's text, and the reader of it (false on anything malformed).
  static std::string Encode(const std::vector<AsideEntry>& entries);
  static bool Decode(const std::string& text, std::vector<AsideEntry>* out);

 private:
  AsideEntry* Find(const std::string& file);
  bool Save();

  std::string path_;
  std::vector<AsideEntry> entries_;
};
