// One dialog with a control of every kind, driven through the host's message
// queue and the real window procedure as a player would drive it: typing,
// drags that leave the dialog, a drop list, tabs, check boxes, radio buttons,
// right presses, and a close by a button. The dialog goes at the room's next
// step and nothing of it outlives the room.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/controls/EditBox.h"
#include "framework/controls/MenuDefinition.h"
#include "framework/controls/qorButton.h"
#include "framework/controls/qorCheckBox.h"
#include "framework/controls/qorDialogBox.h"
#include "framework/controls/qorDropList.h"
#include "framework/controls/qorGroupBox.h"
#include "framework/controls/qorListBox.h"
#include "framework/controls/qorPart.h"
#include "framework/controls/qorPopUpMenu.h"
#include "framework/controls/qorScrollBox.h"
#include "framework/controls/qorSlider.h"
#include "framework/controls/qorTab.h"
#include "framework/qorProp.h"
#include "framework/qorText.h"
#include "platform/host/WinMessages.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/headless/ScriptDriver.h"
#include "platform/system/Object.h"
#include "tests/support/World.h"

namespace {

using Log = std::vector<std::string>;

constexpr int32_t kFont = 90, kFontPicture = 91;
constexpr int32_t kPushView = 700, kCheckView = 701, kTabView = 702, kListBack = 703, kUp = 704, kDown = 705,
                  kThumb = 706, kKnob = 707, kTrack = 708, kPopView = 709, kDialogPic = 710;
constexpr int32_t kDialogX = 100, kDialogY = 40;

constexpr MenuDefinition kChoices[] = {
    {.id = 10, .itemWidth = 80, .itemHeight = 14, .font = kFont, .items = {{50000, "Ann"}, {50001, "Bob"}, {50002, "Cy"}, {-1}}},
    {.id = 20, .itemWidth = 80, .itemHeight = 20, .font = kFont, .x = 10, .y = 10, .items = {{301, "Quit"}, {-1}}},
    {.id = -1},
};

/// A control that notes its Activate with its check state before the toggle.
template <class Base>
class Noted : public Base {
 public:
  template <class... Args>
  Noted(Log* log, std::string name, Args... args) : Base(args...), log_(log), name_(std::move(name)) {}
  void Activate() override {
    std::string entry = name_;
    if constexpr (std::is_base_of_v<qorCheckBox, Base>) entry += this->IsChecked() ? " checked" : " unchecked";
    log_->push_back(entry);
  }

 private:
  Log* log_;
  std::string name_;
};

class TestDialog;

/// What a dialog leaves behind: its answer, the edit box's text, its deletion.
struct Outcome {
  int32_t answer = 0;
  std::string text;
  bool gone = false;
};

/// The dialog's closing buttons: store the answer, hide and dispose.
class CloseButton : public qorButton {
 public:
  CloseButton(TestDialog* dialog, int32_t answer) : dialog_(dialog), answer_(answer) {}
  void Activate() override;

 private:
  TestDialog* dialog_;
  int32_t answer_;
};

class NotedList : public qorListBox {
 public:
  explicit NotedList(Log* log) : log_(log) {}
  void OnSelect(int32_t index) override { log_->push_back("select " + std::to_string(index)); }

 private:
  Log* log_;
};

class NotedSlider : public qorSlider {
 public:
  explicit NotedSlider(Log* log) : qorSlider(1), log_(log) {}
  void OnSlide(int32_t offset, int32_t) override { last = offset; }
  int32_t last = -1;

 private:
  Log* log_;
};

/// The dialog's drop list: a plane of the room that the dialog deletes with
/// itself, and that tells the dialog when the room deletes it first.
class NotedDropList : public qorDropList {
 public:
  NotedDropList(Log* log, NotedDropList** link) : qorDropList(1, 1), log_(log), link_(link) {}
  ~NotedDropList() override {
    if (*link_ == this) *link_ = nullptr;
  }
  void ItemChosen(int32_t value) override { log_->push_back("chose " + std::to_string(value)); }

