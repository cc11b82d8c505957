#pragma once
// What every table and machine asks of the casino around it: the game, the room
// it sits in, the room's bottom (table) plane, and whether play is online or
// coached by the tutorial. Each answers null or false while there is none.

#include <cstdint>
#include <memory>
#include <optional>

class Game;
class CasinoRoom;
class Gambler;
class qorPlane;
class qorText;
class qorButton;

namespace casinoroom {

Game* TheGame();
CasinoRoom* Room();
/// The current room's bottom plane, where a table draws its felt and cards.
qorPlane* TablePlane();
bool Online();
/// The host's millisecond clock (0 without a host), for countdowns shown in seconds.
uint32_t NowMs();
/// The seed a card table's new deck starts from: none for a person at the
/// window (the deck seeds itself from the system's random source and shuffles
/// uniformly), else one from the program's generator, so that a run driven by a
/// script deals what its seed has always given, on every run.
std::optional<uint32_t> DeckSeed();
/// The tutorial explains the table to the person at the keyboard.
bool TutorialOn();
/// Sound effects are on (and are, without a game).
bool SoundEffectsOn();
/// The characters setting is off: the tables seat no computer players.
bool ComputersOff();
/// Brings the room's computer players in line with the characters setting when
/// it differs from `computersOff` (the state the table last applied): they leave,
/// or the open seats fill. Only when `canLeave` (between rounds) and never during
/// a tournament; `computersOff` changes only when the seats do.
void FollowComputerSetting(bool canLeave, bool& computersOff);

/// The person's betting turn opens: the bet amount controls come on for
/// `person`, and the stake laid so far shows as the pile beside the seat.
void OpenBettingTurn(Gambler& person);

/// Makes the view in `slot` on the table's plane the first time; a view made
/// before takes the picture `view` (reloaded only when it differs). Either way
/// it stands hidden at `priority`.
template <class T>
T* MakeTableView(std::unique_ptr<T>& slot, int32_t view, int32_t priority) {
  if (!slot) {
    slot = std::make_unique<T>();
    if (qorPlane* plane = TablePlane()) slot->SetPlane(plane);
    slot->SetView(view);
    slot->Init();
  } else {
    slot->SetView(view);
  }
  slot->SetPriority(priority);
  slot->Hide();
  return slot.get();
}

/// As MakeTableView, then at (x, y) and shown when `shown`.
template <class T>
T* PlaceTableView(std::unique_ptr<T>& slot, int32_t view, int32_t x, int32_t y, int32_t priority, bool shown) {
  T* part = MakeTableView(slot, view, priority);
  part->SetPosition(x, y);
  if (shown) part->Show();
  return part;
}

/// A text box on the table's plane at `priority`, empty and hidden; `justify`
/// is the horizontal justification, the text standing in the box's middle.
void MakeTableText(std::unique_ptr<qorText>& slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t font,
                   int32_t justify, int32_t priority);

/// A machine's button on the table's plane: its picture without a label, at
/// (x, y) and `priority`, shown and disabled.
void InitTableButton(qorButton& button, int32_t view, int32_t x, int32_t y, int32_t priority);

}  // namespace casinoroom
