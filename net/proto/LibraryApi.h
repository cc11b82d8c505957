#pragma once
// The entry points of the validation library and the network library, as the
// program finds them by name after loading each library by its full path from
// the program's own folder. Both libraries are C ABI; players are 0..7.

#include <cstdint>

namespace net {

/// The libraries' file names in the program's folder.
inline constexpr const char* kValidationLibraryFile = "ZKWValid.so";
inline constexpr const char* kNetworkLibraryFile = "PelmarNW.so";

/// The block the validation library fills and the network library reads.
inline constexpr int kValidationBlockSize = 20;

/// The key under which the program keeps its online bank with the service.
inline constexpr const char* kOnlineBankKey = "ikmkmnpwwmtlssq";

extern "C" {
/// -2: the program must quit; -1: no internet play; else go on. Reads the
/// settings file in `programFolder` (NetServer, NetUser, NetTable); a
/// "--server HOST:PORT" in the relaunch command line names the server instead.
using ZKWValidateFn = int (*)(const char* gameName, uint8_t* block, int32_t* first, int32_t* second,
                              const char* programFolder, const char* relaunchCommandLine, void* window);

using InitializeDLLFn = int (*)(const uint8_t* block, int32_t first, int32_t second);  // 1 = connected
using CloseDLLFn = void (*)();
using SendTCPMessageFn = int (*)(const void* frame, int32_t length);
using CheckForAnyTCPMessageFn = int (*)();  // 0 = a frame waits
using PeekForTCPMessageFn = int (*)(void* buffer, int32_t size, int32_t player);  // -1/-2 none, else frame size
using RecvTCPMessageFn = int (*)(void* buffer, int32_t size, int32_t player);     // bytes copied
using GetNumberOfPlayersFn = int (*)(void* scratch);
using GetMyPlayerNumberFn = int (*)();
using WasGameRunningFn = int (*)();
using GetPlayerXNameFn = int (*)(char* slot, int16_t player);  // 64-byte slot; non-zero = present
using CheckGameConnectStatusFn = int (*)();  // 0 waiting, 1 running, 2+ a player waits to join, <0 lost
using GetNewPlayersIndexFn = int (*)();
using ActivateNewPlayerXFn = void (*)(int32_t player);
using CheckPlayerConnectStatusFn = int (*)(int32_t player);  // -1 gone, -2 error
using GameCloseFn = void (*)();
using GetGameOptionFn = void (*)(const char* key, char* buffer);  // 256-byte buffer
using SaveUserGameDataFn = void (*)(const void* data, int32_t length, const char* key, int32_t flag);
using GetUserGameDataFn = int (*)(void* buffer, int32_t size, const char* key, int32_t flag);
using ChatCallback = void (*)(const char* text, int32_t player);
using SpecialChatCallback = void (*)();
using GameAttemptedCallback = int (*)(const char* gameName);
using TellMeChatMessReceivedFn = void (*)(int32_t on, ChatCallback callback, int32_t, int32_t);
using TellMeSpecialChatReceivedFn = void (*)(int32_t on, SpecialChatCallback callback, int32_t, int32_t);
using TellMeGameAttemptedFn = void (*)(int32_t on, GameAttemptedCallback callback, int32_t, int32_t);
using GetGatheringPlaceHwndFn = void* (*)();
using SetGameServerBufferDataFn = void (*)(const void* data, int32_t length);
using GetGameServerBufferDataFn = int (*)(void* buffer, int32_t size);
using SetGameStateFn = void (*)(int32_t state);
/// The connection's state as a sentence for the player ("" while all is well):
/// copies at most size - 1 characters and a NUL; returns the text's length.
using GetNetStatusTextFn = int (*)(char* buffer, int32_t size);
}

/// The network library's 26 entry points by name, the three optional ones last.
inline constexpr const char* kNetworkEntryPoints[] = {
    "InitializeDLL",          "CloseDLL",
    "SendTCPMessage",         "CheckForAnyTCPMessage",
    "PeekForTCPMessage",      "RecvTCPMessage",
    "GetNumberOfPlayers",     "GetMyPlayerNumber",
    "WasGameRunning",         "GetPlayerXName",
    "CheckGameConnectStatus", "GetNewPlayersIndex",
    "ActivateNewPlayerX",     "CheckPlayerConnectStatus",
    "GameClose",              "GetGameOption",
    "SaveUserGameData",       "GetUserGameData",
    "TellMeChatMessReceived", "TellMeSpecialChatReceived",
    "TellMeGameAttempted",    "SetGameState",
    "GetNetStatusText",       "SetGameServerBufferData",
    "GetGameServerBufferData", "GetGatheringPlaceHwnd",
};
inline constexpr int kNetworkEntryPointCount = 26;
inline constexpr int kRequiredEntryPoints = 23;
static_assert(sizeof(kNetworkEntryPoints) / sizeof(kNetworkEntryPoints[0]) == kNetworkEntryPointCount);

/// What the validation library hands the network library: the block holds the
/// player name (16 bytes, NUL-padded) and the server's IPv4 address (4 bytes,
/// network order); `first` the port (low 16 bits), the game (bits 16-23) and the
/// stake (bits 24-31); `second` the program's version a.b.c.d, a byte each.
struct ConnectTicket {
  char user[16] = {};
  uint8_t address[4] = {};
  uint16_t port = 0;
  uint8_t game = 0;
  uint8_t stake = 0;
  uint32_t patch = 0;
};
void PackTicket(const ConnectTicket& ticket, uint8_t* block, int32_t* first, int32_t* second);
ConnectTicket UnpackTicket(const uint8_t* block, int32_t first, int32_t second);

}  // namespace net
