/*
 * Turns bytes of a game's settings block into check boxes, drop lists and a slider, and back
 * again. The current room number selects a matching trio of build, read and write methods. Init
 * builds one page, and each build method ends by reading the record, so the controls start out
 * filled. WriteRecord later copies them straight into the player record that Block points into,
 * with no copy held in between. The blackjack controls reach the tab through the open dialog,
 * either to apply a preset or to mark the rules as custom. List items are handled as menu values,
 * which the code converts to and from small indexes.
 */
#include "casino/dialogs/CasinoSetupTab.h"

#include "casino/Game.h"
#include "casino/dialogs/DialogHost.h"
#include "casino/dialogs/DialogLook.h"
#include "casino/dialogs/GameDialogView.h"
#include "casino/dialogs/HouseDialogArt.h"
#include "casino/dialogs/OptionLists.h"
#include "casino/dialogs/OptionSliders.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorText.h"
#include "framework/qorView.h"

using namespace dialoglook;
using namespace setuplist;

namespace {

constexpr int32_t kPageX = 11, kPageY = 54, kPagePriority = 2;
constexpr int32_t kControlPriority = 4;
constexpr int32_t kTabX = 143, kTabY = 39;
constexpr int32_t kPaigowHighStakes = 100;

// A label with its position; the tables below use the row number as the index of the control.
struct Placed {
  const char* text;
  int32_t x, y;
};

// Blackjack page.
constexpr Placed kBjBoxes[] = {{"Double down after split", 21, 174}, {"Resplit aces", 21, 193},
                               {"Insurance", 21, 212},               {"Dealer hits on soft 17", 21, 231},
                               {"Dealer voice", 239, 106},           {"Show hand totals", 239, 125},
                               {"Show bet amounts", 239, 144},       {"Card count", 349, 106},
                               {"Continue button", 349, 125},        {"Perspective cards", 349, 144}};
// The row order must follow the BlackjackList enum, because the loop index becomes both the slot
// in lists_ and the tag on the button.
constexpr Placed kBjLists[] = {
    {"Rules", 21, 77}, {"Number of Decks", 21, 117}, {"Double Down", 125, 117}, {"Surrender", 21, 149}, {"Splitting", 125, 149}};
constexpr Placed kBjTexts[] = {{"10%", 27, 256}, {"Shuffle", 102, 256}, {"80%", 190, 256}};
constexpr int32_t kShuffleStart = 27, kShuffleEnd = 199, kShuffleY = 274;
constexpr int32_t kRuleBoxes = 4;  // boxes 0..3 are rules, 4..9 display options
constexpr int32_t kBjRuleLists = 5;
/// Check boxes 0..9 and the block bytes they stand for.
constexpr size_t kBjBoxBytes[] = {block::kBjDoubleAfterSplit, block::kBjResplitAces, block::kBjInsurance,
                                  block::kBjDealerHitsSoft17, block::kBjDealerVoice, block::kBjShowHandTotals,
                                  block::kBjShowBetAmounts, block::kBjCardCount, block::kBjContinueButton,
                                  block::kBjPerspectiveCards};
// A deck count's place here is its item's offset from kDecksFirst, so 4 decks, at index 2, is item
// kDecksFirst + 2.
constexpr int32_t kDeckCounts[] = {1, 2, 4, 6};

/// A rules preset: decks, double list, surrender list, splitting list, then
/// double after split, resplit aces, insurance, dealer hits soft 17.
struct Preset {
  // These four are menu item values handed to Select as they are. Even decks is an item value and
  // not a number of decks, so it must change if the menu is renumbered.
  int32_t decks, doubleDown, surrender, splitting;
  bool boxes[kRuleBoxes];
};
// The row number is the item's offset from kRulesFirst, so rows must stay in the order of the
// Rules list. An item past the last row has no preset.
constexpr Preset kPresets[] = {
    {209, 216, 218, 222, {true, false, true, false}},   // Las Vegas Strip
    {207, 216, 219, 222, {false, false, true, true}},   // Downtown Vegas
    {210, 216, 219, 221, {true, false, true, false}},   // Atlantic City
    {207, 213, 219, 222, {false, false, true, true}},   // Reno
};

// Craps page.
constexpr const char* kCrapsBoxes[] = {"Take max odds",  "Show big dice",  "Stickman voice",  "Show bet amounts",
                                       "Auto roll",      "Dice selection", "Continue button", "All bets working on come out roll"};
constexpr int32_t kCrapsX = 20, kCrapsY0 = 100, kCrapsDy = 25;
// Runs parallel to kCrapsBoxes: box i is stored in byte i of this table, so a label and its offset
// must be moved together.
constexpr size_t kCrapsBoxBytes[] = {block::kCrapsTakeMaxOdds, block::kCrapsShowBigDice, block::kCrapsStickmanVoice,
                                     block::kCrapsShowBetAmounts, block::kCrapsAutoRoll, block::kCrapsDiceSelection,
                                     block::kCrapsContinueButton, block::kCrapsComeOutWorking};
// These two boxes are forced off during a tournament, so the read and write loops leave out
// indexes 3 and 7 and treat them separately.
constexpr int32_t kCrapsBetAmountsBox = 3, kCrapsComeOutBox = 7;
// The index is the item's offset from kOddsFirst, the value is what the record stores: a stored 5
// is index 3.
constexpr int32_t kOddsMultiples[] = {1, 2, 3, 5, 10};
constexpr int32_t kTournamentOdds = 2;

// Pai gow page.
constexpr const char* kPaigowBoxes[] = {"A - 5 is second-highest Straight", "Perspective cards", "Show bet amounts",
                                        "Verify low hand", "Continue button", "Allow player bankers", "Dealer voice"};
constexpr int32_t kPaigowX = 20, kPaigowY0 = 66, kPaigowDy = 33;
constexpr int32_t kAceFiveBox = 0, kBankersBox = 5;

// Roulette page.
constexpr const char* kRouletteBoxes[] = {"Croupier voice", "Show bet amounts", "Continue button"};
constexpr int32_t kRouletteX = 20, kRouletteY0 = 66, kRouletteDy = 25;

constexpr Placed kPokerList = {"Variation", 21, 77};
constexpr int32_t kPokerVariations = 7;

// Gives -1 when no dialog host is current.
int32_t CurrentRoom() {
  const DialogHost* room = CurrentDialogHost();
  return room ? room->GetRoomNumber() : -1;
}

// Controls look the tab up through the dialog each time instead of holding a pointer, so a missing
// dialog gives null and they do nothing.
CasinoSetupTab* OpenSetupTab() {
  GameDialogView* dialog = GetGameDialogView();
  return dialog ? dialog->GetSetupTab() : nullptr;
}

// Returns the first match, or -1, which callers pass on to Select as "no item".
int32_t IndexOf(const int32_t* values, int32_t count, int32_t value) {
  for (int32_t i = 0; i < count; ++i)
    if (values[i] == value) return i;
  return -1;
}

}  // namespace

