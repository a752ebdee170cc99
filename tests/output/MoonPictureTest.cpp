// The Moon picture: shading, the star and the Watts-angle ring, drawn by the
// program's drawing functions onto 32-bit bitmaps over test pictures of known
// pixels.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "MoonTestSupport.h"
#include "platform/gui/DrawRecorder.h"

namespace {

using moon_test::At;
using moon_test::Canvas;
using moon_test::kBlack;
using moon_test::kGrey;
using moon_test::kWhite;
using moon_test::Rgb;
using moon_test::StarOfClass;
using Spans = std::vector<std::pair<int, int>>;

// Half-width of the treated disc in a row: 185 pixels round (200, 200).
int HalfWidth(int y) { return static_cast<int>(std::lround(std::sqrt(185.0 * 185.0 - (200.0 - y) * (200.0 - y)))); }

// What the test picture holds before shading.
DWORD Original(int x, int y) { return std::hypot(x - 200, y - 200) <= 190 ? kGrey : kBlack; }

// The runs of changed pixels of a row, and the value of the first.
Spans ChangedSpans(const std::vector<DWORD>& pixels, int y, DWORD* value = nullptr)
{
    // Each of the 400 columns is compared with Original. Adjacent changed columns extend the last
    // run: changes at 15, 16, 17 and 20 give {15,17} and {20,20}. *value is written only from the
    // first changed pixel.
    Spans spans;
    for (int x = 0; x < 400; ++x) {
        if (At(pixels, x, y) == Original(x, y))
            continue;
        if (value && spans.empty())
            *value = At(pixels, x, y);
        if (!spans.empty() && spans.back().second == x - 1)
            spans.back().second = x;
        else
            spans.push_back({x, x});
    }
    return spans;
}

// Shade sets only the phase fields. Orientation, dark side and umbra come from whatever Settings()
// and the prediction already hold. SetElongation and SetOrientationFactors run before drawing, and
// each call draws on a fresh canvas.
class MoonPictureTest : public moon_test::MoonTest {
protected:
    std::vector<DWORD> Shade(int elongation, const char* elongationText, const char* eclipse = "No")
    {
        prediction.m_nElongation = elongation;
        prediction.m_strElongation = elongationText;
        prediction.m_strEclipse = eclipse;
        SetElongation();
        SetOrientationFactors();
        Canvas canvas;
        DrawShadedMoon(canvas.DC());
        return canvas.Pixels();
    }
};

// Each case checks whole rows: the runs of pixels that changed and their value.
TEST_F(MoonPictureTest, ShadingDarkensTheTerminatorSpanOrTintsTheUmbra)
{
    // Row lists a row's expected runs of changed pixels; an empty list means the row is untouched.
    struct Row {
        int y;
        Spans spans;
    };
    struct Case {
        const char* name;
        int elongation;
        const char* elongationText;
        const char* eclipse;
        int orientation;
        BOOL darkSide;
        DWORD value;
        std::vector<Row> rows;
        // These fields stay zero except in the Partial cases, where they give the umbra circle's
        // radius and centre.
        int umbraRadius = 0, shadowX = 0, shadowY = 0;
    };
    const DWORD earthshine = Rgb(50, 50, 50);
    const DWORD umbra = Rgb(200, 66, 33);
    // The treated disc has radius 185 round (200,200), so row 200 spans 15..385, and rows 15 and
    // 385 are its single-pixel top and bottom. Mirrored 116E turns Normal's 15..118 into
    // 400-118..400-15 = 282..385. A Partial umbra of radius 50 at (300,100) tints row 100 from 250
    // to 350 and skips rows 49 and 151. With centre x -35 its right edge is 15, the disc's left
    // edge: one pixel of overlap, left unshaded. At -34 two pixels, 15..16, are tinted.
    const Case cases[] = {
        {"half Moon: cos 90 degrees is a hair below 0", 90, "90E", "No", 0, TRUE, earthshine,
         {{200, {{15, 199}}}, {15, {{200, 200}}}, {385, {{200, 200}}}, {14, {}}, {386, {}}, {0, {}}, {399, {}}}},
        {"dark side off gives black", 90, "90E", "No", 0, FALSE, kBlack, {{200, {{15, 199}}}}},
        {"waning from the right limb", 90, "90W", "No", 0, TRUE, earthshine, {{200, {{200, 385}}}}},
        {"Mirrored exchanges the columns", 116, "116E", "No", 2, TRUE, earthshine, {{200, {{282, 385}}}}},
        {"Rotated exchanges the terminator's columns", 116, "116E", "No", 1, TRUE, earthshine, {{200, {{282, 385}}}}},
        {"an orientation outside 0..2 is Normal", 116, "116E", "No", 7, TRUE, earthshine, {{200, {{15, 118}}}}},
        {"Umbra tints the whole disc row", 40, "40E", "Umbra", 0, TRUE, umbra,
         {{200, {{15, 385}}}, {15, {{200, 200}}}, {14, {}}}},
        {"another eclipse text gives the terminator", 0, "0E", "Penumbra", 0, TRUE, earthshine, {{200, {{15, 385}}}}},
        {"Partial: rows outside the umbra stay unshaded", 0, "0E", "Partial", 0, TRUE, umbra,
         {{100, {{250, 350}}}, {49, {}}, {151, {}}, {40, {}}, {300, {}}, {150, {}}},  // row 150: a single pixel
         50, 300, 100},
        {"Partial, Rotated: the umbra turns with the Moon", 0, "0E", "Partial", 1, TRUE, umbra,
         {{300, {{50, 150}}}, {100, {}}}, 50, 300, 100},
        {"Partial, Mirrored: the umbra changes sides only", 0, "0E", "Partial", 2, TRUE, umbra,
         {{100, {{50, 150}}}, {300, {}}}, 50, 300, 100},
        {"Partial: a single pixel of overlap stays unshaded", 0, "0E", "Partial", 0, TRUE, umbra,
         {{200, {}}}, 50, -35, 200},
        {"Partial: two pixels of overlap are tinted", 0, "0E", "Partial", 0, TRUE, umbra,
         {{200, {{15, 16}}}}, 50, -34, 200},
    };
    // Settings() and the prediction carry over between cases, so every case sets all of these
    // before shading.
    for (const Case& c : cases) {
        Settings().m_nOrientation = c.orientation;
        Settings().m_bDarkSide = c.darkSide;
        prediction.m_nUmbraRadius = c.umbraRadius;
        prediction.m_nShadowX = c.shadowX;
        prediction.m_nShadowY = c.shadowY;
        const std::vector<DWORD> pixels = Shade(c.elongation, c.elongationText, c.eclipse);
        for (const Row& row : c.rows) {
            DWORD value = 0;
            EXPECT_EQ(ChangedSpans(pixels, row.y, &value), row.spans) << c.name << ", row " << row.y;
            // The value is compared only when runs are expected; otherwise it stays at the 0 it
            // started with.
            if (!row.spans.empty()) {
                EXPECT_EQ(value, c.value) << c.name << ", row " << row.y;
            }
        }
    }
}

// The Rotated picture's umbra is the Normal one turned half a turn, row by
// row, as its star is: a star in the umbra stays in it.
TEST_F(MoonPictureTest, TheRotatedUmbraIsTheNormalOneTurned)
{
    // This umbra, radius 120 at (90,110), crosses many rows, so the row-by-row comparison covers
    // unequal runs.
    prediction.m_nUmbraRadius = 120;
    prediction.m_nShadowX = 90;
    prediction.m_nShadowY = 110;
    Settings().m_nOrientation = 0;
    const std::vector<DWORD> normal = Shade(0, "0E", "Partial");
    Settings().m_nOrientation = 1;
    const std::vector<DWORD> rotated = Shade(0, "0E", "Partial");
    // Normal row 400-y is mirrored: run (l,r) becomes (400-r,400-l). Inserting at the front keeps
    // the runs in left-to-right order, so a run (20,60) in Normal row 100 is expected as (340,380)
    // in Rotated row 300.
    for (int y = 16; y <= 384; ++y) {
        Spans turned;
        for (const auto& [left, right] : ChangedSpans(normal, 400 - y))
            turned.insert(turned.begin(), {400 - right, 400 - left});
        ASSERT_EQ(ChangedSpans(rotated, y), turned) << "row " << y;
    }
}

TEST_F(MoonPictureTest, NewAndFullMoonDarkenEveryTreatedRowFromLimbToLimbOrAtOnePixel)
{
    const struct {
        int elongation;
        const char* text;
    } phases[] = {{0, "0E"}, {180, "180E"}, {180, "180W"}, {0, ""}};
    for (const auto& phase : phases) {
        const std::vector<DWORD> pixels = Shade(phase.elongation, phase.text);
        // Only a text ending in 'E' is waxing, so the empty text counts as waning and marks the
        // right limb.
        const bool waxing = phase.text[0] != '\0' && phase.text[std::string(phase.text).size() - 1] == 'E';
        for (int y = 0; y < 400; ++y) {
            // The half-width is 185 in row 200 and 0 in rows 15 and 385. At 0 degrees the whole
            // row from 200-w to 200+w changes; at 180 only one limb pixel does, so 180E in row 200
            // gives (15,15).
            const int w = HalfWidth(y);
            Spans expected;
            if (y >= 15 && y <= 385) {
                if (phase.elongation == 0)
                    expected = Spans{{200 - w, 200 + w}};
                else
                    expected = waxing ? Spans{{200 - w, 200 - w}} : Spans{{200 + w, 200 + w}};
            }
            ASSERT_EQ(ChangedSpans(pixels, y), expected) << phase.text << " row " << y;
        }
    }
}

TEST_F(MoonPictureTest, WithoutAPredictionThePictureStaysUnshaded)
{
    // Shade sets the phase up first, so only the missing prediction can keep the second drawing
    // unshaded. Every seventh row is checked.
    Shade(0, "0E");
    g_pMoonViewPrediction = nullptr;
    Canvas canvas;
    DrawShadedMoon(canvas.DC());
    const std::vector<DWORD> pixels = canvas.Pixels();
    for (int y = 0; y < 400; y += 7)
        EXPECT_TRUE(ChangedSpans(pixels, y).empty()) << y;
}

TEST_F(MoonPictureTest, MirrorSpanTurnsColumnsForRotatedAndMirroredOnly)
{
    const struct {
        int orientation;
        int left, right;
    } cases[] = {{0, 15, 120}, {1, 280, 385}, {2, 280, 385}, {-1, 15, 120}, {3, 15, 120}};
    for (const auto& c : cases) {
        Settings().m_nOrientation = c.orientation;
        int left = 15, right = 120;
        // Orientations 1 and 2 turn (15,120) into (400-120, 400-15) = (280,385). Orientations 0,
        // -1 and 3 leave it unchanged.
        MirrorSpan(&left, &right);
        EXPECT_EQ(left, c.left) << c.orientation;
        EXPECT_EQ(right, c.right) << c.orientation;
    }
}

// 16-bit pixels: the first byte is the low one.
TEST_F(MoonPictureTest, TwoBytePixelsTakeTheEarthshineValueTheBlackOrTheFiveBitShift)
{
    const struct {
        const char* eclipse;
        BOOL darkSide;
        BYTE low, high;
    } cases[] = {{"No", TRUE, 0x40, 0x00}, {"No", FALSE, 0x00, 0x00}, {"Umbra", TRUE, 0xE0, 0x60}};
    for (const auto& c : cases) {
        Settings().m_bDarkSide = c.darkSide;
        prediction.m_nElongation = 0;
        prediction.m_strElongation = "0E";
        prediction.m_strEclipse = c.eclipse;
        SetElongation();
        std::vector<BYTE> pixels(400 * 400 * 2);
        // Every two-byte pixel starts as low 0x0F, high 0x03.
        for (std::size_t i = 0; i < pixels.size(); i += 2) {
            pixels[i] = 0x0F;
            pixels[i + 1] = 0x03;
        }
        ShadeMoonPixels(pixels.data(), 2);
        // Byte offsets are (row*400 + column)*2. Column 390 of row 200 and column 200 of row 14
        // lie outside the radius-185 disc, so they keep 0x0F. Elongation 0 shades the whole row,
        // so the centre pixel always changes.
        const std::size_t centre = (200 * 400 + 200) * 2, beyond = (200 * 400 + 390) * 2, above = (14 * 400 + 200) * 2;
        EXPECT_EQ(pixels[centre], c.low) << c.eclipse << c.darkSide;
        EXPECT_EQ(pixels[centre + 1], c.high) << c.eclipse << c.darkSide;
        EXPECT_EQ(pixels[beyond], 0x0F);
        EXPECT_EQ(pixels[above], 0x0F);
    }
}

TEST_F(MoonPictureTest, TheStarLiesOneStepBeyondTheLimbAtItsWattsAngle)
{
    const struct {
        int orientation;
        float watts;
        int x, y;
    } cases[] = {{0, 0.0f, 200, 14}, {1, 0.0f, 199, 386}, {0, 180.0f, 200, 386}, {2, 0.0f, 199, 14}};
    for (const auto& c : cases) {
        Settings().m_nOrientation = c.orientation;
        prediction.m_fWattsAngle = c.watts;
        SetOrientationFactors();
        ComputeStarPosition();
        EXPECT_EQ(g_nStarX, c.x) << c.orientation << " " << c.watts;
        EXPECT_EQ(g_nStarY, c.y) << c.orientation << " " << c.watts;
    }
}

TEST_F(MoonPictureTest, TheStarPictureFollowsTheSpectralClassAndIsDrawnWithBlackCorners)
{
    const struct {
        char letter;  // 0: a planet
        int id;
        DWORD colour;
    } cases[] = {{'K', 365, Rgb(255, 0, 0)}, {'O', 362, Rgb(0, 255, 255)}, {'G', 364, Rgb(255, 255, 0)},
                 {'M', 366, Rgb(255, 0, 0)}, {'\0', 363, kWhite}};
    prediction.m_fWattsAngle = 0.0f;
    for (const auto& c : cases) {
        // StarOfClass supplies an XZ number of the given class, asserted nonzero. XZ 0 with object
        // kind 1 is the planet case.
        prediction.m_nXZNumber = c.letter ? StarOfClass(c.letter) : 0;
        prediction.m_nObjectKind = c.letter ? 0 : 1;
        ASSERT_TRUE(c.letter == '\0' || prediction.m_nXZNumber != 0) << c.letter;
        int id = 0;
        GetStarBitmapId(&id);
        EXPECT_EQ(id, c.id) << c.letter;
        Canvas canvas;
        DrawMoonPicture(canvas.DC());
        const std::vector<DWORD> pixels = canvas.Pixels();
        // At Watts 0 the star picture is centred on (201,15). The centre and its four edge
        // neighbours take the class colour, and the four diagonal corners must stay black.
        EXPECT_EQ(At(pixels, 201, 15), c.colour) << c.letter;
        for (const auto& edge : {std::pair{201, 14}, {200, 15}, {202, 15}, {201, 16}})
            EXPECT_EQ(At(pixels, edge.first, edge.second), c.colour) << c.letter;
        for (const auto& corner : {std::pair{200, 14}, {202, 14}, {200, 16}, {202, 16}})
            EXPECT_EQ(At(pixels, corner.first, corner.second), kBlack) << c.letter;
    }
    g_pMoonViewPrediction = nullptr;
    int id = 0;
    GetStarBitmapId(&id);
    EXPECT_EQ(id, 363);  // the letter 'A'
    // B shares 362 with O, S shares 366 with M, and a space falls to 363.
    EXPECT_EQ(StarBitmapIdOfLetter('B'), 362u);
    EXPECT_EQ(StarBitmapIdOfLetter('S'), 366u);
    EXPECT_EQ(StarBitmapIdOfLetter(' '), 363u);
}

TEST_F(MoonPictureTest, TheWattsRingIsDrawnOnlyWhenSwitchedOn)
{
    prediction.m_fWattsAngle = 45.0f;
    Settings().m_bWattsAngle = FALSE;
    Canvas off;
    DrawMoonPicture(off.DC());
    const std::vector<DWORD> without = off.Pixels();
    // With the ring off, nothing beyond radius 191 may be white, so every white pixel counted
    // below is the ring's.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (std::hypot(x - 200, y - 200) > 191) {
                ASSERT_NE(At(without, x, y), kWhite) << x << "," << y;
            }

