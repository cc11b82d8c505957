#pragma once
// Where each painted thing of a floor area stands: the layout the area
// pictures and their hot-spot shapes are drawn from (floor/floor_art.cpp), so
// that every shape lies exactly on its painted object. Made from the navigator
// tables: things on the back wall (doors, the cashier, the keno board, the race
// screens, a painting) spread along it, tables and machines in three rows on
// the carpet, smaller towards the back, clear of the map in the lower right.

#include <cstdint>
#include <string>
#include <vector>

#include "floor/NavigatorTables.h"

namespace floorplan {

enum class Thing { Door, Cashier, Painting, KenoBoard, RaceScreen, Slot, VideoPoker, Special, Blackjack, Craps,
                   Roulette, PaiGow, Poker, HorseTable };

struct Placed {
  Thing thing;
  double x, y, w, h;
  /// The row on the carpet, 0 at the back; -1 on the wall.
  int32_t row;
  int32_t spot;
};

inline Thing ThingOf(const HotSpotRecord& r) {
  switch (r.action) {
    case 1:
      return Thing::Door;
    case 3:
      return Thing::Cashier;
    case 2:
      switch (r.a1) {
        case 0: return Thing::Blackjack;
        case 1: return Thing::Craps;
        case 2: return Thing::KenoBoard;
        case 3: return Thing::PaiGow;
        case 4: return Thing::Poker;
        case 5: return Thing::Roulette;
        case 6: return Thing::Slot;
        case 7: return Thing::VideoPoker;
        case 8: return Thing::RaceScreen;
        default: return Thing::Special;
      }
    default:
      return Thing::Painting;
  }
}

inline bool OnWall(Thing t) {
  return t == Thing::Door || t == Thing::Cashier || t == Thing::Painting || t == Thing::KenoBoard ||
         t == Thing::RaceScreen;
}

inline bool IsMachine(Thing t) { return t == Thing::Slot || t == Thing::VideoPoker || t == Thing::Special; }

/// The floor line where the back wall meets the carpet.
inline constexpr double kHorizon = 196;

inline std::vector<Placed> LayOut(const AreaRecord& area) {
  std::vector<Placed> out(area.spotCount);
  std::vector<int32_t> wall, floor;
  for (int32_t i = 0; i < area.spotCount; ++i) {
    const Thing t = ThingOf(area.spots[i]);
    out[i] = Placed{t, 0, 0, 0, 0, -1, i};
    (OnWall(t) ? wall : floor).push_back(i);
  }
  // The wall: equal bays across the width.
  const double bay = wall.empty() ? 0 : 600.0 / wall.size();
  for (size_t k = 0; k < wall.size(); ++k) {
    Placed& p = out[wall[k]];
    double w = 66, h = 118, top = kHorizon - 118;
    switch (p.thing) {
      case Thing::Cashier: w = 104, h = 92, top = kHorizon - 96; break;
      case Thing::Painting: w = 46, h = 38, top = 78; break;
      case Thing::KenoBoard: w = 150, h = 100, top = 62; break;
      case Thing::RaceScreen: w = 150, h = 96, top = 62; break;
      default: break;
    }
    if (w > bay - 10) w = bay - 10;
    p.x = 20 + bay * k + (bay - w) / 2;
    p.y = top;
    p.w = w;
    p.h = h;
  }
  // The carpet: three rows, the front one short of the map; each row takes its
  // share by its room, and everything shrinks a little when the rows overflow.
  struct Row {
    double bottom, scale, left, right;
  };
  const Row rows[] = {{260, 0.72, 14, 626}, {326, 0.84, 14, 626}, {444, 1.0, 14, 404}};
  for (double shrink = 1.0; shrink > 0.3; shrink *= 0.92) {
    auto widthOf = [&](Thing t, double s) { return (IsMachine(t) ? 38.0 : 124.0) * s * shrink; };
    auto heightOf = [&](Thing t, double s) { return (IsMachine(t) ? 76.0 : 62.0) * s * shrink; };
    auto gapOf = [&](Thing t, double s) { return (IsMachine(t) ? 4.0 : 16.0) * s * shrink; };
    double average = 0;
    for (int32_t i : floor) average += widthOf(out[i].thing, 1) + gapOf(out[i].thing, 1);
    if (!floor.empty()) average /= floor.size();
    double capacity[3];
    for (int32_t r = 0; r < 3; ++r) capacity[r] = (rows[r].right - rows[r].left) / (average * rows[r].scale);
    size_t next = 0;
    for (int32_t r = 0; r < 3 && next < floor.size(); ++r) {
      const Row& row = rows[r];
      double capacityLeft = 0;
      for (int32_t q = r; q < 3; ++q) capacityLeft += capacity[q];
      const size_t left = floor.size() - next;
      const size_t share = r == 2 ? left : static_cast<size_t>(left * capacity[r] / capacityLeft + 0.5);
      size_t end = next;
      double used = 0;
      while (end < floor.size() && end - next < share) {
        const Thing t = out[floor[end]].thing;
        const double need = widthOf(t, row.scale) + gapOf(t, row.scale);
        if (used + need > row.right - row.left) break;
        used += need;
        ++end;
      }
      const double step = ((row.right - row.left) - used) / static_cast<double>(end - next + 1);
      double x = row.left + step;
      for (size_t k = next; k < end; ++k) {
        Placed& p = out[floor[k]];
        p.w = widthOf(p.thing, row.scale);
        p.h = heightOf(p.thing, row.scale);
        p.x = x;
        p.y = row.bottom - p.h;
        p.row = r;
        x += p.w + gapOf(p.thing, row.scale) + step;
      }
      next = end;
    }
    if (next == floor.size()) break;
  }
  return out;
}

/// The first line of a label ("Blackjack\n$5" -> "Blackjack").
inline std::string LabelLine(const char* label, int32_t line) {
  std::string s(label);
  for (int32_t i = 0; i < line; ++i) {
    const size_t nl = s.find('\n');
    if (nl == std::string::npos) return "";
    s = s.substr(nl + 1);
  }
  const size_t nl = s.find('\n');
  return nl == std::string::npos ? s : s.substr(0, nl);
}

}  // namespace floorplan
