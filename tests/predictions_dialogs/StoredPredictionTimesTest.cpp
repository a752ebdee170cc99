// Documents written by the previous build keep the times that build's
// faults wrote; read today, every time shown, printed and exported is taken
// from the prediction's instant by today's rule, and the hour chart counts
// the hours shown.
//
// data/SummerTimeOfAnotherYear.qel and data/SecondOfSixty.qel were written
// by commit 6567d77: a throwaway test built in a worktree of that commit put
// doc_fixture predictions at chosen UT instants, set their times with that
// build's CPredictions::SetPredictionTime and SetGrazePointTime, counted them
// with doc_fixture::InsertPrediction (the hour each shows) and stored the
// document with CQelDoc::Serialize.
//  - SummerTimeOfAnotherYear: CET with summer time from 29 March 2 h to 25
//    October 3 h, its window dates set for 2026 (SetWindow(2026)); 33
//    predictions of 2025 (30 at hh:51:49 UT, one every 12 days from 5
//    January; 15 June 00:51:49, 29 June 22:51:49, and a graze on 10 August
//    20:10:30 with points 20 s apart), those in summer an hour early.
//  - SecondOfSixty: UTC; 12 March 2024 21:30:12, 15 March 05:09:59.7 (stored
//    as 05:09 and 60 s) and a graze on 18 March 23:59:59.7 with points 20 s
//    apart.
//
// data/UnroundedGrazeSeconds-de44aa7.qel was written the same way by commit
// de44aa7: CET with summer time from 29 March 2 h to 25 October 3 h
// (confirmed for 2024); four predictions of 2024 at 15 January 20:00:00, 10
// July 21:15:31, 26 October 22:40:05 and 30 December 23:10:00 UT, the second
// and the last grazes with six points 1.37 s apart from 0.213 s after the
// event (their seconds stored unrounded, as that build did) and a seventh
// point as a run leaves one whose solution failed.

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "BrowsingTestSupport.h"
#include "output/ReportFiles.h"
#include "output/ReportPages.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "tests/support/ConfirmedTimeZone.h"

using platform::gui::DialogDriver;
using Field = CPredictionDetailsDlg::Field;

