/*
 * Tests of the summary view. One group draws it through `DrawOn` into a recording DC and checks
 * each text's place in `MM_LOENGLISH` units. One grabs the live widget's pixels to check that it
 * is painted on one background at every size. Another measures the widths of count texts in the
 * same DC units. The last calls the static `StationLine` on its own. The app tests share the
 * `QelAppTest` fixture: `Start()` comes first, then the active document and the `frame`'s active
 * child are used.
 */
#include <climits>
#include <string>

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QWidget>

#include "QelAppTestSupport.h"
#include "observations/Observation.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/detail/WndState.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

// One expected text of the summary, placed by its column and by its line index rather than by its
// raw y.
struct Expected {
    const char* text;
    int x;
    int line;  // y = -10 - line * h
};

void ExpectDrawn(const CDrawRecorder& rec, int h, const std::vector<Expected>& expected)
{
    const std::vector<DrawRecord> texts = rec.OfKind(DrawRecord::Kind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text) << i;
        EXPECT_EQ(texts[i].x1, expected[i].x) << expected[i].text;
        EXPECT_EQ(texts[i].y1, -10 - expected[i].line * h) << expected[i].text;
        EXPECT_EQ(texts[i].mapMode, MM_LOENGLISH) << expected[i].text;
    }
}

// Counts are drawn at x 160 and the texts beside them at 210. Each observer name takes its own
// line, so the next group starts after the last name. A group with nothing to list, here the
// telescopes, takes one line.
TEST_F(QelAppTest, SummaryDrawsEachLineInLoEnglishWithTheStationRule)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    CSettings& s = doc->m_settings;
    registry_test::AddObserver(s, "Anna Example");
    registry_test::AddObserver(s, "Bram Sample");
    CStation* station = registry_test::AddStation(s, nullptr, "Utrecht");
    station->m_nLatDegrees = 52;
    station->m_nLatMinutes = 5;
    station->m_fLatSeconds = 9.96f;
    station->m_strNorthSouth = "North";
    station->m_nLonDegrees = 5;
    station->m_nLonMinutes = 7;
    station->m_fLonSeconds = 10.0f;
    station->m_strEastWest = "East";
    for (const char* date : {"12-03-2026", "02-11-2026"}) {
        auto* observation = new CObservation;
        observation->m_strDate = date;
        doc->m_observations.m_list.AddTail(observation);
    }
    // Set to agree with the two observations, because the drawn count is expected to be "2".
    doc->m_observations.m_nNumbered = 2;

    CView* view = frame->MDIGetActive()->GetActiveView();
    CDrawRecorder rec;
    CRecordingDC dc(rec);
    // Draws straight into the recorder, with no window paint involved, so the records hold the
    // view's own coordinates and map mode.
    view->DrawOn(&dc);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int h = tm.tmHeight + 2;
    // Lines are counted in h below the title; the title is at -10.
    ExpectDrawn(rec, h, {
        {"Qel file summary", 10, 0},
        {"Observations:", 10, 2},
        {"2", 160, 2},
        {"Period: 12-03-2026 - 02-11-2026", 210, 2},
        {"Predictions:", 10, 3},
        {"0", 160, 3},
        {"Observers:", 10, 4},
        {"2", 160, 4},
        {"Anna Example", 210, 4},
        {"Bram Sample", 210, 5},
        {"Telescopes:", 10, 6},  // on the line after the last observer
        {"0", 160, 6},
        {"Stations:", 10, 7},    // none: one line down
        {"1", 160, 7},
        {"Utrecht (52\xB0" "05' 10.0\" North,  5\xB0" "07' 10.0\" East)", 210, 7},
    });
}