// ---- controls -----------------------------------------------------------------------------

int32_t SetupTabCheckBox::HandleEvent(qorEvent* event) {
  // The state is saved first because the base class may toggle the box while handling the event.
  // Comparing afterwards separates a real change from an event that left the box alone.
  const int32_t before = IsChecked();
  const int32_t claimed = qorCheckBox::HandleEvent(event);
  // Boxes 0 to 3 are the blackjack rules; 4 to 9 are display options and leave the chosen preset
  // standing. Other rooms use the same indexes for unrelated options, hence the room test.
  if (CurrentRoom() == kRoomBlackjack && IsChecked() != before && index_ < kRuleBoxes) {
    if (CasinoSetupTab* tab = OpenSetupTab()) tab->MarkCustom();
  }
  return claimed;
}

void SetupTabDropButton::Activate() {
  // The button's own menu is exempt, so the base class still finds it in the state it was in and
  // decides what to do with it.
  if (CasinoSetupTab* tab = OpenSetupTab()) tab->CloseLists(GetMenu());
  qorPopUpButton::Activate();
}

void SetupTabDropList::ItemChosen(int32_t value) {
  (void)value;
  // Only blackjack has lists that depend on each other.
  if (CurrentRoom() != kRoomBlackjack) return;
  CasinoSetupTab* tab = OpenSetupTab();
  auto* button = dynamic_cast<SetupTabDropButton*>(GetOwnerButton());
  if (!tab || !button) return;
  // ReadBlackjack(0) takes the preset from the Rules list's current selection, not from value.
  // Picking in one of the other four lists departs from the preset, so the Rules list moves to its
  // custom item.
  if (button->GetTag() == CasinoSetupTab::kRulesList) tab->ReadBlackjack(0);
  else if (button->GetTag() < kBjRuleLists) tab->MarkCustom();
}

