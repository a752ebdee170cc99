// The editors of Edit Observation confirmed without a change: every stored
// value stays as it was, and the fields and the Julian date tell one instant.

#include <functional>

#include "ObservationDialogTestSupport.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "registry/Eyepiece.h"
#include "registry/Telescope.h"

using namespace observation_dialog_test;

namespace {

class UnchangedOkTest : public ObservationDialogTest {
protected:
    // Edit Observation on the current observation: each editor it enables
    // opened, acted on by the script and confirmed, then OK.
    void EditObservation(const std::function<void(DialogDriver&)>& timing = {})
    {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& d) {
            const struct {
                UINT button;
                UINT dialog;
            } editors[] = {{IDC_EO_EDIT_TIMING, IDD_EDIT_TIMING},
                           {IDC_EO_EDIT_CIRCUMSTANCES, IDD_EDIT_CIRCUMSTANCES},
                           {IDC_EO_EDIT_SETTINGS, IDD_EDIT_SETTINGS}};
            for (const auto& editor : editors) {
                if (!d.Enabled(editor.button))
                    continue;
                const bool isTiming = editor.dialog == IDD_EDIT_TIMING;
                ui.ExpectDialog(editor.dialog, [&](DialogDriver& e) {
                    if (isTiming && timing)
                        timing(e);
                    e.Click(IDOK);
                    EXPECT_TRUE(e.Ended());
                });
                d.Click(editor.button);
            }
            d.Click(IDOK);
        });
        CEditObservationDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.DoModal();
    }
};

// Each case holds a value one of the editors shows otherwise than it is
// stored: seconds shown whole, a graze event's hidden timing, a temperature
// in whole degrees, a magnification carried over without its accessories
// and a mounting without its text.
TEST_F(UnchangedOkTest, ConfirmedEditorsKeepEveryStoredValue)
{
    CEyepiece* eyepiece = new CEyepiece;
    eyepiece->m_strLine = "Ortho 25 mm";
    eyepiece->m_dFocalLength = 25.0;
    setup.telescope->m_eyepieces.AddTail(eyepiece);
    setup.telescope->m_fFocalLength = 200.0f;  // 80 X with that eyepiece alone

    struct Case {
        const char* name;
        doc_fixture::ObservationSpec spec;
        std::function<void(CObservation&)> stored;
    };
    const auto grazeEvent = [](const char* event, double seconds) {
        doc_fixture::ObservationSpec spec;
        spec.grazeEvent = event;
        spec.graze = true;
        spec.hour = 21;
        spec.minute = 20;
        spec.seconds = seconds;
        return spec;
    };
    const Case cases[] = {
        // As the recording leaves a limit event: no phenomenon, limb or
        // double star, and a time text without decimals.
        {"paused, 21:20:12.3 without an accuracy", grazeEvent("Paused", 12.3),
         [](CObservation& o) {
             o.m_fAccuracy = 0.0f;
             o.m_fReactionTime = 0.0f;
             o.m_strPhenomenon.Empty();
             o.m_strLimb.Empty();
             o.m_strDoubleStar.Empty();
             ConvertHMSToTime(o.m_nHour, o.m_nMinute, o.m_dSecond, o.m_fAccuracy, &o.m_strTime);
         }},
        {"started, blank certainty, timed as its graze", grazeEvent("Started", 0.0),
         [](CObservation& o) { o.m_strCertainty = " "; }},
        {"ended, blank certainty, timed as its graze", grazeEvent("Ended", 0.0),
         [](CObservation& o) { o.m_strCertainty = " "; }},
        {"temperature 12.6", {}, [](CObservation& o) { o.m_fTemperature = 12.6f; }},
        {"160 X carried over with a Barlow not kept, mounting without its text", {},
         [eyepiece](CObservation& o) {
             o.m_pEyepiece = eyepiece;
             o.m_strEyepiece = eyepiece->m_strLine;
             o.m_nMagnification = 160;
             o.m_nAccessories = 0;
             o.m_strMounting.Empty();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CObservation* o = Add(c.spec);
        c.stored(*o);
        const std::vector<BYTE> before = Stored(*o);
        const double julianDate = o->m_dJulianDate;
        EditObservation();
        EXPECT_EQ(Stored(*o), before);
        EXPECT_EQ(o->m_dJulianDate, julianDate);
    }
}

// A Paused event at 21:20:12.3 opens with the seconds "12"; moving it a
// minute keeps the tenths it did not show, so the fields and the Julian
// date (sorting, links, the ILOC date and hour) move by the same minute.
TEST_F(UnchangedOkTest, ChangedMinuteKeepsTheTenthsTheFieldDidNotShow)
{
    doc_fixture::ObservationSpec spec;
    spec.grazeEvent = "Paused";
    spec.graze = true;
    spec.hour = 21;
    spec.minute = 20;
    spec.seconds = 12.3;
    CObservation* o = Add(spec);
    o->m_fAccuracy = 0.0f;
    const double julianDate = o->m_dJulianDate;
    EditObservation([](DialogDriver& e) {
        EXPECT_EQ(e.Text(IDC_ET_SECONDS), "12");
        e.Type(IDC_ET_MINUTE, "21");
    });
    EXPECT_EQ(o->m_nMinute, 21);
    EXPECT_EQ(o->m_dSecond, 12.3);
    // Julian dates near 2.46 million days carry about 40 microseconds.
    const double movedSeconds = (o->m_dJulianDate - julianDate) * 86400.0;
    EXPECT_NEAR(movedSeconds, 60.0, 1e-3) << "expected 60 s, moved " << movedSeconds << " s";
}

}  // namespace
