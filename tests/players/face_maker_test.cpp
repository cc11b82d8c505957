// The face maker and the saved-faces dialog, driven as a person drives them:
// clicks on the sign-in's face buttons, the piece tabs, the choice tiles, the
// stands, the page coins and arrows, the nudge arrows and the skin swatches,
// names typed into the save box, message boxes answered. What counts is the
// face being edited, the files in the face folder and what the sign-in shows.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "casino/records/PlayerFile.h"
#include "framework/controls/MBDialog.h"
#include "framework/controls/qorButton.h"
#include "framework/qorEvent.h"
#include "platform/system/AtomicFile.h"
#include "players/LoginListBox.h"
#include "players/LoginPictureScroll.h"
#include "players/faces/FaceFiles.h"
#include "players/faces/FaceMakerDialog.h"
#include "players/faces/FaceMakerFace.h"
#include "players/faces/FaceParts.h"
#include "players/faces/SaveFaceDialog.h"
#include "tests/players/PlayersWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/LiveObjects.h"

namespace playerstest {
namespace {

using namespace faces;

class FaceMakerTest : public PlayersWorld {
 protected:
  FaceMakerTest() { SetFaceFolder(Folder() + "faces/"); }
  ~FaceMakerTest() override {
    SetAtomicFileFailure(nullptr);
    SetFaceFolder("");
    SetCataloguePath("");
  }

  FaceMakerDialog* Maker() { return GetFaceMakerDialog(); }
  SaveFaceDialog* Saver() { return GetSaveFaceDialog(); }
  FaceData& Face() { return Maker()->GetEditFace()->Data(); }

  /// A press and release at the middle of a feature (dx, dy from its rect's
  /// top-left when given) in its plane.
  void ClickOn(const qorFeature* f, qorPlane* plane, int32_t dx = -1, int32_t dy = -1) {
    ASSERT_NE(f, nullptr);
    ASSERT_NE(plane, nullptr);
    const qorRECT& r = f->GetRect();
    const int32_t x = plane->GetLeft() + (dx < 0 ? (r.left + r.right) / 2 : r.left + dx);
    const int32_t y = plane->GetTop() + (dy < 0 ? (r.top + r.bottom) / 2 : r.top + dy);
    harness::SendMouse(G(), MOUSE_DOWN, x, y, MOD_LEFT_BUTTON);
    harness::SendMouse(G(), MOUSE_UP, x, y, MOD_LEFT_BUTTON);
    Frame();
  }
  void ClickMaker(const qorFeature* f, int32_t dx = -1, int32_t dy = -1) { ClickOn(f, Maker(), dx, dy); }
  void Function(int32_t f) { ClickMaker(Maker()->GetFunction(f)); }
  void Tab(int32_t piece) { ClickMaker(Maker()->GetPieceType(piece)); }
  /// The head of a stand (its picture is the mannequin, pixel-exact).
  void Stand(int32_t slot) { ClickMaker(Maker()->GetStand(slot), 50, 42); }
  void Key(uint8_t key) {
    harness::SendKey(G(), KEY_CHAR, key, 0);
    Frame();
  }

  /// Opens the sign-in (unless it is open) and presses its "Create".
  void Create() {
    if (!Dialog()) { ASSERT_NE(Open(), nullptr); }
    ClickOn(Dialog()->GetFaceButton(players::FaceMakerButton::kCreate), Dialog());
    ASSERT_NE(Maker(), nullptr);
  }
  /// Save, the name typed, Enter.
  void SaveAs(const std::string& name) {
    Function(FaceMakerDialog::kSave);
    ASSERT_NE(Saver(), nullptr);
    Type(name);
    Key(13);
  }
  void WriteFace(const std::string& name, uint32_t sample) {
    ASSERT_TRUE(faces::WriteFace(name, SampleFace(sample)));
  }
  bool FaceExists(const std::string& name) { return Exists("faces/" + name + ".fac"); }

