/*
 * Walks a character and a dealer through their lines, one button press at a time. A press reaches
 * the room through g_room, changes the character, the group or the line, and ends in Speak(),
 * which plays whatever is then selected. The character keeps its own type, while group_ and line_
 * live in the room and ShowNumbers() copies them to the two texts. Init() has to run first,
 * because the steps use the character, the texts and the dealer without a null test.
 */
#include "floor/RoomChar.h"

#include <cstdio>
#include <cstring>

#include "casino/CasinoDealer.h"
#include "casino/characters/BoardCharacter.h"
#include "floor/FloorResources.h"
#include "framework/qorText.h"

namespace {
// Set by the constructor. Buttons hold no pointer to their room, so they find it here and do
// nothing while it is null.
RoomChar* g_room = nullptr;

using Act = RoomCharButton::Act;
struct ButtonRecord {
  const char* label;
  int32_t x, y;
  Act act;
  // A change of character for the Char acts and a change of group for GroupStep; the other acts
  // ignore it.
  int32_t step;
  // 0 means no key, and Init() then skips the setter.
  char hotkey, secondHotkey;
};
// The buttons in the order they are made: label, place, what they do.
constexpr ButtonRecord kButtons[] = {
    {"Char U", 550, 275, Act::CharUp, 1, 0, 0},
    {"Char D", 550, 300, Act::CharDown, -1, 0, 0},
    {"SGU", 10, 375, Act::GroupStep, 1, 0, 0},
    {"SGD", 10, 400, Act::GroupStep, -1, 0, 0},
    {"SU Char", 100, 350, Act::SyncUpChar, 0, 0, 0},
    {"SU", 100, 375, Act::SyncUp, 0, ' ', 0},
    {"SD", 100, 400, Act::SyncDown, 0, 0, 0},
    {"Play", 190, 375, Act::Play, 0, 'p', '\r'},
    {"SGU100", 10, 275, Act::GroupStep, 100, 0, 0},
    {"SGD100", 10, 300, Act::GroupStep, -100, 0, 0},
    {"SGU1000", 100, 275, Act::GroupStep, 1000, 0, 0},
    {"SGD1000", 100, 300, Act::GroupStep, -1000, 0, 0},
    {"SGU10000", 190, 275, Act::GroupStep, 10000, 0, 0},
    {"SGD10000", 190, 300, Act::GroupStep, -10000, 0, 0},
};
constexpr int32_t kButtonPriority = 1;
constexpr int32_t kLabelFont = 2, kLabelHighlightFont = 3;
constexpr int32_t kNumberFont = 32;
}  // namespace

RoomChar* CurrentSpeechTestRoom() { return g_room; }
qorRoom* BuildSpeechTestRoom() { return new RoomChar(); }

void RoomCharButton::Activate() {
  RoomChar* room = g_room;
  if (!room) return;
  switch (act_) {
    case Act::CharUp:
    case Act::CharDown:
      room->NextCharacter(step_);
      break;
    case Act::GroupStep:
      room->StepGroup(step_);
      break;
    case Act::SyncUpChar:
      room->NextLine(true);
      break;
    case Act::SyncUp:
      room->NextLine(false);
      break;
    case Act::SyncDown:
      room->PreviousLine();
      break;
    case Act::Play:
      room->Speak();
      break;
  }
}

RoomChar::RoomChar() {
  g_room = this;
  SetPic(floorres::kPicSpeechTestRoom);
}

RoomChar::~RoomChar() {
  // A newer room may already have registered itself. Clearing the pointer regardless would leave
  // that room's buttons dead.
  if (g_room == this) g_room = nullptr;
  character_.reset();
  buttons_.clear();
  groupText_.reset();
  lineText_.reset();
  dealer_.reset();
}

void RoomChar::Init() {
  BoardRoom::Init();
  character_ = std::make_unique<BoardCharacter>(kCharacterX, kCharacterY);
  character_->ApplyLook();
  auto makeButton = [&](const ButtonRecord& b) {
    auto button = std::make_unique<RoomCharButton>(b.act, b.step);
    button->SetPriority(kButtonPriority);
    button->SetLabelFonts(kLabelFont, kLabelHighlightFont, -1);
    button->SetLabel(b.label);
    button->SetView(std::strcmp(b.label, "Play") == 0 ? floorres::kPicSpeechTestPlayButton
                                                      : floorres::kPicSpeechTestButton);
    button->SetPosition(b.x, b.y);
    if (b.hotkey) button->SetHotkey(b.hotkey);
    if (b.secondHotkey) button->SetSecondHotkey(b.secondHotkey);
    button->InitWithLabel(0, 0);
    button->Show();
    buttons_.push_back(std::move(button));
  };
  // The first seven rows come before the two number texts and the rest after them, yet buttons_
  // still fills in table order. FindButton() depends on that.
  for (size_t i = 0; i < 7; ++i) makeButton(kButtons[i]);
  auto makeText = [](int32_t x) {
    auto text = std::make_unique<qorText>();
    text->SetPriority(1);
    text->SetFont(kNumberFont);
    text->SetText("0");
    text->SetPosition(x, 425);
    text->Init();
    text->Show();
    return text;
  };
  groupText_ = makeText(20);
  lineText_ = makeText(110);
  for (size_t i = 7; i < std::size(kButtons); ++i) makeButton(kButtons[i]);
  if (!dealer_) {
    dealer_ = std::make_unique<CasinoDealer>();
    dealer_->SetTalkOn(true);
    dealer_->SetAlwaysTalk(true);
  }
  dealer_->Init();
}

// Compares the label in table row i and returns buttons_[i], so both lists must keep the same
// order. Gives null for an unknown label, or before Init() has made the buttons.
RoomCharButton* RoomChar::FindButton(const char* label) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (std::strcmp(kButtons[i].label, label) == 0) return buttons_[i].get();
  return nullptr;
}

void RoomChar::ShowNumbers() {
  char text[16];
  std::snprintf(text, sizeof text, "%d", group_);
  groupText_->SetText(text);
  std::snprintf(text, sizeof text, "%d", line_);
  lineText_->SetText(text);
}

void RoomChar::NextCharacter(int32_t delta) {
  // Wraps at both ends: with ten characters, 9 + 1 gives 0 and 0 - 1 gives 9.
  int32_t type = static_cast<int16_t>(character_->GetType()) + delta;
  if (type >= kCharacters) type = 0;
  if (type < 0) type = kCharacters - 1;
  character_->SetType(type, 0);
  character_->ApplyLook();
  Speak();
}

void RoomChar::StepGroup(int32_t step) {
  group_ += step;
  // Group 40 with a step of -100 would be -60 and becomes 0. There is no upper limit here. The
  // line restarts at 0 because the new group may have fewer lines.
  if (group_ < 0) group_ = 0;
  line_ = 0;
  ShowNumbers();
  Speak();
}

void RoomChar::NextLine(bool orNextCharacter) {
  const int32_t n = character_->GetLineCount(group_);
  if (line_ + 1 < n) {
    ++line_;
    ShowNumbers();
    Speak();
    return;
  }
  if (orNextCharacter) {
    NextCharacter(1);
    StepGroup(1);
    StepGroup(-1);
  } else {
    StepGroup(1);
  }
}

void RoomChar::PreviousLine() {
  if (line_ != 0) {
    --line_;
    ShowNumbers();
  }
  Speak();
}

void RoomChar::Speak() {
  if (group_ <= kDealerGroups) character_->Speak(group_, line_, nullptr);
  else dealer_->Say(group_, line_, nullptr, 0);
}
