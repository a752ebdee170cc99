#pragma once

// The running program with its first document, and a second view on that
// document that counts the redraws the commands send.

#include "QelAppTestSupport.h"
#include "platform/gui/View.h"
#include "predictions/Prediction.h"
#include "registry/Settings.h"
#include "tests/registry/RegistryTestSupport.h"

inline void AddPrediction(CQelDoc& doc)
{
    doc.m_predictions.m_list.AddTail(new CPrediction);
    ++doc.m_predictions.m_nCount;
}

// An observer with a timing method, a telescope and a station: one
// combination.
inline void AddCombination(CQelDoc& doc)
{
    CSettings& s = doc.m_settings;
    CObserver* observer = registry_test::AddObserver(s, "Anna Example");
    registry_test::AddTimingMethod(s, observer, "Stopwatch");
    CTelescope* telescope = registry_test::AddTelescope(s, observer, "20 cm Newton");
    registry_test::AddStation(s, telescope, "Utrecht");
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
}

// A second view on the document that counts the redraws it is sent.
class CountingView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM, void*) override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

class QelDocCommandsTest : public QelAppTest {
protected:
    void StartWithProbe()
    {
        Start();
        doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        summary = frame->MDIGetActive()->GetActiveView();
        doc->AddView(&probe);
    }
    void TearDown() override
    {
        if (doc != nullptr)
            doc->RemoveView(&probe);
        QelAppTest::TearDown();
    }

    CQelDoc* doc = nullptr;
    CView* summary = nullptr;
    CountingView probe;
};
