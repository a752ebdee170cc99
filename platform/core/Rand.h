#pragma once

// The Windows run-time's random generator, so sequences match and repeat:
// state = state * 214013 + 2531011; result = (state >> 16) & 0x7FFF.
// One state per process, seeded with 1.

#include "platform/core/Export.h"

namespace platform {

constexpr int RAND_MAXIMUM = 0x7FFF;

PLATFORM_API void SRand(unsigned seed);
PLATFORM_API int Rand();

}  // namespace platform
