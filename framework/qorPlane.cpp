#include "framework/qorPlane.h"

#include "framework/qorEvent.h"
#include "framework/qorGame.h"
#include "framework/qorRoom.h"

qorPlane::qorPlane(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
  if (qorGame* game = GetGame(); game && game->GetRoom()) game->GetRoom()->AddPlane(this);
}

qorPlane::~qorPlane() {
  if (qorGame* game = GetGame(); game && game->GetRoom()) game->GetRoom()->RemovePlane(this);
}

int32_t qorPlane::HandleEvent(qorEvent* event) { return event->claimed; }

void qorPlane::Step() {}
