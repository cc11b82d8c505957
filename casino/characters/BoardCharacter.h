#pragma once
// The figure of one seat at a table: a human player's portrait, a computer
// character or an open seat, with its name plaque, an invisible click area, its
// idle and speech script and its speech. On construction it binds itself to one
// of the game's eight player records, which keeps the records' kinds, names and
// character types in step with what the table shows.

#include <cstdint>
#include <memory>
#include <string>

#include "casino/SeatedCharacter.h"
#include "casino/characters/CharacterResources.h"
#include "casino/characters/Character.h"
#include "casino/characters/ScriptedFigure.h"
#include "casino/characters/SpeechLineCache.h"
#include "framework/controls/qorButton.h"

class BoardCharacter;
class CharacterScript;
class qorPlane;
class Plaque;
class ResourceManager;
class qorScript;
struct PlayerRecord;

/// The click area over a seated figure (no picture: its area is its rectangle).
class BoardCharacterChanger : public qorButton {
 public:
  static constexpr int32_t kWidth = 100;
  static constexpr int32_t kHeight = 84;
  explicit BoardCharacterChanger(BoardCharacter* owner) : owner_(owner) {}
  void Show() override;
  /// Any press silences the character; offline a press on a seat opens its
  /// statistics (left) or marks its bets (right) until the release.
  int32_t HandleEvent(qorEvent* event) override;
  /// Online: the preferences dialog (through the room's hook).
  void Activate() override;

 private:
  BoardCharacter* owner_;
  int32_t statsOpen_ = 0;
};

/// A saved face drawn at a seat in place of the standard portrait. The face
/// maker's code draws it (it sits above the characters) and installs the maker.
class SeatFace {
 public:
  virtual ~SeatFace() = default;
  /// Puts the face at the seat's top-left corner, drawn at that priority.
  virtual void Place(int32_t x, int32_t y, int32_t priority) = 0;
  virtual void Hide() = 0;
};
/// Makes the face of a face file for a seat's figure, or null when the file
/// is no saved face.
using SeatFaceMaker = std::unique_ptr<SeatFace> (*)(const char* faceName, qorPlane* plane, Character* owner);
void SetSeatFaceMaker(SeatFaceMaker maker);
/// The installed maker's face, or null (no maker, no such saved face).
std::unique_ptr<SeatFace> MakeSeatFace(const char* faceName, qorPlane* plane, Character* owner);

/// The program-wide hidden-mode switch: off at start, turned on for the rest of
/// the run by the sign-in dialog.
void SetHiddenMode();
bool IsHiddenMode();

class BoardCharacter : public Character, public SeatedCharacter, public ScriptedFigure {
 public:
  /// Bit 4 of the seat flags: the seat is on the right half of the screen.
  static constexpr uint32_t kRightHalf = 0x10;
  static constexpr int32_t kRightHalfFrom = 320;
  static constexpr int32_t kMaxLines = SpeechLineCache::kMaxLines;
  /// Draws of PickRandomCharacter before it gives up on an unseated type.
  static constexpr int32_t kMaxRedraws = 10000;

  /// Seats a new figure at (x, y) and binds it to a player record.
  BoardCharacter(int32_t x, int32_t y);
  /// Deletes the click area and the plaque, then closes the speech volume.
  ~BoardCharacter() override;

  void Setup(int32_t x, int32_t y, int32_t type);
  void SetType(int32_t type, int32_t keepName);
  void SetLook(int32_t look);
  /// A saved face replaces the standard portrait of a person; an empty name,
  /// or one that is no saved face, keeps the portrait.
  void SetFace(const char* faceName);
  const std::string& GetFaceName() const { return faceName_; }
  /// Shows the saved face in place of the portrait when the person has one;
  /// false when the portrait stays.
  bool ShowSeatFace();
  bool HasSeatFace() const { return face_ != nullptr; }
  void ApplyLook();
  void HideFigure(int32_t showOpenPlaque);
  void SetSeatPosition(int32_t x, int32_t y);
  void SetHighlight(int32_t on);
  void LoadCharacter(int32_t type);
  int32_t PickRandomCharacter();

