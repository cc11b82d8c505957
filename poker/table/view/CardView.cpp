/*
 * Keeps one picture view per card number, made on first use and reused after that, and lifts a
 * view while it flies. ShowFace and ShowBack both go through EnsureView, then set picture, cel and
 * priority again, so the same view can turn from face to back.
 */
#include "poker/table/view/CardView.h"

namespace poker {

void CardMotion::Attach(qorActor* view) {
  qorMotion::Attach(view);
  savedPriority_ = view->GetPriority();
  view->SetPriority(kCardFlightPriority);
}

// The priority goes back first, because savedPriority_ is gone after the base call.
void CardMotion::Arrive() {
  if (client_) client_->SetPriority(savedPriority_);
  qorMotion::Arrive();  // deletes this motion
}

CardView* CardViews::Find(const Card& card) const {
  const int32_t n = card.GetValue();
  return n >= 0 && n < kDeckSize ? views_[n].get() : nullptr;
}

// A number outside 0 to kDeckSize - 1 gives null, and the show methods then draw nothing.
CardView* CardViews::EnsureView(const Card& card) {
  const int32_t n = card.GetValue();
  if (n < 0 || n >= kDeckSize) return nullptr;
  if (!views_[n]) {
    auto view = std::make_unique<CardView>();
    view->Hide();
    view->SetView(kCardPicture);
    view->SetCel(0);
    view->Init();
    views_[n] = std::move(view);
  }
  return views_[n].get();
}

void CardViews::ShowFace(const Card& card) {
  CardView* view = EnsureView(card);
  if (!view) return;
  view->SetView(kCardPicture);
  view->SetCel(card.GetValue());
  view->SetPriority(kCardFacePriority);
  view->Show();
}

void CardViews::ShowBack(const Card& card, int32_t frontmost) {
  CardView* view = EnsureView(card);
  if (!view) return;
  view->SetView(kCardPicture);
  view->SetCel(kCardBackCel);
  view->SetPriority(frontmost ? kCardFacePriority : kCardLowBackPriority);
  view->Show();
}

void CardViews::HideAll() {
  for (auto& v : views_) {
    if (v) v->Hide();
  }
}

}  // namespace poker
