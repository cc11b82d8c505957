#pragma once
// The casino floor's navigator: shows one of the eight painted areas at a time
// with its hot spots and ambient props, carries out what a hot spot asks for
// (another area, a game with its stakes or machine, the cashier, a hidden
// counting spot) and owns the floor map and the horse racing area's screens.

#include <cstdint>
#include <memory>
#include <vector>

#include "casino/Game.h"
#include "floor/NavigatorTables.h"
#include "framework/qorObject.h"

class HotSpot;
class Map;
class Room0;
class qorProp;
class qorText;

class Navigator : public qorObject {
 public:
  static constexpr int32_t kActionNothing = 0;
  static constexpr int32_t kActionGoArea = 1;
  static constexpr int32_t kActionGame = 2;
  static constexpr int32_t kActionLoans = 3;
  static constexpr int32_t kActionTakeClick = 4;
  static constexpr int32_t kActionCount = 5;

  static constexpr int32_t kAreaSlots = 1201;
  static constexpr int32_t kAreaHorseRacing = 1202;
  static constexpr int32_t kAreaEntrance = 1203;
  static constexpr int32_t kAreaHighStakes = 1204;
  static constexpr int32_t kAreaCrapsRoulette = 1205;
  static constexpr int32_t kAreaKeno = 1206;
  static constexpr int32_t kAreaBlackjack = 1207;
  static constexpr int32_t kAreaPoker = 1229;

  static constexpr int32_t kSpotPriority = 100;
  static constexpr int32_t kPropPriority = 100;
  static constexpr int32_t kBackgroundPriority = 50;
  static constexpr int32_t kBackgroundCycleSpeed = 10;
  static constexpr int32_t kSurprisePriority = 50;
  static constexpr int32_t kMapX = 413, kMapY = 328;
  /// The race screen's title strip, over its running race.
  static constexpr int32_t kRaceTitleTop = 2, kRaceTitleHeight = 16, kRaceTitlePriority = 60;

  static constexpr const char* kPokerQuestion =
      "Only %s can play Poker. Other players will be signed out. Do you wish to continue?";
  static constexpr const char* kPokerCaption = "Too Many Players";
  static constexpr const char* kClosedCaption = kClosedRoomCaption;

  /// Asks a yes/no question (the poker sign-out); tests install their own.
  using QuestionHook = int32_t (*)(const char* text, const char* caption, uint32_t flags);
  static void SetQuestionHook(QuestionHook hook);

  explicit Navigator(Room0* room);
  ~Navigator() override;

  void GoArea(int32_t area, int32_t fromFloor);
  void ClearArea();
  void AddHotSpots(int32_t count);
  void AddAmbientProps(int32_t count);
  void DoAction(int32_t action, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
  void AnimateAmbient();
  void StartBackgroundCycle();
  void StopBackgroundCycle();
  /// In the horse racing area: the race screens name the race book's next
  /// race and count down to its post time (game time `ticks`).
  void UpdateRaceScreens(int32_t ticks);

  /// The area's record, or null for a number that is not an area.
  static const floorplan::AreaRecord* FindArea(int32_t area);
  /// The area the floor shows (0 before the first visit); lives for the run.
  static int32_t GetCurrentArea();
  static void SetCurrentArea(int32_t area);

  const std::vector<std::unique_ptr<HotSpot>>& GetHotSpots() const { return hotSpots_; }
  const std::vector<std::unique_ptr<qorProp>>& GetAmbientProps() const { return props_; }
  qorProp* GetBackgroundProp() const { return background_.get(); }
  qorProp* GetSurpriseProp() const { return surprise_.get(); }
  Map* GetMap() const { return map_.get(); }
  const std::vector<std::unique_ptr<qorText>>& GetRaceTitles() const { return raceTitles_; }
  int32_t GetClickCounter() const { return clicks_; }

 private:
  /// Starts game `game` with its arguments: the stakes or machine stored, then
  /// the room requested. A game whose room is not open yet says so instead.
  void StartGame(int32_t game, int32_t a2, int32_t a3, int32_t a4);

  int32_t clicks_ = 0;
  Room0* room_;
  std::vector<std::unique_ptr<qorProp>> props_;
  std::vector<std::unique_ptr<HotSpot>> hotSpots_;
  std::unique_ptr<qorProp> background_;
  std::unique_ptr<qorProp> surprise_;
  std::unique_ptr<Map> map_;
  std::vector<std::unique_ptr<qorText>> raceTitles_;
};

/// The text that says a game's room is not open yet.
const char* ClosedGameMessage(int32_t game);

/// Whether room `room` can be entered: the room table the shell installs has a
/// builder for it.
bool IsRoomOpen(int32_t room);