  const FMResourceManager& Cat() { return Maker()->Catalogue(); }
};

TEST_F(FaceMakerTest, CreateOpensANewFaceOverTheHiddenSignInAndExitWithoutChangesAsksNothing) {
  Create();
  EXPECT_FALSE(Dialog()->IsShown()) << "the sign-in hides while the face maker is open";
  EXPECT_TRUE(Maker()->IsShown());
  EXPECT_EQ(Face().pieceView[kTorso], Cat().GetView(kTorso, 0));
  EXPECT_EQ(Face().pieceView[kClothing], Cat().GetView(kClothing, 0, Face().pieceView[kTorso]));
  EXPECT_EQ(Face().pieceView[kHead], Cat().GetView(kHead, 0));
  for (int32_t p = kLeftEye; p < kPieceCount; ++p) EXPECT_EQ(Face().pieceView[p], 0) << PieceName(p);
  EXPECT_EQ(Maker()->CurrentPiece(), kTorso);
  EXPECT_TRUE(Maker()->GetPieceType(kTorso)->IsChecked());
  EXPECT_TRUE(Maker()->GetSelector(0)->IsChecked()) << "the face's torso is the first choice";
  EXPECT_FALSE(Maker()->IsModified());
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(Maker()->GetNudge(i)->IsEnabled()) << "torsos do not move";

  Answers("yes");  // a question would be answered Yes and open the save dialog
  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(Maker(), nullptr);
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_EQ(LastMessage(), "");
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->IsShown());
  EXPECT_TRUE(Dialog()->GetPictureRadio(0)->IsChecked()) << "no face was saved: Standard stays";
}

TEST_F(FaceMakerTest, PagesOfChoicesAndTheChoicePutOnTheFace) {
  Create();
  Tab(kHair);
  ASSERT_EQ(Maker()->CurrentPiece(), kHair);
  const int32_t pages = (PartCount(kHair) + 7) / 8;
  ASSERT_EQ(Maker()->PageCount(), pages);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(Maker()->GetPageRadio(i)->IsVisible() != 0, i < pages) << "coin " << i;
  EXPECT_FALSE(Maker()->GetPageArrow(0)->IsEnabled());
  EXPECT_TRUE(Maker()->GetPageArrow(1)->IsEnabled());

  ClickMaker(Maker()->GetPageArrow(1));
  EXPECT_EQ(Maker()->Page(), 1);
  EXPECT_TRUE(Maker()->GetPageRadio(1)->IsChecked());
  ClickMaker(Maker()->GetSelector(2));
  EXPECT_EQ(Face().pieceView[kHair], Cat().GetView(kHair, 10));
  EXPECT_TRUE(Maker()->IsModified());
  for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(Maker()->GetNudge(i)->IsEnabled());

  // The last page by its coin holds only what is left of the list.
  ClickMaker(Maker()->GetPageRadio(pages - 1));
  EXPECT_EQ(Maker()->Page(), pages - 1);
  const int32_t left = PartCount(kHair) - 8 * (pages - 1);
  for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(Maker()->GetSelector(k)->IsVisible() != 0, k < left) << "tile " << k;
  EXPECT_FALSE(Maker()->GetPageArrow(1)->IsEnabled());

  // A new torso brings its own first clothing, and the clothes page lists only its clothes.
  Tab(kTorso);
  ClickMaker(Maker()->GetSelector(3));
  const int32_t torso = Cat().GetView(kTorso, 3);
  EXPECT_EQ(Face().pieceView[kTorso], torso);
  EXPECT_EQ(Face().pieceView[kClothing], Cat().GetView(kClothing, 0, torso));
  Tab(kClothing);
  ClickMaker(Maker()->GetSelector(5));
  EXPECT_EQ(Face().pieceView[kClothing], Cat().GetView(kClothing, 5, torso));
  EXPECT_EQ(Face().pieceView[kClothing], PartView(kClothing, 3 * kClothingStyles + 5));

  // Leaving now asks; No leaves without a file.
  Answers("no");
  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(LastMessage(), kSaveThisFace);
  EXPECT_EQ(Maker(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Folder() + "faces"));
}

TEST_F(FaceMakerTest, AStandPutsAPairOnAndTheArrowsMoveBothUntilOneMeetsItsBound) {
  Create();
  Tab(kLeftEye);
  ASSERT_EQ(Maker()->CurrentPiece(), kLeftEye);
  Stand(3);
  EXPECT_EQ(Face().pieceView[kLeftEye], Cat().GetView(kLeftEye, 3));
  EXPECT_EQ(Face().pieceView[kRightEye], Cat().GetView(kRightEye, 3));
  EXPECT_TRUE(Maker()->IsPairSelected());
  EXPECT_TRUE(Maker()->IsModified());

  FuncButton* up = Maker()->GetNudge(0);
  for (int32_t i = 0; i < 3; ++i) ClickMaker(up);
  EXPECT_EQ(Face().dy[kLeftEye], -3);
  EXPECT_EQ(Face().dy[kRightEye], -3);
  // Up to the top: the pair stops together, neither past its bound.
  FaceMakerFace* face = Maker()->GetEditFace();
  const int32_t bound = std::max(face->MinDy(kLeftEye), face->MinDy(kRightEye));
  for (int32_t i = 0; i < 60 && Face().dy[kLeftEye] > bound; ++i) ClickMaker(up);
  EXPECT_EQ(Face().dy[kLeftEye], bound);
  EXPECT_EQ(Face().dy[kRightEye], bound);
  ClickMaker(up);
  EXPECT_EQ(Face().dy[kLeftEye], bound) << "a click at the bound does nothing";

  // The right side of another tile changes the right eye alone, and moves alone.
  ClickMaker(Maker()->GetSelector(2 * 5 + 1));
  EXPECT_EQ(Face().pieceView[kRightEye], Cat().GetView(kRightEye, 5));
  EXPECT_EQ(Face().pieceView[kLeftEye], Cat().GetView(kLeftEye, 3));
  EXPECT_FALSE(Maker()->IsPairSelected());
  EXPECT_EQ(Maker()->CurrentPiece(), kRightEye);
  const int8_t leftDx = Face().dx[kLeftEye];
  ClickMaker(Maker()->GetNudge(1));
  EXPECT_EQ(Face().dx[kRightEye], 1);
  EXPECT_EQ(Face().dx[kLeftEye], leftDx);

  // Remove takes both eyes; with the left gone the eyes page works on the right.
  Function(FaceMakerDialog::kRemove);
  EXPECT_EQ(Face().pieceView[kLeftEye], 0);
  EXPECT_EQ(Face().pieceView[kRightEye], 0);
  Face().pieceView[kRightEye] = Cat().GetView(kRightEye, 1);
  Tab(kHair);
  Tab(kLeftEye);
  EXPECT_EQ(Maker()->CurrentPiece(), kRightEye);
}

TEST_F(FaceMakerTest, SkinRemoveAndNew) {
  Create();
  ClickMaker(Maker()->GetSkinButton(3));
  EXPECT_EQ(Face().skinCel, 3);
  EXPECT_TRUE(Maker()->IsModified());

  Tab(kGlasses);
  ClickMaker(Maker()->GetSelector(1));
  EXPECT_EQ(Face().pieceView[kGlasses], Cat().GetView(kGlasses, 1));
  Function(FaceMakerDialog::kRemove);
  EXPECT_EQ(Face().pieceView[kGlasses], 0);
  EXPECT_EQ(Maker()->CurrentEntry(), -1);
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(Maker()->GetNudge(i)->IsEnabled());

  // Remove on the head puts the first head back: a face always has one.
  Tab(kHead);
  ClickMaker(Maker()->GetSelector(4));
  EXPECT_EQ(Face().pieceView[kHead], Cat().GetView(kHead, 4));
  Function(FaceMakerDialog::kRemove);
  EXPECT_EQ(Face().pieceView[kHead], Cat().GetView(kHead, 0));
  EXPECT_TRUE(Maker()->GetSelector(0)->IsChecked());

  Function(FaceMakerDialog::kNew);
  EXPECT_EQ(Face().skinCel, 1);
  EXPECT_FALSE(Maker()->IsModified());
  EXPECT_EQ(Maker()->CurrentPiece(), kTorso);
}

TEST_F(FaceMakerTest, RandomFacesAreWholePlausiblePeople) {
  Create();
  Function(FaceMakerDialog::kRandom);
  EXPECT_TRUE(Maker()->IsModified());
  int32_t beards = 0, glasses = 0;
  constexpr int32_t kFaces = 400;
  std::set<std::string> distinct;
  for (int32_t n = 0; n < kFaces; ++n) {
    if (n > 0) Maker()->RandomFace();
    const FaceData& f = Face();
    SCOPED_TRACE("face " + std::to_string(n));
    for (int32_t p : {kTorso, kClothing, kHead, kLeftEye, kRightEye, kHair, kNose, kMouth, kLeftBrow, kRightBrow})
      ASSERT_GT(f.pieceView[p], 0) << PieceName(p) << " is always there";
    ASSERT_GE(Cat().IndexOf(kClothing, f.pieceView[kClothing], f.pieceView[kTorso]), 0) << "clothes of its torso";
    const int32_t leftEye = Cat().IndexOf(kLeftEye, f.pieceView[kLeftEye]);
    ASSERT_EQ(leftEye, Cat().IndexOf(kRightEye, f.pieceView[kRightEye])) << "both eyes alike";
    const int32_t brow = Cat().IndexOf(kLeftBrow, f.pieceView[kLeftBrow]);
    ASSERT_EQ(brow, Cat().IndexOf(kRightBrow, f.pieceView[kRightBrow])) << "both brows alike";
    // Brows and beard in the hair's colour: fair hair never meets black brows.
    const int32_t hairColour = Cat().IndexOf(kHair, f.pieceView[kHair]) % kHairColours;
    const int32_t browColour = brow % kBrowColours;
    const int32_t expected[kHairColours] = {0, 1, 2, 2, 3, 4};
    ASSERT_EQ(browColour, expected[hairColour]);
    if (f.pieceView[kFacialHair]) {
      ++beards;
      ASSERT_EQ(Cat().IndexOf(kFacialHair, f.pieceView[kFacialHair]) % kFacialHairColours, expected[hairColour]);
    }
    if (f.pieceView[kGlasses]) ++glasses;
    ASSERT_LT(f.skinCel, kSkinTones);
    for (int32_t p = 0; p < kPieceCount; ++p) ASSERT_EQ(f.dx[p] | f.dy[p], 0);
    distinct.insert(std::string(reinterpret_cast<const char*>(EncodeFace(f).data()), kFaceFileSize));
  }
  // Facial hair and glasses each come about half the time.
  EXPECT_GT(beards, kFaces * 35 / 100);
  EXPECT_LT(beards, kFaces * 65 / 100);
  EXPECT_GT(glasses, kFaces * 35 / 100);
  EXPECT_LT(glasses, kFaces * 65 / 100);
  EXPECT_GT(static_cast<int32_t>(distinct.size()), kFaces * 95 / 100) << "a random face is nearly always new";

  Answers("no");
  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(LastMessage(), kSaveThisFace) << "a random face is a changed face";
}

TEST_F(FaceMakerTest, SaveWritesTheFaceAndTheSignInWearsIt) {
  Create();
  Tab(kHair);
  ClickMaker(Maker()->GetSelector(6));
  Tab(kNose);
  ClickMaker(Maker()->GetSelector(2));
  ClickMaker(Maker()->GetNudge(2));
  ClickMaker(Maker()->GetNudge(2));
  const FaceData made = Face();
  SaveAs("Ruby Two");
  EXPECT_EQ(Saver(), nullptr) << "a saved face closes the save dialog";
  ASSERT_TRUE(FaceExists("Ruby Two"));
  const std::vector<uint8_t> bytes = ReadBytes("faces/Ruby Two.fac");
  ASSERT_EQ(bytes.size(), kFaceFileSize);
  // Read as the file layout says: the nose's picture at offset 24, its dy at 61 + 6.
  int32_t nose = 0;
  std::memcpy(&nose, bytes.data() + 4 * kNose, 4);
  EXPECT_EQ(nose, Cat().GetView(kNose, 2));
  EXPECT_EQ(static_cast<int8_t>(bytes[61 + kNose]), 2);
  EXPECT_EQ(DecodeFace(bytes.data()), made);
  EXPECT_FALSE(Maker()->IsModified());

  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(Maker(), nullptr) << "a saved face leaves without a question";
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(Dialog()->GetPictureRadio(1)->IsChecked());
  EXPECT_STREQ(Dialog()->Working().faceName, "Ruby Two.fac");
  EXPECT_TRUE(Dialog()->GetFaceButton(players::FaceMakerButton::kEdit)->IsEnabled());
}

TEST_F(FaceMakerTest, TheSaveBoxTakesLettersDigitsAndSpacesUpToTwenty) {
  Create();
  Function(FaceMakerDialog::kSave);
  ASSERT_NE(Saver(), nullptr);
  Type("a.b\\c/d:e*1 2");
  EXPECT_STREQ(Saver()->GetNameBox()->GetText(), "abcde1 2");
  Backspace(8);
  Type("Twenty Characters Is");
  Type("XYZ");
  EXPECT_STREQ(Saver()->GetNameBox()->GetText(), "Twenty Characters Is");
  // An empty name is refused with a word, and the dialog stays.
  Backspace(20);
  Key(13);
  EXPECT_EQ(LastMessage(), kNeedAName);
  EXPECT_NE(Saver(), nullptr);
  Type("   ");
  Key(13);
  EXPECT_EQ(LastMessage(), kNeedAName) << "spaces alone are no name";
  ClickOn(Saver()->GetCancel(), Saver());
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_NE(Maker(), nullptr);
  // Spaces around a name are dropped, so the face is one the lists can show.
  SaveAs("  Ann Lee ");
  EXPECT_TRUE(FaceExists("Ann Lee"));
  EXPECT_EQ(FaceSettings().IndexOf("Ann Lee.fac"), 0);
}

TEST_F(FaceMakerTest, SavingOverAFaceAsksWithThatFaceInView) {
  WriteFace("Ruby", 5);
  Create();
  ClickMaker(Maker()->GetSkinButton(0));
  Function(FaceMakerDialog::kSave);
  ASSERT_NE(Saver(), nullptr);
  Type("ruby");
  EXPECT_STREQ(Saver()->GetNameBox()->GetText(), "Ruby") << "the listed spelling";
  Key(13);
  SaveOverDialog* question = Saver()->GetQuestion();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->GetPreview()->Data(), SampleFace(5));
  ClickOn(question->GetButton(1), question);
  EXPECT_EQ(Saver()->GetQuestion(), nullptr);
  ASSERT_NE(Saver(), nullptr) << "No: another name may be given";
  EXPECT_EQ(DecodeFace(ReadBytes("faces/Ruby.fac").data()), SampleFace(5));

