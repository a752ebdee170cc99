// Reading a document as big as years of Default-filter runs make it: 4,403.4
// predictions a year, one in 10.7 a graze with 200 limit points (ten years:
// 44,034 predictions, 820,600 points), in CET with summer time, synthesised
// in time order rather than searched. The times are those a run gives, the
// graze points' seconds unrounded under texts of whole ones, as earlier
// builds stored them; the bytes do not depend on the build that makes them.
// Measured: CQelDoc::LoadFrom of the stored bytes, as File Open reads them.
// The argument is the number of years.
//
//   build-rel/bin/bench_app --benchmark_filter=ReadDocument

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "DocumentFixture.h"
#include "app/QelDoc.h"
#include "common/Common.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

namespace {

constexpr double kPredictionsPerYear = 4403.4;
constexpr double kGrazesPerYear = 410.3;
constexpr int kPointsPerGraze = 200;

// The fields and texts of a UT instant in the set's time, to the second.
struct SetTime {
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    CString date, time;
};

SetTime TimeOf(const CTimeZone& zone, double utc)
{
    SetTime t;
    ConvertJulianDateToDate(zone.UtcToLocal(utc), &t.era, &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.seconds);
    ConvertDMYToDate(t.day, t.month, t.year, t.era, &t.date);
    ConvertHMSToTime(t.hour, t.minute, t.seconds, 1.0, &t.time);
    return t;
}

std::vector<BYTE> StoredDocument(int years)
{
    CQelDoc doc;
    doc_fixture::SpecifyPredictions(doc, doc_fixture::AddSetup(doc));
    CPredictions& set = doc.m_predictions;
    CTimeZone& zone = set.m_timeZone;
    zone.m_nZone = 20;  // "-1 h (CET)"
    zone.m_nPredictionsIn = 1;
    zone.m_nDst = 0;
    zone.m_nDstBeginDay = 29, zone.m_nDstBeginMonth = 3, zone.m_nDstBeginHour = 2;
    zone.m_nDstEndDay = 25, zone.m_nDstEndMonth = 10, zone.m_nDstEndHour = 3;
    zone.m_dOffset = zone.ZoneOffsetDays();
    zone.SetWindow(2024);

    const int count = static_cast<int>(std::lround(years * kPredictionsPerYear));
    const int grazes = static_cast<int>(std::lround(years * kGrazesPerYear));
    double first = 0.0;
    ConvertDateToJulianDate(0, 2024, 1, 1, 0, 0, 0.0, &first);
    const double step = 365.25 * years / count;
    for (int i = 0; i < count; ++i) {
        // Whole UT seconds, as a run rounds an event.
        const double utc = first + std::round((i + 0.37) * step * 86400.0) / 86400.0;
        doc_fixture::PredictionSpec spec;
        spec.xzNumber = 1 + i % 50000;
        spec.phenomenon = i % 5 == 4 ? "Reappearence" : "Disappearence";
        spec.graze = (static_cast<long long>(i + 1) * grazes / count) > (static_cast<long long>(i) * grazes / count);
        CPrediction* p = doc_fixture::MakePrediction(spec);
        p->m_dJD = utc;
        const SetTime t = TimeOf(zone, utc);
        p->m_nEra = t.era, p->m_nYear = t.year, p->m_nMonth = t.month, p->m_nDay = t.day;
        p->m_nHour = t.hour, p->m_nMinute = t.minute, p->m_dSeconds = std::round(t.seconds);
        p->m_strDate = t.date;
        p->m_strTime = t.time;
        if (spec.graze) {
            for (int k = 0; k < kPointsPerGraze; ++k) {
                auto* point = new CGrazePoint;
                point->m_dJD = utc + (k - kPointsPerGraze / 2) * 1.37 / 86400.0;
                const SetTime g = TimeOf(zone, point->m_dJD);
                point->m_nYear = g.year, point->m_nMonth = g.month, point->m_nDay = g.day;
                point->m_nHour = g.hour, point->m_nMinute = g.minute, point->m_dSeconds = g.seconds;
                point->m_strDate = g.date;
                point->m_strTime = g.time;
                point->m_bFound = 1;
                point->m_dLongitude = -(5.0 + k * 0.01) * g_dDegToRad;
                point->m_dLatitude = (52.0 + k * 0.002) * g_dDegToRad;
                p->m_grazePoints.AddTail(point);
            }
        }
        set.m_list.AddTail(p);
        ++set.m_statistics.m_bins[29 + p->m_nHour];
    }
    set.m_nCount = set.m_list.GetCount();
    set.m_statistics.m_nTotal = set.m_nCount;

    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}

void BM_ReadDocument(benchmark::State& state)
{
    const std::vector<BYTE> bytes = StoredDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<CMemFile>(bytes);
        auto doc = std::make_unique<CQelDoc>();
        state.ResumeTiming();
        if (!doc->LoadFrom(*file))
            state.SkipWithError("the document was refused");
        state.PauseTiming();
        doc.reset();
        file.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1.0e6;
}
BENCHMARK(BM_ReadDocument)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
