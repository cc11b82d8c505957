/*
 * Cuts a rectangle into the up to four bands that another leaves uncovered.
 */
#include "platform/graphics/qorRect.h"

int qorRECT::Subtract(const qorRECT& o, qorRECT out[4]) const {
  if (IsEmpty()) return 0;
  if (!Intersects(o)) {
    out[0] = *this;
    return 1;
  }
  const qorRECT i = Intersection(o);
  const int32_t bandTop = top > i.top ? top : i.top;
  const int32_t bandBottom = bottom < i.bottom ? bottom : i.bottom;
  int n = 0;
  // (0, 0, 10, 10) minus (3, 3, 6, 6) gives (0, 0, 10, 3), (0, 3, 3, 6), (6, 3, 10, 6) and (0, 6,
  // 10, 10), none overlapping.
  if (top < i.top) out[n++] = qorRECT(left, top, right, i.top);
  if (left < i.left) out[n++] = qorRECT(left, bandTop, i.left, bandBottom);
  if (i.right < right) out[n++] = qorRECT(i.right, bandTop, right, bandBottom);
  if (i.bottom < bottom) out[n++] = qorRECT(left, i.bottom, right, bottom);
  return n;
}
