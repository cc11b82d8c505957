// The discard dialog of the draw: the person's five cards as buttons, each
// held or marked for discarding by a click (at most three), and OK.

#include <vector>

#include "netpoker/KIVDialogs.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/KIVRoomPoker.h"
#include "netpoker/NetPokerArt.h"

namespace netpoker {

namespace {

constexpr int32_t kItemPriority = 1;
constexpr char kSpace = ' ';
// Cards sit 61 pixels apart from x 16, so the five columns start at 16, 77, 138, 199 and 260.
constexpr int32_t kCardStep = 61, kCardLeft = 16, kCardTop = 42;
constexpr int32_t kCaptionY = 123, kCaptionWidth = 55, kCaptionHeight = 25;
constexpr int32_t kMarkDx = 5;
/// The most cards a draw may throw away, whatever the caller allows.
constexpr int32_t kMostDiscards = 3;
constexpr int32_t kCentred = qorText::kJustifyCentre | qorText::kJustifyMiddle;

}  // namespace

// A second call returns at once. A set ok_ also tells ShowCards that the controls exist, so
// nothing may assign it earlier.
void KIVDiscardDialog::Init() {
  if (ok_) return;
  ok_ = MakeButton("OK", 0, 0, 'o', kSpace, true, [this] { Accept(); });
  ok_->SetPosition(GetWidth() / 2 - ok_->GetWidth() / 2, GetHeight() - ok_->GetHeight() - 38);
  for (int32_t i = 0; i < kCards; ++i) {
    // Button numbers run from right to left: button 0 lands at 4 * 61 + 16 = 260 and button 4 at
    // 16. The hotkey below uses the same reversal, so keys 1 to 5 follow the cards from left to
    // right.
    const int32_t x = (4 - i) * kCardStep + kCardLeft;
    KIVDialogButton* card = owned_.Make<KIVDialogButton>([this, i] { Toggle(i); });
    AddButton(card, art::kCardPicture, x, kCardTop, kItemPriority, "", -1, -1, -1);
    card->SetCels(art::kCardBackCel, art::kCardBackCel, art::kCardBackCel, art::kCardBackCel);
    card->SetHotkey(static_cast<char>('1' + (4 - i)));
    card->Enable();
    card->Hide();
    cards_[static_cast<size_t>(i)] = card;
    captions_[static_cast<size_t>(i)] = MakeText("Hold", art::kTextFont, x, kCaptionY, kCaptionWidth, kCaptionHeight,
                                                 kCentred);
    qorView* mark = owned_.Make<qorView>();
    mark->SetPlane(this);
    mark->InitWithView(art::kDiscardMarkPicture, x + kMarkDx, kCardTop, kItemPriority + 1);
    mark->Hide();
    marks_[static_cast<size_t>(i)] = mark;
  }
}

void KIVDiscardDialog::ShowCards(const KIVPokerPlayer* player, int32_t maximum, const uint32_t* preselection) {
  KIVRoomPoker* room = TheKIVRoom();
  maximum_ = maximum;
  marked_ = 0;
  if (!ok_) return;
  // A null player counts as an empty hand and gives five disabled card backs. With three cards,
  // buttons 4, 3 and 2 show cards 0, 1 and 2, while buttons 1 and 0 show backs.
  const auto empty = std::vector<KIVPokerCard*>{};
  const auto& hand = player ? player->Hand() : empty;
  for (int32_t i = 0; i < kCards; ++i) {
    KIVDialogButton* button = cards_[static_cast<size_t>(i)];
    // Button i shows hand card 4 - i, the face its card shows on the table.
    const int32_t cardIndex = 4 - i;
    const KIVPokerCard* card = cardIndex < static_cast<int32_t>(hand.size()) ? hand[static_cast<size_t>(cardIndex)] : nullptr;
    const int32_t cel = card ? KIVFaceCel(card->GetValue()) : art::kCardBackCel;
    button->SetView(art::kCardPicture);
    button->SetCel(cel);
    button->SetCels(cel, cel, cel, cel);
    // A missing card cannot be marked.
    if (card) button->Enable();
    else button->Disable();
    // The preselection is indexed by button, not by hand card: entry 0 marks hand card 4. If four
    // entries are set for present cards, the first three by button number win.
    const bool marked = card && preselection && preselection[i] && marked_ < kMostDiscards;
    // The room's mark is written for held cards too, which clears whatever the previous draw left
    // there.
    if (room) room->SetDiscardMark(i, marked ? 1 : 0);
    captions_[static_cast<size_t>(i)]->SetText(marked ? "Discard" : "Hold");
    if (marked) {
      marks_[static_cast<size_t>(i)]->Show();
      ++marked_;
    } else {
      marks_[static_cast<size_t>(i)]->Hide();
    }
  }
  Show();
  ok_->Show();
  for (int32_t i = 0; i < kCards; ++i) {
    cards_[static_cast<size_t>(i)]->Show();
    captions_[static_cast<size_t>(i)]->Show();
  }
  PlayDialogSound();
}

// The null checks let this run before Init has made the controls.
void KIVDiscardDialog::HideControls() {
  if (ok_) ok_->Hide();
  for (int32_t i = 0; i < kCards; ++i) {
    if (cards_[static_cast<size_t>(i)]) cards_[static_cast<size_t>(i)]->Hide();
    if (captions_[static_cast<size_t>(i)]) captions_[static_cast<size_t>(i)]->Hide();
    if (marks_[static_cast<size_t>(i)]) marks_[static_cast<size_t>(i)]->Hide();
  }
}

void KIVDiscardDialog::Toggle(int32_t i) {
  KIVRoomPoker* room = TheKIVRoom();
  if (!room || !IsShown() || i < 0 || i >= kCards) return;
  // The room's marks decide whether a click holds or discards; marked_, the caption and the mark
  // picture must change together with them.
  if (room->GetDiscardMark(i)) {
    --marked_;
    captions_[static_cast<size_t>(i)]->SetText("Hold");
    marks_[static_cast<size_t>(i)]->Hide();
    room->SetDiscardMark(i, 0);
  } else {
    int32_t set = 0;
    for (int32_t k = 0; k < kCards; ++k) set += room->GetDiscardMark(k) ? 1 : 0;
    if (set >= kMostDiscards) return;  // a fourth card is refused outright
    // The caller's limit applies below the fixed three. With maximum_ at 2 and two cards marked, a
    // third click marks nothing but still reaches the answer slot below.
    if (marked_ < maximum_) {
      ++marked_;
      captions_[static_cast<size_t>(i)]->SetText("Discard");
      marks_[static_cast<size_t>(i)]->Show();
      room->SetDiscardMark(i, 1);
    }
  }
  // The slot receives 1 to 5 for the card last clicked, which cannot be confused with
  // kAnswerAccepted (30001). The choice itself lives in the room's marks.
  room->SetAnswer(kPhaseDiscard, static_cast<int16_t>(i + 1));
}

void KIVDiscardDialog::Accept() {
  if (!IsShown()) return;
  HideControls();
  // The answer is written before the client or the hand script is told, so whoever goes on from
  // here finds it in the slot.
  Answer(kPhaseDiscard, kAnswerAccepted);
  ok_->SetState(0);
  if (KIVPokerClient* client = ThePokerClient()) {
    client->SendDiscards();
  } else if (KIVRoomPoker* room = TheKIVRoom()) {
    room->WakeHandScript();
  }
}

}  // namespace netpoker