TEST_F(QelAppTest, SummaryOfAnEmptyDocumentAndOfGrazeOnlyObservationsDrawsNoPeriod)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    auto* graze = new CObservation;
    graze->m_strDate = "01-01-2026";
    graze->m_strGrazeEvent = "Started";
    doc->m_observations.m_list.AddTail(graze);
    // Values from a file that make no sense are drawn without harm.
    doc->m_settings.m_nCurrentCombination = 99;
    doc->m_predictions.m_nCount = 0;

    CView* view = frame->MDIGetActive()->GetActiveView();
    CDrawRecorder rec;
    CRecordingDC dc(rec);
    view->DrawOn(&dc);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int h = tm.tmHeight + 2;
    ExpectDrawn(rec, h, {
        {"Qel file summary", 10, 0},
        {"Observations:", 10, 2},
        {"0", 160, 2},
        {"Predictions:", 10, 3},
        {"0", 160, 3},
        {"Observers:", 10, 4},
        {"0", 160, 4},
        {"Telescopes:", 10, 5},
        {"0", 160, 5},
        {"Stations:", 10, 6},
        {"0", 160, 6},
    });
}

// The Qt widget behind a `CWnd`, reached through the peer in its state.
QWidget* WidgetOf(CWnd* wnd) { return wnd->GetState()->peer->Widget(); }

// The pixels below the summary's lines that are not white, the view's
// background, and where the first of them lies.
struct OffBackground {
    int count = 0;
    QPoint first;
};

// Scans every row from `linesBottom` to the image's bottom. The post-increment makes `first` take
// only the first off-white pixel in row order.
OffBackground BelowTheLines(QWidget* view, int linesBottom)
{
    const QImage image = view->grab().toImage();
    OffBackground off;
    for (int y = linesBottom; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255) && off.count++ == 0)
                off.first = QPoint(x, y);
    return off;
}

// Grown, shrunk, arranged or widened for a long line, the view is one
// background wherever the summary draws nothing, also beyond its first size.
TEST_F(QelAppTest, SummaryViewIsPaintedOnOneBackgroundAtEverySize)
{
    Start();
    CMDIChildWnd* child = frame->MDIGetActive();
    auto* sub = static_cast<QMdiSubWindow*>(WidgetOf(child));
    QWidget* view = WidgetOf(child->GetActiveView());
    // Lets pending layout and paint events run, so the size read next is the one on screen.
    QApplication::processEvents();
    const QSize first = view->size();
    // Seven lines of an empty document with one station, 0.01 inch each
    // with room to spare, from 0.1 inch down.
    const int linesBottom = 10 + 7 * 25;
    // Leaves at least 20 rows below the lines to scan at the first size.
    ASSERT_GT(first.height(), linesBottom + 20);

    // Runs pending events so the last change has been painted, then names the step in any failure.
    auto expectOneBackground = [&](const char* after) {
        QApplication::processEvents();
        const OffBackground off = BelowTheLines(view, linesBottom);
        EXPECT_EQ(off.count, 0) << after << ": first at " << off.first.x() << "," << off.first.y() << " of "
                                << view->width() << "x" << view->height();
    };
    expectOneBackground("the start");
    sub->showMaximized();
    EXPECT_GT(view->width(), first.width());
    EXPECT_GT(view->height(), first.height());
    expectOneBackground("maximise");
    sub->showNormal();
    expectOneBackground("restore");
    // Tiling is expected to give the one child more width than its first size.
    EXPECT_TRUE(frame->ExecuteCommand(ID_WINDOW_TILE_HORZ));
    EXPECT_GT(view->width(), first.width());
    expectOneBackground("Tile");
    EXPECT_TRUE(frame->ExecuteCommand(ID_WINDOW_CASCADE));
    expectOneBackground("Cascade");

    const int before = view->width();
    CQelDoc* doc = ActiveDocument();
    // A 120-character station name; `UpdateAllViews` must widen the view to fit the line, and the
    // widened part is checked as well.
    registry_test::AddStation(doc->m_settings, nullptr, std::string(120, 'W').c_str());
    doc->UpdateAllViews(nullptr);
    EXPECT_GT(view->width(), before);
    expectOneBackground("a widening for a long station line");
}

