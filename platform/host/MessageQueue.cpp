/*
 * Queues window messages in a deque and converts between virtual keys and US keyboard characters.
 * Post adds at the back and Translate at the front. Take removes from the front and is the one
 * place that updates the key table KeyState reads, so a key still waiting in the queue does not
 * yet count as down. The two conversion functions hold no state and share the digit and
 * punctuation tables, which keeps both directions in step.
 */
#include "platform/host/MessageQueue.h"

#include <cstring>

namespace host {

namespace {
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;

// Shifted characters of the digit row, '0' to '9'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct OemKey {
  int vk;
  char plain;
  char shifted;
};
constexpr OemKey kOemKeys[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},    {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
};
}  // namespace

void MessageQueue::Post(const Message& msg) {
  // Only a move at the very back is replaced. With move, click, move queued, both moves stay, so
  // the click keeps its place between them.
  if (msg.message == WM_MOUSEMOVE && !queue_.empty() && queue_.back().message == WM_MOUSEMOVE) {
    queue_.back() = msg;
    return;
  }
  queue_.push_back(msg);
}

void MessageQueue::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  Message m;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  Post(m);
}

void MessageQueue::Translate(const Message& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
  const uint32_t charMessage = msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // Posted messages are taken before input, so the characters come next, in order.
  for (int i = msg.translatedCount - 1; i >= 0; --i) {
    Message c;
    c.message = charMessage;
    c.wParam = msg.translated[i];
    c.lParam = msg.lParam;
    queue_.push_front(c);
  }
}

bool MessageQueue::Take(Message& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  // The mask keeps the index within the 256 entries of down_. For mouse messages the value goes
  // unused, as they set fixed entries.
  const int vk = static_cast<int>(out.wParam & 0xFF);
  switch (out.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      down_[vk] = true;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      down_[vk] = false;
      break;
    case WM_LBUTTONDOWN:
      down_[VK_LBUTTON] = true;
      break;
    case WM_LBUTTONUP:
      down_[VK_LBUTTON] = false;
      break;
    case WM_RBUTTONDOWN:
      down_[VK_RBUTTON] = true;
      break;
    case WM_RBUTTONUP:
      down_[VK_RBUTTON] = false;
      break;
    default:
      break;
  }
  return true;
}

void MessageQueue::DropInput() {
  // down_ is left alone here. A release whose press was dropped merely clears an entry when taken.
  std::erase_if(queue_, [](const Message& m) {
    switch (m.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
      case WM_CHAR:
      case WM_SYSCHAR:
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case MM_JOY1MOVE:
      case MM_JOY2MOVE:
      case MM_JOY1BUTTONDOWN:
      case MM_JOY2BUTTONDOWN:
        return true;
      default:
        return false;
    }
  });
}

// The pointer refers into the queue itself, so use it before that message is taken or the queue is
// cleared or filtered.
Message* MessageQueue::LastQueuedKeyDown() {
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
    if (it->message == WM_KEYDOWN || it->message == WM_SYSKEYDOWN) return &*it;
  }
  return nullptr;
}

int16_t MessageQueue::KeyState(int vk) const {
  if (vk < 0 || vk > 255) return 0;
  // Bit 15 is the sign bit of the result, so a held key reads as -32768.
  return down_[vk] ? static_cast<int16_t>(0x8000) : 0;
}

char32_t CharacterForKey(int vk, bool shift, bool ctrl) {
  // Control is decided first and ignores Shift: C gives 3, while any key other than a letter gives
  // 0.
  if (ctrl) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(vk - 'A' + 1);
    return 0;
  }
  if (vk >= 'A' && vk <= 'Z') return static_cast<char32_t>(shift ? vk : vk - 'A' + 'a');
  if (vk >= '0' && vk <= '9') return static_cast<char32_t>(shift ? kShiftedDigits[vk - '0'] : vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return static_cast<char32_t>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
  }
  for (const OemKey& k : kOemKeys) {
    if (k.vk == vk) return static_cast<char32_t>(shift ? k.shifted : k.plain);
  }
  return 0;
}

bool KeyForCharacter(char32_t c, int& vk, bool& shift) {
  shift = false;
  if (c >= 'a' && c <= 'z') {
    vk = static_cast<int>(c - 'a' + 'A');
    return true;
  }
  if (c >= 'A' && c <= 'Z') {
    vk = static_cast<int>(c);
    shift = true;
    return true;
  }
  if (c >= '0' && c <= '9') {
    vk = static_cast<int>(c);
    return true;
  }
  // Stops at ten so that the string's terminating null never matches c == 0. '@' is found at index
  // 2 and gives key '2' with Shift.
  for (int d = 0; d < 10; ++d) {
    if (static_cast<char32_t>(kShiftedDigits[d]) == c) {
      vk = '0' + d;
      shift = true;
      return true;
    }
  }
  switch (c) {
    case ' ': vk = VK_SPACE; return true;
    case '\n':
    case '\r': vk = VK_RETURN; return true;
    case '\t': vk = VK_TAB; return true;
    case 8: vk = VK_BACK; return true;
    case 27: vk = VK_ESCAPE; return true;
    default: break;
  }
  // The numeric keypad is not searched, so '+' comes back as VK_OEM_PLUS with Shift, not VK_ADD.
  for (const OemKey& k : kOemKeys) {
    if (static_cast<char32_t>(k.plain) == c) {
      vk = k.vk;
      return true;
    }
    if (static_cast<char32_t>(k.shifted) == c) {
      vk = k.vk;
      shift = true;
      return true;
    }
  }
  return false;
}

}  // namespace host