 private:
  Log* log_;
  NotedDropList** link_;
};

class NotedMenu : public qorPopUpMenu {
 public:
  explicit NotedMenu(Log* log) : qorPopUpMenu(0, 0), log_(log) {}
  void ItemChosen(int32_t value) override { log_->push_back("menu " + std::to_string(value)); }

 private:
  Log* log_;
};

/// A modal dialog holding one of each control; it notes its own deletion.
class TestDialog : public qorDialogBox {
 public:
  TestDialog(Log* log, Outcome* out) : qorDialogBox(1), log_(log), out_(out) {
    SetPic(kDialogPic, 0);
    MoveTo(kDialogX, kDialogY);
    SetTitle("Everything", kFont);

    ok = new CloseButton(this, 1);
    AddButton(ok, kPushView, 20, 320, 10, "OK", kFont, kFont, kFont);
    ok->SetHotkey(13);
    cancel = new CloseButton(this, 2);
    AddButton(cancel, kPushView, 120, 320, 10, "Cancel", kFont, kFont, kFont);
    cancel->SetHotkey(27);

    group = new qorGroupBox();
    group->SetPlane(this);
    group->SetPosition(190, 22);
    group->SetSize(220, 90);
    group->SetTitle("Pick");
    group->SetTitleFont(kFont);
    group->SetPriority(2);
    group->Init();
    group->Show();

    for (int32_t i = 0; i < 2; ++i) {
      checks[i] = new Noted<qorCheckBox>(log, "check" + std::to_string(i));
      AddCheckBox(checks[i], kCheckView, 20, 30 + 20 * i, 10, "Box", kFont, kFont, kFont, i, 1);
    }
    radios = new qorButtonGroup();
    radios->SetPlane(this);
    radios->Init();
    for (int32_t i = 0; i < 3; ++i) {
      radio[i] = new Noted<qorRadioButton>(log, "radio" + std::to_string(i), 10 + i, 0);
      AddRadioButton(radio[i], radios, kCheckView, 200, 40 + 20 * i, 10, "Radio", kFont, kFont, kFont, i == 0, 1);
    }

    tabs = new qorTabGroup();
    tabs->SetPlane(this);
    tabs->Init();
    for (int32_t i = 0; i < 2; ++i) {
      tab[i] = new Noted<qorTab>(log, "tab" + std::to_string(i), i, 100 + i, 0, 0);
      tab[i]->SetPlane(this);
      tabs->AddTab(tab[i]);
      tab[i]->InitLabelled(kFont, "Tab", kTabView, 20 + 80 * i, 100, 10);
      tab[i]->Show();
      page[i] = new qorText();
      AddText(page[i], i == 0 ? "first page" : "second page", kFont, 100, 12, 300, 120, 5, 0x11);
      tab[i]->AddPageItem(page[i]);
    }
    tabs->SelectValue(0);

    edit = new EditBox();
    AddEditBox(edit, "", kFont, 150, 20, 20, 130, EditBox::kPriority, 20, 0x11);

    list = new NotedList(log);
    list->SetPlane(this);
    list->InitParts(kUp, kDown, kThumb);
    list->SetPriority(2);
    list->SetBackgroundView(kListBack);
    list->SetBackgroundPosition(20, 160);
    list->SetScrollPosition(20 + 150 - 16, 162);
    list->SetScrollHeight(84);
    list->SetRowWidth(130);
    list->SetRowOrigin(22, 162);
    list->Show();
    for (int32_t i = 0; i < 10; ++i) {
      auto* row = new qorListText();
      list->AddRow(row);
      row->Init();
      row->SetText(("row " + std::to_string(i)).c_str());
      row->SetHeight(15);
      row->SetPriority(4);
    }

    slider = new NotedSlider(log);
    slider->SetPlane(this);
    slider->SetView(kKnob);
    slider->Init();
    slider->SetPosition(200, 200);
    slider->SetPriority(4);
    slider->SetRange(200, 380);
    slider->SetGauge(kTrack, 200, 205, 3);
    slider->Show();

    pop = new qorPopUpButton(1);
    pop->SetPlane(this);
    pop->SetView(kPopView);
    pop->SetLabel("none");
    pop->InitWithLabel(0, 0);
    pop->SetPosition(200, 240);
    pop->SetPriority(4);
    pop->SetCaption("Who", kFont);
    pop->Show();
    drop = new NotedDropList(log, &drop);
    drop->SetOwnerButton(pop);
    drop->Build(FindMenuDefinition(kChoices, 10));
    Show();
  }
  ~TestDialog() override {
    qorDeletePart(drop);
    out_->gone = true;
  }
  void Answer(int32_t value) {
    out_->answer = value;
    out_->text = edit->GetText();
    Dispose();
  }

