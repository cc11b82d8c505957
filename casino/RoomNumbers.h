#pragma once
// The casino's rooms by number (defined with the platform, which needs a few).
#include "platform/system/RoomNumbers.h"
