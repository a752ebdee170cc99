#pragma once

// A document with one observer set-up and observations in it, for the tests
// of the observation editors and details.

#include <vector>

#include "GuiTestSupport.h"
#include "app/QelDoc.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "shared/Messages.h"
#include "tests/support/DocumentFixture.h"

namespace observation_dialog_test {

using platform::gui::DialogDriver;
using Script = platform::gui::ScriptedUiDriver::Script;

// Message boxes a dialog shows while it runs, in order, with the answers.
struct Box {
    CString text;
    int answer = IDOK;
};
using Boxes = std::vector<Box>;

class ObservationDialogTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        setup = doc_fixture::AddSetup(doc);
    }

    // An observation of the set-up, made the list's current one.
    CObservation* Add(const doc_fixture::ObservationSpec& spec = {})
    {
        CObservation* o = doc_fixture::AddObservation(doc, setup, spec);
        MakeCurrent(o);
        return o;
    }
    void MakeCurrent(CObservation* o)
    {
        CObservations& list = doc.m_observations;
        int index = 0;
        for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr; ++index)
            if (list.m_list.GetNext(pos) == o)
                list.m_nCurrent = index;
        list.m_pCurrent = o;
    }

    // Expects the dialog and then the boxes it shows.
    void Expect(UINT nIDTemplate, Script script, const Boxes& boxes = {})
    {
        ui.ExpectDialog(nIDTemplate, std::move(script));
        for (const Box& box : boxes)
            ui.ExpectMessage(box.text, box.answer);
    }

    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
};

// The stored form of a record, to tell whether a dialog changed it.
inline std::vector<BYTE> Stored(CObject& record)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    ar.Close();
    return file.GetData();
}

}  // namespace observation_dialog_test
