#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/gui/WarningTone.h"

namespace {

std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// A playable WAV: RIFF header with consistent sizes, 16-bit mono PCM at the
// rate asked, as many samples as the length, silent at both ends.
TEST(WarningTone, IsAWellFormedWavThatStartsAndEndsQuietly)
{
    const std::vector<std::uint8_t> wav = platform::gui::MakeToneWav(880, 150, 44100);
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    const std::uint32_t samples = 44100 * 150 / 1000;
    EXPECT_EQ(Le(wav, 4, 4), 36 + 2 * samples);
    EXPECT_EQ(Le(wav, 20, 2), 1u);   // PCM
    EXPECT_EQ(Le(wav, 22, 2), 1u);   // mono
    EXPECT_EQ(Le(wav, 24, 4), 44100u);
    EXPECT_EQ(Le(wav, 34, 2), 16u);
    EXPECT_EQ(Le(wav, 40, 4), 2 * samples);
    EXPECT_EQ(wav.size(), 44 + 2 * samples);
    EXPECT_EQ(Le(wav, 44, 2), 0u);
    EXPECT_EQ(Le(wav, wav.size() - 2, 2), 0u);
    // Loud in the middle, below full scale.
    int peak = 0;
    for (std::size_t i = 44; i < wav.size(); i += 2)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(Le(wav, i, 2)))));
    EXPECT_GT(peak, 15000);
    EXPECT_LT(peak, 32767);
}

}  // namespace
