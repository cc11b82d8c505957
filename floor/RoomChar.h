#pragma once
// Room 12, the character speech test room: one computer character and an
// invisible dealer; buttons choose the character, a sync group and a line in
// it, and play that line with lip sync. Groups up to 1000 are the character's,
// larger ones the dealer's.

#include <cstdint>
#include <memory>
#include <vector>

#include "casino/characters/BoardRoom.h"
#include "framework/controls/qorButton.h"

class BoardCharacter;
class CasinoDealer;
class RoomChar;
class qorText;

/// One of the room's fourteen buttons; what it does comes from its table row.
class RoomCharButton : public qorButton {
 public:
  enum class Act { CharUp, CharDown, GroupStep, SyncUpChar, SyncUp, SyncDown, Play };
  RoomCharButton(Act act, int32_t step) : act_(act), step_(step) {}
  void Activate() override;
  Act GetAct() const { return act_; }
  int32_t GetStep() const { return step_; }

 private:
  Act act_;
  int32_t step_;
};

class RoomChar : public BoardRoom {
 public:
  static constexpr int32_t kCharacterX = 250, kCharacterY = 100;
  static constexpr int32_t kDealerGroups = 1000;  // larger groups are the dealer's
  static constexpr int32_t kCharacters = 10;
  RoomChar();
  ~RoomChar() override;
  void Init() override;

  void NextCharacter(int32_t delta);
  void StepGroup(int32_t step);
  void NextLine(bool orNextCharacter);
  void PreviousLine();
  void Speak();

  int32_t GetGroup() const { return group_; }
  int32_t GetLine() const { return line_; }
  BoardCharacter* GetCharacter() const { return character_.get(); }
  RoomCharButton* FindButton(const char* label) const;

 private:
  void ShowNumbers();

  std::unique_ptr<BoardCharacter> character_;
  std::vector<std::unique_ptr<RoomCharButton>> buttons_;
  std::unique_ptr<qorText> groupText_;
  std::unique_ptr<qorText> lineText_;
  int32_t group_ = 0;
  int32_t line_ = 0;
  std::unique_ptr<CasinoDealer> dealer_;
};

/// The speech test room while it exists, else null.
RoomChar* CurrentSpeechTestRoom();
qorRoom* BuildSpeechTestRoom();