  Log* log_;
  Outcome* out_;
  CloseButton* ok;
  CloseButton* cancel;
  qorGroupBox* group;
  qorCheckBox* checks[2];
  qorButtonGroup* radios;
  qorRadioButton* radio[3];
  qorTabGroup* tabs;
  qorTab* tab[2];
  qorText* page[2];
  EditBox* edit;
  NotedList* list;
  NotedSlider* slider;
  qorPopUpButton* pop;
  NotedDropList* drop = nullptr;
};

void CloseButton::Activate() { dialog_->Answer(answer_); }

class DialogIntegrationTest : public world::WorldTest {
 public:
  DialogIntegrationTest() {
    MakeStandardFont(kFont, kFontPicture);
    MakePicture(kDialogPic, {{440, 360, 0xdddddd}});
    MakePicture(kPushView, std::vector<CelSpec>(4, {80, 20, 0x808080}));
    MakePicture(kCheckView, std::vector<CelSpec>(8, {14, 14, 0x808080}));
    MakePicture(kTabView, std::vector<CelSpec>(6, {70, 18, 0x808080}));
    MakePicture(kListBack, {{150, 90, 0xffffff}});
    MakePicture(kUp, std::vector<CelSpec>(4, {16, 16, 0x404040}));
    MakePicture(kDown, std::vector<CelSpec>(4, {16, 16, 0x404040}));
    MakePicture(kThumb, {{16, 10, 0x202020}});
    MakePicture(kKnob, {{20, 10, 0x00ff00}});
    MakePicture(kTrack, {{200, 6, 0x0000ff}});
    MakePicture(kPopView, std::vector<CelSpec>(4, {80, 14, 0x808080}));
  }

