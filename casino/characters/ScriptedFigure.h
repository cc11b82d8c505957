#pragma once
// What the idle and speech script of a seated figure asks of the figure it
// moves: its pictures, blink and speech sound (the character), the half of the
// table it sits on, its habits and hand gesture, and the volume its lines are
// read from. The board character implements it, so the script knows nothing of
// seating, records or how a line is chosen.

#include <cstdint>

class Character;
class ResourceManager;

class ScriptedFigure {
 public:
  virtual ~ScriptedFigure() = default;
  /// The figure's head and body props, their views, its blink and speech sound.
  virtual const Character& GetFigure() const = 0;
  /// 1 when the figure sits on the left half of the screen.
  virtual int32_t IsLeftHalf() const = 0;
  /// The figure's habits: how many, and the view and sync group of each (its
  /// view faces the figure's half of the table).
  virtual int32_t GetIdleCount() const = 0;
  virtual int32_t GetIdleView(int32_t i) const = 0;
  virtual int32_t GetIdleSync(int32_t i) const = 0;
  /// The hand gesture played while speaking (view 0: none).
  virtual int32_t GetGestureView() const = 0;
  virtual int32_t GetGestureSync() const = 0;
  /// The volume the figure's lines are read from.
  virtual ResourceManager* GetSpeechResources() const = 0;
};