  Key(13);
  question = Saver()->GetQuestion();
  ASSERT_NE(question, nullptr);
  Key(13);  // Yes
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_EQ(DecodeFace(ReadBytes("faces/Ruby.fac").data()), Face());
  EXPECT_EQ(Face().skinCel, 0);
}

TEST_F(FaceMakerTest, FacesThatCannotBeReadAreNamedNotPassedOverInSilence) {
  // A face of impossible values and one cut short: the sign-in names them
  // once, and Restore names them rather than saying there are no faces.
  WriteFace("Good", 2);
  WriteBytes("faces/Broken.fac", std::vector<uint8_t>(76, 0xFF));
  WriteBytes("faces/Short.fac", std::vector<uint8_t>(10, 1));
  ASSERT_NE(Open(), nullptr);
  const std::string atSignIn = LastMessage();
  EXPECT_NE(atSignIn.find("Broken.fac (damaged)"), std::string::npos) << atSignIn;
  EXPECT_NE(atSignIn.find("Short.fac (not 76 bytes)"), std::string::npos) << atSignIn;
  EXPECT_EQ(atSignIn.find("Good.fac"), std::string::npos) << atSignIn;
  ShowMessageBox(nullptr, "marker", "Test", 0);
  Create();
  EXPECT_EQ(LastMessage(), "marker") << "told once a run";
  Answers("");
  std::filesystem::remove(Folder() + "faces/Good.fac");
  Function(FaceMakerDialog::kRestore);
  EXPECT_NE(LastMessage(), kNoFacesToRestore);
  EXPECT_NE(LastMessage().find("Broken.fac (damaged)"), std::string::npos) << LastMessage();
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_TRUE(FaceExists("Broken")) << "left as it is";
}

