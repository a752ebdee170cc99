#pragma once

// A document with predictions built by hand for the dialogs that browse
// them, a clock fixed at 10 March 2024 12:00 UTC, and the saved bytes of
// the document for "changes nothing" checks.

#include <vector>

#include "GuiTestSupport.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Clock.h"
#include "tests/support/DocumentFixture.h"

class BrowsingTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        platform::ClockReading now;
        now.year = 2024;
        now.month = 3;
        now.day = 10;
        now.hour = 12;
        m_clock.Set(now);
        platform::SetClock(&m_clock);
    }
    void TearDown() override
    {
        platform::SetClock(nullptr);
        GuiTest::TearDown();
    }

    // A prediction inserted in time order, with a list line of its own
    // unless one is given.
    CPrediction* Add(const doc_fixture::PredictionSpec& spec, const char* line = nullptr)
    {
        CPrediction* p = doc_fixture::MakePrediction(spec);
        if (line != nullptr)
            p->m_strLine = line;
        else
            p->m_strLine.Format("%s  %s   2   %c   %s\t6.4\t35\t142\t-25\t64N\t36+\t 5", p->m_strDate.c_str(),
                                p->m_strTime.c_str(), p->m_strPhenomenon.GetAt(0), spec.name);
        return doc_fixture::InsertPrediction(doc, p);
    }
    // On the given day of March 2024 at 21:30, star or planet.
    CPrediction* AddOn(int day, bool star = true, const char* phenomenon = "Disappearence")
    {
        doc_fixture::PredictionSpec spec;
        spec.day = day;
        spec.xzNumber = star ? 1000 + day : 0;
        spec.name = star ? "Star" : "Mars";
        spec.phenomenon = phenomenon;
        return Add(spec);
    }
    int IndexOf(const CPrediction* p) const
    {
        int i = 0;
        for (POSITION pos = doc.m_predictions.m_list.GetHeadPosition(); pos != nullptr; ++i)
            if (doc.m_predictions.m_list.GetNext(pos) == p)
                return i;
        return -1;
    }
    void MakeCurrent(const CPrediction* p)
    {
        doc.m_predictions.m_nCurrent = IndexOf(p);
        doc.m_predictions.SelectPrediction(doc.m_predictions.m_nCurrent);
    }
    void SelectStarsOnly()
    {
        doc.m_predictions.m_selection.m_bShowAll = 0;
        doc.m_predictions.m_selection.m_nObjects = 1;
    }

    std::vector<BYTE> Saved()
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        return file.GetData();
    }

    CQelDoc doc;
    platform::FakeClock m_clock;
};
