#pragma once

#include <vector>

#include "platform/core/WinTypes.h"

// The pictures of the Moon picture, built in code at start-up: the full Moon
// is a drawing of our own (a grey disc with darker maria roughly where the
// naked eye sees them and a few craters), not a photograph. Pixels are
// 0x00RRGGBB, rows from the top.

// The Normal picture: 400 x 400, north up and celestial east to the left,
// the disc of radius 183 centred on (200, 200) on black.
std::vector<DWORD> DrawNormalMoon();
// The same turned through 180 degrees, and flipped left to right.
std::vector<DWORD> RotateHalfTurn(const std::vector<DWORD>& pixels, int size);
std::vector<DWORD> MirrorLeftRight(const std::vector<DWORD>& pixels, int size);
// A square picture scaled down by a whole factor (averaging each block).
std::vector<DWORD> ShrinkByAveraging(const std::vector<DWORD>& pixels, int size, int factor);
// A 3 x 3 star: the colour in the centre and the four edge-centre pixels,
// black corners.
std::vector<DWORD> StarPixels(DWORD colour);

// Registers the three Moon pictures, their previews and the five star
// pictures under their resource ids.
void RegisterMoonPictures();
