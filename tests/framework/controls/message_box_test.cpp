// Message boxes: the in-game box and its answers by key and by click through
// the real window procedure, the layout, the system box before rooms and in
// the intro room, scripted answers in headless runs, and no endless wait.

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/MBDialog.h"
#include "framework/qorText.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "tests/framework/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsTest;

// Showing a box returns only once it is answered, so a test cannot act while the box is open.
// Keys, clicks and script answers are therefore put in place before the call, and the box takes
// them from the queue or the script while it waits.
class MessageBoxTest : public ControlsTest {
 protected:
  /// Keys as the keyboard gives them, queued for the window procedure.
  void Keys(std::initializer_list<const char*> combos) {
    for (const char* combo : combos) ASSERT_TRUE(host::PostKeyCombination(combo, Host().Queue())) << combo;
  }
  /// A left click at screen point (x, y), queued for the window procedure.
  void QueueClick(int32_t x, int32_t y) {
    // The move comes first so that the pointer is already over the button when the press arrives.
    Host().Queue().Post(host::WM_MOUSEMOVE, 0, host::MakeLParam(x, y));
    Host().Queue().Post(host::WM_LBUTTONDOWN, 1, host::MakeLParam(x, y));
    Host().Queue().Post(host::WM_LBUTTONUP, 0, host::MakeLParam(x, y));
  }
  /// Takes a script that only answers message boxes.
  void Script(const std::string& text) {
    std::string error;
    ASSERT_TRUE(Host().Script().Load(text, "answers.tvs", error)) << error;
    Host().Script().Run(Host().Milliseconds(), Host().Queue(), Host());
  }
};

TEST_F(MessageBoxTest, AnswersByKey) {
  struct Case {
    const char* name;
    uint32_t flags;
    std::vector<const char*> keys;
    int32_t answer;
  };
  // Bit 4 gives Yes/No, otherwise bit 1 gives OK/Cancel, otherwise there is only OK; the higher
  // bits used here (0x20, 0x40, 0x2000) do not change the buttons. In the row with three keys, esc
  // and y must be passed over until enter answers.
  const Case cases[] = {
      {"yes/no, Enter", 0x2004, {"enter"}, host::IDYES},
      {"yes/no, Esc", 0x2004, {"esc"}, host::IDNO},
      {"yes/no, Y", 0x2004, {"shift+y"}, host::IDYES},
      {"yes/no, n", 0x24, {"n"}, host::IDNO},
      {"OK only, Enter", 0x2000, {"enter"}, host::IDOK},
      {"OK only, space", 0x40, {"space"}, host::IDOK},
      {"OK only, Esc does nothing", 0, {"esc", "y", "enter"}, host::IDOK},
      {"OK/Cancel, Esc", 1, {"esc"}, host::IDCANCEL},
      {"OK/Cancel, space", 1, {"space"}, host::IDOK},
      {"bit 4 wins over bit 1", 5, {"y"}, host::IDYES},
      {"flags 3 are OK/Cancel", 3, {"esc"}, host::IDCANCEL},
  };
  for (const Case& c : cases) {
    for (const char* key : c.keys) ASSERT_TRUE(host::PostKeyCombination(key, Host().Queue())) << c.name;
    // ShowMessageBox takes the text before the caption, while MBDialog::Run takes the caption
    // first.
    EXPECT_EQ(ShowMessageBox(nullptr, "Are you sure?", "Question", c.flags), c.answer) << c.name;
    EXPECT_EQ(Room()->GetModalPlane(), nullptr) << c.name;
    EXPECT_EQ(Room()->GetPlanes().Size(), 1) << c.name << ": the box is deleted by its caller";
    // An answered box can leave messages in the queue, such as the rest of a key press. They are
    // thrown away so that they cannot answer the next case's box.
    while (Host().Queue().Size() > 0) {
      host::Message ignored;
      Host().Queue().Take(ignored);
    }
  }
}

