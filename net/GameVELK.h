#pragma once
// The interface between the internet session and the client of the game being
// played. The session owns one client at a time and reaches the game only
// through these operations; ClientVELK gives the empty answers the table games
// do not need.

#include <cstdint>

#include "framework/qorObject.h"

class VELK;
struct Message;

class GameVELK : public qorObject {
 public:
  explicit GameVELK(VELK* session) : session_(session) {}
  ~GameVELK() override = default;
  GameVELK(const GameVELK&) = delete;
  GameVELK& operator=(const GameVELK&) = delete;

  /// Non-zero lets the session read the library, filter and dispatch.
  virtual int32_t IsGameActive() = 0;
  /// 0 makes game messages (types below 0x80) wait in the queue.
  virtual int32_t IsReadyForMessages() = 0;
  virtual int16_t IsSharedTurn() = 0;
  virtual int32_t IsInPlay() = 0;
  // Lockstep states: never used by the tables of this casino.
  virtual void* AllocState() = 0;
  virtual void FreeState(void* state) = 0;
  virtual int16_t StateSize() = 0;
  virtual void FillState(void* state) = 0;
  virtual void ApplyResync(void* state) = 0;
  virtual void CopyState(const void* from, void* to) = 0;
  virtual int32_t StatesEqual(const void* a, const void* b) = 0;
  virtual int16_t AcceptState(void* state) = 0;
  virtual void StateName(int32_t number, char* buffer) = 0;
  /// Offered each received message before it is queued; non-zero: taken.
  virtual int16_t FilterIncoming(Message* /*message*/) { return 0; }
  /// Once, when the player table is known at the start of the game.
  virtual void OnPlayersKnown() = 0;
  /// Non-zero makes game messages other than 0x12, 0x13 and 0x16 wait.
  virtual int32_t IsHoldingMessages() = 0;
  virtual int32_t PlayAgain(int32_t from, Message* message) = 0;
  virtual int32_t OnPlayerJoined(int32_t player) = 0;
  virtual void ActivatePlayer(int32_t /*from*/, Message* /*message*/) {}
  /// 0 = the departing player is removed, non-zero = kept.
  virtual int32_t OnPlayerLeft(int32_t player) = 0;
  virtual void HandlePeerMessage(int32_t from, Message* message) = 0;
  /// Its low byte is written at offset 3 of every frame sent.
  virtual int16_t TableCode() { return 0; }
  virtual void ReadGameState(int32_t /*from*/, const uint8_t* /*payload*/) {}
  virtual void HandleAuxMessage(int32_t /*from*/, const uint8_t* /*payload*/) {}
  /// The server's table record 'P', play message 'Q' and seat record 'R'.
  virtual void HandleServerMessage(int32_t /*from*/, char /*type*/, const uint8_t* /*payload*/, int32_t /*length*/) {}
  /// The internet preferences were applied: the player's picture, and (after
  /// a buy-in) the bank brought to the table, go to the server. Nothing by
  /// default.
  virtual void SendCharacter() {}
  virtual void SendPartialBank() {}
  /// Right before the session deletes the client.
  virtual void Detach() = 0;
  /// What the table waits for from this player now, for scripts: "my-bet",
  /// "my-turn" or "" (nothing).
  virtual const char* WaitingFor() const { return ""; }

  VELK* GetSession() const { return session_; }

 private:
  VELK* session_;
};

/// The empty answers of the operations the table games leave alone.
class ClientVELK : public GameVELK {
 public:
  using GameVELK::GameVELK;
  void* AllocState() override { return nullptr; }
  void FreeState(void*) override {}
  int16_t StateSize() override { return 0; }
  void FillState(void*) override {}
  void ApplyResync(void*) override {}
  void CopyState(const void*, void*) override {}
  int32_t StatesEqual(const void*, const void*) override { return 0; }
  int16_t AcceptState(void*) override { return 0; }
  void StateName(int32_t, char* buffer) override {
    if (buffer) buffer[0] = 0;
  }
  int32_t IsHoldingMessages() override { return 0; }
  int32_t PlayAgain(int32_t, Message*) override { return 0; }
  void HandlePeerMessage(int32_t, Message*) override {}
};
