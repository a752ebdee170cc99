#pragma once

// A document for the console and timing tests: one observer-telescope-
// station set-up, predictions at chosen UTC instants with distinct list
// lines, and a fake clock that keeps local time an hour east of UTC (CI runs
// with TZ=UTC, so a mix-up of the two shows).

#include <string>

#include "GuiTestSupport.h"
#include "common/Common.h"
#include "observations/RecordLinks.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Clock.h"
#include "tests/support/DocumentFixture.h"

namespace console_test {

constexpr double kSecond = 1.0 / 86400.0;
constexpr double kMinute = 1.0 / 1440.0;

// 15 March 2024, 21:20:00 UTC.
inline double Evening()
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, 2024, 3, 15, 21, 20, 0.0, &jd);
    return jd;
}

inline CString TimeText(int hour, int minute, double seconds, double accuracy)
{
    CString text;
    ConvertHMSToTime(hour, minute, seconds, accuracy, &text);
    return text;
}

inline std::string SaveBytes(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    const std::vector<BYTE>& data = file.GetData();
    return std::string(data.begin(), data.end());
}

inline BOOL LoadBytes(CQelDoc& doc, const std::string& bytes)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return doc.LoadFrom(file);
}

template <class T>
T* At(const CTypedObList<T>& list, int index)
{
    const POSITION pos = list.FindIndex(index);
    return pos != nullptr ? static_cast<T*>(list.GetAt(pos)) : nullptr;
}

class ConsoleTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        setup = doc_fixture::AddSetup(doc);
        doc_fixture::SpecifyPredictions(doc, setup);
        SetClockUtc(Evening());
        platform::SetClock(&clock);
    }
    void TearDown() override
    {
        platform::SetClock(nullptr);
        EXPECT_EQ(FindRecordLinkFault(doc.m_predictions, doc.m_observations), nullptr);
        GuiTest::TearDown();
    }

    // The computer's clock at a UTC instant, its zone minutesWest of UTC
    // (-60: an hour east), no summer time, with the milliseconds given.
    void SetClockUtc(double dUtc, int minutesWest = -60, int millisecond = -1)
    {
        platform::ClockReading r;
        int era = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(dUtc - minutesWest / 1440.0, &era, &r.year, &r.month, &r.day, &r.hour, &r.minute,
                                &seconds);
        r.second = static_cast<int>(seconds);
        r.millisecond = millisecond >= 0 ? millisecond : static_cast<int>((seconds - r.second) * 1000.0 + 0.5);
        r.minutesWest = minutesWest;
        clock.Set(r);
    }

    // A prediction at the UTC instant (whole seconds), its fields in the
    // set's time, its list line naming the XZ number.
    CPrediction* AddPredictionAt(double dUtc, int xzNumber, bool graze = false)
    {
        const double shown = doc.m_predictions.ToLocalTime(dUtc);
        doc_fixture::PredictionSpec spec;
        int era = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(shown, &era, &spec.year, &spec.month, &spec.day, &spec.hour, &spec.minute, &seconds);
        spec.seconds = std::floor(seconds + 0.5);
        spec.xzNumber = xzNumber;
        spec.graze = graze;
        CPrediction* p = doc_fixture::MakePrediction(spec);
        p->m_dJD = dUtc;
        p->m_strLine.Format("%s  %s   2   %c   %d\t6.4", p->m_strDate.c_str(), p->m_strTime.c_str(),
                            graze ? 'G' : 'D', xzNumber);
        return doc_fixture::InsertPrediction(doc, p);
    }

    CObservation* AddObservationAt(double dUtc, int xzNumber = 0, const char* grazeEvent = "")
    {
        doc_fixture::ObservationSpec spec;
        int era = 0;
        ConvertJulianDateToDate(dUtc, &era, &spec.year, &spec.month, &spec.day, &spec.hour, &spec.minute,
                                &spec.seconds);
        spec.xzNumber = xzNumber;
        spec.grazeEvent = grazeEvent;
        spec.graze = *grazeEvent != '\0';
        CObservation* o = doc_fixture::AddObservation(doc, setup, spec);
        CObservation* const current = doc.m_observations.m_pCurrent;
        doc.m_observations.m_pCurrent = o;
        doc.m_observations.BuildListLine();
        doc.m_observations.m_pCurrent = current;
        return o;
    }

    CQelDoc doc;
    doc_fixture::ObserverSetup setup;
    platform::FakeClock clock;
};

}  // namespace console_test
