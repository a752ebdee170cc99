// The settings dialogs' buttons with a field its check refuses.

#include "RefusedClick.h"
#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/ObserverDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

class RefusedFieldButtonsTest : public GuiTest {
protected:
    Registry r;
};

// Add, Update and Organisation (which reads the country field) stop at a
// refused field: the refusal once, the field as typed with the focus, the
// observer's line as it was and no Organisation dialog.
TEST_F(RefusedFieldButtonsTest, ObserverButtonsStopAtARefusedField)
{
    const Registry::State before = r.Capture();
    const CString annLine = r.ann->m_strLine;
    ui.ExpectDialog(IDD_OBSERVER, [this](DialogDriver& d) {
        d.Select(IDC_OBS_LIST, 0);
        const CString line = d.Item(IDC_OBS_LIST, 0);
        for (const UINT button : {IDC_REGISTRY_ADD, IDC_REGISTRY_UPDATE, IDC_OBS_ORGANISATION}) {
            SCOPED_TRACE(::testing::Message() << "button " << button);
            ExpectRefusedClick(ui, d, IDC_OBS_BIRTH_YEAR, "19x0", "\"Date of Birth\": Please enter an integer.",
                               button);
            EXPECT_EQ(d.Count(IDC_OBS_LIST), 2);
            EXPECT_EQ(d.Item(IDC_OBS_LIST, 0), line);
        }
        d.Click(IDCANCEL);
    });
    EditObserversWithDialog(r.doc);
    EXPECT_TRUE(r.Capture() == before);
    EXPECT_EQ(r.ann->m_strLine, annLine);
}

// Coming from local time with summer time, UTC with a refused date field
// is not taken: local time and its summer time stay chosen, so that the
// zone OK stores is the one shown.
TEST_F(RefusedFieldButtonsTest, TimeZoneUtcStopsAtARefusedField)
{
    CTimeZone observationsZone;
    r.s.m_nCurrentCombination = 1;  // Bob at the farm
    ui.ExpectDialog(IDD_TIME_ZONE, [this](DialogDriver& d) {
        d.Click(IDC_TZD_LOCAL);
        d.Click(IDC_TZD_DST_YES);
        ExpectRefusedClick(ui, d, IDC_TZD_BEGIN_DAY, "2x", "\"Begin (local time)\": Please enter an integer.",
                           IDC_TZD_UTC);
        EXPECT_EQ(d.Check(IDC_TZD_LOCAL), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_TZD_UTC), BST_UNCHECKED);
        EXPECT_EQ(d.Check(IDC_TZD_DST_YES), BST_CHECKED);
        EXPECT_TRUE(d.Enabled(IDC_TZD_BEGIN_DAY));
        d.Type(IDC_TZD_BEGIN_DAY, "29");
        d.Type(IDC_TZD_BEGIN_MONTH, "3");
        d.Type(IDC_TZD_BEGIN_HOUR, "2");
        d.Type(IDC_TZD_END_DAY, "25");
        d.Type(IDC_TZD_END_MONTH, "10");
        d.Type(IDC_TZD_END_HOUR, "3");
        d.Click(IDOK);
    });
    CTimeZoneDlg dlg;
    dlg.m_pDoc = &r.doc;
    dlg.m_nYear = 2015;
    dlg.m_pObservationsZone = &observationsZone;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(r.farm->m_timeZone.m_nPredictionsIn, 1);
    EXPECT_EQ(r.farm->m_timeZone.m_nDst, 0);
}

}  // namespace
