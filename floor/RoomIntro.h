#pragma once
// Room 9002, the intro movie: plays "quarro4.avi" through the host's movie
// device, centred in the window, then goes to the first-choice screen. A click
// or a key ends it early, and so does a missing device or file.

#include <cstdint>
#include <string>

#include "framework/qorRoom.h"
#include "framework/qorScript.h"

class RoomIntro : public qorRoom {
 public:
  static constexpr const char* kMovieFile = "quarro4.avi";
  /// Ticks between two looks at the movie.
  static constexpr int32_t kPollTicks = 6;

  RoomIntro();
  /// Closes the movie.
  ~RoomIntro() override;
  void Init() override;
  /// A release of a mouse button or a key ends the movie at the next look.
  int32_t HandleEvent(qorEvent* event) override;

  /// The movie file: in the data folder, else the program's folder, else the
  /// current folder; "" when there is none.
  static std::string FindMovie();
  static bool IsSkipping();
};

class RoomIntroScript : public qorScript {
 public:
  void EnterState(int32_t state) override;
};

qorRoom* BuildIntroRoom();