namespace {

std::vector<BYTE> ReadFile(const std::string& name)
{
    std::ifstream in(std::string(QEL_TEST_DATA_DIR "/") + name, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<BYTE> Store(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}

class StoredPredictionTimesTest : public BrowsingTest {
protected:
    void Open(const std::string& name)
    {
        const std::vector<BYTE> bytes = ReadFile(name);
        ASSERT_FALSE(bytes.empty()) << name;
        CMemFile file(bytes);
        ASSERT_TRUE(doc.LoadFrom(file)) << name;
    }
    CPrediction* At(int year, int month, int day, int hour, int minute, double seconds)
    {
        double jd = 0.0;
        ConvertDateToJulianDate(0, year, month, day, hour, minute, seconds, &jd);
        for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;) {
            CPrediction* p = set.m_list.GetNext(pos);
            if (std::fabs(p->m_dJD - jd) * 86400.0 < 0.01)
                return p;
        }
        ADD_FAILURE() << "no prediction at " << day << "-" << month << "-" << year << " " << hour << ":" << minute;
        return nullptr;
    }
    // The Details' date, weekday and time of a prediction.
    std::string Details(const CPrediction* p)
    {
        int index = 0;
        for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr && set.m_list.GetNext(pos) != p;)
            ++index;
        set.m_nCurrent = index;
        std::string shown;
        ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&shown](DialogDriver& d) {
            for (Field field : {Field::Date, Field::Day, Field::Time})
                shown += std::string(d.Text(IDC_PD_FIRST_FIELD + static_cast<UINT>(field)).c_str()) + " ";
            d.Click(IDOK);
        });
        CPredictionDetailsDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.DoModal();
        return shown;
    }
    // The lines of the printed prediction pages that start with a date.
    std::vector<std::string> PrintedLines()
    {
        CReportPages pages;
        pages.Prepare(doc);
        std::vector<std::string> lines;
        for (int page = 1; page <= pages.m_nPredictionPages; ++page) {
            CDrawRecorder recorder;
            CRecordingDC dc(recorder, 600, true);
            dc.SetMapMode(MM_TWIPS);
            recorder.m_nPage = page;
            pages.DrawPage(dc, page);
            for (const DrawRecord& r : recorder.m_records)
                if (r.kind == DrawRecord::Kind::Text && r.x1 == 0 && r.text.GetLength() > 11 && r.text[3] == '-' &&
                    r.text[6] == '-')
                    lines.emplace_back(r.text.c_str());
        }
        return lines;
    }
    // The exported table's prediction lines (after its title and units).
    std::vector<std::string> ExportedLines()
    {
        std::istringstream in(PredictionsTableBytes(doc));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines.size() > 2 ? std::vector<std::string>(lines.begin() + 2, lines.end()) : lines;
    }
    // Every time of the set, its list line, its graze points and the
    // printed and exported lines read as a prediction made today at the
    // same instant reads, with no 60 s and no hour 24; the hour chart counts
    // the hours shown.
    void ExpectTimesOfToday()
    {
        const std::vector<std::string> printed = PrintedLines(), exported = ExportedLines();
        ASSERT_EQ(exported.size(), static_cast<std::size_t>(set.m_list.GetCount()));
        ASSERT_EQ(printed.size(), exported.size());
        std::map<int, int> hours;
        std::size_t index = 0;
        for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr; ++index) {
            const CPrediction* p = set.m_list.GetNext(pos);
            CPrediction today;
            today.m_dJD = p->m_dJD;
            set.SetPredictionTime(&today);
            EXPECT_EQ(p->m_strDate + "  " + p->m_strTime, today.m_strDate + "  " + today.m_strTime) << index;
            EXPECT_EQ(p->m_strLine.Left(20), today.m_strDate + "  " + today.m_strTime) << index;
            EXPECT_EQ(p->m_nDay, today.m_nDay) << index;
            EXPECT_EQ(p->m_nHour, today.m_nHour) << index;
            EXPECT_EQ(p->m_nMinute, today.m_nMinute) << index;
            EXPECT_EQ(p->m_dSeconds, today.m_dSeconds) << index;
            const std::string time = today.m_strTime.c_str();
            EXPECT_EQ(exported[index].substr(1, 10), today.m_strDate.c_str()) << exported[index];
            EXPECT_EQ(exported[index].substr(16, 8), time) << exported[index];
            EXPECT_EQ(printed[index], exported[index]);
            for (POSITION at = p->m_grazePoints.GetHeadPosition(); at != nullptr;) {
                const CGrazePoint* g = p->m_grazePoints.GetNext(at);
                CGrazePoint point;
                point.m_dJD = g->m_dJD;
                set.SetGrazePointTime(&point);
                EXPECT_EQ(g->m_strDate + " " + g->m_strTime, point.m_strDate + " " + point.m_strTime) << index;
            }
            ++hours[p->m_nHour];
        }
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(set.m_statistics.m_bins[29 + hour], hours[hour]) << hour << " h";
    }
    CPredictions& set = doc.m_predictions;
};

