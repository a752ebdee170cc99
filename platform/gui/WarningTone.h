#pragma once

#include <cstdint>
#include <vector>

namespace platform::gui {

// The bytes of a WAV file (RIFF, PCM, mono, 16 bit) holding a sine tone of
// the given frequency (Hz) and length (ms) at the given sample rate, faded in
// and out over 5 ms so that it starts and ends without a click.
std::vector<std::uint8_t> MakeToneWav(int frequencyHz, int milliseconds, int sampleRate);

// Plays the simple beep as a short tone through the default audio output,
// from a WAV file the program writes once into its temporary folder. FALSE
// when there is no audio output; the caller then beeps the system's way.
bool PlayWarningTone();

}  // namespace platform::gui
