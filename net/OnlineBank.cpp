// The online bank: the player's money kept with the service under one key, as
// the decimal text of the table bank and the reserve together.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "casino/CasinoRoom.h"
#include "casino/Game.h"
#include "casino/RoomNumbers.h"
#include "net/VELK.h"
#include "platform/host/Host.h"
#include "platform/host/WinMessages.h"
#include "platform/system/Debug.h"

namespace {

/// The stored text as whole dollars: a leading sign and digits, nothing else
/// but surrounding blanks; false for anything else (or a value past 32 bits).
bool ReadStoredDollars(const char* text, int32_t length, int64_t* dollars) {
  const std::string s(text, static_cast<size_t>(length));
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  const size_t b = s.find_last_not_of(" \t");
  const std::string t = s.substr(a, b - a + 1);
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i >= t.size()) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  if (errno == ERANGE || v > INT32_MAX || v < INT32_MIN) return false;
  *dollars = v;
  return true;
}

}  // namespace

void VELK::LoadOnlineBank() {
  char buffer[32] = {};
  int32_t r = GetUserGameData(buffer, 30, net::kOnlineBankKey);
  // The service answers at once in practice; it is asked for a few seconds,
  // then the connection counts as lost.
  for (int32_t step = 0; r == 0 && step < kBankWaitSteps; ++step) {
    if (host::Host* h = host::Host::Get()) h->Sleep(kBankWaitStepMs);
    r = GetUserGameData(buffer, 30, net::kOnlineBankKey);
  }
  if (r == 0) {
    ReportLost("The connection to the table server was lost.");
    CloseGame();
    UnloadNetworkDLL();
    if (Game* game = GetCasinoGame()) game->RequestRoom(kRoomNetworkWaiting);
    return;
  }
  onlineBank_ = 0;
  if (r > 0) {
    int64_t dollars = 0;
    // A text that is no number is an account to refill, as an empty one is.
    if (ReadStoredDollars(buffer, r > 30 ? 30 : r, &dollars)) onlineBank_ = dollars < 0 ? 0 : int32_t(dollars);
  } else if (r == -1) {
    const int32_t answer = CasinoRoom::ShowMessage(
        "Welcome to Tavlo Internet Casino. I cannot find a bank account for you. Shall I create one with $5000 in it?",
        "Create Bank Account?", host::MB_OKCANCEL | host::MB_TASKMODAL);
    if (answer != host::IDOK) {
      if (Game* game = GetCasinoGame()) game->RequestRoom(kRoomNetworkWaiting);
      return;
    }
    onlineBank_ = kStartingOnlineBank;
  } else {
    DebugPrint("VELK: the online bank could not be read (%d); it starts again\n", r);
  }
  if (onlineBank_ == 0) onlineBank_ = kStartingOnlineBank;
  reserveBank_ = 0;
  if (onlineBank_ == kStartingOnlineBank) SaveOnlineBank(kStartingOnlineBank);
}

void VELK::TakeBuyIn(int32_t tableBank, int32_t brought) {
  reserveBank_ = std::max(0, tableBank - brought);
  SaveOnlineBank(brought);
}

void VELK::SaveOnlineBank(int32_t amount) {
  onlineBank_ = amount;
  char text[24];
  const int n = std::snprintf(text, sizeof text, "%lld", static_cast<long long>(onlineBank_) + reserveBank_);
  SaveUserGameData(text, n, net::kOnlineBankKey);
}