TEST_F(FaceMakerTest, RestoreLoadsAFaceAndDeleteRemovesOnlyWhatNoOneWears) {
  Create();
  Answers("");
  Function(FaceMakerDialog::kRestore);
  EXPECT_EQ(LastMessage(), kNoFacesToRestore);
  EXPECT_EQ(Saver(), nullptr);
  Function(FaceMakerDialog::kExit);

  WriteFace("amber", 8);
  WriteFace("Basil", 9);
  WriteFace("Cleo", 10);
  Create();
  Function(FaceMakerDialog::kRestore);
  ASSERT_NE(Saver(), nullptr);
  ASSERT_EQ(Saver()->GetList()->GetCount(), 3);
  EXPECT_STREQ(Saver()->GetList()->TextAt(0), "amber") << "sorted without regard to case";
  EXPECT_EQ(Saver()->GetPreview()->Data(), SampleFace(8));
  ClickOn(Saver()->GetList()->RowAt(1), Saver());
  EXPECT_EQ(Saver()->GetPreview()->Data(), SampleFace(9));
  ClickOn(Saver()->GetOk(), Saver());
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_EQ(Face(), SampleFace(9));
  EXPECT_FALSE(Maker()->IsModified());

  // Seat 0 wears Cleo: she cannot be deleted.
  std::strcpy(G().GetPlayerRecord(0)->faceName, "Cleo.fac");
  G().GetPlayerRecord(0)->kind = kRecordPerson;
  Function(FaceMakerDialog::kRestore);
  ClickOn(Saver()->GetList()->RowAt(2), Saver());
  ClickOn(Saver()->GetDelete(), Saver());
  EXPECT_EQ(LastMessage(), kFaceInUse);
  EXPECT_TRUE(FaceExists("Cleo"));

  // Two player files name Basil: each asks; No on the second keeps her.
  PlayerRecord r = WritePlayer(0, "Pat", 100);
  std::strcpy(r.faceName, "Basil.fac");
  WritePlayer(1, "Sam", 100);
  PlayerRecord s = LoadPlayer(1);
  std::strcpy(s.faceName, "Basil.fac");
  ASSERT_TRUE(SavePlayerFile(r, FilePath(0)));
  ASSERT_TRUE(SavePlayerFile(s, FilePath(1)));
  ClickOn(Saver()->GetList()->RowAt(1), Saver());
  Answers("yes no");
  ClickOn(Saver()->GetDelete(), Saver());
  EXPECT_EQ(LastMessage(), kFaceOfAPlayer);
  EXPECT_TRUE(FaceExists("Basil"));
  EXPECT_EQ(Saver()->GetList()->GetCount(), 3);
  Answers("yes yes");
  ClickOn(Saver()->GetDelete(), Saver());
  EXPECT_FALSE(FaceExists("Basil"));
  ASSERT_EQ(Saver()->GetList()->GetCount(), 2);
  EXPECT_STREQ(Saver()->GetList()->TextAt(1), "Cleo");
  EXPECT_EQ(Saver()->GetPreview()->Data(), SampleFace(10)) << "the neighbour is shown";

  // The last faces go after the plain question; then there is nothing to show.
  std::strcpy(G().GetPlayerRecord(0)->faceName, "");
  Answers("yes");
  ClickOn(Saver()->GetDelete(), Saver());
  EXPECT_EQ(LastMessage(), kDeleteThisFace);
  Answers("yes");
  ClickOn(Saver()->GetDelete(), Saver());
  EXPECT_EQ(Saver()->GetList()->GetCount(), 0);
  EXPECT_FALSE(Saver()->GetDelete()->IsEnabled());
  EXPECT_FALSE(FaceExists("amber"));
  EXPECT_FALSE(FaceExists("Cleo"));
}