const MenuDefinition* SetupTabDropList::GetSubmenuDefinition(int32_t id) {
  return FindMenuDefinition(kSetupDropLists, id);
}

const MenuDefinition* SetupTabDropList::GetDefinition() {
  auto* button = dynamic_cast<SetupTabDropButton*>(GetOwnerButton());
  if (!button) return nullptr;
  // Indexed by the button's tag, so the order has to match the BlackjackList enum.
  static constexpr int32_t kBlackjackLists[kBjRuleLists] = {kRules, kDecks, kDoubleDown, kSurrender, kSplitting};
  // The craps and poker pages have a single list, so the tag does not matter there.
  switch (CurrentRoom()) {
    case kRoomBlackjack:
      return button->GetTag() >= 0 && button->GetTag() < kBjRuleLists
                 ? GetSubmenuDefinition(kBlackjackLists[button->GetTag()])
                 : nullptr;
    case kRoomCraps:
      return GetSubmenuDefinition(kFreeOdds);
    case kRoomPoker:
      return GetSubmenuDefinition(kPokerVariation);
    default:
      return nullptr;
  }
}

void SetupTabDropList::ClearSelection() {
  // Sets the base class's field directly and blanks the button, so that a stored value with no
  // matching item shows as empty and reads back as -1.
  selection_ = -1;
  if (qorPopUpButton* button = GetOwnerButton()) button->SetLabel("");
}

// ---- the tab --------------------------------------------------------------------------

// The page's controls are page items the tab owns; the drop lists are planes
// of their own that the room may delete first, so they are tethered.
CasinoSetupTab::~CasinoSetupTab() {
  // Taken by reference because the tether works on the slot itself, which is already null if the
  // room deleted the list first.
  for (qorDropList*& list : lists_) DeleteTethered(list);
}

void CasinoSetupTab::Init() {
  qorTab::Init();
  // A new view initialises the tab again (the look changes with the
  // selection): the page is built once.
  if (background_) return;
  const int32_t room = CurrentRoom();
  switch (room) {
    case kRoomBlackjack: BuildBlackjackPage(); break;
    case kRoomCraps: BuildCrapsPage(); break;
    case kRoomPaiGow: BuildPaigowPage(); break;
    case kRoomPoker: BuildPokerPage(); break;
    case kRoomRoulette: BuildRoulettePage(); break;
    default: break;
  }
  if (!background_) {
    background_ = MakePageItem<qorView>();
    background_->SetPlane(GetPlane());
    // Blackjack has a page picture of its own; the other rooms share one, including a room without
    // a setup page, which gets the picture and no controls.
    background_->InitWithView(room == kRoomBlackjack ? kBlackjackSetupPagePicture : kTableSetupPagePicture, kPageX,
                              kPageY, kPagePriority);
    background_->Hide();
  }
}

void CasinoSetupTab::Show() {
  ApplyTabLook(this, kTabX, kTabY);
  qorTab::Show();
  // Runs after the base class has shown the tab, so the page comes up with its lists closed.
  CloseLists();
}

void CasinoSetupTab::CloseLists(qorPopUpMenu* except) {
  for (qorDropList* list : lists_)
    if (list && list != except && list->IsShown()) list->Close();
}

