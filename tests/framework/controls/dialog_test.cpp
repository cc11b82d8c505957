// Dialog boxes: centring, the title line, adding controls, and the end of a
// dialog closed by one of its buttons.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorTab.h"
#include "framework/qorDrawnRect.h"
#include "platform/system/Object.h"
#include "framework/qorText.h"
#include "tests/framework/controls/ControlsWorld.h"

namespace {

using controls_test::ControlsTest;
using controls_test::Log;

/// A dialog that notes its deletion (in a log that outlives the test's world,
/// which deletes the dialogs still there).
Log g_deletions;
class NotedDialog : public qorDialogBox {
 public:
  explicit NotedDialog(int32_t modal) : qorDialogBox(0, modal) {}
  ~NotedDialog() override { g_deletions.push_back("dialog deleted"); }
};

/// A button that closes its dialog the usual way.
class CloseButton : public qorButton {
 public:
  explicit CloseButton(Log* log) : log_(log) {}
  void Activate() override {
    log_->push_back("close");
    // Dispose marks the dialog instead of deleting it on the spot: this button is in the dialog's
    // cast and would be destroyed while its own Activate is still running.
    plane_->Dispose();
  }

 private:
  Log* log_;
};

class DialogTest : public ControlsTest {
 protected:
  NotedDialog* MakeDialog(int32_t modal = 1) {
    // A dialog left over by an earlier test is deleted with that test's world, after its body has
    // ended, so its note can still be in this global log.
    g_deletions.clear();
    auto* dialog = new NotedDialog(modal);
    dialog->SetPic(controls_test::kDialogPicture, 0);
    dialog->Center(0, 0);
    return dialog;
  }
};

TEST_F(DialogTest, CentredInTheUpper440Lines) {
  NotedDialog* dialog = MakeDialog();
  dialog->SetSize(200, 200);
  struct Case {
    int16_t dx, dy;
    int32_t left, top;
  };
  // The area is 640 by 440, and dx, dy are added to the centred corner. For a 200 by 200 dialog
  // that is (640 - 200) / 2 = 220 and (440 - 200) / 2 = 120; offsets -7, 3 then give 213, 123.
  for (const Case& c : {Case{0, 0, 220, 120}, Case{0, -10, 220, 110}, Case{-7, 3, 213, 123}}) {
    dialog->Center(c.dx, c.dy);
    EXPECT_EQ(dialog->GetLeft(), c.left);
    EXPECT_EQ(dialog->GetTop(), c.top);
  }
  // An odd size leaves half a pixel, which is dropped: 219.5 becomes 219 and 119.5 becomes 119.
  dialog->SetSize(201, 201);
  dialog->Center(0, 0);
  EXPECT_EQ(dialog->GetLeft(), 219);
  EXPECT_EQ(dialog->GetTop(), 119);
}

TEST_F(DialogTest, TitleIsCutToTheLineAndWidenedByCentring) {
  NotedDialog* dialog = MakeDialog();
  const std::string caption(80, 'c');  // 320 pixels
  dialog->SetTitle(caption.c_str(), 32);
  qorText* title = dialog->GetTitle();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetBoxWidth(), 220);
  // At 4 pixels a letter, 55 letters take exactly 220 and are still too wide, so 54 remain, 216
  // pixels.
  EXPECT_EQ(std::string(title->GetText()), std::string(54, 'c')) << "cut until narrower than 220";
  EXPECT_EQ(title->GetRect().left, 10);
  EXPECT_EQ(title->GetRect().top, 4);
  EXPECT_EQ(title->GetBoxHeight(), 20);
  EXPECT_EQ(title->GetJustify(), 0x11);
  EXPECT_EQ(title->GetPriority(), 3);
  dialog->SetTitle("Cashier", 47);
  EXPECT_STREQ(title->GetText(), "Cashier");
  EXPECT_EQ(title->GetFont(), 32) << "later calls keep the first font";
  // MakeDialog centred the dialog before it had a title, so the title kept its first width until
  // this call.
  dialog->Center(0, 0);
  EXPECT_EQ(title->GetBoxWidth(), 240);
}