TEST_F(MessageBoxTest, AnswersByClickAndTheWaitRunsNoGameStep) {
  // The box (240 x 170) is centred at (200, 135); its buttons are 30 x 12.
  QueueClick(200 + 115 + 10, 135 + 135 + 5);
  const int32_t time = Now();
  // The queued click lands at (325, 275): box corner plus the second button's (115, 135), then 10
  // and 5 pixels in. That button is No; the first one, at x 45, is Yes.
  EXPECT_EQ(ShowMessageBox(nullptr, "Leave the table?", "Leaving", host::MB_YESNO), host::IDNO);
  EXPECT_EQ(Now(), time) << "no frame ran";
  QueueClick(200 + 45 + 10, 135 + 135 + 5);
  EXPECT_EQ(ShowMessageBoxSimple("Leave the table?", "Leaving", host::MB_YESNO), host::IDYES);
}

TEST_F(MessageBoxTest, Layout) {
  // 70 letters are more than the title keeps: the check below finds 54 of them.
  const std::string caption(70, 'c');
  const std::string text = "A rather long message that has to wrap within its box of text.";
  auto* box = new MBDialog(0, 1);
  // The key has to be queued before Run, which does not return without an answer.
  Keys({"enter"});
  box->Run(caption.c_str(), text.c_str(), host::MB_OKCANCEL);
  EXPECT_EQ(box->GetResult(), host::IDOK);
  // Run hides the box but does not delete it, so the result and the layout can still be read; the
  // delete is left to the caller.
  EXPECT_TRUE(box->IsHidden());
  EXPECT_EQ(box->GetLeft(), 200);
  EXPECT_EQ(box->GetTop(), 135);
  EXPECT_EQ(box->GetWidth(), 240);
  MBButton* first = box->GetFirstButton();
  MBButton* second = box->GetSecondButton();
  EXPECT_STREQ(first->GetLabel(), "OK");
  EXPECT_STREQ(second->GetLabel(), "Cancel");
  EXPECT_EQ(first->GetX(), 45);
  EXPECT_EQ(second->GetX(), 115);
  EXPECT_EQ(first->GetY(), 135);
  EXPECT_EQ(second->GetY(), 135);
  EXPECT_EQ(first->GetCel(), 4) << "the first button uses cels 4 to 7";
  EXPECT_EQ(second->GetCel(), 0);
  // One above the message text's 998, so buttons are drawn over it.
  EXPECT_EQ(first->GetPriority(), 999);
  EXPECT_EQ(first->GetLabelText()->GetFont(), 35);
  qorText* message = box->GetText();
  EXPECT_EQ(message->GetRect(), qorRECT(18, 38, 18 + 187, 38 + 85));
  EXPECT_EQ(message->GetJustify(), 0x30);
  EXPECT_EQ(message->GetFont(), 47);
  EXPECT_EQ(message->GetPriority(), 998);
  EXPECT_EQ(message->GetTextHeight(), 20) << "wrapped into two lines";
  EXPECT_LE(message->GetTextWidth(), 187);
  EXPECT_EQ(box->GetTitle()->GetFont(), 32);
  EXPECT_EQ(std::string(box->GetTitle()->GetText()), std::string(54, 'c')) << "the caption is cut";
  delete box;

  auto* single = new MBDialog(0, 1);
  Keys({"enter"});
  single->Run("Note", "Saved.", 0x40);
  // A lone button moves to 81, between the two usual places of 45 and 115. The second button still
  // exists and is only hidden.
  EXPECT_EQ(single->GetFirstButton()->GetX(), 81);
  EXPECT_TRUE(single->GetSecondButton()->IsHidden());
  delete single;
}

TEST_F(MessageBoxTest, TheOpeningHookRunsBeforeTheBox) {
  // The lambda captures nothing, so the counter must be static. A static keeps its value when the
  // test is repeated in one process, hence the reset.
  static int32_t calls = 0;
  calls = 0;
  SetMessageBoxOpeningHook([] { ++calls; });
  Keys({"enter"});
  ShowMessageBox(nullptr, "Saved.", "Note", 0);
  EXPECT_EQ(calls, 1);
  // The hook was set through a free function and outlives this test unless it is taken out.
  SetMessageBoxOpeningHook(nullptr);
}