void CasinoSetupTab::AddBox(int32_t index, const char* label, int32_t x, int32_t y) {
  // A box that exists is kept, so building a page twice does not duplicate it. The index is not
  // checked and must stay below kBoxes.
  if (boxes_[index]) return;
  boxes_[index] = MakePageItem<SetupTabCheckBox>(index, 0);
  InitCheckBox(GetPlane(), boxes_[index], label, x, y, kControlPriority);
}

void CasinoSetupTab::AddList(int32_t index, const char* caption, int32_t x, int32_t y, int32_t view) {
  // The test is on the button and not on the list, because the tether can null the list's slot
  // while the button remains.
  if (buttons_[index]) return;
  auto* button = MakePageItem<SetupTabDropButton>(index);
  buttons_[index] = button;
  button->SetPlane(GetPlane());
  button->SetLabelFonts(kBodyFont, kBodyFont, kDisabledBodyFont);
  button->SetLabel("");
  button->SetView(view);
  button->InitWithLabel(0, 0);
  button->SetPriority(kControlPriority);
  button->SetPosition(x, y);
  button->SetCaption(caption, kBodyFont);
  button->Hide();
  // The list gets the address of its slot, so that the slot can be cleared if the room deletes the
  // list before the tab does.
  auto* list = new SetupTabDropList(&lists_[index]);
  lists_[index] = list;
  // The owner must be set before GetDefinition is called: it works out which menu to use from the
  // owner button's tag and returns null without one.
  list->SetOwnerButton(button);
  list->Build(list->GetDefinition());
  list->SetItemFonts(kBodyFont, kDisabledBodyFont, kHighlightedItemFont);
}

GameBlock* CasinoSetupTab::Block(int32_t game) {
  GameDialogView* dialog = GetGameDialogView();
  PlayerRecord* r = dialog ? dialog->GetPlayerRecord(0) : nullptr;
  // Points into the working record itself, so a SetByte through it changes the record at once. The
  // game index is not checked here.
  return r ? &r->games[game] : nullptr;
}

bool CasinoSetupTab::Tournament() const {
  const Game* game = GetCasinoGame();
  // Without a game object this answers false, and the page behaves as in ordinary play.
  return game && game->IsTournamentInProgress() != 0;
}

void CasinoSetupTab::SetBox(int32_t index, bool checked) {
  // Boxes that the current page did not build are ignored. Disabled boxes are still set, which
  // lets the read methods show a fixed value.
  if (!boxes_[index]) return;
  if (checked) boxes_[index]->Check();
  else boxes_[index]->Uncheck();
}

// A box that was never built counts as unchecked.
bool CasinoSetupTab::Box(int32_t index) const { return boxes_[index] && boxes_[index]->IsChecked(); }

int32_t CasinoSetupTab::Selection(int32_t list) const { return lists_[list] ? lists_[list]->GetSelection() : -1; }

// A negative value means "nothing selected" and empties the label. That path goes through
// GetDropList because ClearSelection belongs to the derived list class.
void CasinoSetupTab::Select(int32_t list, int32_t value) {
  if (!lists_[list]) return;
  if (value < 0) GetDropList(list)->ClearSelection();
  else lists_[list]->SetSelection(value);
}

void CasinoSetupTab::MarkCustom() { Select(kRulesList, kRulesCustom); }

// Blackjack passes 1 so that the record is read; 0 would reapply the preset on screen instead.
void CasinoSetupTab::ReadRecord() {
  switch (CurrentRoom()) {
    case kRoomBlackjack: ReadBlackjack(1); break;
    case kRoomCraps: ReadCraps(); break;
    case kRoomPaiGow: ReadPaigow(); break;
    case kRoomPoker: ReadPoker(); break;
    case kRoomRoulette: ReadRoulette(); break;
    default: break;
  }
}

// Does nothing in a room that has no setup page. What a running tournament withholds is decided in
// each write method.
void CasinoSetupTab::WriteRecord() {
  switch (CurrentRoom()) {
    case kRoomBlackjack: WriteBlackjack(); break;
    case kRoomCraps: WriteCraps(); break;
    case kRoomPaiGow: WritePaigow(); break;
    case kRoomPoker: WritePoker(); break;
    case kRoomRoulette: WriteRoulette(); break;
    default: break;
  }
}