TEST_F(DialogTest, AddingControls) {
  NotedDialog* dialog = MakeDialog();
  auto* plain = new CloseButton(&log_);
  // A label font of -1 means no label, so no text object is made although a string is passed.
  dialog->AddButton(plain, controls_test::kButtonView, 10, 30, 5, "ignored", -1, 36, 51);
  EXPECT_EQ(plain->GetLabelText(), nullptr);
  EXPECT_TRUE(plain->IsVisible());
  EXPECT_EQ(plain->GetPlane(), dialog);

  auto* labelled = new CloseButton(&log_);
  dialog->AddButton(labelled, controls_test::kButtonView, 50, 30, 5, "OK", 35, 36, 51);
  EXPECT_STREQ(labelled->GetLabel(), "OK");
  EXPECT_EQ(labelled->GetLabelFont(1), 36);

  auto* box = new qorCheckBox(0);
  // The last two arguments are the checked and the enabled state, here 1 and 0.
  dialog->AddCheckBox(box, controls_test::kButtonView, 10, 60, 5, "Music", 35, 36, 51, 1, 0);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_FALSE(box->IsEnabled());
  EXPECT_EQ(box->GetLabelText()->GetRect().left, 30) << "20 right of the box's origin";

  qorButtonGroup group;
  auto* radio = new qorRadioButton(4, 0);
  dialog->AddRadioButton(radio, &group, controls_test::kButtonView, 10, 90, 5, "Four", 35, 36, 51, 1, 1);
  EXPECT_EQ(group.GetCheckedValue(), 4);

  auto* text = new qorText();
  // Size comes before position: 100 by 20 at 30, 120 gives right 130 and bottom 140.
  dialog->AddText(text, "Hello", 47, 100, 20, 30, 120, 7, 0x24);
  EXPECT_EQ(text->GetPlane(), dialog);
  EXPECT_EQ(text->GetRect(), qorRECT(30, 120, 130, 140));
  EXPECT_EQ(text->GetJustify(), 0x24);
  EXPECT_TRUE(text->IsVisible());
  delete dialog;  // the group's radio goes with the dialog's cast
  // The group is a local that outlives the dialog, so a deleted radio must not stay listed in it
  // as a dangling pointer.
  EXPECT_EQ(group.GetMembers()->Size(), 0);
}

TEST_F(DialogTest, ClosedByAButtonItIsHiddenAtOnceAndDeletedAtTheNextRoomStep) {
  NotedDialog* dialog = MakeDialog(0);
  dialog->AddButton(new CloseButton(&log_), controls_test::kButtonView, 10, 30, 5, nullptr, -1, -1, -1);
  dialog->Show();
  // The button sits at 10, 30 in the dialog, so this screen point lies 10 right of and 5 below its
  // corner.
  const int32_t x = dialog->GetLeft() + 20, y = dialog->GetTop() + 35;
  Click(x, y);
  EXPECT_EQ(log_, (Log{"close"}));
  EXPECT_TRUE(dialog->IsHidden());
  EXPECT_TRUE(dialog->IsDisposed());
  EXPECT_TRUE(Room()->GetPlanes().Contains(dialog)) << "not deleted inside Activate";
  EXPECT_TRUE(g_deletions.empty());
  Frame();
  EXPECT_EQ(log_, (Log{"close"}));
  EXPECT_EQ(g_deletions, (Log{"dialog deleted"}));
  EXPECT_EQ(Room()->GetPlanes().Size(), 1);
}

