/*
 * Builds a document with one limb-profile view on it and draws that view either into a draw
 * recorder or onto a white 640 by 420 image at 96 dpi. The helper functions sort a recording:
 * lines by exact colour, texts by a predicate, and a multiset difference of two recordings built
 * on a string key. The fixture attaches the view in SetUp and detaches it in TearDown.
 * AddPrediction and AddStation write straight into the document's state, so each draw afterwards
 * sees the new current prediction or combination.
 */
#pragma once

// A document with a limb-profile view on it, drawn into a recorder in twips,
// and the helpers that sort the recorded drawing into the plot's elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "AppTestFolder.h"
#include "GuiTestSupport.h"
#include "LimbDataFolder.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "output/LunarLimbProfiles.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/detail/DcFactory.h"
#include "predictions/Prediction.h"
#include "tests/registry/RegistryTestSupport.h"

namespace limb_view_test {

// Short aliases for the view's frame and tick sizes, so expected twip positions read as sums such
// as Y + H + 4 * T.
constexpr int X = CLunarLimbProfiles::nFrameX;
constexpr int Y = CLunarLimbProfiles::nFrameY;
constexpr int W = CLunarLimbProfiles::nFrameW;
constexpr int H = CLunarLimbProfiles::nFrameH;
constexpr int T = CLunarLimbProfiles::nTick;

// The tests recognise an element by its colour alone, so each value here must equal the pen the
// view draws that element with.
constexpr COLORREF crWatts = RGB(0, 255, 0);
constexpr COLORREF crWattsCassini = RGB(255, 0, 0);
constexpr COLORREF crMoonLimb = RGB(0, 127, 127);
constexpr COLORREF crMoonLimbCassini = RGB(127, 127, 0);
constexpr COLORREF crGraze = RGB(255, 0, 255);
constexpr COLORREF crStarPath = RGB(0, 0, 255);
constexpr COLORREF crTick = RGB(64, 66, 15);
constexpr COLORREF crFrame = RGB(128, 159, 213);
constexpr COLORREF crGrid = RGB(0, 27, 183);

// Drops alpha, so a QImage pixel compares directly with the colour constants above.
inline COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

// Whether a pixel of the colour lies in column x (or row y) between two
// others.
inline bool ColumnHas(const QImage& image, int x, int y1, int y2, COLORREF color)
{
    // Both ends are inclusive; if y1 is greater than y2 the loop never runs and the result is
    // false.
    for (int y = y1; y <= y2; ++y)
        if (PixelAt(image, x, y) == color)
            return true;
    return false;
}

// Fields outside the key, such as map mode or page, are ignored, so records that differ only there
// count as equal.
inline std::string Key(const DrawRecord& r)
{
    return std::to_string(static_cast<int>(r.kind)) + " " + std::to_string(r.x1) + " " + std::to_string(r.y1) + " " +
           std::to_string(r.x2) + " " + std::to_string(r.y2) + " " + std::to_string(r.color) + " " +
           std::to_string(r.penStyle) + " " + r.text.c_str();
}

// The records of a that b does not have (as multisets).
inline std::vector<DrawRecord> Missing(const std::vector<DrawRecord>& a, const std::vector<DrawRecord>& b)
{
    std::vector<std::string> keys;
    for (const DrawRecord& r : b)
        keys.push_back(Key(r));
    std::vector<DrawRecord> missing;
    // Each match erases one key, so duplicates count: if a holds a line twice and b holds it once,
    // one copy is reported missing.
    for (const DrawRecord& r : a) {
        auto it = std::find(keys.begin(), keys.end(), Key(r));
        if (it == keys.end())
            missing.push_back(r);
        else
            keys.erase(it);
    }
    return missing;
}

inline std::vector<DrawRecord> Lines(const CDrawRecorder& rec, COLORREF color)
{
    std::vector<DrawRecord> lines;
    // Only line records are kept; a text drawn in the same colour is not returned.
    for (const DrawRecord& r : rec.OfKind(DrawRecord::Kind::Line))
        if (r.color == color)
            lines.push_back(r);
    return lines;
}

inline std::vector<std::string> Texts(const CDrawRecorder& rec, const std::function<bool(const DrawRecord&)>& keep)
{
    std::vector<std::string> texts;
    for (const DrawRecord& r : rec.OfKind(DrawRecord::Kind::Text))
        if (keep(r))
            texts.push_back(r.text.c_str());
    return texts;
}

class LimbProfileViewTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The document is a fixture member rather than a heap object, so auto-delete is off before
        // any view is attached.
        m_doc.m_bAutoDelete = FALSE;
        m_doc.AddView(&m_view);
    }
    void TearDown() override
    {
        m_doc.RemoveView(&m_view);
        GuiTest::TearDown();
    }

    CLunarLimbProfiles& Options() { return m_doc.m_animations.m_limbProfiles; }


    // A current prediction of the document, the first of its list.
    CPrediction& AddPrediction(bool graze)
    {
        auto* p = new CPrediction;
        p->m_nXZNumber = 1234;
        p->m_strDate = "12-03-2026";
        p->m_strTime = "21:05:00";
        p->m_bGraze = graze ? 1 : 0;
        p->m_fContactAngle = 45.0f;
        p->m_fWattsAngle = 100.5f;
        p->m_fStationWattsAngle = 100.5f;
        p->m_fMoonDistance = 384400.0f;
        p->m_fLimbCorrection = 0.5f;
        p->m_fVerticalScale = 5.0f;
        p->m_fWattsAngleRate = 1.0f;
        p->m_fLimbCurvature = 0.0f;
        CPredictions& set = m_doc.m_predictions;
        set.m_list.AddTail(p);
        ++set.m_nCount;
        // The newly appended prediction becomes current, so with several added the last one is the
        // one drawn.
        set.m_nCurrent = set.m_nCount - 1;
        set.m_pCurrent = p;
        return *p;
    }

    // A station in the current combination, with its distance unit.
    void AddStation(int distanceUnit)
    {
        CSettings& s = m_doc.m_settings;
        CObserver* observer = registry_test::AddObserver(s, "Anna Example");
        registry_test::AddTimingMethod(s, observer, "Stopwatch");
        CTelescope* telescope = registry_test::AddTelescope(s, observer, "20 cm Newton");
        CStation* station = registry_test::AddStation(s, telescope, "Utrecht");
        station->m_nDistanceUnit = distanceUnit;
        // The new station reaches the combination list only through the rebuild, and the dirty
        // flag comes before it.
        s.m_bCombinationsDirty = TRUE;
        RebuildObsTelStaList(s);
        s.m_nCurrentCombination = 0;
    }

    CDrawRecorder Draw()
    {
        // The recording DC is destroyed before the recorder is returned by value.
        CDrawRecorder rec;
        CRecordingDC dc(rec);
        m_view.DrawOn(&dc);
        return rec;
    }

    // The window's picture at 96 dpi; saved as a PNG when QEL_SAVE_PICTURES
    // names a folder.
    QImage Render(const char* name)
    {
        QImage image(640, 420, QImage::Format_RGB32);
        // Unpainted pixels stay white, so a colour check only matches what the view actually drew.
        image.fill(Qt::white);
        QPainter painter(&image);
        std::unique_ptr<CDC> dc(platform::gui::detail::CreatePainterDC(&painter, 96, 96, false));
        m_view.DrawOn(dc.get());
        // Painting is ended before the image is saved or returned.
        painter.end();
        if (const char* folder = std::getenv("QEL_SAVE_PICTURES"))
            image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
        return image;
    }

    AppTestFolder m_folder;
    // Built from m_folder's path, which relies on m_folder being declared first.
    limb_test::LimbDataFolder m_limbData{m_folder.Path()};
    CQelDoc m_doc;
    CLunarLimbProfiles m_view;
};

}  // namespace limb_view_test
