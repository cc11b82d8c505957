#pragma once
// Resource numbers of the sign-in dialog, shared by the dialog and its art
// catalogue (players_art.cpp).

#include <cstdint>

#include "casino/dialogs/HouseDialogArt.h"

/// The sign-in dialog's panel, with its drag bar of kSignInDragHeight rows.
inline constexpr int32_t kSignInPicture = 1318;
inline constexpr int32_t kSignInWidth = 420;
inline constexpr int32_t kSignInHeight = 376;
inline constexpr int32_t kSignInDragHeight = 25;
/// The sunken field behind the player list (five rows and the scroll bar).
inline constexpr int32_t kSignInListPicture = 1123;
inline constexpr int32_t kPlayerListWidth = 198;
inline constexpr int32_t kPlayerListHeight = 84;
/// The frame around the name box and the bank box (the credit dialog's field
/// too, which names its number).
inline constexpr int32_t kEntryFramePicture = kCreditFieldPicture;
inline constexpr int32_t kEntryFrameWidth = 132;
inline constexpr int32_t kEntryFrameHeight = 22;
/// The gilt frame around the player's picture.
inline constexpr int32_t kPictureFramePicture = 1319;
inline constexpr int32_t kPictureFrameWidth = 104;
inline constexpr int32_t kPictureFrameHeight = 86;
/// The recess round the starting bankroll: its label, the two radios and the
/// bank box lie inside it.
inline constexpr int32_t kBankrollRecessLeft = 204, kBankrollRecessTop = 180;
inline constexpr int32_t kBankrollRecessWidth = 208, kBankrollRecessHeight = 110;
/// Where the credit card (the casino's card picture, 216 x 120) lies in the
/// dialog; the panel draws its shadow there.
inline constexpr int32_t kCardLeft = 3;
inline constexpr int32_t kCardTop = 233;
inline constexpr int32_t kCardWidth = 216;
inline constexpr int32_t kCardHeight = 120;
