/*
 * Runs the face maker: tabs choose a piece type, pages of tiles offer its catalogue entries, and
 * further buttons move, recolour, remove, load and save. The buttons hold no face of their own;
 * they reach the one open dialog through gFaceMaker and change its FaceMakerFace. Whatever changes
 * the piece, page or face ends in ShowPage, SetSkin or UpdateNudgeButtons, which bring the
 * controls back in line with currentPiece_, currentEntry_ and page_. OpenFaceMaker must set
 * gFaceMaker before Build, because building already fills tiles. Unsaved changes are tracked by
 * the modified flag, which Exit consults.
 */
#include "players/faces/FaceMakerDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "casino/Game.h"
#include "framework/controls/MBDialog.h"
#include "framework/qorCycle.h"
#include "framework/qorEvent.h"
#include "framework/qorProp.h"
#include "framework/qorView.h"
#include "platform/host/WinMessages.h"
#include "platform/runtime/Window.h"
#include "platform/system/Debug.h"
#include "platform/system/Random.h"
#include "players/LoginDialog.h"
#include "players/faces/FaceFiles.h"
#include "players/faces/FaceMakerArt.h"
#include "players/faces/FaceMakerFace.h"
#include "players/faces/FaceParts.h"
#include "players/faces/SaveFaceDialog.h"