// ---- blackjack ------------------------------------------------------------------------

void CasinoSetupTab::BuildBlackjackPage() {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kBjBoxes)); ++i)
    AddBox(i, kBjBoxes[i].text, kBjBoxes[i].x, kBjBoxes[i].y);
  // The Rules list gets the wide button, the other four the narrow one.
  for (int32_t i = 0; i < kBjRuleLists; ++i)
    AddList(i, kBjLists[i].text, kBjLists[i].x, kBjLists[i].y,
            i == kRulesList ? kWideDropButtonPicture : kNarrowDropButtonPicture);
  for (int32_t i = 0; i < kTexts; ++i) {
    if (texts_[i]) continue;
    texts_[i] = MakePageItem<qorText>();
    texts_[i]->SetPlane(GetPlane());
    InitFittedText(texts_[i], kBodyFont, kBjTexts[i].text, kBjTexts[i].x, kBjTexts[i].y, kControlPriority);
    texts_[i]->Hide();
  }
  if (!shuffle_) {
    shuffle_ = MakePageItem<qorSlider>(1);
    shuffle_->SetPlane(GetPlane());
    shuffle_->SetView(kSliderKnobPicture);
    shuffle_->Init();
    shuffle_->SetPosition(kShuffleStart, kShuffleY);
    shuffle_->SetPriority(kControlPriority + 1);
    shuffle_->SetRange(kShuffleStart, kShuffleEnd);
    shuffle_->SetGauge(kSliderTrackPicture, kShuffleStart, kShuffleY, kControlPriority);
    shuffle_->Hide();
  }
  // Comes last because ReadBlackjack uses shuffle_ without a null test, and in a tournament the
  // buttons and rule boxes as well.
  ReadBlackjack(1);
}

// There are three working cases: ordinary play from the record, ordinary play from the chosen
// preset, and a tournament's fixed rules. A preset request during a tournament matches none of
// them and changes nothing.
void CasinoSetupTab::ReadBlackjack(int32_t fromRecord) {
  GameBlock* b = Block(kGameBlackjack);
  if (!b) return;
  const bool tournament = Tournament();
  if (!tournament && fromRecord) {
    // The byte is read as signed, so 0xFF becomes -1 and leaves the list empty. A stored 2 selects
    // kRulesFirst + 2, which is row 2 of kPresets, Atlantic City; 4 is accepted although it has no
    // row there.
    const int32_t preset = static_cast<int8_t>(b->GetByte(block::kBjRulesPreset));
    Select(kRulesList, preset >= 0 && preset <= 4 ? kRulesFirst + preset : -1);
    // A stored 6 is found at index 3 and selects kDecksFirst + 3. A stored 3 is not in the table
    // and empties the list.
    const int32_t deck = IndexOf(kDeckCounts, 4, static_cast<int8_t>(b->GetByte(block::kBjDecks)));
    Select(kDecksList, deck >= 0 ? kDecksFirst + deck : -1);
    const int32_t dbl = static_cast<int8_t>(b->GetByte(block::kBjDoubleDown));
    Select(kDoubleList, dbl >= 0 && dbl <= 4 ? kDoubleFirst + dbl : -1);
    Select(kSurrenderList, b->GetByte(block::kBjSurrender) ? kSurrenderLate : kSurrenderNever);
    const int32_t splits = b->GetByte(block::kBjSplits);
    // A stored 2 has no item, so the list is emptied. WriteBlackjack then skips the byte, and the
    // 2 survives unless the player picks something.
    Select(kSplitList, splits == 0 ? kSplitNever : splits == 1 ? kSplitOnce : splits == 3 ? kSplitThree : -1);
    for (int32_t i = 0; i < 10; ++i) SetBox(i, b->GetByte(kBjBoxBytes[i]) != 0);
    shuffle_->SetValue(optionsliders::ShuffleToSlider(b->GetByte(block::kBjShufflePoint)));
  } else if (!tournament) {
    // Turns the selected item into a row of kPresets. The third item gives 2, and that row checks
    // double after split and insurance while clearing the other two rule boxes.
    const int32_t rules = Selection(kRulesList) - kRulesFirst;
    if (rules < 0 || rules >= static_cast<int32_t>(std::size(kPresets))) return;  // "Custom" changes nothing
    const Preset& p = kPresets[rules];
    Select(kDecksList, p.decks);
    Select(kDoubleList, p.doubleDown);
    Select(kSurrenderList, p.surrender);
    Select(kSplitList, p.splitting);
    // Stops at the rule boxes: a preset leaves the display options and the shuffle slider as they
    // are.
    for (int32_t i = 0; i < kRuleBoxes; ++i) SetBox(i, p.boxes[i]);
  } else if (fromRecord) {
    const DialogHost* room = CurrentDialogHost();
    Select(kRulesList, kRulesCustom);
    // The second item is two decks, and any other answer, or no room at all, shows the first item,
    // one deck.
    Select(kDecksList, room && room->GetTournamentDecks() == 2 ? kDecksFirst + 1 : kDecksFirst);
    Select(kDoubleList, kDoubleAnything);
    Select(kSurrenderList, kSurrenderNever);
    Select(kSplitList, kSplitThree);
    // Checks double after split, resplit aces and insurance, and clears the soft 17 box.
    for (int32_t i = 0; i < kRuleBoxes; ++i) SetBox(i, i < 3);
    shuffle_->SetValue(optionsliders::kShuffleTravel);
    // Display options stay the player's own during a tournament, so they come from the record and
    // are not disabled below.
    for (int32_t i = kRuleBoxes; i < 10; ++i) SetBox(i, b->GetByte(kBjBoxBytes[i]) != 0);
    for (int32_t i = 0; i < kBjRuleLists; ++i) buttons_[i]->Disable();
    for (int32_t i = 0; i < kRuleBoxes; ++i) boxes_[i]->Disable();
    shuffle_->Disable();
  }
}

