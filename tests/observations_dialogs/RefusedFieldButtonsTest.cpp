// The observation dialogs' buttons with a field its check refuses.

#include "ObservationDialogTestSupport.h"
#include "RefusedClick.h"
#include "observations/Warning.h"
#include "observations/dialogs/EditObjectDlg.h"
#include "observations/dialogs/WarningDlg.h"

using namespace observation_dialog_test;

namespace {

class RefusedFieldButtonsTest : public ObservationDialogTest {};

// Identify Star takes the fields first: a refused one opens no Identify
// Star dialog and changes nothing of the observation.
TEST_F(RefusedFieldButtonsTest, EditObjectIdentifyStopsAtARefusedField)
{
    CObservation* o = Add();
    o->m_bIdentified = FALSE;
    o->m_nXZNumber = 0;
    o->m_fMagnitude = 6.5f;
    const struct {
        UINT field;
        const char* text;
        const char* message;
    } rows[] = {
        {IDC_OBJ_MAGNITUDE, "6,5", "\"Magnitude\": Please enter a number."},
        {IDC_OBJ_CUSP_ANGLE, "1O", "\"Cusp Angle\": Please enter an integer."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        CEditObjectDlg dlg;
        dlg.m_pDoc = &doc;
        ui.ExpectDialog(IDD_EDIT_OBJECT, [this, &row](DialogDriver& d) {
            ExpectRefusedClick(ui, d, row.field, row.text, row.message, IDC_OBJ_IDENTIFY_STAR);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(o->m_fMagnitude, 6.5f);
        EXPECT_FALSE(o->m_bIdentified);
    }
}

// The warn switch clicked with refused minutes: the refusal once, the
// switch as it was, the minutes open to be mended; Cancel stores nothing.
TEST_F(RefusedFieldButtonsTest, WarnSwitchStopsAtARefusedField)
{
    CWarning warning;
    CWarningDlg dlg;
    dlg.m_pWarning = &warning;
    ui.ExpectDialog(IDD_WARNING, [this](DialogDriver& d) {
        ExpectRefusedClick(ui, d, IDC_WARN_MINUTES, "1O", "\"Minutes\": Please enter a number.", IDC_WARN_ON);
        EXPECT_EQ(d.Check(IDC_WARN_ON), BST_CHECKED);
        EXPECT_TRUE(d.Enabled(IDC_WARN_MINUTES));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(warning.m_bWarn, CWarning().m_bWarn);
    EXPECT_EQ(warning.m_fMinutes, CWarning().m_fMinutes);
}

}  // namespace
