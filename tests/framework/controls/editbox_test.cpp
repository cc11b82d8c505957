// The edit box driven by real key and mouse messages: navigation keys by their
// virtual-key codes, typed characters by their character codes, the limits of
// the text, and what it leaves for the dialog's buttons.

#include "framework/controls/EditBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ListsTestSupport.h"
#include "framework/qorProp.h"

namespace liststest {
namespace {

/// One key event as a lower-priority member of the plane saw it.
struct Seen {
  uint8_t key;
  // The event's claim on arrival here: nonzero once a member above has taken the key.
  int32_t claimed;
  int32_t modifiers;
};

/// A member below the edit box that notes every key character it is offered.
class KeyWatcher : public qorFeature {
 public:
  // Passes the claim on unchanged, so that watching does not alter what members further down see.
  int32_t HandleEvent(qorEvent* event) override {
    if (event->type == KEY_CHAR) seen.push_back({event->key, event->claimed, event->modifiers});
    return event->claimed;
  }
  std::vector<Seen> seen;
};

class EditBoxTest : public ListsTest {
 protected:
  // On the screen the box's corner is at 100 + 10 = 110 both ways; the clicks in the tests are
  // built from these values.
  static constexpr int32_t kPlaneX = 100, kPlaneY = 100, kBoxX = 10, kBoxY = 10;

  EditBox* MakeEditBox(const char* text, int32_t maxLength) {
    // Each call overwrites plane_ and watcher_, so a test that builds several boxes deletes the
    // old plane first, while plane_ still points to it.
    plane_ = MakePlane(kPlaneX, kPlaneY, 300, 100);
    auto* box = new EditBox();
    box->SetPlane(plane_);
    box->InitWithText(kFont, text, 200, 20, kBoxX, kBoxY, EditBox::kPriority, 0x11);
    box->SetMaxLength(maxLength);
    box->Show();
    watcher_ = new KeyWatcher();
    watcher_->SetPlane(plane_);
    watcher_->Init();
    // Below the box's priority, so a key gets here after the box has had its chance to claim it.
    watcher_->SetPriority(1);
    return box;
  }
  /// Runs one step of a script: "k:name" presses a key, "t:text" types.
  void Do(const std::string& step) {
    // With position 0, rfind can match at the start alone, which makes this a prefix test. A step
    // without "k:" is typed; both prefixes are two characters long, hence substr(2).
    if (step.rfind("k:", 0) == 0) PressKey(step.substr(2));
    else TypeText(step.substr(2));
  }

