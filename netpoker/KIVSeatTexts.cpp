// The texts and markers beside a seat: the bank under the plaque, the action
// caption on its plate, the hand name or caption, and the winners' markers.

#include <cstdio>

#include "casino/characters/BoardCharacter.h"
#include "netpoker/KIVPokerClient.h"
#include "netpoker/KIVPokerPlayer.h"
#include "netpoker/NetPokerArt.h"
#include "platform/system/Utilities.h"

namespace netpoker {

namespace {

// An empty line2 and a null one differ: "Call" has "" and shows a blank second line, while "Raise
// :" has null and shows the formatted amount there.
struct CaptionText {
  int32_t code;
  const char* line1;
  const char* line2;  // null: the amount
};
// The action captions by code; a code not listed is an opening bet.
constexpr CaptionText kCaptions[] = {
    {caption::kRaise, "Raise :", nullptr},
    {caption::kCall, "Call", ""},
    {caption::kFold, "Fold", ""},
    {caption::kCheck, "Check", ""},
    {caption::kBlindOpen, "Blind Open :", nullptr},
    {caption::kBlindRaise, "Blind Raise :", nullptr},
    {caption::kAllIn, "All-In", ""},
    {caption::kMatchPot, "Match Pot", ""},
    {caption::kThinking, "Thinking...", ""},
    {caption::kStandPat, "Stand Pat", ""},
    {101, "Draw 1", ""},
    {102, "Draw 2", ""},
    {103, "Draw 3", ""},
    {104, "Draw 4", ""},
    {caption::kDrawFive, "Draw 5", ""},
    {caption::kImIn, "I'm In", ""},
    {caption::kSitOut, "Sit Out", ""},
    {1007, "Texas", "Hold'em"},
    {1008, "Omaha", "Hold'em"},
    {1009, "Omaha", "Hi-Lo"},
    {1010, "7 Card Stud", ""},
    {1011, "7 Card Stud", "Hi-Lo"},
    {1012, "5 Card Draw", ""},
    {1013, "5 Card Draw", "Lowball"},
    {1014, "5 Card Draw", "Jacks..."},
    {1015, "5 Card Stud", ""},
    {1016, "Baseball", ""},
    {1017, "High", "Chicago"},
    {1018, "Murder", ""},
    {1019, "The Bitch", ""},
    {1020, "Cincinnati", ""},
    {1021, "Criss Cross", ""},
    {1022, "Pass The", "Trash"},
};

/// "$999", "$1,005", "$1,234,567": the caption's and the dialogs' amounts.
void AmountText(int32_t amount, char* out, size_t size) {
  // Amounts below 1,000, negative ones included, take this branch and get no separators, so -1500
  // comes out as "$-1500".
  if (amount < 1000) {
    std::snprintf(out, size, "$%d", amount);
  } else if (amount < 1000000) {
    std::snprintf(out, size, "$%d,%.3d", amount / 1000, amount % 1000);
  } else {
    // The lower groups are padded to three digits, or 1,005 would read "$1,5". For 1234567 the
    // groups are 1234567 / 1000000 = 1, then 1234 % 1000 = 234, then 567.
    std::snprintf(out, size, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000, amount % 1000);
  }
}

}  // namespace

void KIVAmountText(int32_t amount, char* out, size_t size) { AmountText(amount, out, size); }

// Works by overwriting: the plain sum is formatted first, then the all-in wording and the
// unknown-bank marks may replace it. The checks must keep this order, since a later one wins over
// an earlier one.
void KIVPokerPlayer::UpdateBankText(uint32_t allInHint) {
  if (!bankText_) return;
  BoardCharacter* figure = Figure();
  const bool figureHidden = !figure || !figure->GetBodyProp() || figure->GetBodyProp()->IsHidden();
  // A seat without a visible figure gets an empty text rather than a hidden one. The return comes
  // before the font is chosen, so the font stays as it was.
  if (kind_ == kEmptySeat || figureHidden) {
    bankText_->SetText("");
    return;
  }
  char text[kMoneyTextSize + 16];
  FormatMoney(bank_, text);
  // The hint needs cards in the hand as well as an empty bank. A player with 0 and no cards shows
  // the plain sum.
  if (allInHint && bank_ == 0 && !hand_.empty()) std::snprintf(text, sizeof text, "$0 (All-In)");
  // Without a client the font is left alone here, so it keeps whatever an earlier call set.
  if (const KIVPokerClient* client = ThePokerClient()) {
    bankText_->SetFont(client->IsPartialBankSet(static_cast<int16_t>(seat_)) ? art::kPartialBankFont : art::kTextFont);
  }
  // A bank of -1 stands for an amount that is not known. This comes after the client's font
  // choice, so the question marks appear in the normal text font even for a partial bank.
  if (bank_ == -1) {
    std::snprintf(text, sizeof text, "???");
    bankText_->SetFont(art::kTextFont);
  }
  bankText_->SetText(text);
  bankText_->Show();
}

void KIVPokerPlayer::HideBankText() {
  if (bankText_) bankText_->Hide();
}

void KIVPokerPlayer::ShowSeatMarker() {
  if (seatMarker_) seatMarker_->Show();
}
void KIVPokerPlayer::HideSeatMarker() {
  if (seatMarker_) seatMarker_->Hide();
}
// One marker serves both pictures: kind 0 gives the low-half picture, and any other value the
// high-half one. The separate high marker is not touched.
void KIVPokerPlayer::ShowLowHalfMarker(uint16_t kind) {
  if (!lowMarker_) return;
  lowMarker_->SetView(kind == 0 ? art::kLowHalfMarkerPicture : art::kHighHalfMarkerPicture);
  lowMarker_->Show();
}
void KIVPokerPlayer::HideLowHalfMarker() {
  if (lowMarker_) lowMarker_->Hide();
}
void KIVPokerPlayer::ShowHighHalfMarker() {
  if (highMarker_) highMarker_->Show();
}
void KIVPokerPlayer::HideHighHalfMarker() {
  if (highMarker_) highMarker_->Hide();
}

// The action caption is cleared before the null check, so it goes away even at a seat without a
// hand text. A null text is shown as an empty one.
void KIVPokerPlayer::ShowHandText(const char* text) {
  ClearCaptions();
  if (!handText_) return;
  handText_->SetText(text ? text : "");
  handText_->Show();
}

void KIVPokerPlayer::HideHandText() {
  if (handText_) handText_->Hide();
}

// A category without a name leaves the previous text in place, and that text is then shown again.
void KIVPokerPlayer::ShowHandName(KIVHandCategory category) {
  const char* name = KIVHandCategoryName(category);
  if (name && handText_) handText_->SetText(name);
  ClearCaptions();
  if (handText_) handText_->Show();
}

void KIVPokerPlayer::ShowHandCaption(KIVHandValue value) {
  char text[32];
  KIVHandValueCaption(value, true, text, sizeof text);
  ClearCaptions();
  if (!handText_) return;
  handText_->SetText(text);
  handText_->Show();
}

// Unlike ShowHandCaption, this passes false to the caption builder and does not clear the action
// caption, so it can add a second line beside the first hand's caption.
void KIVPokerPlayer::ShowSecondHandCaption(KIVHandValue value) {
  char text[32];
  KIVHandValueCaption(value, false, text, sizeof text);
  if (!secondCaption_) return;
  secondCaption_->SetText(text);
  secondCaption_->Show();
}

void KIVPokerPlayer::HideSecondHandCaption() {
  if (secondCaption_) secondCaption_->Hide();
}

// Puts a code's two lines on the plate. The hand text gives way to them, just as the hand texts
// clear these captions when they are shown.
void KIVPokerPlayer::ShowActionCaption(int32_t code, int32_t amount) {
  if (!caption1_ || !caption2_) return;
  // These defaults survive the search when no entry matches, so an unlisted code shows "Open :"
  // with the amount below it.
  const char* line1 = "Open :";
  const char* line2 = nullptr;
  for (const CaptionText& c : kCaptions) {
    if (c.code == code) {
      line1 = c.line1;
      line2 = c.line2;
      break;
    }
  }
  // Declared outside the if because line2 may point into it until SetText is called below.
  char amountText[32];
  if (!line2) {
    AmountText(amount, amountText, sizeof amountText);
    line2 = amountText;
  }
  caption1_->SetFont(art::kSeatFont);
  // The second hand caption is removed just for these codes. Other actions leave it standing and
  // hide the first hand text alone.
  if (code == caption::kImIn || code == caption::kSitOut ||
      (code >= caption::kFirstGameName && code <= caption::kLastGameName)) {
    HideHandText();
    HideSecondHandCaption();
  }
  HideHandText();
  caption1_->SetText(line1);
  caption2_->SetText(line2);
  caption1_->Show();
  caption2_->Show();
}

// The text is emptied as well as hidden, so a later Show on a line cannot bring back an old
// action.
void KIVPokerPlayer::ClearCaptions() {
  for (qorText* line : {caption1_.get(), caption2_.get()}) {
    if (!line) continue;
    line->Hide();
    line->SetText("");
  }
}

}  // namespace netpoker
