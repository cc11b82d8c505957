#pragma once
// The common base of every person shown at a table (human players, computer
// characters, open seats): the two pictures of a seated figure (a head prop
// drawn under a body prop, which leaves a hole for it), the name and type, and
// the speech sound.

#include <cstdint>
#include <memory>

#include "framework/qorObject.h"

class qorProp;
class qorSound;

class Character : public qorObject {
 public:
  /// Type codes: 0..9 computer characters, then these.
  static constexpr int32_t kHuman = 100;
  static constexpr int32_t kOpenSeat = 101;
  static constexpr int32_t kAnyComputer = 102;
  static constexpr int32_t kHeadPriority = 110;
  static constexpr int32_t kBodyPriority = 111;
  /// Names come from 16-byte record fields.
  static constexpr int32_t kNameBytes = 16;

  Character(int32_t displayState, int32_t type);
  /// Cuts the speech (the base's StopSpeech, not an override), then deletes the
  /// props, the name and the speech sound.
  ~Character() override;

  virtual void SetDisplayState(int32_t /*state*/) {}
  virtual void StopSpeech() {}
  /// The head prop has a running cycle.
  virtual bool IsTalking();

  /// Keeps a copy of the text.
  void SetName(const char* text);
  const char* GetNameText() const { return name_ ? name_.get() : ""; }
  /// Shows the head (when there is a head picture), then the body.
  void ShowFigure();
  void HideProps();
  int32_t GetType() const { return type_; }
  /// Copies the name (at most 15 characters) into a 16-byte buffer.
  char* CopyName(char* buffer) const;

  qorProp* GetHeadProp() const { return head_; }
  qorProp* GetBodyProp() const { return body_; }
  qorSound* GetSpeechSound() const { return speechSound_.get(); }
  int32_t GetBodyView() const { return bodyView_; }
  int32_t GetHeadView() const { return headView_; }
  int32_t GetBlinkSync() const { return blinkSync_; }
  int32_t GetBlinkHeadView(int32_t side) const { return blinkHeads_[side]; }

 protected:
  std::unique_ptr<char[]> name_;
  int32_t type_ = kOpenSeat;
  int32_t bodyView_ = 0;
  /// 0: the figure has no separate head picture.
  int32_t headView_ = 0;
  int32_t firstPoseIdleView_ = 0;
  int32_t poseIdleCount_ = 0;
  /// SYNC group of the blink; 0 never blinks.
  int32_t blinkSync_ = 0;
  /// Blink heads for a seat on the left half, the right half, the large figure.
  int32_t blinkHeads_[3] = {};
  /// Both props sit in a plane's cast as well; whichever goes first tells the
  /// other (casino/Tethered.h).
  qorProp* head_ = nullptr;
  qorProp* body_ = nullptr;
  std::unique_ptr<qorSound> speechSound_;
  int32_t displayState_ = 0;
};