  qorPlane* plane_ = nullptr;
  KeyWatcher* watcher_ = nullptr;
};

// One row of the table: a starting text and caret, the steps run in order, and the text and caret
// expected after the last of them.
struct KeyCase {
  const char* name;
  const char* text;
  int32_t caret;  // -1 leaves it at the end, where Init puts it
  int32_t maxLength;
  std::vector<std::string> steps;
  const char* wantText;
  int32_t wantCaret;
};

TEST_F(EditBoxTest, KeyTable) {
  // In the first row the caret starts at 3 and goes 2, 1, 2, 1. In the symbols row the characters
  // have the codes of navigation keys ('%' and Left are both 0x25, '.' and Delete both 0x2E), so
  // the code alone cannot tell text from navigation.
  const KeyCase cases[] = {
      {"left and right stay inside the text", "abc", -1, 20, {"k:left", "k:left", "k:right", "k:left"}, "abc", 1},
      {"left stops at the start", "ab", 1, 20, {"k:left", "k:left", "k:left"}, "ab", 0},
      {"right stops at the end", "ab", 0, 20, {"k:right", "k:right", "k:right"}, "ab", 2},
      {"home then typing puts the letter first", "bcd", -1, 20, {"k:home", "t:a"}, "abcd", 1},
      {"end then backspace removes the last letter", "abcd", 0, 20, {"k:end", "k:backspace"}, "abc", 3},
      {"backspace at the start changes nothing", "abc", 0, 20, {"k:backspace"}, "abc", 0},
      {"delete at the end changes nothing", "abc", -1, 20, {"k:delete"}, "abc", 3},
      {"delete removes the letter at the caret", "abc", 1, 20, {"k:delete"}, "ac", 1},
      {"backspace removes the letter before the caret", "abc", 2, 20, {"k:backspace"}, "ac", 1},
      {"deleting the last letter leaves an empty text", "a", 0, 20, {"k:delete"}, "", 0},
      {"typing inserts at the caret", "ad", 1, 20, {"t:bc"}, "abcd", 3},
      {"a ninth letter is refused at length 8", "", -1, 8, {"t:123456789"}, "12345678", 8},
      {"symbols sharing navigation codes are text", "", -1, 20, {"t:$%.(!#&'\""}, "$%.(!#&'\"", 9},
      {"page keys insert nothing", "ab", 1, 20, {"k:pageup", "k:pagedown"}, "ab", 1},
      {"up and down leave the text alone", "ab", 1, 20, {"k:up", "k:down"}, "ab", 1},
      {"enter and esc type nothing", "ab", -1, 20, {"k:enter", "k:esc"}, "ab", 2},
      {"ctrl with a letter types nothing", "ab", -1, 20, {"k:ctrl+a", "k:ctrl+z"}, "ab", 2},
      {"shifted letters are capitals", "", -1, 20, {"t:Hi There"}, "Hi There", 8},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditBox* box = MakeEditBox(c.text, c.maxLength);
    if (c.caret >= 0) box->SetCaretIndex(c.caret);
    for (const std::string& step : c.steps) Do(step);
    EXPECT_STREQ(box->GetText(), c.wantText);
    EXPECT_EQ(box->GetCaretIndex(), c.wantCaret);
    // Takes the box and the watcher along, so the next row's keys cannot reach an old box.
    delete plane_;
  }
}

TEST_F(EditBoxTest, EveryKeyTheBoxActsOnIsClaimedAndEnterAndEscGoOnToTheButtons) {
  MakeEditBox("ab", 2);
  PressKey("left");
  TypeText("x");  // refused at the limit, still claimed
  PressKey("pageup");
  PressKey("enter");
  PressKey("esc");
  // A wrong count must stop the test, since the lines below index up to 4. The entries follow the
  // presses: left, x, page up, enter, esc.
  ASSERT_EQ(watcher_->seen.size(), 5u);
  EXPECT_EQ(watcher_->seen[0].key, 0x25);
  EXPECT_EQ(watcher_->seen[0].claimed, 1);
  // This flag tells the left arrow from a typed '%', which has the same code.
  EXPECT_TRUE(watcher_->seen[0].modifiers & MOD_NAVIGATION_KEY);
  EXPECT_EQ(watcher_->seen[1].key, 'x');
  // Left unclaimed, a refused letter could still set off a button's hotkey while the user is
  // typing.
  EXPECT_EQ(watcher_->seen[1].claimed, 1);
  EXPECT_EQ(watcher_->seen[2].claimed, 0);  // page up: nothing to do with it
  EXPECT_EQ(watcher_->seen[3].key, 13);
  EXPECT_EQ(watcher_->seen[3].claimed, 0);
  EXPECT_EQ(watcher_->seen[4].key, 27);
  EXPECT_EQ(watcher_->seen[4].claimed, 0);
}

TEST_F(EditBoxTest, UpAndDownMoveTheCaretBetweenLinesWhenTheTextIsNextDrawn) {
  EditBox* box = MakeEditBox("abcd efgh", 20);
  // With the space, the first line holds indices 0 to 4 and the second starts at 5. The bounds
  // below therefore check the line reached, not the exact column.
  box->SetWidth(20);  // five letters a line: "abcd" and "efgh"
  box->SetJustify(0x05);
  box->SetCaretIndex(2);
  PressKey("down");
  Frame();  // the request is carried out by the next draw
  EXPECT_GE(box->GetCaretIndex(), 5);
  EXPECT_STREQ(box->GetText(), "abcd efgh");
  PressKey("up");
  Frame();
  EXPECT_LE(box->GetCaretIndex(), 4);
}

TEST_F(EditBoxTest, TypingStopsAtTheBufferWhateverTheMaximum) {
  // A maximum of 1000 does not lift the buffer's own limit: 253 letters and the b make 254, and c
  // and d are refused.
  EditBox* box = MakeEditBox(std::string(253, 'a').c_str(), 1000);
  TypeText("bcd");
  EXPECT_EQ(std::string(box->GetText()), std::string(253, 'a') + "b");
}

TEST_F(EditBoxTest, ATextSetShorterUnderTheCaretIsEditedSafely) {
  EditBox* box = MakeEditBox("abcdef", 20);  // caret at 6
  box->SetText("ab");
  // The caret stood at 6, beyond the new two-letter text. The key acts from the end of that text,
  // so b goes and the caret ends at 1.
  PressKey("backspace");
  EXPECT_STREQ(box->GetText(), "a");
  EXPECT_EQ(box->GetCaretIndex(), 1);
}

TEST_F(EditBoxTest, AClickMovesTheCaretAndIsLeftForTheOthers) {
  EditBox* box = MakeEditBox("abcd", 20);
  std::vector<std::string> presses;
  AddRecorder(plane_, &presses, "below");
  const int32_t y = kPlaneY + kBoxY + 10;
  Click(kPlaneX + kBoxX + 1, y);
  EXPECT_EQ(box->GetCaretIndex(), 0);
  Click(kPlaneX + kBoxX + 100, y);  // beyond the last letter
  EXPECT_EQ(box->GetCaretIndex(), 4);
  // The recorder notes plane coordinates: screen 111, 120 is 11, 20 here. Finding the press shows
  // that the box let it through; the second click, at 110, 20, is not counted.
  EXPECT_EQ(std::count(presses.begin(), presses.end(), "below 1 11,20"), 1);
}

TEST_F(EditBoxTest, AnUnfocusedBoxIgnoresKeysAndClicksUntilItGainsTheFocus) {
  EditBox* box = MakeEditBox("abcd", 20);
  box->LoseFocus();
  EXPECT_EQ(box->HasFocus(), 0);
  EXPECT_EQ(box->IsCaretEnabled(), 0);
  // Losing the focus takes the script off the caret holder, and GainFocus puts one back.
  EXPECT_EQ(box->GetCaretHolder()->GetScript(), nullptr);
  TypeText("x");
  PressKey("home");
  Click(kPlaneX + kBoxX + 1, kPlaneY + kBoxY + 10);
  EXPECT_STREQ(box->GetText(), "abcd");
  EXPECT_EQ(box->GetCaretIndex(), 4);
  // Two entries, for x and home; a click is not a KEY_CHAR, so the watcher does not note it.
  ASSERT_EQ(watcher_->seen.size(), 2u);
  EXPECT_EQ(watcher_->seen[0].claimed, 0);
  EXPECT_EQ(watcher_->seen[1].claimed, 0);
  box->GainFocus();
  EXPECT_NE(box->GetCaretHolder()->GetScript(), nullptr);
  TypeText("x");
  EXPECT_STREQ(box->GetText(), "abcdx");
}

TEST_F(EditBoxTest, TheCaretBlinksHalfASecondOnAndOffAndRestartsShownAfterAnEdit) {
  EditBox* box = MakeEditBox("ab", 20);
  Frame();
  EXPECT_EQ(box->IsCaretVisible(), 1);
  // Half a second is 30 frames, at 60 a second. After the single frame that first shows the caret,
  // each further 30 flip it.
  Frames(30);
  EXPECT_EQ(box->IsCaretVisible(), 0);
  Frames(30);
  EXPECT_EQ(box->IsCaretVisible(), 1);
  Frames(30);
  EXPECT_EQ(box->IsCaretVisible(), 0);
  // Typed while the caret is hidden: the edit shows it at once, with no frame in between.
  TypeText("c");
  EXPECT_EQ(box->IsCaretVisible(), 1);
  Frames(20);
  EXPECT_EQ(box->IsCaretVisible(), 1);  // the blink starts afresh from the edit
  box->Hide();
  EXPECT_EQ(box->IsCaretVisible(), 0);
  EXPECT_EQ(box->GetCaretHolder()->GetScript(), nullptr);
  box->Show();
  Frame();
  EXPECT_EQ(box->IsCaretVisible(), 1);
}

TEST_F(EditBoxTest, DeletingTheBoxTakesItsCaretHolderAlong) {
  EditBox* box = MakeEditBox("ab", 20);
  const int32_t steppers = plane_->GetStepList().Size();
  delete box;
  // The holder is an entry of its own in the plane's step list, so one entry fewer means that it
  // went with the box.
  EXPECT_EQ(plane_->GetStepList().Size(), steppers - 1);
  // Steps the plane without the box; a holder left behind would now be working for a deleted
  // object.
  Frames(3);
}

}  // namespace
}  // namespace liststest
