#pragma once

// A document with the reaction-time test's pictures and a fake clock that
// starts at 2026-03-12 12:00:00.000.

#include "MoonDocumentSupport.h"
#include "MoonTestSupport.h"
#include "observations/dialogs/ReactionTimeTestDlg.h"
#include "platform/core/Clock.h"

namespace reaction_test {

class ReactionTest : public moon_test::MoonTest {
protected:
    void SetUp() override
    {
        MoonTest::SetUp();
        g_pMoonViewPrediction = nullptr;
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&probe);
        platform::ClockReading start;
        start.year = 2026;
        start.month = 3;
        start.day = 12;
        start.hour = 12;
        clock.Set(start);
        platform::SetClock(&clock);
        // Quiet and steady unless a test asks otherwise.
        test().m_bSeeing = FALSE;
        test().m_bTimeSignal = FALSE;
    }
    void TearDown() override
    {
        platform::SetClock(nullptr);
        doc.RemoveView(&probe);
        MoonTest::TearDown();
    }
    CReactionTimeTest& test() { return doc.m_animations.m_reactionTimeTest; }

    // A prediction of a star at 21:14:05 with the given accuracy (seconds;
    // a graze when negative).
    CPrediction* AddTestPrediction(int accuracy, const char* phenomenon = "Disappearence", float watts = 0.0f)
    {
        CPrediction* p = moon_test::AddPrediction(doc, watts);
        p->m_strPhenomenon = phenomenon;
        p->m_nXZNumber = 1234;
        p->m_fMagnitude = 6.25f;
        p->m_strPhase = "63+";
        p->m_nYear = 2026;
        p->m_nMonth = 3;
        p->m_nDay = 12;
        p->m_nHour = 21;
        p->m_nMinute = 14;
        p->m_dSeconds = 5.0;
        if (accuracy < 0) {
            p->m_bGraze = 1;
            p->m_strAccuracy = "   ";
        } else {
            p->m_nAccuracy = accuracy;
            p->m_strAccuracy.Format("%d s", accuracy);
        }
        return p;
    }

    // One tick of timer 1 after the clock moved on, then of timer 2 when it
    // runs.
    void Tick(CReactionTimeTestDlg& dlg, int milliseconds = 100)
    {
        clock.Advance(milliseconds);
        platform::gui::FireTimer(dlg, CReactionTimeTestDlg::kCountdownTimer);
        if (platform::gui::HasTimer(dlg, CReactionTimeTestDlg::kEventTimer))
            platform::gui::FireTimer(dlg, CReactionTimeTestDlg::kEventTimer);
    }

    // Runs the dialog; the script acts on it, and OK closes it afterwards.
    void Run(std::function<void(CReactionTimeTestDlg&, platform::gui::DialogDriver&)> script)
    {
        CReactionTimeTestDlg dlg(&doc);
        ui.ExpectDialog(IDD_REACTION_TIME_TEST, [&](platform::gui::DialogDriver& d) {
            script(dlg, d);
            if (!d.Ended())
                d.Click(IDOK);
        });
        dlg.DoModal();
    }

    platform::FakeClock clock;
    moon_test::CountingView probe;
};

}  // namespace reaction_test
