#pragma once

// The running program with its first document, and a second view on that
// document that counts the redraws the commands send.

#include "QelAppTestSupport.h"
#include "platform/gui/View.h"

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
