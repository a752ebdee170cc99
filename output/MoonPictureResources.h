#pragma once

#include <vector>

#include "platform/core/WinTypes.h"

// The pictures of the Moon picture, registered at start-up. The full Moon is
// a photograph rendered at build time from a global albedo map (the
// generator in tools/moon_picture). Pixels are 0x00RRGGBB, rows from the top.

// The Normal picture: 400 x 400, north up and celestial east to the left
// (Mare Crisium on the right), the disc of radius 183 centred on (200, 200)
// on black.
std::vector<DWORD> NormalMoonPhotograph();
// The same turned through 180 degrees, and flipped left to right.
std::vector<DWORD> RotateHalfTurn(const std::vector<DWORD>& pixels, int size);
std::vector<DWORD> MirrorLeftRight(const std::vector<DWORD>& pixels, int size);
// A square picture scaled down by a whole factor (averaging each block).
std::vector<DWORD> ShrinkByAveraging(const std::vector<DWORD>& pixels, int size, int factor);
// Arms of a 3 x 3 star picture.
enum StarArm : unsigned { kArmTop = 1, kArmLeft = 2, kArmRight = 4, kArmBottom = 8, kAllArms = 15 };
// A 3 x 3 star: the colour in the centre and in the edge-centre pixels of
// the arms given, black elsewhere.
std::vector<DWORD> StarPixels(DWORD colour, unsigned arms = kAllArms);

// Registers the three Moon pictures, their previews, the five star pictures
// and the star pictures of the reaction-time test under their resource ids.
void RegisterMoonPictures();
