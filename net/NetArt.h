#pragma once
// The pictures of internet play's rooms.

#include <cstdint>

/// The waiting panel behind the waiting room's status text (and the test
/// table's lines).
inline constexpr int32_t kNetWaitingPanelPicture = 25086;
inline constexpr int32_t kNetWaitingPanelWidth = 340;
inline constexpr int32_t kNetWaitingPanelHeight = 150;
inline constexpr int32_t kNetWaitingPanelStrip = 24;
/// The rooms' backdrop: the internet salon, deep blue velvet under a gilt
/// title, a lamp's glow where the panel stands.
inline constexpr int32_t kNetRoomPicture = 25088;
