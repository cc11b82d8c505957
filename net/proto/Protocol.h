#pragma once
// What the network library and the table server agree on when a client
// connects, and where the table server is found by default.

#include <cstddef>
#include <cstdint>
#include <string>

namespace net {

/// The protocol this build speaks; a server agrees the lower of its own and the
/// client's, and refuses a client below kOldestProtocol.
inline constexpr int32_t kProtocolVersion = 1;
inline constexpr int32_t kOldestProtocol = 1;

inline constexpr const char* kDefaultServerHost = "127.0.0.1";
inline constexpr uint16_t kDefaultServerPort = 24680;

/// Player names: 1 to 15 printable characters (the seat records' name field
/// holds 15 and its NUL).
inline constexpr size_t kMaxNameLength = 15;

/// The chat sound numbers a player may send (Alt and a digit: 202 + digit).
inline constexpr int32_t kFirstChatSound = 202;
inline constexpr int32_t kLastChatSound = 211;

/// The longest chat line a player sends (its NUL follows); the server cuts a
/// longer one to it.
inline constexpr size_t kMaxChatLine = 230;

/// Chat lines (and chat sounds) a player may send in a window of time.
inline constexpr int kChatLinesPerWindow = 5;
inline constexpr int kChatWindowMs = 10'000;

/// Decisions a seat may miss in a row before the server stands it up.
inline constexpr int kMissedDecisionsToEject = 3;

/// Parameter names of the library's talk with the server.
inline constexpr const char* kParamUser = "USER";
inline constexpr const char* kParamVersion = "VERSION";
inline constexpr const char* kParamPatch = "PATCH";
inline constexpr const char* kParamGame = "GAME";
inline constexpr const char* kParamStake = "STAKE";
inline constexpr const char* kParamPlayer = "PLAYERNUM";
inline constexpr const char* kParamCount = "COUNT";
inline constexpr const char* kParamOption = "OPTION";
inline constexpr const char* kParamBank = "BANK";
inline constexpr const char* kParamString = "STRING";
inline constexpr const char* kParamSound = "SOUND";
inline constexpr const char* kParamKey = "KEY";

/// The settings (section "Settings" of the settings file) that say where the
/// table server is, who plays, and which table to ask for ("Blackjack $100").
inline constexpr const char* kSettingNetServer = "NetServer";
inline constexpr const char* kSettingNetUser = "NetUser";
inline constexpr const char* kSettingNetTable = "NetTable";
/// What the program's command line and relaunch command line name the server with.
inline constexpr const char* kServerOption = "--server";

/// Reads "HOST:PORT" (or "HOST", meaning the default port). False for an empty
/// host or a port outside 1..65535.
bool ParseServerAddress(const std::string& text, std::string* host, uint16_t* port);

/// The relaunch arguments the program hands the validation library: its own,
/// and the server named on its command line when there is one.
std::string RelaunchArguments(const std::string& arguments, const std::string& server);

/// True for a name the server takes: printable, not starting with a blank or '*'.
bool IsValidPlayerName(const char* name, size_t length);

}  // namespace net