TEST_F(FaceMakerTest, SigningInKeepsTheFaceOfAPlayerWhileItIsAway) {
  // Pat's face is missing, damaged or unreadable for a while: the sign-in
  // shows the standard picture, and signing in keeps the file's face name (and
  // every other field Pat did not change).
  struct Case {
    const char* what;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}},
      {"damaged", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(76, '\xff'); }},
      {"cut short", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "abc"; }},
      {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder() + "faces");
    WriteFace("Other", 3);
    PlayerRecord pat = WritePlayer(0, "Pat", 100, 4);
    std::strcpy(pat.faceName, "Ruby.fac");
    ASSERT_TRUE(SavePlayerFile(pat, FilePath(0)));
    c.make(Folder() + "faces/Ruby.fac");
    const std::vector<uint8_t> before = ReadBytes("user0.log");

    ASSERT_NE(Open(), nullptr);
    Dialog()->GetList()->SelectIndex(Dialog()->GetList()->IndexOfText("Pat", 0));
    EXPECT_TRUE(Dialog()->IsStandardPicture()) << "the standard picture stands in";
    ClickButton(players::LoginButton::kOk);
    ASSERT_EQ(Dialog(), nullptr);
    EXPECT_STREQ(G().GetPlayerRecord(0)->faceName, "Ruby.fac");
    const PlayerRecord saved = LoadPlayer(0);
    EXPECT_STREQ(saved.faceName, "Ruby.fac") << "the link is kept for when the face is back";
    EXPECT_EQ(saved.look, 4);
    PlayerRecord expected = pat;
    expected.seat = 0;
    std::vector<uint8_t> image(kPlayerRecordSize);
    EncodePlayerRecord(expected, image.data());
    EXPECT_EQ(ReadBytes("user0.log"), image) << "signing in changed a field Pat never touched";
    (void)before;
    G().InitPlayer(0, nullptr);
  }
}

