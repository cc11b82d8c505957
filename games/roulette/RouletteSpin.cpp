// The spin: the close-up of the wheel while the ball runs (a click or a key ends
// it at once with the same pocket), the croupier's call, the dolly's flight to
// the winning number and the board of the last numbers.

#include "games/roulette/Roulette.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "casino/CasinoRoom.h"
#include "casino/room/RoomHelpers.h"
#include "framework/qorEvent.h"
#include "framework/qorMotion.h"
#include "framework/qorPlane.h"
#include "framework/qorSound.h"
#include "games/roulette/RouletteInternal.h"
#include "games/roulette/RouletteResources.h"
#include "games/roulette/RouletteSounds.h"
#include "games/roulette/RouletteSpotPoints.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/resources/DecodedCel.h"
#include "platform/resources/TSprite.h"
#include "platform/system/Random.h"

using namespace roulette;
using namespace roulettetable;

// --- the spin ------------------------------------------------------------------------------------

int32_t RouletteWheelBackground::HandleEvent(qorEvent* event) {
  if (!IsVisible() || event->claimed) return 0;
  if (event->type != MOUSE_DOWN && event->type != KEY_CHAR) return 0;
  event->claimed = 1;
  if (CasinoRoom* room = casinoroom::Room()) {
    if (qorSound* s = room->GetSound(0)) s->Stop();
  }
  if (Roulette* r = TheRoulette()) r->FinishSpin();
  return 1;
}

RouletteWheelBackground::RouletteWheelBackground() = default;

RouletteWheelBackground::~RouletteWheelBackground() = default;

qorRECT RouletteWheelBackground::OpaqueCover(const qorRECT& dirty) {
  if (!IsVisible() || opacity_ != 255 || !HasCel() || !Unpacked() || !solid_) return qorRECT();
  return celRect_.Intersection(dirty);
}

const DecodedCel* RouletteWheelBackground::Unpacked() {
  if (!HasCel()) return nullptr;
  if (unpacked_ && picture_ == unpackedPicture_ && loop_ == unpackedLoop_ && cel_ == unpackedCel_ &&
      picture_->GetColourStamp() == unpackedStamp_)
    return unpacked_.get();
  unpacked_.reset();
  solid_ = false;
  const TexCel* cel = picture_->GetCel(loop_, cel_);
  if (!cel) return nullptr;
  unpacked_ = std::make_unique<DecodedCel>(DecodeCel(*cel, picture_->GetColours()));
  unpackedPicture_ = picture_;
  unpackedLoop_ = loop_;
  unpackedCel_ = cel_;
  unpackedStamp_ = picture_->GetColourStamp();
  // Solid: every row one span of copied or filled pixels after another, from
  // the first column to the last (a clear pixel is left out of the spans, a
  // blended one has its own kind).
  const DecodedCel& d = *unpacked_;
  solid_ = d.width > 0 && d.height > 0;
  for (int32_t y = 0; y < d.height && solid_; ++y) {
    int32_t x = 0;
    for (uint32_t i = d.rowStart[static_cast<size_t>(y)]; i < d.rowStart[static_cast<size_t>(y) + 1]; ++i) {
      const DecodedSpan& span = d.spans[i];
      if (span.x != x || (span.kind != DecodedSpan::kCopy && span.kind != DecodedSpan::kFill)) break;
      x += span.count;
    }
    solid_ = x == d.width;
  }
  return unpacked_.get();
}

const TexCel* RouletteWheelBackground::HeadOver(const qorRECT& part) const {
  if (!head_ || head_->GetPlane() != plane_ || !head_->IsInited() || !head_->IsVisible() ||
      head_->GetOpacity() != 255 || !head_->HasCel() || head_->GetPriority() <= GetPriority())
    return nullptr;
  if (!head_->GetCelRect().Intersects(part)) return nullptr;
  return head_->GetPicture()->GetCel(head_->GetLoop(), head_->GetCel());
}

