#pragma once
// qorRECT: a rectangle of whole pixels, right and bottom exclusive. It is the
// element of the window's dirty-rectangle list and the rectangle type of the
// framework's features.

#include <cstdint>

struct qorRECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr qorRECT() = default;
  constexpr qorRECT(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  /// No area: zero or negative width or height.
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  /// All four sides equal.
  constexpr bool Equals(const qorRECT& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  constexpr bool operator==(const qorRECT& o) const { return Equals(o); }
  /// The two share an area of at least one pixel (touching edges do not count).
  constexpr bool Intersects(const qorRECT& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  constexpr bool ContainsPoint(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
  /// `o` lies inside this rectangle.
  constexpr bool ContainsRect(const qorRECT& o) const {
    return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
  }
  /// This rectangle lies inside `o`.
  constexpr bool IsInside(const qorRECT& o) const { return o.ContainsRect(*this); }

  /// The common part; (0, 0, 0, 0) when there is none.
  constexpr qorRECT Intersection(const qorRECT& o) const {
    const qorRECT r(left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
                    bottom < o.bottom ? bottom : o.bottom);
    return r.IsEmpty() ? qorRECT() : r;
  }
  /// The smallest rectangle holding both; an empty rectangle adds nothing, and
  /// the union of two empty ones is (0, 0, 0, 0).
  constexpr qorRECT Union(const qorRECT& o) const {
    if (IsEmpty()) return o.IsEmpty() ? qorRECT() : o;
    if (o.IsEmpty()) return *this;
    return qorRECT(left < o.left ? left : o.left, top < o.top ? top : o.top, right > o.right ? right : o.right,
                   bottom > o.bottom ? bottom : o.bottom);
  }
  constexpr qorRECT Offset(int32_t dx, int32_t dy) const { return qorRECT(left + dx, top + dy, right + dx, bottom + dy); }

  /// Writes the bands of this rectangle outside `o`, in the order above, left,
  /// right, below, and returns how many (0 to 4). When the two do not
  /// intersect, the one band is this whole rectangle (none when it is empty).
  int Subtract(const qorRECT& o, qorRECT out[4]) const;
};