TEST_F(FaceMakerTest, AFaceThatCannotBeWrittenIsToldAndTheDialogsStay) {
  Create();
  Tab(kMouth);
  ClickMaker(Maker()->GetSelector(3));
  SetAtomicFileFailure("write");
  SaveAs("Ruby");
  ASSERT_EQ(fileErrors_.size(), 1u) << "File Error";
  EXPECT_NE(fileErrors_[0].find("Ruby.fac"), std::string::npos) << fileErrors_[0];
  ASSERT_NE(Saver(), nullptr) << "the save dialog stays for another try";
  EXPECT_TRUE(Maker()->IsModified()) << "the face is not marked saved";
  EXPECT_FALSE(FaceExists("Ruby"));

  // Leaving asks, Yes goes to saving; a failure there keeps the face maker too.
  ClickOn(Saver()->GetCancel(), Saver());
  Answers("yes");
  Function(FaceMakerDialog::kExit);
  ASSERT_NE(Saver(), nullptr);
  Type("Ruby");
  Key(13);
  EXPECT_EQ(fileErrors_.size(), 2u);
  ASSERT_NE(Saver(), nullptr);
  ASSERT_NE(Maker(), nullptr);

  SetAtomicFileFailure(nullptr);
  Key(13);
  EXPECT_TRUE(FaceExists("Ruby"));
  EXPECT_EQ(Saver(), nullptr);
  EXPECT_EQ(Maker(), nullptr) << "saved while leaving: the face maker closes too";
}