    Settings().m_bWattsAngle = TRUE;
    Canvas on;
    DrawMoonPicture(on.DC());
    const std::vector<DWORD> pixels = on.Pixels();
    int added = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        added += pixels[i] == kWhite && without[i] != kWhite;
    EXPECT_GT(added, 1000);  // an ellipse of some 1,200 pixels, ticks and labels
    auto whiteNear = [&pixels](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(pixels, x + dx, y + dy) == kWhite)
                    return true;
        return false;
    };
    // The ellipse's horizontal radius is 191 (9 and 391) and its vertical radius 189 (11 and 389).
    // whiteNear allows one pixel of slack round each point.
    for (const auto& onEllipse : {std::pair{9, 200}, {391, 200}, {200, 11}, {200, 389}})
        EXPECT_TRUE(whiteNear(onEllipse.first, onEllipse.second)) << onEllipse.first << "," << onEllipse.second;
    EXPECT_EQ(At(pixels, 200, 8), kWhite);  // the tick of 0 degrees, radius 192
    EXPECT_EQ(At(pixels, 200, 4), kBlack);  // radius 196: beyond the tick
    EXPECT_EQ(At(pixels, 192, 200), At(without, 192, 200));  // near the centre: untouched
}

TEST_F(MoonPictureTest, RingLabelsStandAtTheirAnglesAndFollowTheOrientation)
{
    Settings().m_bWattsAngle = TRUE;
    const struct {
        int orientation;
        std::vector<std::pair<int, int>> places;  // of 0, 90, 180 and 270 degrees
    } cases[] = {
        {0, {{185, 23}, {16, 192}, {185, 361}, {354, 191}}},
        {1, {{185, 361}, {354, 191}, {184, 23}, {16, 192}}},
    };
    for (const auto& c : cases) {
        Settings().m_nOrientation = c.orientation;
        SetOrientationFactors();
        CDrawRecorder recorder;
        CRecordingDC dc(recorder);
        DrawWattsAngleRing(&dc);
        const std::vector<DrawRecord> texts = recorder.OfKind(DrawRecord::Kind::Text);
        // Four labels are read at indices 0, 3, 6 and 9, which assumes they come every third text
        // in that order. Rotated moves 0 degrees to the place Normal gives 180, and 90 to the
        // place Normal gives 270.
        ASSERT_EQ(texts.size(), 12u);
        EXPECT_EQ(recorder.OfKind(DrawRecord::Kind::Arc).size(), 2u);
        EXPECT_EQ(recorder.OfKind(DrawRecord::Kind::Line).size(), 36u);
        const char* labels[] = {"  0\xB0", " 90\xB0", "180\xB0", "270\xB0"};
        for (int i = 0; i < 4; ++i) {
            const DrawRecord& t = texts[static_cast<std::size_t>(i * 3)];
            EXPECT_EQ(t.text, labels[i]);
            EXPECT_EQ(t.x1, c.places[static_cast<std::size_t>(i)].first) << c.orientation << " " << labels[i];
            EXPECT_EQ(t.y1, c.places[static_cast<std::size_t>(i)].second) << c.orientation << " " << labels[i];
            EXPECT_EQ(t.color, kWhite);
        }
    }
}

}  // namespace