  // Speech.
  void DoLipSyncComplete(int32_t gameSpecificSituation, int32_t genericSituation, double chanceGeneric,
                         double importance, qorScript* caller, int32_t delay);
  void Speak(int32_t situation, int32_t line, qorScript* caller);
  int32_t GetLineCount(int32_t situation);
  void OpenSpeechVolume(int32_t situation);
  void StopSpeech() override;
  void StopTalking();
  bool IsTalking() override;
  void ClearSituationCache();
  int32_t SituationToSync(int32_t situation) const;
  /// The talk probability of a call of that importance (0..1).
  static double TalkProbability(int32_t talkSetting, double importance);
  /// Asks a partner to answer a remark instead; 1 when one does.
  int32_t PickReaction(int32_t situation, qorScript* caller, int32_t delay);
  /// Picks a line of group `group` among the first `m` lines, one not heard
  /// lately (SpeechLineCache::DrawLine), and marks it.
  int32_t PickLine(int32_t group, int32_t m);
  int32_t FindCacheBlock(int32_t group);
  bool IsLineUsed(int32_t group, int32_t line) const;

  // Accessors.
  int32_t GetSeatX() override { return seatX_; }
  int32_t GetSeatY() override { return seatY_; }
  qorView* GetPlaque() override;
  Plaque* GetPlaqueObject() const { return plaque_; }
  Plaque* GetPlaqueForText() const { return plaque_; }
  int32_t GetLook() override { return look_; }
  using Character::GetType;
  int32_t GetType() override { return type_; }
  const char* GetName() override { return GetNameText(); }
  const Character* AsCharacter() override { return this; }
  const Character& GetFigure() const override { return *this; }
  int32_t IsHuman() const { return type_ == kHuman; }
  int32_t IsLeftHalf() const override { return (seatFlags_ & kRightHalf) == 0; }
  uint32_t GetSeatFlags() const { return seatFlags_; }
  int32_t GetPlaqueX() const;
  int32_t GetPlaqueY() const;
  int32_t GetHeadDx() const { return headDx_; }
  int32_t GetHeadDy() const { return headDy_; }
  int32_t GetIdleCount() const override { return idleCount_; }
  int32_t GetIdleView(int32_t i) const override { return IsLeftHalf() ? idleLeft_[i] : idleRight_[i]; }
  int32_t GetIdleSync(int32_t i) const override { return idleSyncs_[i]; }
  int32_t GetGestureView() const override { return gestureView_; }
  int32_t GetGestureSync() const override { return gestureSync_; }
  int32_t GetGestureValue(int32_t i) const { return gestures_[i]; }
  int32_t GetBase(int32_t which) const { return bases_[which]; }
  CharacterScript* GetCharacterScript() const;
  BoardCharacterChanger* GetChanger() const { return changer_; }
  /// The volume this character's speech sound plays from (kept alive by it).
  ResourceManager* GetSpeechResources() const override { return volume_.get(); }
  /// The record bound to this character, or null.
  PlayerRecord* FindRecord() const;

 private:
  void ChooseGesture(int32_t situation);
  void ClearIdleTables();
  void BindToRecord(bool online, bool human);
  /// Sends the speech script to state 30 with the line's fields.
  bool RequestLine(int32_t situation, int32_t group, qorScript* caller, int32_t delay);

  char nameBuffer_[kNameBytes] = {};
  int32_t look_ = -1;
  std::string faceName_;
  std::unique_ptr<SeatFace> face_;
  bool faceShown_ = false;
  int32_t idleCount_ = 0;
  int32_t idleLeft_[characters::kMaxIdleAnimations] = {};
  int32_t idleRight_[characters::kMaxIdleAnimations] = {};
  int32_t idleSyncs_[characters::kMaxIdleAnimations] = {};
  int32_t bases_[3] = {};
  int32_t gestures_[characters::kGestureValueCount] = {};
  int32_t gestureView_ = 0;
  int32_t gestureSync_ = 0;
  BoardCharacterChanger* changer_ = nullptr;  // tethered: also in the plane's cast
  int32_t seatX_ = 0;
  int32_t seatY_ = 0;
  int32_t headDx_ = 0;
  int32_t headDy_ = 0;
  uint32_t seatFlags_ = 0;
  Plaque* plaque_ = nullptr;  // tethered
  SpeechLineCache lines_;
  /// The speech volume the speech sound reads from; shared so that it outlives
  /// a replacement while this character's line still plays.
  std::shared_ptr<ResourceManager> volume_;
};
