#pragma once
// The framework's rectangle type is the platform's qorRECT.
#include "platform/graphics/qorRect.h"