TEST_F(FaceMakerTest, EditOpensTheSavedFaceUnchangedAndDeleteAtTheSignInRemovesIt) {
  WriteFace("Ruby", 4);
  WriteFace("Sol", 6);
  ASSERT_NE(Open(), nullptr);
  ClickOn(Dialog()->GetPictureRadio(1), Dialog());
  ASSERT_STREQ(Dialog()->Working().faceName, "Ruby.fac");
  ClickOn(Dialog()->GetFaceButton(players::FaceMakerButton::kEdit), Dialog());
  ASSERT_NE(Maker(), nullptr);
  EXPECT_EQ(Face(), SampleFace(4));
  EXPECT_EQ(Maker()->CurrentPiece(), kTorso);
  EXPECT_FALSE(Maker()->IsModified());
  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(Maker(), nullptr);
  EXPECT_EQ(LastMessage(), "");

  Answers("yes");
  ClickOn(Dialog()->GetFaceButton(players::FaceMakerButton::kDelete), Dialog());
  EXPECT_FALSE(FaceExists("Ruby"));
  EXPECT_STREQ(Dialog()->Working().faceName, "Sol.fac") << "the next face is shown";
  Answers("yes");
  ClickOn(Dialog()->GetFaceButton(players::FaceMakerButton::kDelete), Dialog());
  EXPECT_FALSE(FaceExists("Sol"));
  EXPECT_TRUE(Dialog()->GetPictureRadio(0)->IsChecked());
  EXPECT_FALSE(Dialog()->GetFaceButton(players::FaceMakerButton::kEdit)->IsEnabled());
  EXPECT_FALSE(Dialog()->GetFaceButton(players::FaceMakerButton::kDelete)->IsEnabled());
}

TEST_F(FaceMakerTest, FaceMakerWithNothingSavedOpensTheMakerAndStandardStaysWhenNothingIsSaved) {
  ASSERT_NE(Open(), nullptr);
  ClickOn(Dialog()->GetPictureRadio(1), Dialog());
  ASSERT_NE(Maker(), nullptr) << "with no saved face there is one to make first";
  Function(FaceMakerDialog::kExit);
  EXPECT_EQ(Maker(), nullptr);
  EXPECT_TRUE(Dialog()->GetPictureRadio(0)->IsChecked());
  EXPECT_FALSE(Dialog()->GetPictureRadio(1)->IsChecked());
}

