#pragma once
// What a seat's gambler needs of the character seated there: the board
// character (casino/characters) implements it. Kept apart so that the money
// and bet classes do not depend on how characters are drawn or speak.

#include <cstdint>

class Character;
class qorView;

class SeatedCharacter {
 public:
  /// Character type codes.
  static constexpr int32_t kHumanType = 100;
  static constexpr int32_t kOpenSeatType = 101;

  virtual ~SeatedCharacter() = default;
  /// 0-9 a computer character, 100 a person, 101 an open seat.
  virtual int32_t GetType() = 0;
  virtual const char* GetName() = 0;
  virtual int32_t GetLook() = 0;
  /// Where the character sits, in its room's base plane.
  virtual int32_t GetSeatX() = 0;
  virtual int32_t GetSeatY() = 0;
  /// The name plaque under the character, or null.
  virtual qorView* GetPlaque() = 0;
  /// The same figure as the game object's records know it (the character its
  /// record is bound to), or null.
  virtual const Character* AsCharacter() { return nullptr; }
};