void CasinoSetupTab::WriteBlackjack() {
  GameBlock* b = Block(kGameBlackjack);
  if (!b) return;
  if (!Tournament()) {
    // A negative value means the control has no usable selection; the stored byte is then left
    // alone instead of being overwritten with a default.
    auto put = [b](size_t offset, int32_t value) {
      if (value >= 0) b->SetByte(offset, static_cast<uint8_t>(value));
    };
    const int32_t rules = Selection(kRulesList);
    put(block::kBjRulesPreset, rules >= kRulesFirst && rules <= kRulesCustom ? rules - kRulesFirst : -1);
    const int32_t decks = Selection(kDecksList) - kDecksFirst;
    // The reverse of the lookup in ReadBlackjack: item kDecksFirst + 2 gives index 2 and stores 4.
    // An empty list falls outside 0 to 3 and stores nothing.
    put(block::kBjDecks, decks >= 0 && decks < 4 ? kDeckCounts[decks] : -1);
    const int32_t dbl = Selection(kDoubleList);
    put(block::kBjDoubleDown, dbl >= kDoubleFirst && dbl <= kDoubleAnything ? dbl - kDoubleFirst : -1);
    const int32_t surrender = Selection(kSurrenderList);
    put(block::kBjSurrender, surrender == kSurrenderLate ? 1 : surrender == kSurrenderNever ? 0 : -1);
    const int32_t split = Selection(kSplitList);
    // Stores the number of splits, not the item's position, so "three" is written as 3.
    put(block::kBjSplits, split == kSplitOnce ? 1 : split == kSplitThree ? 3 : split == kSplitNever ? 0 : -1);
    for (int32_t i = 0; i < kRuleBoxes; ++i) b->SetByte(kBjBoxBytes[i], Box(i) ? 1 : 0);
    b->SetByte(block::kBjShufflePoint, static_cast<uint8_t>(optionsliders::SliderToShuffle(shuffle_->GetValue())));
  }
  // Outside the tournament test, so display options are saved in either case. The rule bytes and
  // shuffle point are skipped during a tournament, which keeps the fixed values on screen out of
  // the player's record.
  for (int32_t i = kRuleBoxes; i < 10; ++i) b->SetByte(kBjBoxBytes[i], Box(i) ? 1 : 0);
}