// Predictions an hour early under the 2026 window: shown by the rule of
// their own year, in every output, and the hour chart with them, also after
// CET -> UTC -> CET.
TEST_F(StoredPredictionTimesTest, SummerTimeOfAnotherYearIsTakenByTodaysRule)
{
    Open("SummerTimeOfAnotherYear.qel");
    ASSERT_EQ(set.m_list.GetCount(), 33);
    const CTimeZone cet = set.m_timeZone;
    ExpectTimesOfToday();

    const CPrediction* june = At(2025, 6, 15, 0, 51, 49.0);
    ASSERT_NE(june, nullptr);
    EXPECT_EQ(june->m_strTime, "02:51:49");
    const CPrediction* sunday = At(2025, 6, 29, 22, 51, 49.0);
    ASSERT_NE(sunday, nullptr);
    EXPECT_EQ(Details(sunday), "30-06-2025 Monday 00:51:49 Local ");
    const CPrediction* graze = At(2025, 8, 10, 20, 10, 30.0);
    ASSERT_NE(graze, nullptr);
    ASSERT_EQ(graze->m_grazePoints.GetCount(), 3);
    EXPECT_EQ(graze->m_grazePoints.GetHead()->m_strTime, "22:10:10");

    set.ChangeTimeZone(ConfirmedTimeZone(g_nUtcZone, false, 2026));
    EXPECT_EQ(june->m_strTime, "00:51:49");
    ExpectTimesOfToday();
    set.ChangeTimeZone(cet);
    EXPECT_EQ(june->m_strTime, "02:51:49");
    ExpectTimesOfToday();
}

// A second of 60 stored by the previous build reads as the next minute, and
// a graze at 23:59:59.7 with its points as the next day's.
TEST_F(StoredPredictionTimesTest, StoredSecondOfSixtyReadsAsTheNextMinute)
{
    Open("SecondOfSixty.qel");
    ASSERT_EQ(set.m_list.GetCount(), 3);
    ExpectTimesOfToday();
    const std::vector<std::string> exported = ExportedLines();
    EXPECT_EQ(exported[1].substr(0, 24), " 15-03-2024 Fri 05:10:00");
    EXPECT_EQ(exported[2].substr(0, 24), " 19-03-2024 Tue 00:00:00");
    const CPrediction* graze = At(2024, 3, 18, 23, 59, 59.7);
    ASSERT_NE(graze, nullptr);
    EXPECT_EQ(Details(graze), "19-03-2024 Tuesday 00:00:00 UTC ");
    std::vector<std::string> points;
    for (POSITION at = graze->m_grazePoints.GetHeadPosition(); at != nullptr;) {
        const CGrazePoint* g = graze->m_grazePoints.GetNext(at);
        points.push_back(std::string(g->m_strDate.c_str()) + " " + g->m_strTime.c_str());
    }
    EXPECT_EQ(points, (std::vector<std::string>{"18-03-2024 23:59:40", "19-03-2024 00:00:00", "19-03-2024 00:00:20"}));
}

// Healing takes only what differs from today's rule: a graze point whose
// texts already read as its instant gives them keeps its unrounded seconds,
// a prediction whose fields and texts are right keeps them and its line.
TEST_F(StoredPredictionTimesTest, OnlyTimesThatDifferFromTodaysRuleChange)
{
    for (const char* name : {"SecondOfSixty.qel", "SummerTimeOfAnotherYear.qel"}) {
        const std::vector<BYTE> bytes = ReadFile(name);
        CQelDoc stored;  // as the file holds it, nothing healed
        {
            CMemFile file(bytes);
            CArchive ar(&file, CArchive::load);
            stored.Serialize(ar);
        }
        CQelDoc healed;
        CMemFile file(bytes);
        ASSERT_TRUE(healed.LoadFrom(file)) << name;
        int keptPoints = 0, healedPoints = 0, keptPredictions = 0;
        POSITION at = healed.m_predictions.m_list.GetHeadPosition();
        for (POSITION pos = stored.m_predictions.m_list.GetHeadPosition(); pos != nullptr;) {
            const CPrediction* was = stored.m_predictions.m_list.GetNext(pos);
            const CPrediction* is = healed.m_predictions.m_list.GetNext(at);
            if (was->m_strDate == is->m_strDate && was->m_strTime == is->m_strTime && was->m_nHour == is->m_nHour &&
                was->m_dSeconds == is->m_dSeconds) {
                EXPECT_EQ(was->m_strLine, is->m_strLine) << name;
                ++keptPredictions;
            }
            POSITION isPoint = is->m_grazePoints.GetHeadPosition();
            for (POSITION wasPoint = was->m_grazePoints.GetHeadPosition(); wasPoint != nullptr;) {
                const CGrazePoint* a = was->m_grazePoints.GetNext(wasPoint);
                const CGrazePoint* b = is->m_grazePoints.GetNext(isPoint);
                if (a->m_strDate != b->m_strDate || a->m_strTime != b->m_strTime) {
                    ++healedPoints;
                    continue;
                }
                EXPECT_EQ(a->m_dSeconds, b->m_dSeconds) << name << " " << a->m_strTime;
                EXPECT_EQ(a->m_nMinute, b->m_nMinute) << name << " " << a->m_strTime;
                ++keptPoints;
            }
        }
        EXPECT_GT(keptPredictions, 0) << name;
        EXPECT_GT(keptPoints + healedPoints, 0) << name;
        if (std::string(name) == "SecondOfSixty.qel") {
            // 23:59:39.7 and 00:00:19.7 kept, 23:59:59.7 (stored as 23:59:59) healed.
            EXPECT_EQ(keptPoints, 2);
            EXPECT_EQ(healedPoints, 1);
        }
    }
}