namespace {

/// Column ranges [first, second) of a plane row.
using Ranges = std::vector<std::pair<int32_t, int32_t>>;

/// The columns of a cel row (placed from `left` to `right`) whose pixels a draw
/// at full opacity sets whatever lies under them: its opaque and filled runs.
void SolidRuns(const TexRow& row, int32_t left, int32_t right, Ranges* out) {
  out->clear();
  TexRunReader runs(row);  // a damaged run ends the row for the draw too
  TexRun run;
  int32_t x = left;
  while (runs.Next(&run)) {
    const int32_t stop = std::min(x + run.length, right);
    if ((run.kind == kRunOpaque || run.kind == kRunFill) && x < stop) {
      if (!out->empty() && out->back().second == x) out->back().second = stop;
      else out->emplace_back(x, stop);
    }
    x += run.length;
  }
}

}  // namespace

void RouletteWheelBackground::Draw(const qorRECT& dirty) {
  if (!HasCel() || !plane_ || !IsVisible() || opacity_ == 0) return;
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty()) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  const DecodedCel* cel = Unpacked();
  if (!frame || !cel) return;
  const int32_t planeLeft = plane_->GetLeft(), planeTop = plane_->GetTop();
  const qorRECT dest = part.Offset(planeLeft, planeTop);
  const TexCel* head = opacity_ == 255 ? HeadOver(part) : nullptr;
  if (!head || frame->GetBytesPerPixel() != 4 || cel->width != celRect_.Width() ||
      cel->height != celRect_.Height() || !qorRECT(0, 0, frame->GetWidth(), frame->GetHeight()).ContainsRect(dest)) {
    DrawOpacity = opacity_;
    DrawDecodedCel(*cel, frame, dest, part.Offset(-celRect_.left, -celRect_.top));
    DrawOpacity = 255;
    return;
  }
  // Row by row, each span of the close-up drawn where the head leaves it seen.
  const qorRECT headRect = head_->GetCelRect();
  Ranges solid;
  for (int32_t y = part.top; y < part.bottom; ++y) {
    auto* dst = reinterpret_cast<uint32_t*>(frame->GetRow(y + planeTop)) + planeLeft;
    const int32_t headRow = y - headRect.top;
    if (headRow >= 0 && headRow < head->height && static_cast<size_t>(headRow) < head->rows.size())
      SolidRuns(head->rows[static_cast<size_t>(headRow)], headRect.left, headRect.right, &solid);
    else
      solid.clear();
    const size_t row = static_cast<size_t>(y - celRect_.top);
    size_t k = 0;
    for (uint32_t i = cel->rowStart[row]; i < cel->rowStart[row + 1]; ++i) {
      const DecodedSpan& span = cel->spans[i];
      const int32_t spanLeft = span.x + celRect_.left;
      int32_t at = std::max(spanLeft, part.left);
      const int32_t to = std::min(spanLeft + span.count, part.right);
      while (k < solid.size() && solid[k].second <= at) ++k;
      for (size_t j = k; at < to;) {
        const int32_t stop = j < solid.size() ? std::min(solid[j].first, to) : to;
        if (stop > at) {
          const uint32_t* c = cel->colours.data() + span.first +
                              (span.kind == DecodedSpan::kFill ? 0 : static_cast<uint32_t>(at - spanLeft));
          ApplyDecodedSpan(span.kind, dst + at, c, stop - at, 255);
        }
        if (j >= solid.size() || solid[j].first >= to) break;
        at = std::max(at, solid[j].second);
        ++j;
      }
    }
  }
}

void RouletteWheelHead::Draw(const qorRECT& dirty) {
  if (!HasCel() || !plane_ || !IsVisible() || opacity_ == 0) return;
  const qorRECT part = celRect_.Intersection(dirty);
  if (part.IsEmpty()) return;
  PixelBuffer* frame = qorPlane::GetFrameBuffer();
  const TexCel* cel = picture_->GetCel(loop_, cel_);
  if (!frame || !cel) return;
  DrawOpacity = opacity_;
  DrawTexCel(*cel, picture_->GetColours(), frame, part.Offset(plane_->GetLeft(), plane_->GetTop()),
             part.Offset(-celRect_.left, -celRect_.top));
  DrawOpacity = 255;
}