// ---- craps ----------------------------------------------------------------------------

void CasinoSetupTab::BuildCrapsPage() {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kCrapsBoxes)); ++i)
    AddBox(i, kCrapsBoxes[i], kCrapsX, kCrapsY0 + kCrapsDy * i);
  // The only list on this page takes slot 0, which is the number the craps read and write methods
  // use.
  AddList(0, "Free Odds", 21, 77, kNarrowDropButtonPicture);
  ReadCraps();
}

void CasinoSetupTab::ReadCraps() {
  GameBlock* c = Block(kGameCraps);
  if (!c) return;
  // A stored 10 is index 4 and selects kOddsFirst + 4; a value not in the table, such as 4,
  // empties the list.
  const int32_t odds = IndexOf(kOddsMultiples, 5, static_cast<int8_t>(c->GetByte(block::kCrapsOddsMultiple)));
  Select(0, odds >= 0 ? kOddsFirst + odds : -1);
  for (int32_t i : {0, 1, 2, 4, 5, 6}) SetBox(i, c->GetByte(kCrapsBoxBytes[i]) != 0);
  if (!Tournament()) {
    SetBox(kCrapsBetAmountsBox, c->GetByte(block::kCrapsShowBetAmounts) != 0);
    SetBox(kCrapsComeOutBox, c->GetByte(block::kCrapsComeOutWorking) != 0);
  } else {
    // Replaces the selection made from the record a few lines up, so this must run after it.
    Select(0, kOddsTwo);
    buttons_[0]->Disable();
    for (int32_t i : {kCrapsBetAmountsBox, kCrapsComeOutBox}) {
      // The box shows unchecked whatever the record holds; WriteCraps leaves the two stored bytes
      // untouched in this case.
      SetBox(i, false);
      boxes_[i]->Disable();
    }
  }
}

void CasinoSetupTab::WriteCraps() {
  GameBlock* c = Block(kGameCraps);
  if (!c) return;
  if (!Tournament()) {
    c->SetByte(block::kCrapsShowBetAmounts, Box(kCrapsBetAmountsBox) ? 1 : 0);
    c->SetByte(block::kCrapsComeOutWorking, Box(kCrapsComeOutBox) ? 1 : 0);
    const int32_t odds = Selection(0) - kOddsFirst;
    // With nothing selected the range test fails and the stored multiple stays.
    if (odds >= 0 && odds < 5) c->SetByte(block::kCrapsOddsMultiple, static_cast<uint8_t>(kOddsMultiples[odds]));
  } else {
    // Unlike the two fixed boxes, the odds multiple is written during a tournament, and replaces
    // the one the player had stored.
    c->SetByte(block::kCrapsOddsMultiple, kTournamentOdds);
  }
  for (int32_t i : {0, 1, 2, 4, 5, 6}) c->SetByte(kCrapsBoxBytes[i], Box(i) ? 1 : 0);
}

// ---- pai gow poker ----------------------------------------------------------------------

void CasinoSetupTab::BuildPaigowPage() {
  // Rows are 33 apart, so box 6 lands at y = 66 + 33 * 6 = 264.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kPaigowBoxes)); ++i)
    AddBox(i, kPaigowBoxes[i], kPaigowX, kPaigowY0 + kPaigowDy * i);
  ReadPaigow();
}