// A document of the previous build in which nothing differs from today's
// rule is stored again byte for byte: its graze points keep their
// unrounded seconds, and the point that was never solved its empty texts.
TEST_F(StoredPredictionTimesTest, APreviousBuildsDocumentWithNothingToHealKeepsItsBytes)
{
    const std::vector<BYTE> bytes = ReadFile("UnroundedGrazeSeconds-de44aa7.qel");
    Open("UnroundedGrazeSeconds-de44aa7.qel");
    ASSERT_EQ(set.m_list.GetCount(), 4);
    const CPrediction* graze = set.GetAt(1);
    ASSERT_EQ(graze->m_grazePoints.GetCount(), 7);
    const CGrazePoint* first = graze->m_grazePoints.GetHead();
    EXPECT_EQ(first->m_strTime, "23:15:31");
    EXPECT_NE(first->m_dSeconds, std::round(first->m_dSeconds));
    EXPECT_TRUE(graze->m_grazePoints.GetTail()->m_strTime.IsEmpty());
    EXPECT_EQ(Store(doc), bytes);
}

// What nothing had to heal stays byte for byte: a document written today in
// local time with summer time, graze points and the hour chart is stored
// again unchanged, and so is a healed one once it has healed.
TEST_F(StoredPredictionTimesTest, OpenedAndSavedUnchangedKeepsItsBytes)
{
    CQelDoc today;
    const doc_fixture::ObserverSetup s = doc_fixture::AddSetup(today);
    doc_fixture::SpecifyPredictions(today, s);
    CPredictions& local = today.m_predictions;
    local.m_timeZone = ConfirmedTimeZone(20, true, 2026);
    const int utc[][6] = {{2025, 6, 29, 22, 51, 49}, {2025, 1, 5, 23, 0, 0}, {2025, 10, 26, 0, 59, 59}};
    for (const auto& t : utc) {
        CPrediction* p = doc_fixture::MakePrediction({});
        ConvertDateToJulianDate(0, t[0], t[1], t[2], t[3], t[4], t[5], &p->m_dJD);
        local.SetPredictionTime(p);
        local.BuildListLine(p);
        doc_fixture::AddGrazePoints(p, 3);
        for (POSITION at = p->m_grazePoints.GetHeadPosition(); at != nullptr;)
            local.SetGrazePointTime(p->m_grazePoints.GetNext(at));
        doc_fixture::InsertPrediction(today, p);
    }
    const std::vector<BYTE> written = Store(today);
    CQelDoc read;
    CMemFile file(written);
    ASSERT_TRUE(read.LoadFrom(file));
    EXPECT_EQ(Store(read), written);

    Open("SummerTimeOfAnotherYear.qel");
    const std::vector<BYTE> healed = Store(doc);
    CQelDoc again;
    CMemFile healedFile(healed);
    ASSERT_TRUE(again.LoadFrom(healedFile));
    EXPECT_EQ(Store(again), healed);
}

}  // namespace