void Roulette::SpinWheel() {
  qorScript* script = Script();
  CasinoRoom* room = casinoroom::Room();
  table_.StartSpin();
  spinning_ = true;
  if (!Animated()) {
    table_.Spin().RunToEnd();
    FinishSpin();
    return;
  }
  if (room && room->GetMenuBar()) room->GetMenuBar()->DisableButtons();
  int32_t line = static_cast<int32_t>(RandomRange(kNoMoreBetsLines));
  if (line == kNoMoreBetsLine) line = 1;
  if (CroupierSpeaks()) dealer_->Say(kSpeechNoMoreBets, line, nullptr, 0);
  ShowAllChips(false);
  for (auto& p : players_)
    if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->HideFigure(1);
  animating_ = true;
  wheelBackground_->SetView(kWheelBackgroundPicture);
  wheelBackground_->Show();
  ball_->SetView(kBallPicture);
  wheel_->SetView(kWheelPicture);
  tableView_->Hide();
  historyBoard_->Hide();
  for (auto& v : historyViews_) v->Hide();
  PlayEffect(kSoundBallSpin, 3);
  script->SetSubScript(new SpinWheelScript());
}

bool Roulette::StepSpin() {
  SpinCounters& spin = table_.Spin();
  wheel_->SetCel(spin.Step() % (kSpinSteps));
  wheel_->Show();
  ball_->SetCel(spin.BallPosition());
  ball_->Show();
  const bool done = spin.Advance();
  if (spin.Step() == kSpinDropStep) PlayEffect(kSoundBallDrop);
  return done;
}

void Roulette::FinishSpin() {
  auto* script = static_cast<RouletteRoomScript*>(Script());
  CasinoRoom* room = casinoroom::Room();
  if (!spinning_) return;  // a late click on the close-up
  spinning_ = false;
  table_.Spin().RunToEnd();
  if (animating_) {
    animating_ = false;
    if (room && room->GetMenuBar()) room->GetMenuBar()->EnableButtons();
    for (auto& p : players_)
      if (BoardCharacter* c = p && p->IsPresent() ? BoardOf(p.get()) : nullptr) c->ApplyLook();
    tableView_->Show();
    historyBoard_->Show();
    wheelBackground_->Hide();
    ball_->Hide();
    wheel_->Hide();
    ShowAllChips(true);
  }
  const int32_t pocket = table_.FinishSpin();
  ++spins_;
  if (script) script->SetSubScript(nullptr);
  if (CroupierSpeaks()) {
    const DealerCall call = DealerCallFor(pocket);
    if (call.line >= 0) dealer_->Say(call.group, call.line, nullptr, 0);
    else dealer_->SayRandomLine(call.group, nullptr, 0);
  }
  if (script) script->SetNextState(kStateAdvanceTurn);
  UpdateHistory();
  PlaceMarker();
}

void SpinWheelScript::EnterState(int32_t state) {
  qorScript::EnterState(state);
  Roulette* r = TheRoulette();
  if (!r) return;
  if (r->StepSpin()) {
    r->FinishSpin();  // removes this script
    return;
  }
  SetNextState(state + 1);
  WakeAfter(2 * kSpinStateTicks);
}

// --- the winning number --------------------------------------------------------------------------

void Roulette::PlaceMarker() {
  const int32_t pocket = table_.WinningNumber();
  qorScript* script = Script();
  if (!marker_ || !IsValidSpot(pocket)) {
    if (script) script->WakeAfter(0);
    return;
  }
  const SpotPoint p = kSpotChipPoints[pocket];
  const int32_t tx = p.x - kDollyFootX, ty = p.y - kDollyFootY;
  marker_->SetPosition(static_cast<int32_t>(RandomRange(kMarkerStartXRange)), kMarkerStartY);
  marker_->Show();
  if (!Animated()) {
    marker_->SetPosition(tx, ty);
    if (script) script->WakeAfter(0);
    return;
  }
  auto* flight = new qorOrbitalMotion(script, tx, ty, kMarkerRadius);
  flight->SetSteps(kMarkerSteps);
  flight->SetTurns(kMarkerTurns);
  flight->SetRatio(1.0f);
  marker_->SetMotion(flight);
}

void Roulette::UpdateHistory() {
  const SpinHistory& h = table_.History();
  for (int32_t i = 0; i < SpinHistory::kEntries; ++i) {
    qorView* v = historyViews_[i].get();
    if (!v) continue;
    const int32_t pocket = h.At(i);
    if (pocket < 0) {
      v->Hide();
      continue;
    }
    v->SetCel(pocket);
    v->SetPosition(kHistoryFirstX + kHistoryColumnStep * (i % kHistoryColumns),
                   kHistoryRowOriginY[i / kHistoryColumns]);
    if (!animating_) v->Show();
  }
}