TEST_F(FaceMakerTest, TheReservedBytesOfALoadedFaceAreKeptAndANewFaceHasNone) {
  FaceBytes bytes = EncodeFace(SampleFace(2));
  bytes[73] = 0x11;
  bytes[75] = 0x7f;
  std::filesystem::create_directories(Folder() + "faces");
  WriteBytes("faces/Old.fac", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  Create();
  Function(FaceMakerDialog::kRestore);
  ClickOn(Saver()->GetOk(), Saver());
  ASSERT_EQ(Face(), DecodeFace(bytes.data()));
  ClickMaker(Maker()->GetSkinButton(2));
  SaveAs("Copy");
  std::vector<uint8_t> copy = ReadBytes("faces/Copy.fac");
  ASSERT_EQ(copy.size(), kFaceFileSize);
  EXPECT_EQ(copy[73], 0x11);
  EXPECT_EQ(copy[75], 0x7f);
  Function(FaceMakerDialog::kNew);
  SaveAs("Fresh");
  copy = ReadBytes("faces/Fresh.fac");
  ASSERT_EQ(copy.size(), kFaceFileSize);
  EXPECT_EQ(copy[73] | copy[74] | copy[75], 0);
}

// A catalogue of other sizes than the house's: pages are counted from it, and
// past ten pages the coins are relabelled to keep the page shown among them.
TEST_F(FaceMakerTest, LongAndShortListsOfChoices) {
  struct Case {
    const char* name;
    int32_t heads, turns, page;
    const char* firstCoin;
    int32_t checkedCoin, tilesOnPage;
  };
  const Case cases[] = {
      {"20 heads: three pages, the last of four", 20, 2, 2, "1", 2, 4},
      {"90 heads: page 12 by the arrow relabels the coins 3 to 12", 90, 11, 11, "3", 9, 2},
      {"8 heads: one page, no way on", 8, 3, 0, "1", 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = "[TORSO]\n1=" + std::to_string(PartView(kTorso, 0)) + " 1\n[CLOTHING]\n1=" +
                      std::to_string(PartView(kClothing, 0)) + "\n[HEAD]\n";
    for (int32_t i = 0; i < c.heads; ++i)
      ini += std::to_string(i + 1) + "=" + std::to_string(PartView(kHead, i % kHeadKinds)) + "\n";
    WriteBytes("facemaker.ini", std::vector<uint8_t>(ini.begin(), ini.end()));
    SetCataloguePath(Folder() + "facemaker.ini");
    Create();
    ASSERT_EQ(Cat().Count(kHead), c.heads);
    Tab(kHead);
    const int32_t pages = (c.heads + 7) / 8;
    for (int32_t i = 0; i < 10; ++i)
      EXPECT_EQ(Maker()->GetPageRadio(i)->IsVisible() != 0, i < pages) << "coin " << i;
    for (int32_t t = 0; t < c.turns; ++t) ClickMaker(Maker()->GetPageArrow(1));
    EXPECT_EQ(Maker()->Page(), c.page);
    EXPECT_STREQ(Maker()->GetPageRadio(0)->GetLabel(), c.firstCoin);
    EXPECT_TRUE(Maker()->GetPageRadio(c.checkedCoin)->IsChecked());
    for (int32_t k = 0; k < 8; ++k)
      EXPECT_EQ(Maker()->GetSelector(k)->IsVisible() != 0, k < c.tilesOnPage) << "tile " << k;
    // A choice there is the entry of that page.
    ClickMaker(Maker()->GetSelector(c.tilesOnPage - 1));
    EXPECT_EQ(Maker()->CurrentEntry(), c.page * 8 + c.tilesOnPage - 1);
    Answers("no");
    Function(FaceMakerDialog::kExit);
    ASSERT_EQ(Maker(), nullptr);
  }
}

}  // namespace
}  // namespace playerstest

// The face being edited is drawn in the face maker's plane by a face that owns
// its layers: a player's sign-in opened, the maker opened from it, a random
// face made, the maker left without saving and the sign-in cancelled, time
// after time, leaves nothing alive. (While the sign-in is up the room does not
// step, so the maker's plane goes only once it closes.)
namespace playerstest {
namespace {

TEST_F(FaceMakerTest, OpenedAndLeftByClicksTimeAfterTimeLeavesNothing) {
  PlayerRecord edit = *G().GetPlayerRecord(0);
  liveobjects::ExpectNothingLeftBy(
      "Create, Random, Exit without saving, Cancel",
      [&] {
        ASSERT_NE(Open(players::SignInMode::kChangePlayer, &edit), nullptr);
        Create();
        Function(FaceMakerDialog::kRandom);
        ASSERT_TRUE(Maker()->IsModified());
        Answers("no");
        Function(FaceMakerDialog::kExit);
        ASSERT_EQ(Maker(), nullptr);
        ASSERT_EQ(Saver(), nullptr);
        ASSERT_TRUE(Dialog()->IsShown());
        ClickButton(players::LoginButton::kCancel);
        ASSERT_EQ(Dialog(), nullptr);
      },
      [this] { Frame(); });
}

}  // namespace
}  // namespace playerstest