void CasinoSetupTab::ReadPaigow() {
  GameBlock* p = Block(kGamePaiGow);
  const Game* game = GetCasinoGame();
  if (!p) return;
  // Player bankers are ruled out at a table with exactly these stakes, tournament or not.
  const bool highStakes = game && game->GetTableStakes() == kPaigowHighStakes;
  if (!Tournament()) {
    SetBox(kAceFiveBox, p->GetByte(block::kPaiGowAceFiveSecond) != 0);
    if (highStakes) {
      SetBox(kBankersBox, false);
      boxes_[kBankersBox]->Disable();
    } else {
      SetBox(kBankersBox, p->GetByte(block::kPaiGowPlayerBankers) != 0);
    }
  } else {
    // A tournament fixes ace-five as the second-highest straight and allows no player bankers.
    SetBox(kAceFiveBox, true);
    boxes_[kAceFiveBox]->Disable();
    SetBox(kBankersBox, false);
    boxes_[kBankersBox]->Disable();
  }
  // For boxes 1 to 4 the box number is itself the byte offset in the block, so reordering those
  // labels would change which byte each one stores.
  for (int32_t i = 1; i <= 4; ++i) SetBox(i, p->GetByte(static_cast<size_t>(i)) != 0);
  SetBox(6, p->GetByte(block::kPaiGowDealerVoice) != 0);
}

void CasinoSetupTab::WritePaigow() {
  GameBlock* p = Block(kGamePaiGow);
  const Game* game = GetCasinoGame();
  if (!p) return;
  if (!Tournament()) {
    p->SetByte(block::kPaiGowAceFiveSecond, Box(kAceFiveBox) ? 1 : 0);
    // At high stakes the bankers box was forced off for display. Storing it would wipe the choice
    // the player made for other tables.
    if (!(game && game->GetTableStakes() == kPaigowHighStakes))
      p->SetByte(block::kPaiGowPlayerBankers, Box(kBankersBox) ? 1 : 0);
  }
  for (int32_t i = 1; i <= 4; ++i) p->SetByte(static_cast<size_t>(i), Box(i) ? 1 : 0);
  p->SetByte(block::kPaiGowDealerVoice, Box(6) ? 1 : 0);
}

// ---- poker and roulette -----------------------------------------------------------------

void CasinoSetupTab::BuildPokerPage() {
  AddList(0, kPokerList.text, kPokerList.x, kPokerList.y, kWideDropButtonPicture);
  ReadPoker();
}

void CasinoSetupTab::ReadPoker() {
  GameBlock* k = Block(kGamePoker);
  if (!k) return;
  const int32_t variation = static_cast<int16_t>(k->GetU16(block::kPokerVariation));
  // A value outside 0 to 6 falls back to the first variation, so unlike the other lists this one
  // is never left empty by a read.
  Select(0, kVariationFirst + (variation >= 0 && variation < kPokerVariations ? variation : 0));
  if (Tournament()) buttons_[0]->Disable();
}

void CasinoSetupTab::WritePoker() {
  GameBlock* k = Block(kGamePoker);
  // The variation is the page's sole setting, so during a tournament there is nothing to write.
  if (!k || Tournament()) return;
  const int32_t selection = Selection(0);
  // With no valid selection this stores 0, the first variation, matching the fallback in
  // ReadPoker.
  const int32_t variation = selection >= kVariationFirst && selection <= kVariationLast ? selection - kVariationFirst : 0;
  k->SetU16(block::kPokerVariation, static_cast<uint16_t>(variation));
}

void CasinoSetupTab::BuildRoulettePage() {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(kRouletteBoxes)); ++i)
    AddBox(i, kRouletteBoxes[i], kRouletteX, kRouletteY0 + kRouletteDy * i);
  ReadRoulette();
}

void CasinoSetupTab::ReadRoulette() {
  GameBlock* r = Block(kGameRoulette);
  if (!r) return;
  // The three options sit in consecutive bytes from the croupier voice onward, in the order of
  // kRouletteBoxes.
  for (int32_t i = 0; i < 3; ++i) SetBox(i, r->GetByte(static_cast<size_t>(block::kRouletteCroupierVoice + i)) != 0);
}

void CasinoSetupTab::WriteRoulette() {
  GameBlock* r = Block(kGameRoulette);
  if (!r) return;
  // There is no tournament test here: these options are saved in either case.
  for (int32_t i = 0; i < 3; ++i) r->SetByte(static_cast<size_t>(block::kRouletteCroupierVoice + i), Box(i) ? 1 : 0);
}
