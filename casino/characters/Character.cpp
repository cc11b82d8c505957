/*
 * Owns the head and body props of a seated figure and shows or hides them together. The
 * constructor makes both, and later code tests each for null because the plane may delete a prop
 * first.
 */
#include "casino/characters/Character.h"

#include <cstdio>
#include <cstring>

#include "casino/Tethered.h"
#include "framework/qorProp.h"
#include "framework/qorSound.h"

Character::Character(int32_t displayState, int32_t type) : type_(type), displayState_(displayState) {
  head_ = new Tethered<qorProp>(&head_);
  body_ = new Tethered<qorProp>(&body_);
  head_->SetPriority(kHeadPriority);
  body_->SetPriority(kBodyPriority);
}

Character::~Character() {
  Character::StopSpeech();
  // A sound still playing would outlive the data it plays from.
  if (speechSound_) speechSound_->Stop();
  DeleteTethered(head_);
  DeleteTethered(body_);
}

bool Character::IsTalking() { return head_ && head_->GetCycle() != nullptr; }

void Character::SetName(const char* text) {
  if (!text) text = "";
  const size_t n = std::strlen(text);
  // The extra byte holds the terminating zero; a null text is kept as an empty name.
  name_ = std::make_unique<char[]>(n + 1);
  std::memcpy(name_.get(), text, n + 1);
}

void Character::ShowFigure() {
  // The base SetDisplayState does nothing; an override gets its turn before either prop is shown.
  SetDisplayState(displayState_);
  if (headView_ != 0 && head_) head_->Show();
  if (body_) body_->Show();
}

void Character::HideProps() {
  if (head_) head_->Hide();
  if (body_) body_->Hide();
}

char* Character::CopyName(char* buffer) const {
  std::snprintf(buffer, kNameBytes, "%s", GetNameText());
  return buffer;
}
