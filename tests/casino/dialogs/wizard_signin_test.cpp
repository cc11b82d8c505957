// A new player at the sign-in: creating the player opens the setup wizard on
// the sign-in dialog's working copy; OK leaves the sign-in hidden until the
// wizard's Done, which signs the player in with the wizard's choices (the
// seat's record and the player's file hold them). Opened by "Add", the
// wizard's Done leaves the sign-in open, and its OK signs the choices in.

#include <gtest/gtest.h>

#include "casino/dialogs/WizardDialog.h"
#include "framework/controls/qorSlider.h"
#include "framework/qorText.h"
#include "players/LoginDialog.h"
#include "tests/casino/dialogs/HouseDialogsWorld.h"

namespace dialogs_test {
namespace {

using players::LoginButton;
using players::LoginDialog;

class WizardSignIn : public HouseDialogsWorld {
 protected:
  void SetUp() override {
    Persons({});
    ASSERT_NE(EnterTable(kRoomCasinoFloor), nullptr);
    login_ = players::ShowSignInDialog(players::SignInMode::kSignIn);
    ASSERT_NE(login_, nullptr);
    Frames(2);
  }
  void Press(int32_t answer) { ClickOn(GetWizardDialog()->GetButton(answer)); }
  PlayerRecord Saved(const char* fileName) {
    PlayerRecord saved;
    EXPECT_TRUE(game_->LoadPlayer(&saved, fileName));
    return saved;
  }
  /// Speech off, playing alone, every tutorial off, then Done.
  void ChooseAndFinish(WizardDialog* w) {
    Key("enter");
    ASSERT_EQ(w->GetPage(), 1);
    ClickOn(w->GetCheckBox(WizardDialog::kSpeechBox));
    ClickOn(w->GetCheckBox(WizardDialog::kPlayAloneBox));
    Key("enter");
    Key("enter");
    ASSERT_EQ(w->GetPage(), 3);
    ClickOn(w->GetTutorialButton());
    Press(WizButton::kDone);
    Frames(2);
  }
  void ExpectChoices(const PlayerRecord& r, const char* what) {
    EXPECT_EQ(r.speech, 0) << what;
    EXPECT_EQ(r.charactersOn, 0) << what;
    for (int32_t g = 0; g < kTutorialGames; ++g) EXPECT_EQ(r.tutorialOn[g], 0) << what << " game " << g;
    EXPECT_EQ(r.animations, 1) << what;
  }
  LoginDialog* login_ = nullptr;
};

TEST_F(WizardSignIn, OkWaitsForTheWizardWhichSignsThePlayerInWithItsChoices) {
  Type("Nadia");
  Key("enter");
  WizardDialog* w = GetWizardDialog();
  ASSERT_NE(w, nullptr) << "a new player gets the wizard";
  EXPECT_EQ(w->GetRecord(), &login_->Working());
  EXPECT_STREQ(w->GetTitle()->GetText(), "Setup Wizard for Nadia");
  EXPECT_EQ(game_->GetRoom()->GetModalPlane(), w);
  // The sign-in waits, hidden; nobody is signed in yet.
  EXPECT_EQ(players::GetLoginDialog(), login_);
  EXPECT_TRUE(login_->IsHidden());
  EXPECT_NE(Record(0)->kind, kRecordPerson);
  Shot("wizard_sign_in");
  ChooseAndFinish(w);
  EXPECT_EQ(GetWizardDialog(), nullptr);
  EXPECT_EQ(players::GetLoginDialog(), nullptr) << "the sign-in closed with the wizard";
  EXPECT_EQ(game_->GetRoom()->GetModalPlane(), nullptr);
  const PlayerRecord* r = Record(0);
  EXPECT_EQ(r->kind, kRecordPerson);
  EXPECT_STREQ(r->name, "Nadia");
  ExpectChoices(*r, "seat 0");
  ExpectChoices(Saved(r->fileName), "the player's file");
  EXPECT_EQ(Setting("LastLogin"), "Nadia");
}

TEST_F(WizardSignIn, AfterAddTheSignInStaysOpenAndItsOkSignsTheChoicesIn) {
  Type("Omar");
  ClickOn(login_->GetButton(LoginButton::kNew));
  WizardDialog* w = GetWizardDialog();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(login_->IsShown());
  ChooseAndFinish(w);
  ASSERT_EQ(players::GetLoginDialog(), login_) << "still open: it was not waiting";
  EXPECT_TRUE(login_->IsShown());
  EXPECT_EQ(game_->GetRoom()->GetModalPlane(), login_);
  EXPECT_NE(Record(0)->kind, kRecordPerson);
  ClickOn(login_->GetButton(LoginButton::kOk));
  Frames(2);
  EXPECT_EQ(players::GetLoginDialog(), nullptr);
  EXPECT_EQ(GetWizardDialog(), nullptr) << "a selected player gets no second wizard";
  EXPECT_STREQ(Record(0)->name, "Omar");
  ExpectChoices(*Record(0), "seat 0");
  ExpectChoices(Saved(Record(0)->fileName), "the player's file");
}

TEST_F(WizardSignIn, SigningInAKnownPlayerOpensNoWizard) {
  Type("Pia");
  ClickOn(login_->GetButton(LoginButton::kNew));
  ASSERT_NE(GetWizardDialog(), nullptr);
  Press(WizButton::kDone);
  Frames(2);
  // The next start: Pia is listed and signs in straight away.
  ClickOn(login_->GetButton(LoginButton::kOk));
  Frames(2);
  ASSERT_EQ(players::GetLoginDialog(), nullptr);
  game_->InitPlayer(0, nullptr);
  login_ = players::ShowSignInDialog(players::SignInMode::kSignIn);
  Frames(2);
  Key("enter");
  EXPECT_EQ(GetWizardDialog(), nullptr);
  EXPECT_EQ(players::GetLoginDialog(), nullptr);
  EXPECT_STREQ(Record(0)->name, "Pia");
}

}  // namespace
}  // namespace dialogs_test