namespace faces {
namespace {

// Null while no face maker is open; the controls test for that before they act.
FaceMakerDialog* gFaceMaker = nullptr;

// The right eye and right brow have no tab: the left piece stands for both.
constexpr int32_t kPieceTypeOrder[10] = {kTorso, kClothing, kHead,  kLeftEye,    kHair,
                                         kNose,  kMouth,    kLeftBrow, kFacialHair, kGlasses};
constexpr int32_t kStandPriority = 1;
// Lies between the hair's front picture (2 + 5 = 7) and its back one (2 + 3 = 5), so the stand's
// head shows through the hair properly.
constexpr int32_t kHairStandPriority = 6;
constexpr int32_t kSelectorPriority = 2;
constexpr int32_t kPageFont = 110;
constexpr int32_t kPageDigitWidth = 7;
constexpr int32_t kRepeatDelay = 5, kRepeatInterval = 10;
constexpr int32_t kTitleSpeed = 9;
/// The skin buttons' looks: normal, pressed, disabled, hover.
constexpr int32_t kSkinPlain[4] = {0, 1, 0, 2};
constexpr int32_t kSkinChosen[4] = {3, 4, 3, 5};

/// The title offset of a piece type (both eyes share one, both brows one).
int32_t TitleOffset(int32_t piece) {
  switch (piece) {
    case kTorso: return 0;
    case kClothing: return 1;
    case kHead: return 2;
    case kHair: return 3;
    case kLeftBrow:
    case kRightBrow: return 4;
    case kLeftEye:
    case kRightEye: return 5;
    case kNose: return 6;
    case kMouth: return 7;
    case kGlasses: return 8;
    case kFacialHair: return 9;
    default: return 0;
  }
}

bool IsPairPiece(int32_t piece) {
  return piece == kLeftEye || piece == kRightEye || piece == kLeftBrow || piece == kRightBrow;
}

// Four columns, two rows: slot 5 is column 1 of the lower row, x = 48 + 101 = 149 and y = 103.
int32_t StandX(int32_t slot) { return kSelectorLeft + kSelectorStep * (slot % 4); }
int32_t StandY(int32_t slot) { return slot < 4 ? kSelectorTopRow : kSelectorBottomRow; }

/// The brows' and facial hair's colour that goes with each hair colour, so a
/// random face never has black brows under white hair.
constexpr int32_t kBrowColourOfHair[kHairColours] = {0, 1, 2, 2, 3, 4};
constexpr int32_t kBeardColourOfHair[kHairColours] = {0, 1, 2, 2, 3, 4};

void PlaceLabel(PageButton* radio, int32_t number) {
  // Room for any int32_t: eleven characters with the sign, and the terminator.
  char text[12];
  std::snprintf(text, sizeof text, "%d", number);
  radio->SetLabel(text);
  const int32_t digits = number >= 10 ? 2 : 1;
  // Centres the number by an estimated width: one digit starts at (30 - 7) / 2 = 11, two at (30 -
  // 14) / 2 = 8.
  radio->SetLabelOffset((kPageRadioWidth - kPageDigitWidth * digits) / 2, 3);
  radio->SetPosition(radio->GetX(), radio->GetY());
}

}  // namespace

FaceMakerDialog* GetFaceMakerDialog() { return gFaceMaker; }

// --- the controls --------------------------------------------------------------------------

int32_t FuncButton::HandleEvent(qorEvent* event) {
  // A press on a large picture button must not be lost when the pointer drifts
  // onto one of its transparent pixels before the release.
  const int32_t wasPressed = IsPressed();
  // The base class changes the pressed state, which is why it was read beforehand. Comparing both
  // shows the moment of press and of release.
  const int32_t claimed = qorButton::HandleEvent(event);
  if (code_ >= kLooseCodes) {
    if (!wasPressed && IsPressed()) SetPixelHit(0);
    else if (wasPressed && !IsPressed()) SetPixelHit(1);
  }
  return claimed;
}

// handler_ points to a member of the dialog and receives code_, which is a direction or a skin
// tone for some buttons and is ignored by others.
void FuncButton::Activate() {
  if (FaceMakerDialog* d = GetFaceMakerDialog()) (d->*handler_)(code_);
}

void PieceTypeButton::Activate() {
  FaceMakerDialog* d = GetFaceMakerDialog();
  // Pressing the lit tab does nothing; otherwise SelectPieceType would turn back to the chosen
  // entry's page while the person is leafing through others.
  if (d && !IsChecked()) d->SelectPieceType(GetValue());
}

// The tile owns the pictures made in CreatePieceViews. Slots never filled are null, which delete
// accepts.
PieceSelectButton::~PieceSelectButton() {
  for (qorView*& v : views_) delete std::exchange(v, nullptr);
  for (qorView*& v : extras_) delete std::exchange(v, nullptr);
}

void PieceSelectButton::Activate() {
  Apply();
  // With no stand checked, IsPairSelected is false and the nudge arrows move this one piece
  // instead of both.
  if (FaceMakerDialog* d = GetFaceMakerDialog()) d->GetStandGroup()->UncheckAll();
}

void PieceSelectButton::Hide() {
  qorRadioButton::Hide();
  for (qorView* v : views_)
    if (v) v->Hide();
  for (qorView* v : extras_)
    if (v) v->Hide();
}

// Makes the pictures on the first call and afterwards only moves them, since BuildSelectButtons
// calls this again for every page shown.
void PieceSelectButton::CreatePieceViews() {
  const int32_t x = GetX(), y = GetY(), p = GetPriority();
  // The first feature lies in front. For a tile at priority 2 the features are at 7, 5 and 3.
  const int32_t offsets[3] = {5, 3, 1};
  for (int32_t k = 0; k < 3; ++k) {
    if (!views_[k]) {
      views_[k] = new qorView();
      views_[k]->SetPlane(GetPlane());
      views_[k]->InitWithView(kSelectorPicture, x + 1, y + 1, p + offsets[k]);
      views_[k]->Hide();
    }
    views_[k]->SetCel(0);
    views_[k]->SetPosition(x + 1, y + 1);
  }
  // Head, neck and clothing of a torso tile. At priority 2 they are at 12, 6 and 11: the head
  // covers the clothing, the clothing the torso at 7, and the torso the neck.
  const int32_t extraOffsets[3] = {10, 4, 9};
  for (int32_t k = 0; k < 3; ++k) {
    if (!extras_[k]) {
      extras_[k] = new qorView();
      extras_[k]->SetPlane(GetPlane());
      extras_[k]->InitWithView(kTorsoExtrasPicture, x + 1, y, p + extraOffsets[k]);
      extras_[k]->Hide();
    }
    extras_[k]->SetPosition(x + 1, y);
  }
}

void PieceSelectButton::SetPiece(int32_t piece, int32_t entry) {
  FaceMakerDialog* d = GetFaceMakerDialog();
  if (!d) return;
  // From here on the tile's value is its catalogue index, replacing the slot number given by
  // BuildSelectButtons.
  SetValue(entry);
  piece_ = static_cast<int8_t>(piece);
  const FMResourceManager& cat = d->Catalogue();
  const int32_t torso = d->TorsoView();
  const int32_t view = cat.GetView(piece, entry, torso);
  const int32_t skin = d->GetEditFace() ? d->GetEditFace()->GetSkinCel() : 1;
  const int32_t count = FaceMakerFace::PieceFeatureCount(piece);
  const int32_t x = GetX(), y = GetY();
  for (int32_t k = 0; k < 3; ++k) {
    qorView* v = views_[k];
    if (!v) continue;
    // A view of 0 or -1 has nothing to draw, and that hidden first picture later tells Apply to
    // leave the face alone.
    if (k >= count || view <= 0) {
      v->Hide();
      continue;
    }
    // A torso or head keeps its skin tones in cels 0..3 and its second feature in cel 4 of the
    // same picture. Hair has its second feature in cel 1. Other features are pictures of their
    // own, numbered view, view + 1, view + 2.
    if (k == 1 && (piece == kTorso || piece == kHead)) {
      v->SetView(view);
      v->SetCel(4);
    } else if (k == 1 && piece == kHair) {
      v->SetView(view);
      v->SetCel(1);
    } else {
      v->SetView(view + k);
      v->SetCel((piece == kTorso || piece == kHead) ? skin : 0);
    }
    v->SetPosition(x + 1, y + 1);
    v->Show();
  }
  if (piece == kTorso && view > 0) {
    extras_[0]->SetView(kTorsoExtrasPicture);
    extras_[0]->SetCel(skin);
    extras_[1]->SetView(kTorsoExtrasPicture);
    extras_[1]->SetCel(kTorsoExtrasNeckCel + skin);
    // Looks under this tile's own torso, not the edited face's, so each torso is shown in the
    // first clothing that fits it.
    const int32_t clothing = cat.GetView(kClothing, 0, view);
    for (int32_t k = 0; k < 3; ++k) extras_[k]->SetPosition(x + 1, y);
    extras_[0]->Show();
    extras_[1]->Show();
    if (clothing > 0) {
      extras_[2]->SetView(clothing);
      extras_[2]->SetCel(0);
      extras_[2]->SetPosition(x + 1, y + 1);
      extras_[2]->Show();
    } else {
      extras_[2]->Hide();
    }
  } else {
    for (qorView* v : extras_)
      if (v) v->Hide();
  }
}

void PieceSelectButton::SetSkin(int32_t cel) {
  // Only the first feature has a cel for each tone; the second stays at cel 4 whatever the skin.
  if (views_[0] && views_[0]->IsVisible() && (piece_ == kTorso || piece_ == kHead)) views_[0]->SetCel(cel);
  // A torso's display head and neck wear the chosen skin too.
  if (piece_ == kTorso && extras_[0] && extras_[0]->IsVisible()) {
    extras_[0]->SetCel(cel);
    extras_[1]->SetCel(kTorsoExtrasNeckCel + cel);
  }
}

// Puts the tile's entry on the edited face. Tiles call it when pressed, and a stand calls it for
// both of its tiles.
void PieceSelectButton::Apply() {
  FaceMakerDialog* d = GetFaceMakerDialog();
  if (!d || !d->GetEditFace()) return;
  FaceMakerFace* face = d->GetEditFace();
  // A copy, compared at the end, so that choosing the piece already worn does not count as a
  // change.
  const FaceData before = face->Data();
  if (views_[0] && views_[0]->IsVisible()) {
    const FMResourceManager& cat = d->Catalogue();
    face->SetPieceView(piece_, cat.GetView(piece_, GetValue(), d->TorsoView()));
    // Must follow the torso's own change: the old clothing may not fit, so the first one listed
    // under the new torso is taken.
    if (piece_ == kTorso) face->SetPieceView(kClothing, cat.GetView(kClothing, 0, face->GetPieceView(kTorso)));
    d->SetCurrent(piece_, GetValue());
    d->UpdateNudgeButtons();
  }
  if (!(before == face->Data())) d->SetModified();
}

void FeatureStand::Activate() {
  FaceMakerDialog* d = GetFaceMakerDialog();
  if (!d) return;
  d->GetSelectorGroup()->UncheckAll();
  const int32_t slot = GetValue();
  // Stand 3 applies tile 7, then tile 6. The left one goes last so that SetCurrent ends on the
  // left piece; NudgePiece finds its partner at the next piece number.
  if (PieceSelectButton* right = d->GetSelector(2 * slot + 1)) right->Apply();
  if (PieceSelectButton* left = d->GetSelector(2 * slot)) left->Apply();
}

void PageButton::Activate() {
  FaceMakerDialog* d = GetFaceMakerDialog();
  // The radio's value is a page number, turned here into that page's first entry. The row of
  // radios stays as it is, since the pressed one is already in it.
  if (d) d->ShowPage(GetValue() * FaceMakerDialog::kPerPage, true);
}

// --- the dialog ----------------------------------------------------------------------------

FaceMakerDialog::FaceMakerDialog(const char* faceFile) : qorDialogBox(0, 1), faceName_(faceFile ? faceFile : "") {
  SetPic(kFaceMakerPicture, 0);
  SetDragHeight(0);
}

FaceMakerDialog::~FaceMakerDialog() {
  // The face leaves the plane's cast before the plane goes.
  editFace_.reset();
  // Leaves the pointer alone if it already names another dialog or was cleared by CloseFaceMaker.
  if (gFaceMaker == this) gFaceMaker = nullptr;
}

void FaceMakerDialog::DeleteEditFace() { editFace_.reset(); }

// 0 when there is no face, which is also the parent value used when no torso matters.
int32_t FaceMakerDialog::TorsoView() const { return editFace_ ? editFace_->GetPieceView(kTorso) : 0; }

// Gives null for the right eye and right brow, which have no tab.
PieceTypeButton* FaceMakerDialog::GetPieceType(int32_t piece) const {
  for (PieceTypeButton* b : pieceTypes_)
    if (b && b->GetValue() == piece) return b;
  return nullptr;
}

// Each control is made only if it is still missing, but every call starts the face afresh. The
// controls must come before NewFace, which selects a tab, fills a page and recolours stands and
// skin buttons.
void FaceMakerDialog::Build() {
  if (!standGroup_) {
    standGroup_ = owned_.Make<qorButtonGroup>();
    standGroup_->SetPlane(this);
    standGroup_->Init();
    for (int32_t i = 0; i < kStands; ++i) {
      stands_[i] = owned_.Make<FeatureStand>(i);
      AddRadioButton(stands_[i], standGroup_, kStandPicture, StandX(i), StandY(i), kStandPriority, nullptr, -1, -1,
                     -1, 0, 0);
      // Four looks unchecked, then four checked. For tone 1 these are plain cel 1, hover cel 8 + 1
      // = 9 and chosen cel 4 + 1 = 5; SetSkin works them out again for other tones.
      stands_[i]->SetCheckCels(1, 1, 1, 9, 5, 5, 5, 5);
      stands_[i]->SetPixelHit(1);
      stands_[i]->RefreshLook();
    }
  }
  BuildControls();
  if (!editFace_) {
    editFace_ = std::make_unique<FaceMakerFace>();
    editFace_->Init(this, nullptr);
    editFace_->SetOrigin(kEditFaceX, kEditFaceY);
  }
  NewFace();
  // Loaded over the new face, so a file that cannot be read still leaves a complete face to edit.
  if (!faceName_.empty()) LoadFace(faceName_.c_str(), true);
}

void FaceMakerDialog::BuildControls() {
  struct FunctionSpec {
    int32_t code;
    FuncButton::Handler handler;
    int32_t view, priority;
  };
  // A row's place becomes its index in functions_, and Show picks buttons by such indexes, so rows
  // cannot be reordered alone. The code also decides in FuncButton::HandleEvent whether a press
  // tolerates transparent pixels.
  const FunctionSpec specs[kFunctions] = {
      {0, &FaceMakerDialog::RandomFace, kRandomPicture, 2},   {0, &FaceMakerDialog::RemovePiece, kRemovePicture, 2},
      {0, &FaceMakerDialog::NewFace, kNewPicture, 2},         {20, &FaceMakerDialog::ShowHelp, kHelpPicture, 2},
      {21, &FaceMakerDialog::OpenRestore, kRestorePicture, 3}, {22, &FaceMakerDialog::OpenSave, kSavePicture, 4},
      {23, &FaceMakerDialog::Exit, kExitPicture, 5},
  };
  for (int32_t f = 0; f < kFunctions; ++f) {
    if (functions_[f]) continue;
    functions_[f] = owned_.Make<FuncButton>(specs[f].code, specs[f].handler);
    AddButton(functions_[f], specs[f].view, 0, 0, specs[f].priority, nullptr, -1, -1, -1);
    functions_[f]->SetPixelHit(1);
  }
  for (int32_t i = 0; i < 2; ++i) {
    if (pageArrows_[i]) continue;
    pageArrows_[i] = owned_.Make<FuncButton>(i, &FaceMakerDialog::TurnPage);
    AddButton(pageArrows_[i], kPageArrowPicture, 0, 0, 3, nullptr, -1, -1, -1);
    pageArrows_[i]->SetCels(4 * i, 4 * i + 1, 4 * i + 2, 4 * i + 3);
    // Holding the arrow down keeps turning pages; TurnPage stops at both ends.
    pageArrows_[i]->SetAutoRepeat(kRepeatDelay, kRepeatInterval);
  }
  for (int32_t i = 0; i < 4; ++i) {
    if (nudges_[i]) continue;
    nudges_[i] = owned_.Make<FuncButton>(i, &FaceMakerDialog::NudgePiece);
    AddButton(nudges_[i], kNudgePictures[i], 0, 0, 2 + i, nullptr, -1, -1, -1);
    nudges_[i]->SetAutoRepeat(kRepeatDelay, kRepeatInterval);
    // Stays disabled until UpdateNudgeButtons finds a piece that can be moved.
    nudges_[i]->Disable();
  }
  for (int32_t i = 0; i < kSkinTones; ++i) {
    if (skins_[i]) continue;
    skins_[i] = owned_.Make<FuncButton>(i, &FaceMakerDialog::SetSkin);
    AddButton(skins_[i], kSkinPictures[i], 0, 0, 2, nullptr, -1, -1, -1);
    skins_[i]->SetCels(kSkinPlain[0], kSkinPlain[1], kSkinPlain[2], kSkinPlain[3]);
  }
  if (!pieceTypeGroup_) {
    pieceTypeGroup_ = owned_.Make<qorButtonGroup>();
    pieceTypeGroup_->SetPlane(this);
    pieceTypeGroup_->Init();
    for (int32_t i = 0; i < 10; ++i) {
      const int32_t piece = kPieceTypeOrder[i];
      // Each tab has two cels, unlit and lit: hair has title offset 3, so it uses 6 and 7.
      const int32_t c = 2 * TitleOffset(piece);
      pieceTypes_[i] = owned_.Make<PieceTypeButton>(piece);
      AddRadioButton(pieceTypes_[i], pieceTypeGroup_, kPieceTypePicture, 0, 0, 6, nullptr, -1, -1, -1,
                     piece == kTorso, 1);
      // The chosen tab stays lit, so the person sees which piece the page shows.
      pieceTypes_[i]->SetCheckCels(c, c, c, c + 1, c + 1, c + 1, c + 1, c + 1);
      pieceTypes_[i]->RefreshLook();
    }
  }
  if (!pageGroup_) {
    pageGroup_ = owned_.Make<qorButtonGroup>();
    pageGroup_->SetPlane(this);
    pageGroup_->Init();
    for (int32_t i = 0; i < kPageRadios; ++i) {
      // Values count pages from 0 while labels count from 1. ShiftPageButtons renumbers both when
      // a page outside the row is opened.
      pageRadios_[i] = owned_.Make<PageButton>(i);
      AddRadioButton(pageRadios_[i], pageGroup_, kPageRadioPicture, kPageRadioX + kPageRadioStep * i, kPageRadioY, 2,
                     "", kPageFont, kPageFont, kPageFont, 0, 1);
      pageRadios_[i]->SetCheckCels(0, 1, 2, 3, 1, 1, 1, 1);
      PlaceLabel(pageRadios_[i], i + 1);
      pageRadios_[i]->RefreshLook();
    }
  }
  if (!title_) {
    title_ = owned_.Make<qorProp>();
    title_->SetPlane(this);
    title_->InitWithView(kTitlePicture, 0, 0, 9);
    title_->cycleSpeed = kTitleSpeed;
    title_->SetCycle(new qorOscillate());
    title_->Show();
  }
}

void FaceMakerDialog::Show() {
  // The plane comes first, because ShowPage shows tiles, stands and radios only while IsShown() is
  // true.
  qorPlane::Show();
  pieceTypeGroup_->Show();
  functions_[kRemove]->Show();
  for (FuncButton* b : nudges_) b->Show();
  for (FuncButton* b : skins_) b->Show();
  for (int32_t f : {kRandom, kHelp, kSave, kRestore, kNew, kExit}) functions_[f]->Show();
  title_->Show();
  if (editFace_) editFace_->Rebuild();
  for (FuncButton* b : pageArrows_) b->Show();
  // Comes last to settle which tiles, stands and radios the current page really needs.
  ShowPage(page_ * kPerPage, true);
}

// --- pages ---------------------------------------------------------------------------------

bool FaceMakerDialog::PairMode() const { return IsPairPiece(currentPiece_); }

int32_t FaceMakerDialog::GetEntryIndex(int32_t piece) const {
  if (!editFace_) return -1;
  const int32_t view = editFace_->GetPieceView(piece);
  // An absent piece has no entry, and -1 is what the nudge buttons and ShowPage take as none
  // chosen.
  if (view == 0) return -1;
  return catalogue_.IndexOf(piece, view, TorsoView());
}

int32_t FaceMakerDialog::PageCount() const {
  const int32_t n = catalogue_.Count(currentPiece_, TorsoView());
  // Rounds up: with 8 to a page, 17 entries need (17 + 7) / 8 = 3 pages. An empty list has 0
  // pages.
  return (n + kPerPage - 1) / kPerPage;
}

void FaceMakerDialog::SelectPieceType(int32_t type) {
  if (title_) {
    title_->SetView(kTitlePicture + TitleOffset(type));
    title_->SetCycle(new qorOscillate());
  }
  standGroup_->UncheckAll();
  // Tab and title follow the type, but the current piece may be its partner: a face with only a
  // right eye makes that the current piece, so that its entry is found and can be moved.
  int32_t piece = type;
  if (editFace_ && type == kLeftEye && editFace_->GetPieceView(kLeftEye) == 0 &&
      editFace_->GetPieceView(kRightEye) != 0)
    piece = kRightEye;
  if (editFace_ && type == kLeftBrow && editFace_->GetPieceView(kLeftBrow) == 0 &&
      editFace_->GetPieceView(kRightBrow) != 0)
    piece = kRightBrow;
  currentPiece_ = piece;
  // Stands choose a left and right piece together, so they answer presses only for eyes and brows.
  const bool pairType = type == kLeftEye || type == kLeftBrow;
  for (FeatureStand* s : stands_) {
    if (pairType) s->Enable();
    else s->Disable();
  }
  // Must be set before the next two calls, which read it to enable the arrows and to choose the
  // page.
  currentEntry_ = static_cast<int8_t>(GetEntryIndex(piece));
  UpdateNudgeButtons();
  // Dividing and multiplying rounds down to the page's first entry: with 8 to a page, entry 13
  // gives 8. No entry opens page 0.
  ShowPage(currentEntry_ < 0 ? 0 : currentEntry_ / kPerPage * kPerPage, false);
}

// Arranges the tiles for single pieces or for pairs. The same tiles serve both modes, so they are
// made once and then regrouped, moved and given other cels on each call.
void FaceMakerDialog::BuildSelectButtons(bool pairMode) {
  if (!selectorGroup_) {
    selectorGroup_ = owned_.Make<qorButtonGroup>();
    selectorGroup_->SetPlane(this);
    selectorGroup_->Init();
    for (int32_t i = 0; i < kSelectors; ++i) {
      selectors_[i] = owned_.Make<PieceSelectButton>();
      AddButton(selectors_[i], kSelectorPicture, 0, 0, kSelectorPriority, nullptr, -1, -1, -1);
      selectors_[i]->Hide();
    }
  }
  // Done before Clear, while the group still holds the tiles of the previous mode; single mode
  // uses fewer of them than pair mode.
  selectorGroup_->Hide();
  selectorGroup_->UncheckAll();
  selectorGroup_->Clear();
  const int32_t count = pairMode ? kSelectors : kPerPage;
  for (int32_t i = 0; i < count; ++i) {
    PieceSelectButton* s = selectors_[i];
    // In pair mode two tiles share a slot: tiles 6 and 7 are the left and right side of slot 3.
    const int32_t slot = pairMode ? i / 2 : i;
    s->SetValue(pairMode ? i / 2 : i);
    selectorGroup_->Add(s);
    s->SetPosition(StandX(slot), StandY(slot));
    if (!pairMode) s->SetCheckCels(0, 1, 2, 3, 1, 1, 1, 1);
    else if (i % 2 == 0) s->SetCheckCels(4, 5, 6, 7, 5, 5, 5, 5);
    else s->SetCheckCels(8, 9, 10, 11, 9, 9, 9, 9);
    s->RefreshLook();
    s->CreatePieceViews();
  }
  pairBuilt_ = pairMode ? 1 : 0;
  selectorGroup_->Show();
}

// Fills the page that starts at entry `first`, or the current entry's page for -1. With
// keepPageRadios the row's numbers and its checked radio are left alone; without it the row is
// moved to include the page and that page's radio is checked.
void FaceMakerDialog::ShowPage(int32_t first, bool keepPageRadios) {
  BuildSelectButtons(PairMode());
  standGroup_->UncheckAll();
  for (FeatureStand* s : stands_) {
    // Hair needs the stand between its front and back pictures; other pieces lie wholly in front
    // of it.
    s->SetPriority(currentPiece_ == kHair ? kHairStandPriority : kStandPriority);
    s->RefreshLook();
  }
  if (first == -1) {
    const bool absent = !editFace_ || editFace_->GetPieceView(currentPiece_) == 0;
    first = absent || currentEntry_ < 0 ? 0 : currentEntry_ / kPerPage * kPerPage;
  }
  const int32_t pages = PageCount();
  for (int32_t i = 0; i < kPageRadios; ++i) {
    if (i < pages && IsShown()) pageRadios_[i]->Show();
    else pageRadios_[i]->Hide();
  }
  if (!keepPageRadios) {
    pageGroup_->UncheckAll();
    // Set before ShiftPageButtons, which reads it to decide how far to move the row.
    page_ = static_cast<int8_t>(first / kPerPage);
    ShiftPageButtons();
    for (PageButton* r : pageRadios_) {
      if (r->GetValue() == page_) {
        r->Check();
        r->RefreshLook();
        break;
      }
    }
  } else {
    page_ = static_cast<int8_t>(first / kPerPage);
  }
  for (PageButton* r : pageRadios_) r->RefreshLook();
  UpdatePageArrows();

  const int32_t torso = TorsoView();
  const bool shown = IsShown() != 0;
  if (!PairMode()) {
    for (int32_t k = 0; k < kPerPage; ++k) {
      const int32_t e = first + k;
      PieceSelectButton* s = selectors_[k];
      // -1 marks the end of the list, so the last page hides its unused tiles and their stands.
      if (catalogue_.GetView(currentPiece_, e, torso) == -1) {
        s->Hide();
        stands_[k]->Hide();
        continue;
      }
      if (shown) s->Show();
      s->SetPiece(currentPiece_, e);
      if (e == currentEntry_) s->Check();
      else s->Uncheck();
      s->RefreshLook();
      // Torso and head tiles go without a stand.
      if (currentPiece_ == kTorso || currentPiece_ == kHead || !shown) stands_[k]->Hide();
      else stands_[k]->Show();
    }
  } else {
    const bool eyes = currentPiece_ == kLeftEye || currentPiece_ == kRightEye;
    // Relies on each right piece following its left one directly in Piece.
    const int32_t left = eyes ? kLeftEye : kLeftBrow, right = left + 1;
    for (int32_t k = 0; k < kPerPage; ++k) {
      const int32_t e = first + k;
      PieceSelectButton* l = selectors_[2 * k];
      PieceSelectButton* r = selectors_[2 * k + 1];
      // The left list alone decides where the pages end; both sides use the same index.
      if (catalogue_.GetView(left, e, torso) == -1) {
        l->Hide();
        r->Hide();
        stands_[k]->Hide();
        continue;
      }
      if (shown) {
        l->Show();
        r->Show();
        stands_[k]->Show();
      }
      l->SetPiece(left, e);
      r->SetPiece(right, e);
      // Only the side that is the current piece can show as chosen, even if its partner wears the
      // same entry.
      PieceSelectButton* current = currentPiece_ == left ? l : r;
      PieceSelectButton* other = current == l ? r : l;
      if (e == currentEntry_) current->Check();
      else current->Uncheck();
      other->Uncheck();
      l->RefreshLook();
      r->RefreshLook();
    }
  }
  // SetPiece shows its pictures even while the dialog is hidden, as during Build, so the whole
  // group is hidden again here.
  if (!shown) selectorGroup_->Hide();
}

// Moves the row of ten page numbers just far enough to include page_. With values 0..9 and page 12
// the base becomes 12 - 9 = 3, giving values 3..12 and labels 4..13; going on to page 1 makes the
// base 1. A page already in the row moves nothing.
void FaceMakerDialog::ShiftPageButtons() {
  const int32_t firstValue = pageRadios_[0]->GetValue();
  const int32_t lastValue = pageRadios_[kPageRadios - 1]->GetValue();
  int32_t base = firstValue;
  if (page_ > lastValue) base = page_ - (kPageRadios - 1);
  else if (page_ < firstValue) base = page_;
  if (base == firstValue) return;
  for (int32_t i = 0; i < kPageRadios; ++i) {
    pageRadios_[i]->SetValue(base + i);
    PlaceLabel(pageRadios_[i], base + i + 1);
  }
}

void FaceMakerDialog::UpdatePageArrows() {
  const int32_t pages = PageCount();
  if (page_ <= 0) pageArrows_[0]->Disable();
  else pageArrows_[0]->Enable();
  // With no pages at all this compares 0 with -1, so the next arrow is disabled as well.
  if (page_ >= pages - 1) pageArrows_[1]->Disable();
  else pageArrows_[1]->Enable();
}

void FaceMakerDialog::TurnPage(int32_t direction) {
  const int32_t pages = PageCount();
  int32_t page = page_ + (direction == 0 ? -1 : 1);
  // The inner max keeps the upper bound from being -1 for an empty list; clamp requires bounds in
  // order.
  page = std::clamp(page, 0, std::max(0, pages - 1));
  ShowPage(page * kPerPage, false);
}

// --- moving and skin -----------------------------------------------------------------------

void FaceMakerDialog::UpdateNudgeButtons() {
  // Torso and clothing stay where they are, and an absent piece has nothing to move.
  const bool on = currentPiece_ != kTorso && currentPiece_ != kClothing && currentEntry_ != -1;
  for (FuncButton* b : nudges_) {
    if (!b) continue;
    if (on) b->Enable();
    else b->Disable();
  }
}

// A pair counts as selected when no tile is checked and a usable stand is. ShowPage unchecks the
// stands, so turning the page ends the joint movement.
bool FaceMakerDialog::IsPairSelected() const {
  if (!selectorGroup_ || selectorGroup_->GetCheckedValue() != -1) return false;
  for (FeatureStand* s : stands_)
    if (s && s->IsChecked() && s->IsVisible() && s->IsEnabled()) return true;
  return false;
}

// Tells whether one more step stays within the limits. For a selected pair it tests the piece
// further along in that direction: with left dy -2 and right dy -5, a step up is judged by the
// right one.
bool FaceMakerDialog::CanMove(int32_t direction, int32_t piece) const {
  if (!editFace_ || !editFace_->GetFirstFeature(piece)) return false;
  int32_t p = piece;
  if (IsPairSelected() && piece + 1 < kPieceCount) {
    const int32_t r = piece + 1;
    const FaceMakerFace& f = *editFace_;
    switch (direction) {
      case 0: if (f.GetPieceDy(r) < f.GetPieceDy(piece)) p = r; break;
      case 1: if (f.GetPieceDx(r) >= f.GetPieceDx(piece)) p = r; break;
      case 2: if (f.GetPieceDy(r) > f.GetPieceDy(piece)) p = r; break;
      case 3: if (f.GetPieceDx(r) < f.GetPieceDx(piece)) p = r; break;
      default: break;
    }
  }
  const int32_t dx = editFace_->GetPieceDx(p), dy = editFace_->GetPieceDy(p);
  switch (direction) {
    // Limits are inclusive: with MinDy -5, a piece at -4 may still go to -5 but no further.
    case 0: return dy - 1 >= editFace_->MinDy(p);
    case 1: return dx + 1 <= editFace_->MaxDx(p);
    case 2: return dy + 1 <= editFace_->MaxDy(p);
    case 3: return dx - 1 >= editFace_->MinDx(p);
    default: return false;
  }
}

void FaceMakerDialog::NudgePiece(int32_t direction) {
  if (!editFace_ || currentPiece_ == kTorso || currentPiece_ == kClothing) return;
  const FaceData before = editFace_->Data();
  if (CanMove(direction, currentPiece_)) {
    const bool horizontal = direction == 1 || direction == 3;
    // y grows downwards, so down counts as positive together with right.
    const bool positive = direction == 1 || direction == 2;
    const bool pair = IsPairSelected();
    editFace_->Nudge(currentPiece_, horizontal, positive);
    // One CanMove answer covers both pieces, so they step together or not at all and keep their
    // distance.
    if (pair) editFace_->Nudge(currentPiece_ + 1, horizontal, positive);
  }
  if (FaceDataDiffers(before, editFace_->Data())) SetModified();
}

void FaceMakerDialog::SetSkin(int32_t cel) {
  if (!editFace_) return;
  // Compared before the tone is stored. NewFace and LoadFace therefore clear the modified flag
  // after calling this, not before.
  if (cel != editFace_->GetSkinCel()) SetModified();
  editFace_->SetSkinCel(cel);
  for (int32_t i = 0; i < kSkinTones; ++i) {
    const int32_t* look = i == cel ? kSkinChosen : kSkinPlain;
    skins_[i]->SetCels(look[0], look[1], look[2], look[3]);
  }
  // A tone from a file not written here has no button; the stands show the
  // nearest tone.
  const int32_t c = std::clamp(cel, 0, kSkinTones - 1);
  for (FeatureStand* s : stands_) {
    // For tone 2: plain 2, hover 10, chosen 6.
    s->SetCheckCels(c, c, c, c + 8, c + 4, c + 4, c + 4, c + 4);
    s->RefreshLook();
  }
  UpdateSelectSkin();
}

void FaceMakerDialog::UpdateSelectSkin() {
  // Other pieces have no skin-coloured tiles.
  if (currentPiece_ != kTorso && currentPiece_ != kHead) return;
  const int32_t cel = editFace_ ? editFace_->GetSkinCel() : 1;
  for (PieceSelectButton* s : selectors_)
    if (s && s->IsVisible()) s->SetSkin(cel);
}

bool FaceMakerDialog::FaceDataDiffers(const FaceData& a, const FaceData& b) {
  // The reserved bytes are left out, as no button edits them.
  return a.skinCel != b.skinCel || a.pieceView != b.pieceView || a.dx != b.dx || a.dy != b.dy;
}

// --- whole faces ---------------------------------------------------------------------------

void FaceMakerDialog::NewFace(int32_t) {
  if (!editFace_) return;
  editFace_->Clear();
  editFace_->Data().reserved.fill(0);
  // With an empty catalogue the views become -1, a value that a saved face may hold.
  const int32_t torso = catalogue_.GetView(kTorso, 0);
  editFace_->Data().pieceView[kTorso] = torso;
  editFace_->Data().pieceView[kClothing] = catalogue_.GetView(kClothing, 0, torso);
  editFace_->Data().pieceView[kHead] = catalogue_.GetView(kHead, 0);
  // The pieces were written straight into the data, so the drawn face is rebuilt once for all of
  // them.
  editFace_->Rebuild();
  pieceTypeGroup_->SelectValue(kTorso);
  SelectPieceType(kTorso);
  SetSkin(1);
  // Last, because SetSkin may have marked the face as modified.
  ClearModified();
}

void FaceMakerDialog::RandomFace(int32_t) {
  if (!editFace_) return;
  // Starts from a new face so that offsets and reserved bytes from the previous one do not carry
  // over.
  NewFace();
  FaceData& d = editFace_->Data();
  d.skinCel = static_cast<uint8_t>(RandomRange(kSkinTones));
  // With the house's own parts the brows and the beard take the hair's colour.
  const bool houseParts = catalogue_.Count(kHair) == PartCount(kHair) &&
                          catalogue_.Count(kLeftBrow) == PartCount(kLeftBrow) &&
                          catalogue_.Count(kFacialHair) == PartCount(kFacialHair);
  // Stays -1 until hair is drawn. The loop follows the order of Piece, which puts hair before
  // brows and facial hair, and the torso before its clothing.
  int32_t hairColour = -1;
  for (int32_t piece = 0; piece < kPieceCount; ++piece) {
    if (piece == kRightEye || piece == kRightBrow) continue;  // drawn with the left one
    const uint32_t r = RandomRange(2);
    // Facial hair and glasses are left off when the draw is not 0; the other pieces ignore r.
    if ((piece == kFacialHair || piece == kGlasses) && r != 0) {
      d.pieceView[static_cast<size_t>(piece)] = 0;
      continue;
    }
    const int32_t parent = d.pieceView[kTorso];
    int32_t index = catalogue_.RandomIndex(piece, piece == kClothing ? parent : 0);
    // Keeps the drawn shape and replaces its colour. If kBrowColours were 5, index 11 with hair
    // colour 4 would give 11 / 5 * 5 + 3 = 13.
    if (houseParts && hairColour >= 0 && piece == kLeftBrow)
      index = index / kBrowColours * kBrowColours + kBrowColourOfHair[hairColour];
    if (houseParts && hairColour >= 0 && piece == kFacialHair)
      index = index / kFacialHairColours * kFacialHairColours + kBeardColourOfHair[hairColour];
    // House hair is listed shape by shape with its colours side by side, so the remainder is the
    // colour.
    if (houseParts && piece == kHair) hairColour = index % kHairColours;
    d.pieceView[static_cast<size_t>(piece)] = catalogue_.GetView(piece, index, parent);
    if (piece == kLeftEye || piece == kLeftBrow)
      d.pieceView[static_cast<size_t>(piece + 1)] = catalogue_.GetView(piece + 1, index, parent);
  }
  editFace_->Rebuild();
  // The random entry replaces the old one first; ShowPage(-1) then opens the page that holds it.
  currentEntry_ = static_cast<int8_t>(GetEntryIndex(currentPiece_));
  ShowPage(-1, false);
  SetSkin(editFace_->GetSkinCel());
  // Set outright: the tone is already in the data, so SetSkin sees no difference.
  SetModified();
}

// Takes an optional piece off the face, both sides for eyes and brows. Torso, clothing and head
// cannot be absent, so they go back to their first entry instead.
void FaceMakerDialog::RemovePiece(int32_t) {
  if (!editFace_) return;
  const FaceData before = editFace_->Data();
  const int32_t piece = currentPiece_;
  const bool eyes = piece == kLeftEye || piece == kRightEye;
  const bool brows = piece == kLeftBrow || piece == kRightBrow;
  if (piece != kTorso && piece != kClothing && piece != kHead) {
    standGroup_->UncheckAll();
    selectorGroup_->UncheckAll();
    if (eyes || brows) {
      const int32_t left = eyes ? kLeftEye : kLeftBrow;
      editFace_->SetPieceView(left, 0);
      editFace_->SetPieceView(left + 1, 0);
    } else {
      editFace_->SetPieceView(piece, 0);
    }
    currentEntry_ = -1;
  } else {
    const int32_t checked = selectorGroup_->GetCheckedValue();
    // True for a choice on the first page, and for none (-1). Entry 0 may then be on view, so its
    // tile is checked and applied; for a choice on a later page clearing the check is enough.
    if (checked < kPerPage) {
      selectorGroup_->UncheckAll();
      for (int32_t k = 0; k < kPerPage; ++k) {
        PieceSelectButton* s = selectors_[k];
        if (s->IsVisible() && s->GetValue() == 0) {
          s->Check();
          s->Activate();
          break;
        }
      }
    } else {
      selectorGroup_->UncheckAll();
    }
    editFace_->SetPieceView(piece, catalogue_.GetView(piece, 0, TorsoView()));
    // TorsoView() now gives the first torso, so the clothing is looked up under that one.
    if (piece == kTorso) editFace_->SetPieceView(kClothing, catalogue_.GetView(kClothing, 0, TorsoView()));
    currentEntry_ = 0;
  }
  for (PieceSelectButton* s : selectors_) s->RefreshLook();
  if (FaceDataDiffers(before, editFace_->Data())) SetModified();
  UpdateNudgeButtons();
}

// --- files and leaving ---------------------------------------------------------------------

bool FaceMakerDialog::LoadFace(const char* name, bool hasExtension) {
  if (!editFace_ || !name) return false;
  const std::string file = hasExtension ? std::string(name) : std::string(name) + kFaceExtension;
  FaceData data;
  // No catalogue is passed, so a face naming pictures that are not offered can still be opened. An
  // unsafe name gives an empty path and reads as missing.
  const FaceFileStatus status = ReadFaceFile(FacePath(file), &data);
  if (status != FaceFileStatus::kOk) {
    DebugPrint("Face %s not loaded: %s\n", file.c_str(), DescribeStatus(status));
    return false;
  }
  editFace_->SetData(data);
  const int32_t type = pieceTypeGroup_->GetCheckedValue();
  // Selecting the same tab again works out the current piece, entry and page for the loaded face.
  SelectPieceType(type >= 0 ? type : kTorso);
  editFace_->Rebuild();
  SetSkin(editFace_->GetSkinCel());
  // Follows SetSkin so that a freshly loaded face counts as unchanged.
  ClearModified();
  return true;
}

// Takes the name without its extension. If writing fails, the modified flag stays set and Exit
// will still ask about saving.
bool FaceMakerDialog::SaveFace(const char* name) {
  if (!editFace_ || !name) return false;
  std::string error;
  const std::string file = std::string(name) + kFaceExtension;
  if (!WriteFace(name, editFace_->Data(), &error)) {
    if (Game* game = GetCasinoGame()) {
      game->ShowFileError(FaceFolder() + file, error, "Your face",
                          "The face maker stays open, and the face you made is kept.");
    }
    return false;
  }
  if (players::LoginDialog* login = players::GetLoginDialog()) login->AddSavedFace(file.c_str());
  ClearModified();
  return true;
}

void FaceMakerDialog::ShowHelp(int32_t) { ShowHelpTopic(kFaceMakerHelpTopic); }
void FaceMakerDialog::OpenRestore(int32_t) { OpenSaveFaceDialog(SaveFaceDialog::kRestore); }
void FaceMakerDialog::OpenSave(int32_t) { OpenSaveFaceDialog(SaveFaceDialog::kSave); }

void FaceMakerDialog::Exit(int32_t) {
  // An unchanged face closes without a question. Yes opens the save dialog and keeps the face
  // maker open; any other answer closes it and drops the changes.
  if (IsModified() &&
      ShowMessageBox(nullptr, kSaveThisFace, kExitCaption, host::MB_TASKMODAL | host::MB_YESNO) == host::IDYES) {
    exitAfterSave_ = 1;
    OpenSave();
    return;
  }
  CloseFaceMaker();
}

// --- opening and closing -------------------------------------------------------------------

FaceMakerDialog* OpenFaceMaker(const char* faceFile) {
  if (players::LoginDialog* login = players::GetLoginDialog()) login->Hide();
  // If the face maker is open already, faceFile is ignored and the face being edited is shown
  // again.
  if (!gFaceMaker) {
    // Assigned before Build, since the tiles filled there look the dialog up through gFaceMaker
    // and would stay empty without it.
    gFaceMaker = new FaceMakerDialog(faceFile && *faceFile ? faceFile : nullptr);
    gFaceMaker->Build();
    gFaceMaker->Center(0, 0);
  }
  gFaceMaker->Show();
  return gFaceMaker;
}

void CloseFaceMaker() {
  FaceMakerDialog* d = gFaceMaker;
  if (!d) return;
  // The save dialog goes first, while the face maker and its face still exist.
  CloseSaveFaceDialog();
  // The face is drawn on the dialog's plane, so it has to go before the dialog is disposed of.
  d->DeleteEditFace();
  d->Hide();
  d->Dispose();
  gFaceMaker = nullptr;
  if (players::LoginDialog* login = players::GetLoginDialog()) login->Show();
}

}  // namespace faces