  void Pump() {
    for (int32_t i = 0; i < 1000 && !Host().Queue().Empty(); ++i) Frame();
  }
  void Post(uint32_t message, uintptr_t buttons, int32_t x, int32_t y) {
    Host().PostMessage(message, buttons, host::MakeLParam(x, y));
    Pump();
  }
  void MoveTo(int32_t x, int32_t y) { Post(host::WM_MOUSEMOVE, 0, x, y); }
  void LeftDown(int32_t x, int32_t y) { Post(host::WM_LBUTTONDOWN, 1, x, y); }
  void LeftUp(int32_t x, int32_t y) { Post(host::WM_LBUTTONUP, 0, x, y); }
  void RightDown(int32_t x, int32_t y) { Post(host::WM_RBUTTONDOWN, 2, x, y); }
  void RightUp(int32_t x, int32_t y) { Post(host::WM_RBUTTONUP, 0, x, y); }
  void Click(int32_t x, int32_t y) {
    LeftDown(x, y);
    LeftUp(x, y);
  }
  void RightClick(int32_t x, int32_t y) {
    RightDown(x, y);
    RightUp(x, y);
  }
  void Type(const std::string& text) {
    host::PostTypedText(text, Host().Queue());
    Pump();
  }
  void Press(const std::string& key) {
    ASSERT_TRUE(host::PostKeyCombination(key, Host().Queue())) << key;
    Pump();
  }
  /// Screen point of dialog point (x, y).
  static int32_t SX(int32_t x) { return kDialogX + x; }
  static int32_t SY(int32_t y) { return kDialogY + y; }
};

TEST_F(DialogIntegrationTest, EveryControlWorksInOneDialogWhichGoesAtTheNextStepAndLeavesNothing) {
  const int32_t live = Object::GetLiveCount();
  EnterRoom(2);
  Log log;
  Outcome out;
  auto* dialog = new TestDialog(&log, &out);
  ASSERT_EQ(Room()->GetModalPlane(), dialog);

  // The edit box as the dialog added it: in place, shown, with its caret.
  EXPECT_EQ(dialog->edit->GetPlane(), dialog);
  EXPECT_EQ(dialog->edit->GetRect(), qorRECT(20, 130, 170, 150));
  EXPECT_EQ(dialog->edit->GetPriority(), EditBox::kPriority);
  EXPECT_EQ(dialog->edit->GetMaxLength(), 20);
  EXPECT_TRUE(dialog->edit->IsVisible());
  ASSERT_NE(dialog->edit->GetCaretHolder(), nullptr);
  EXPECT_NE(dialog->edit->GetCaretHolder()->GetScript(), nullptr);

  // Typing goes to the edit box, up to its maximum length.
  Type("Hi there");
  EXPECT_STREQ(dialog->edit->GetText(), "Hi there");
  Type(" and more than twenty");
  EXPECT_STREQ(dialog->edit->GetText(), "Hi there and more th");
  for (int32_t i = 0; i < 12; ++i) Press("backspace");
  EXPECT_STREQ(dialog->edit->GetText(), "Hi there");

  // The slider's knob, dragged far outside the dialog and released there.
  LeftDown(SX(205), SY(204));
  ASSERT_TRUE(dialog->slider->IsDragging());
  MoveTo(SX(260), SY(204));
  EXPECT_EQ(dialog->slider->GetX(), 255);
  MoveTo(630, 470);
  EXPECT_EQ(dialog->slider->GetX(), 380);
  LeftUp(630, 470);
  EXPECT_FALSE(dialog->slider->IsDragging());
  EXPECT_EQ(dialog->slider->GetValue(), 180);
  MoveTo(SX(250), SY(204));  // the drag is over: the knob stays
  EXPECT_EQ(dialog->slider->GetX(), 380);
  // A right press on the knob or its track is taken and does nothing.
  RightClick(SX(385), SY(204));
  RightClick(SX(250), SY(207));
  EXPECT_EQ(dialog->slider->GetValue(), 180);
  EXPECT_EQ(dialog->slider->GetX(), 380);

  // The list's thumb, dragged below the screen's bottom and released to the right.
  qorScroller* thumb = dialog->list->GetScrollBar()->GetThumb();
  ASSERT_TRUE(thumb->IsVisible());
  const int32_t thumbX = SX(thumb->GetX() + 8), thumbY = SY(thumb->GetY() + 5);
  RightClick(thumbX, thumbY);
  EXPECT_EQ(dialog->list->GetTop(), 0);
  LeftDown(thumbX, thumbY);
  ASSERT_TRUE(thumb->IsDragging());
  MoveTo(thumbX + 300, 479);
  EXPECT_EQ(dialog->list->GetTop(), 5);
  LeftUp(639, 479);
  EXPECT_FALSE(thumb->IsDragging());
  EXPECT_EQ(dialog->list->GetTop(), 5);
  // Right presses on a row and on the track are taken and do nothing.
  log.clear();
  RightClick(SX(40), SY(162 + 7));
  RightClick(thumbX, SY(thumb->GetY() - 10));
  EXPECT_EQ(dialog->list->GetSelectedIndex(), -1);
  EXPECT_EQ(dialog->list->GetTop(), 5);
  EXPECT_TRUE(log.empty());
  // A left click picks the row under the pointer.
  Click(SX(40), SY(162 + 15 + 7));
  EXPECT_EQ(dialog->list->GetSelectedIndex(), 6);
  EXPECT_EQ(log, (Log{"select 6"}));

  // The drop list opens under its button; a click on an entry chooses it.
  log.clear();
  Click(SX(210), SY(245));
  ASSERT_TRUE(dialog->drop->IsShown());
  EXPECT_EQ(Room()->GetModalPlane(), dialog->drop);
  qorPopUpMenuItem* bob = dialog->drop->FindItemByValue(50001);
  Click(bob->ScreenX() + 20, bob->ScreenY() + 7);
  EXPECT_EQ(log, (Log{"chose 50001"}));
  EXPECT_STREQ(dialog->pop->GetLabel(), "Bob");
  EXPECT_TRUE(dialog->drop->IsHidden());
  EXPECT_EQ(Room()->GetModalPlane(), dialog);

  // Tabs switch on the press and show only their own page.
  log.clear();
  LeftDown(SX(20 + 80 + 30), SY(100 + 9));
  EXPECT_TRUE(dialog->tab[1]->IsChecked());
  EXPECT_FALSE(dialog->tab[0]->IsChecked());
  EXPECT_TRUE(dialog->page[1]->IsVisible());
  EXPECT_TRUE(dialog->page[0]->IsHidden());
  LeftUp(SX(20 + 80 + 30), SY(100 + 9));
  EXPECT_TRUE(dialog->tab[1]->IsChecked());

  // Check boxes toggle; Activate sees the old state.
  log.clear();
  Click(SX(25), SY(35));
  Click(SX(25), SY(55));
  EXPECT_EQ(log, (Log{"check0 unchecked", "check1 checked"}));
  EXPECT_TRUE(dialog->checks[0]->IsChecked());
  EXPECT_FALSE(dialog->checks[1]->IsChecked());

  // A radio press unchecks the group's other member.
  Click(SX(205), SY(85));
  EXPECT_TRUE(dialog->radio[2]->IsChecked());
  EXPECT_FALSE(dialog->radio[0]->IsChecked());
  EXPECT_EQ(dialog->radios->GetCheckedValue(), 12);

  // The room is frozen under the modal dialog: nothing under it gets input.
  EXPECT_EQ(Room()->GetModalPlane(), dialog);

  // OK closes it: hidden and disposed at once, deleted at the next step.
  Click(SX(40), SY(330));
  EXPECT_EQ(out.answer, 1);
  EXPECT_EQ(out.text, "Hi there");
  EXPECT_FALSE(out.gone);
  EXPECT_TRUE(dialog->IsHidden());
  EXPECT_EQ(Room()->GetModalPlane(), nullptr);
  Frame();
  EXPECT_TRUE(out.gone);

  // A menu's hot key works while the menu is closed.
  log.clear();
  auto* menu = new NotedMenu(&log);
  menu->Build(FindMenuDefinition(kChoices, 20));
  menu->ItemAt(0)->SetHotkey('q');
  Type("q");
  EXPECT_EQ(log, (Log{"menu 301"}));

  EnterRoom(3);
  EXPECT_EQ(Object::GetLiveCount(), live);
}

TEST_F(DialogIntegrationTest, LeavingTheRoomWithTheDialogUpInAnyStateLeavesNothing) {
  struct Case {
    const char* what;
    std::function<void(DialogIntegrationTest&, TestDialog*)> into;
  } const cases[] = {
      {"at rest", [](DialogIntegrationTest&, TestDialog*) {}},
      {"drop list open", [](DialogIntegrationTest& t, TestDialog*) { t.Click(SX(210), SY(245)); }},
      {"drop list used, dialog raised over it",
       [](DialogIntegrationTest& t, TestDialog* d) {
         t.Click(SX(210), SY(245));
         qorPopUpMenuItem* bob = d->drop->FindItemByValue(50001);
         t.Click(bob->ScreenX() + 20, bob->ScreenY() + 7);
         t.Click(SX(400), SY(300));  // a press raises the dialog
         ASSERT_EQ(d->GetRoom()->GetTopPlane(), d);
       }},
      {"slider held outside",
       [](DialogIntegrationTest& t, TestDialog*) {
         t.LeftDown(SX(205), SY(204));
         t.MoveTo(630, 10);
       }},
      {"thumb held outside",
       [](DialogIntegrationTest& t, TestDialog* d) {
         qorScroller* thumb = d->list->GetScrollBar()->GetThumb();
         t.LeftDown(SX(thumb->GetX() + 8), SY(thumb->GetY() + 5));
         t.MoveTo(5, 470);
       }},
      {"button held", [](DialogIntegrationTest& t, TestDialog*) { t.LeftDown(SX(40), SY(330)); }},
      {"row held", [](DialogIntegrationTest& t, TestDialog*) { t.LeftDown(SX(40), SY(170)); }},
      {"dialog dragged by its title",
       [](DialogIntegrationTest& t, TestDialog*) {
         t.LeftDown(SX(300), SY(5));
         t.MoveTo(SX(310), SY(15));
       }},
      {"closed, not yet deleted", [](DialogIntegrationTest& t, TestDialog*) { t.Click(SX(40), SY(330)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t live = Object::GetLiveCount();
    EnterRoom(2);
    Log log;
    Outcome out;
    auto* dialog = new TestDialog(&log, &out);
    c.into(*this, dialog);
    EnterRoom(3);
    EXPECT_TRUE(out.gone);
    EXPECT_EQ(Object::GetLiveCount(), live);
  }
}

TEST_F(DialogIntegrationTest, EnterAndEscapeReachTheButtonsPastTheEditBox) {
  for (const auto& [key, answer] : {std::pair<const char*, int32_t>{"enter", 1}, {"escape", 2}}) {
    SCOPED_TRACE(key);
    EnterRoom(2);
    Log log;
    Outcome out;
    auto* dialog = new TestDialog(&log, &out);
    Type("a b");  // the space is text, not a second OK key
    EXPECT_STREQ(dialog->edit->GetText(), "a b");
    EXPECT_EQ(out.answer, 0);
    Press(key);
    EXPECT_EQ(out.answer, answer);
    EXPECT_EQ(out.text, "a b");
    EXPECT_TRUE(out.gone);  // the key's release came a frame later
  }
}

TEST_F(DialogIntegrationTest, ControlsOnAHiddenPageIgnoreInputAndComeBackAsTheyWere) {
  EnterRoom(2);
  Log log;
  Outcome out;
  auto* dialog = new TestDialog(&log, &out);
  qorFeature* second[] = {dialog->edit, dialog->list, dialog->slider, dialog->group, dialog->pop, dialog->radios};
  for (qorFeature* feature : second) dialog->tab[1]->AddPageItem(feature);
  dialog->tabs->SelectValue(1);
  dialog->list->SelectIndex(2);
  Type("ab");
  dialog->tabs->SelectValue(0);
  qorScroller* thumb = dialog->list->GetScrollBar()->GetThumb();
  EXPECT_TRUE(dialog->edit->IsHidden());
  EXPECT_TRUE(thumb->IsHidden());
  EXPECT_TRUE(dialog->slider->GetGauge()->IsHidden());
  EXPECT_TRUE(dialog->pop->GetCaption()->IsHidden());
  EXPECT_TRUE(dialog->radio[1]->IsHidden());
  EXPECT_TRUE(dialog->group->GetTitleText()->IsHidden());
  for (int32_t i = 0; i < dialog->list->GetCount(); ++i) EXPECT_TRUE(dialog->list->RowAt(i)->IsHidden()) << i;

  log.clear();
  Type("cd");
  LeftDown(SX(205), SY(204));  // where the knob was
  MoveTo(SX(300), SY(204));
  LeftUp(SX(300), SY(204));
  Click(SX(250), SY(207));  // the track
  Click(SX(40), SY(162 + 7));  // a row
  Click(SX(210), SY(245));  // the pop-up button
  Click(SX(205), SY(65));  // a radio button
  EXPECT_STREQ(dialog->edit->GetText(), "ab");
  EXPECT_EQ(dialog->slider->GetX(), 200);
  EXPECT_EQ(dialog->list->GetSelectedIndex(), 2);
  EXPECT_TRUE(dialog->drop->IsHidden());
  EXPECT_EQ(dialog->radios->GetCheckedValue(), 10);
  EXPECT_TRUE(log.empty());

  dialog->tabs->SelectValue(1);
  EXPECT_TRUE(dialog->edit->IsVisible());
  EXPECT_TRUE(thumb->IsVisible());
  EXPECT_TRUE(dialog->list->RowAt(2)->IsVisible());
  EXPECT_TRUE(dialog->radio[1]->IsVisible());
  Type("e");
  EXPECT_STREQ(dialog->edit->GetText(), "abe");
  EnterRoom(3);  // the dialog goes while what it writes to still exists
  EXPECT_TRUE(out.gone);
}

}  // namespace