// A count of any size the document holds ends, with at least a blank's
// room, before the text beside it.
TEST_F(QelAppTest, SummaryCountsOfAnySizeStayClearOfTheColumnBesideThem)
{
    // Every text at x 160 is a count. Any text on the same row to its right must start at least
    // one blank's width past the count's end.
    Start();
    CQelDoc* doc = ActiveDocument();
    registry_test::AddObserver(doc->m_settings, "Anna Example");
    auto* observation = new CObservation;
    observation->m_strDate = "12-03-2026";
    doc->m_observations.m_list.AddTail(observation);
    doc->m_predictions.m_strFromDate = "01-01-2026";
    doc->m_predictions.m_strToDate = "31-12-2026";
    CView* view = frame->MDIGetActive()->GetActiveView();
    CDrawRecorder measure;
    CRecordingDC dc(measure);
    // Sets the same map mode the view draws in, so the extents below are in the recorded
    // positions' units.
    dc.SetMapMode(MM_LOENGLISH);
    const int blank = dc.GetTextExtent(CString(" ")).cx;

    // `INT_MAX` has ten digits, the widest count an `int` can hold.
    for (const int count : {123456, 9999999, INT_MAX}) {
        doc->m_predictions.m_nCount = count;
        doc->m_observations.m_nNumbered = count;
        CDrawRecorder painted;
        // The recorder is attached only for this one paint and detached before it goes out of
        // scope, so later paints cannot write into it.
        view->SetDrawRecorder(&painted);
        // `grab()` forces a full paint of the widget, which fills `painted`.
        WidgetOf(view)->grab();
        view->SetDrawRecorder(nullptr);
        const std::vector<DrawRecord> texts = painted.OfKind(DrawRecord::Kind::Text);
        int beside = 0;  // counts with a text beside them
        for (const DrawRecord& counted : texts) {
            if (counted.x1 != 160)
                continue;
            // The count's right edge is its x plus the width of its text.
            const int end = counted.x1 + dc.GetTextExtent(counted.text).cx;
            for (const DrawRecord& next : texts)
                if (next.y1 == counted.y1 && next.x1 > counted.x1) {
                    ++beside;
                    EXPECT_GE(next.x1, end + blank) << counted.text << " before " << next.text;
                }
        }
        EXPECT_EQ(beside, 3) << count;  // the two periods and the observer
    }
}

// Seconds to the tenth with the carry: 59.99 is the next minute, and the
// next degree after 59 minutes; 9.96 is 10.0 without a leading zero.
TEST(QelViewStationLine, SecondsBelowTenGetALeadingZeroAndLongNamesFitWhole)
{
    // `StationLine` is static, so no document is needed. Latitude 0.04 s rounds to 00.0. Longitude
    // 59' 59.99" rounds to 60.0 s, carries into the minute, and the 60 minutes carry 151 up to 152
    // degrees. The 300-character name is kept whole.
    CStation station;
    station.m_strNorthSouth = "South";
    station.m_strEastWest = "West";
    station.m_nLatDegrees = 33;
    station.m_nLatMinutes = 0;
    station.m_fLatSeconds = 0.04f;
    station.m_nLonDegrees = 151;
    station.m_nLonMinutes = 59;
    station.m_fLonSeconds = 59.99f;
    station.m_strLocation = CString(std::string(300, 'x').c_str());
    const CString line = CQelView::StationLine(station);
    EXPECT_EQ(line, CString(std::string(300, 'x').c_str()) + " (33\xB0" "00' 00.0\" South,  152\xB0" "00' 00.0\" West)");
    station.m_nLatMinutes = 5;
    // 59.96 s rounds to 60.0 and carries: minutes 5 become 06 and seconds become 00.0.
    station.m_fLatSeconds = 59.96f;
    station.m_nLonMinutes = 7;
    station.m_fLonSeconds = 9.96f;
    station.m_strLocation = "Utrecht";
    EXPECT_EQ(CQelView::StationLine(station), "Utrecht (33\xB0" "06' 00.0\" South,  151\xB0" "07' 10.0\" West)");
}

}  // namespace
