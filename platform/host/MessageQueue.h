#pragma once
// The window-message queue both back ends share: input is queued in order,
// consecutive mouse moves are coalesced into the latest one, translated
// characters go ahead of other input, and the key state follows the messages as
// they are taken.

#include <cstdint>
#include <deque>

#include "platform/host/Host.h"

namespace host {

class MessageQueue {
 public:
  /// Queues a message at the end; a mouse move replaces a mouse move at the end.
  void Post(const Message& msg);
  void Post(uint32_t message, uintptr_t wParam, intptr_t lParam);
  /// Queues the character messages of a key-down ahead of all other input.
  void Translate(const Message& msg);
  /// Takes the first message; false when the queue is empty.
  bool Take(Message& out);
  bool Empty() const { return queue_.empty(); }
  size_t Size() const { return queue_.size(); }
  /// The last key-down still queued, or null: where a late character attaches.
  Message* LastQueuedKeyDown();

  /// Key state word as of the last message taken: bit 15 while down.
  int16_t KeyState(int vk) const;
  void Clear() { queue_.clear(); }
  /// Forgets the queued input that starts something: key presses, characters,
  /// button presses and moves. Releases stay, so no key or button is left down,
  /// and so does every posted message (sound notices, paints, close requests).
  void DropInput();

 private:
  std::deque<Message> queue_;
  bool down_[256] = {};
};

/// The character a key yields on a US keyboard, or 0 when it yields none.
/// Control with a letter gives 1..26; Backspace 8, Tab 9, Enter 13, Esc 27.
char32_t CharacterForKey(int vk, bool shift, bool ctrl);

/// The virtual key that types `c` on a US keyboard and whether it needs Shift;
/// false when no key types it.
bool KeyForCharacter(char32_t c, int& vk, bool& shift);

/// True for keys whose key-down is a system key-down when Alt is held or alone.
inline bool IsSystemKeyDown(int vk, bool alt) { return alt || vk == VK_F10; }

/// lParam bit that marks a key message made while Alt was down.
constexpr intptr_t kAltContextBit = intptr_t{1} << 29;

}  // namespace host
