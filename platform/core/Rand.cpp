// One generator state for all modules.

#include "platform/core/Rand.h"

#include <cstdint>

namespace platform {
namespace {
std::uint32_t g_state = 1;
}  // namespace

void SRand(unsigned seed) { g_state = seed; }

int Rand()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

}  // namespace platform