TEST_F(DialogTest, AModalDialogTakesTheInputAndGivesItBack) {
  NotedDialog* dialog = MakeDialog(1);
  auto* close = new CloseButton(&log_);
  dialog->AddButton(close, controls_test::kButtonView, 10, 30, 5, nullptr, -1, -1, -1);
  close->SetHotkey(27);
  dialog->Show();
  EXPECT_EQ(Room()->GetModalPlane(), dialog);
  Char(27);
  // Checked before any frame has run: the modal hold ends with the disposal, not with the deletion
  // one step later.
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  Frame();
  EXPECT_EQ(log_, (Log{"close"}));
  EXPECT_EQ(g_deletions, (Log{"dialog deleted"}));
}

}  // namespace

// ---- what a dialog and a tab page own -----------------------------------------

/// A feature that notes, when it goes, whether its plane still had it in its
/// cast: an owned control must go before the plane deletes what it holds.
class NotedFeature : public qorRect {
 public:
  NotedFeature(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
  ~NotedFeature() override {
    // A derived destructor's body runs before the base destructors, so they cannot have detached
    // the feature yet. A feature without a plane has a null plane_ and logs "found no plane".
    const bool inCast = plane_ && plane_->GetCast().Contains(this);
    log_->push_back(name_ + (inCast ? " left its plane" : " found no plane"));
  }

 private:
  Log* log_;
  std::string name_;
};

/// A dialog making its controls the way every dialog does.
class OwningDialog : public qorDialogBox {
 public:
  explicit OwningDialog(Log* log) : qorDialogBox(0, 1) {
    SetSize(200, 100);
    for (const char* name : {"first", "second"}) {
      // Make returns a plain pointer while owned_ keeps the ownership. After SetPlane and Init the
      // feature is in the dialog's cast as well, so two lists refer to it.
      NotedFeature* feature = owned_.Make<NotedFeature>(log, name);
      feature->SetPlane(this);
      feature->Init();
    }
    // Made and never initialised: only its owner can delete it.
    owned_.Make<NotedFeature>(log, "waiting");
  }
  int32_t Owned() const { return owned_.Size(); }
};

TEST_F(DialogTest, ADialogDeletesWhatItOwnsNewestFirstBeforeThePlaneGoes) {
  Log log;
  // Taken before the dialog exists, so an equal count at the end shows that nothing made here is
  // still alive.
  const int32_t live = Object::GetLiveCount();
  auto* dialog = new OwningDialog(&log);
  EXPECT_EQ(dialog->Owned(), 3);
  EXPECT_EQ(dialog->GetCast().Size(), 2);
  dialog->Dispose();
  Frame();
  // "left its plane" shows that the owner deleted both features while the cast still listed them,
  // before the plane's own teardown could reach them.
  EXPECT_EQ(log, (Log{"waiting found no plane", "second left its plane", "first left its plane"}));
  EXPECT_EQ(Object::GetLiveCount(), live);
}

TEST_F(DialogTest, ATabPageOwnsWhatItIsGivenAndListsWhatOthersOwn) {
  Log log;
  const int32_t live = Object::GetLiveCount();
  const int32_t cast = BasePlane()->GetCast().Size();
  auto* tab = new qorTab(0, 0, 0, 0);
  tab->SetPlane(BasePlane());
  tab->Init();
  auto* owned = tab->MakePageItem<NotedFeature>(&log, "page item");
  owned->Init();
  auto* lent = new NotedFeature(&log, "lent item");
  lent->Init();
  // The tab lists this feature without owning it, so the test has to delete it; the item from
  // MakePageItem is deleted by the tab.
  tab->AddPageItem(lent);
  tab->Check();
  EXPECT_TRUE(owned->IsVisible());
  EXPECT_TRUE(lent->IsVisible());
  delete tab;
  EXPECT_EQ(log, (Log{"page item left its plane"})) << "the lent item stays with whoever made it";
  // The tab and its own item are out of the cast again; the one extra entry is the lent item.
  EXPECT_EQ(BasePlane()->GetCast().Size(), cast + 1);
  delete lent;
  EXPECT_EQ(Object::GetLiveCount(), live);
}