TEST_F(MessageBoxTest, TheSystemBoxAnswersInTheIntroRoomAndWithoutARoom) {
  EnterRoom(MBDialog::kIntroMovieRoom);
  Script("answer yes\n");
  // This call uses up the only scripted answer, which is why the same question below gets No.
  EXPECT_EQ(ShowMessageBox(nullptr, "Skip?", "Intro", host::MB_YESNO), host::IDYES);
  EXPECT_EQ(Room()->GetPlanes().Size(), 1) << "no in-game box";
  // With nothing scripted the system box answers the choice that goes on least.
  EXPECT_EQ(ShowMessageBox(nullptr, "Skip?", "Intro", host::MB_YESNO), host::IDNO);
}

TEST_F(MessageBoxTest, AScriptAnswersTheInGameBoxToo) {
  // Answers are taken in order, one for each box. The third, yes, fits no OK/Cancel button, so
  // that box gives Cancel, and the answer is spent all the same.
  Script("answer cancel\nanswer yes\nanswer yes\n");
  EXPECT_EQ(ShowMessageBox(nullptr, "Buy in?", "Table", host::MB_OKCANCEL), host::IDCANCEL);
  EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Table", host::MB_YESNO), host::IDYES);
  // An answer the box has no button for gives its cautious one; none left: the
  // choice that goes on least.
  EXPECT_EQ(ShowMessageBox(nullptr, "Buy in?", "Table", host::MB_OKCANCEL), host::IDCANCEL);
  // No answer is left, and OK is the only choice this box has.
  EXPECT_EQ(ShowMessageBox(nullptr, "Done.", "Table", 0), host::IDOK);
}

TEST_F(MessageBoxTest, AQuittingGameNeverWaits) {
  // Nothing is queued or scripted here, so a box that waited for input would hang the test.
  Game().Quit(1);
  EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Quitting", host::MB_YESNO), host::IDNO);
  EXPECT_EQ(ShowMessageBox(nullptr, "Bye.", "Quitting", 0), host::IDOK);
}

/// Asks an inner question when 'q' is typed.
class Asker : public qorFeature {
 public:
  int32_t HandleEvent(qorEvent* event) override {
    // The check on answer lets the question be asked only once; 0 stands for not asked yet, and
    // the button ids are not 0.
    if (event->type != KEY_CHAR || event->key != 'q' || answer != 0) return 0;
    outer = GetGame()->GetRoom()->GetModalPlane();
    // This call runs a whole second box inside the outer box's event handling and returns once
    // that one is answered. Reading the modal plane before and after shows who holds the role on
    // either side.
    answer = ShowMessageBox(nullptr, "Inner?", "Inner", host::MB_YESNO);
    modalAfter = GetGame()->GetRoom()->GetModalPlane();
    return 0;
  }
  int32_t answer = 0;
  qorPlane* outer = nullptr;
  qorPlane* modalAfter = nullptr;
};

TEST_F(MessageBoxTest, NestedBoxesStackAndGiveTheModalRoleBack) {
  auto* box = new MBDialog(0, 1);
  auto* asker = new Asker();
  asker->SetPlane(box);
  asker->Init();
  // All three keys are queued before the outer box runs: q makes the asker open the inner box,
  // enter then goes to that box, and esc is left for the outer one.
  Keys({"q", "enter", "esc"});
  box->Run("Outer", "Outer?", host::MB_OKCANCEL);
  EXPECT_EQ(asker->outer, box);
  EXPECT_EQ(asker->answer, host::IDYES) << "Enter answered the inner box";
  EXPECT_EQ(asker->modalAfter, box);
  EXPECT_EQ(box->GetResult(), host::IDCANCEL) << "Esc answered the outer one";
  delete box;
  // With the outer box deleted, no plane may keep the modal role.
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
}

}  // namespace
