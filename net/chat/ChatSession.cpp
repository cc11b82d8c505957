// The session's chat entry points: the rooms open the chat window and make the
// seat balloons through it, the "Chat" menu drives it, Alt and a digit send a
// canned phrase, and the network library hands it its own chat text.

#include <cstring>
#include <string>

#include "casino/Game.h"
#include "framework/qorGame.h"
#include "framework/qorSound.h"
#include "net/VELK.h"
#include "net/chat/ChatBalloon.h"
#include "net/chat/ChatLog.h"
#include "net/chat/ChatText.h"
#include "net/proto/Frame.h"
#include "net/proto/Protocol.h"
#include "platform/host/Host.h"
#include "platform/system/Debug.h"

namespace {

// The chat commands of the "Chat" menu.
constexpr int32_t kBalloonsAndLog = 40078;
constexpr int32_t kBalloonsOnly = 40079;
constexpr int32_t kLogOnly = 40080;
constexpr int32_t kBalloonsSlow = 40085;
constexpr int32_t kBalloonsMedium = 40086;
constexpr int32_t kBalloonsFast = 40087;
constexpr int32_t kStartLine = 40088;
constexpr int32_t kFadeSwitch = 40089;

void OnChatMessageReceived(const char* text, int32_t player) {
  VELK* s = VELK::Current();
  if (!s || !s->GetGame() || !s->GetChatLog() || !text) return;
  // The library's text as text only, cut to its bound; a player number
  // outside the table shows the text without a name or a balloon.
  const std::string line = chat::CleanText(text, strnlen(text, chat::kMaxServiceLine), chat::kMaxServiceLine);
  if (line.empty()) return;
  s->GetChatLog()->AddLine(player >= 0 && player < VELK::kPlayers ? player : -1, line.c_str());
}

void OnSpecialChatReceived() {
  // The service's gathering window is brought forward where there is one; this
  // casino's library has none.
}

}  // namespace

ChatBalloon* VELK::GetChatBalloon(int32_t player) const {
  return player >= 0 && player < kPlayers ? balloons_[player] : nullptr;
}

void VELK::ForgetChatLog(ChatLog* log) {
  if (chatLog_ == log) chatLog_ = nullptr;
}

void VELK::ForgetChatBalloon(ChatBalloon* balloon) {
  for (ChatBalloon*& b : balloons_)
    if (b == balloon) b = nullptr;
}

void VELK::OpenChatLog(int32_t x, int32_t y, int32_t lines) {
  if (chatLog_) return;
  ChatLog* log = new ChatLog();
  chatLog_ = log;
  ChatSettings& settings = log->Settings();
  qorGame* game = ::GetGame();
  const int32_t room = game ? game->GetCurrentRoom() : 0;
  const bool knownRoom = room >= 0 && room < kChatRooms;
  if (knownRoom && !settings.IsPlaced(room)) {
    settings.logPosition[room] = {x, y};
    settings.logLines[room] = static_cast<uint16_t>(lines);
    log->SaveSettings();
  } else if (knownRoom) {
    x = settings.logPosition[room].x;
    y = settings.logPosition[room].y;
  }
  log->SetHotkey(ChatLog::kHotkey);
  log->SetPriority(ChatLog::kPriority);
  log->InitWithLabel(0, 0);
  log->MoveTo(x, y);
  log->SetLineCount(knownRoom ? settings.logLines[room] : lines);
  log->Show();
  if (!settings.logShown) log->Hide();
  if (!chat::IsScrollDelay(settings.logScrollDelay)) {
    settings.logScrollDelay = chat::kDefaultScrollDelay;
    log->SaveSettings();
  }
  if (!chat::IsBalloonTime(settings.balloonTime)) {
    settings.balloonTime = chat::kDefaultBalloonTime;
    log->SaveSettings();
  }
  if (entries_.TellMeChatMessReceived) entries_.TellMeChatMessReceived(1, &OnChatMessageReceived, 0, 0);
  if (entries_.TellMeSpecialChatReceived) entries_.TellMeSpecialChatReceived(1, &OnSpecialChatReceived, 0, 0);
}

void VELK::CreateChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style) {
  if (seat < 0 || seat >= kPlayers) return;
  if (ChatBalloon* old = balloons_[seat]) {
    balloons_[seat] = nullptr;
    old->Hide();
    delete old;
  }
  auto* balloon = new ChatBalloon(x, y, style);
  balloon->Init();
  balloons_[seat] = balloon;
}

void VELK::HandleChatMenuCommand(int32_t command) {
  if (!chatLog_) return;
  ChatSettings& s = chatLog_->Settings();
  switch (command) {
    case kBalloonsAndLog: s.balloonsShown = 1, s.logShown = 1; break;
    case kBalloonsOnly: s.balloonsShown = 1, s.logShown = 0; break;
    case kLogOnly: s.balloonsShown = 0, s.logShown = 1; break;
    case kBalloonsSlow: s.balloonTime = 10; break;
    case kBalloonsMedium: s.balloonTime = 5; break;
    case kBalloonsFast: s.balloonTime = 2; break;
    case kStartLine: chatLog_->Activate(); break;
    case kFadeSwitch: s.fade = s.fade ? 0 : 1; break;
    default: return;
  }
  chatLog_->SaveSettings();
  if (command == kBalloonsAndLog || command == kBalloonsOnly || command == kLogOnly) {
    if (!s.balloonsShown)
      for (ChatBalloon* b : balloons_)
        if (b) b->Hide();
    if (s.logShown) chatLog_->Show();
    else chatLog_->Hide();
  }
}

void VELK::SendCannedPhrase(int32_t digit) {
  if (digit < 0 || digit > 9) return;
  const int32_t sound = chat::kFirstPhraseSound + digit;
  Game* game = GetCasinoGame();
  if (game && game->SoundEffectsEnabled() && ChatLog::HasPlayerSounds() && chatLog_) {
    if (qorSound* own = chatLog_->PlayerSound(me_)) own->Play(sound, 0, nullptr, qorSound::kPanUnchanged);
  }
  ClearParameters();
  AddIntParameter(net::kParamSound, sound);
  SendParameters(net::kChatSound);
  if (!chatLog_) return;
  // A line being typed goes first.
  if (chatLog_->IsTyping()) chatLog_->Activate();
  chatLog_->PlayCannedPhrase(me_, sound);
}
