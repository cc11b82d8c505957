#pragma once
// The standings at the end of a local game: a modal dialog titled with the
// game-over text that lists the game's progress, the betting limits and every
// seated player's money from the richest down. Its OK button closes it and,
// while the game is still over, starts a new one.

#include <array>
#include <cstdint>

#include "framework/controls/qorGroupBox.h"
#include "netpoker/KIVDialogs.h"

namespace netpoker {

class KIVPokerStandingsDialog : public KIVPokerDialogBox {
 public:
  static constexpr int32_t kRows = 8;
  KIVPokerStandingsDialog() : KIVPokerDialogBox(1) {}
  /// The title "Current Standings" and every line from the game as it stands.
  void Build();
  /// Shows the dialog (modal) with `title` when one is given.
  void Show(const char* title);
  using qorPlane::Show;
  KIVDialogButton* OkButton() const { return ok_; }
  qorText* GameLine() const { return lines_[0]; }
  qorText* LimitLine(int32_t i) const { return i >= 0 && i < 3 ? lines_[static_cast<size_t>(i + 1)] : nullptr; }
  qorText* Row(int32_t i) const { return i >= 0 && i < kRows ? rows_[static_cast<size_t>(i)] : nullptr; }
  qorGroupBox* PlayersFrame() const { return frame_; }

 private:
  void Close();
  KIVDialogButton* ok_ = nullptr;
  qorGroupBox* frame_ = nullptr;
  std::array<qorText*, 4> lines_{};
  std::array<qorText*, kRows> rows_{};
};

}  // namespace netpoker
