#include <functional>

#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

// An observer's and a station's name longer than any room a dialog has for
// them are whole in read-only fields the user scrolls; the fixture fails on
// any text the driver finds cut.
TEST_F(GuiTest, LongNamesAreWholeInTheSettingsDialogsThatShowThem)
{
    const CString observer = "Johannes Theodorus Maria van der Heijden-Vermeulen de Jong";
    const CString place = "Roof of the Sonnenborgh Observatory and Museum, Zonnenburg 2, Utrecht";
    Registry r;
    r.ann->m_strName = observer;
    r.home->m_strCity = place;
    r.s.m_nCurrentCombination = 0;  // Ann at home
    CTimeZone observationsZone;
    const struct {
        UINT dialog;
        UINT field;
        CString text;
        std::function<void()> run;
    } cases[] = {
        {IDD_CALENDAR, IDC_CAL_OBSERVER, observer,
         [&r] {
             CCalendarDlg dlg;
             dlg.m_pDoc = &r.doc;
             dlg.DoModal();
         }},
        {IDD_TIME_ZONE, IDC_TZD_STATION, place,
         [&r, &observationsZone] {
             CTimeZoneDlg dlg;
             dlg.m_pDoc = &r.doc;
             dlg.m_pObservationsZone = &observationsZone;
             dlg.DoModal();
         }},
    };
    for (const auto& c : cases) {
        ui.ExpectDialog(c.dialog, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(c.field), c.text) << c.dialog;
            EXPECT_NE(d.Dialog().GetDlgItem(static_cast<int>(c.field))->GetStyle() & ES_READONLY, 0u) << c.dialog;
            d.Click(IDCANCEL);
        });
        c.run();
    }
}

}  // namespace
