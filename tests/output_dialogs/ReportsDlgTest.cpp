/*
 * Drives the Reports and Prediction Fields dialogs headlessly through scripted DialogDriver
 * callbacks, then checks what each one leaves in the document's report settings. It also
 * round-trips those settings through the document's archive form. Each ui.ExpectDialog queues a
 * script that runs when the dialog with that id opens. The script must therefore be queued before
 * DoModal, or before the click that opens a nested dialog. Documents are seeded with the fixture
 * helpers so that the sections the dialogs look at are present or absent as each case needs.
 */
#include "GuiTestSupport.h"
#include "output/dialogs/OutputDialogIds.h"
#include "output/dialogs/PredictionFieldsDlg.h"
#include "output/dialogs/ReportsDlg.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/DocumentFixture.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;

namespace {

// Shares one document across calls to Run, so a test can open the Reports dialog twice and see
// whether the first run's choices were kept.
class ReportsDlgTest : public GuiTest {
protected:
    int Run()
    {
        CReportsDlg dlg;
        // The dialog reads its initial state from the document and writes back through this
        // pointer, so it must be set before DoModal.
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    CQelDoc doc;
};

// A section the document has nothing for is cleared and disabled; OK stores
// what the boxes show.
TEST_F(ReportsDlgTest, BoxesFollowWhatTheDocumentHolds)
{
    // One row per document shape: which sections exist, and the expected box states on opening,
    // where 1 means checked and enabled and 0 means cleared and disabled.
    struct Case {
        bool predictions, graze, observations;
        int checks[3];  // predictions, grazes, forms as opened
    } cases[] = {
        {false, false, false, {0, 0, 0}},
        {true, false, false, {1, 0, 0}},
        {true, true, false, {1, 1, 0}},
        {false, false, true, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        CQelDoc d;
        const ObserverSetup s = AddSetup(d);
        if (c.predictions)
            AddPrediction(d);
        // A graze prediction is added on top of the plain one, so the third row holds two
        // predictions.
        if (c.graze) {
            PredictionSpec spec;
            spec.graze = true;
            AddPrediction(d, spec);
        }
        if (c.observations)
            AddObservation(d, s);
        // The script only inspects the boxes and presses OK, so the stored flags must come out
        // equal to the opening states.
        ui.ExpectDialog(IDD_REPORTS, [&c](DialogDriver& dd) {
            const UINT ids[] = {IDC_REPORTS_PREDICTIONS, IDC_REPORTS_GRAZES, IDC_REPORTS_FORMS};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(dd.Check(ids[i]), c.checks[i]) << i;
                // A box is enabled exactly when it opens checked; for example, the row {true,
                // false, false} expects Predictions checked and enabled, and Grazes and Forms
                // cleared and disabled.
                EXPECT_EQ(dd.Enabled(ids[i]), c.checks[i] == 1) << i;
            }
            dd.Click(IDOK);
        });
        // Each case uses its own document d, so no section added by an earlier row leaks into a
        // later one.
        CReportsDlg dlg;
        dlg.m_pDoc = &d;
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(d.m_files.m_reports.m_bPredictions, c.checks[0]);
        EXPECT_EQ(d.m_files.m_reports.m_bGrazes, c.checks[1]);
        EXPECT_EQ(d.m_files.m_reports.m_bForms, c.checks[2]);
    }
}

TEST_F(ReportsDlgTest, OkStoresCancelKeeps)
{
    const ObserverSetup s = AddSetup(doc);
    AddPrediction(doc);
    AddObservation(doc, s);
    ui.ExpectDialog(IDD_REPORTS, [](DialogDriver& d) {
        d.Click(IDC_REPORTS_FORMS);
        d.Click(IDCANCEL);
    });
    // Cancel discards the click on Forms, so the stored flag stays at 1, as it was before the
    // dialog opened.
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(doc.m_files.m_reports.m_bForms, 1);
    ui.ExpectDialog(IDD_REPORTS, [](DialogDriver& d) {
        d.Click(IDC_REPORTS_FORMS);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    // OK stores the cleared Forms box, while the untouched Predictions flag keeps its value of 1.
    EXPECT_EQ(doc.m_files.m_reports.m_bForms, 0);
    EXPECT_EQ(doc.m_files.m_reports.m_bPredictions, 1);
}

// "G&razes" shows grazes and conjunctions only while Select Grazes runs and
// ticks Grazes afterwards (also after Cancel, whose count is -2).
TEST_F(ReportsDlgTest, SelectGrazesTicksGrazesAndRestoresTheSelection)
{
    AddSetup(doc);
    PredictionSpec spec;
    spec.graze = true;
    AddPrediction(doc, spec);
    // Grazes starts unticked and the selection starts as show-all of type 1, so both the temporary
    // switch and its later restoration can be observed.
    doc.m_files.m_reports.m_bGrazes = 0;
    doc.m_predictions.m_selection.m_bShowAll = 1;
    doc.m_predictions.m_selection.m_nType = 1;
    ui.ExpectDialog(IDD_REPORTS, [this](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_REPORTS_GRAZES), BST_UNCHECKED);
        // Queued before the click that opens Select Grazes; while that dialog runs, the selection
        // must be type 2 without show-all, and Escape then cancels it.
        ui.ExpectDialog(IDD_SELECT_GRAZES, [this](DialogDriver& g) {
            EXPECT_EQ(doc.m_predictions.m_selection.m_nType, 2);
            EXPECT_EQ(doc.m_predictions.m_selection.m_bShowAll, 0);
            g.Escape();
        });
        d.Click(IDC_REPORTS_SELECT_GRAZES);
        // The Grazes box is ticked even though Select Grazes was cancelled.
        EXPECT_EQ(d.Check(IDC_REPORTS_GRAZES), BST_CHECKED);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(doc.m_files.m_reports.m_bGrazes, 1);
    EXPECT_TRUE(doc.IsModified());
    // After the Reports dialog closes, the selection is back to type 1 with show-all on.
    EXPECT_EQ(doc.m_predictions.m_selection.m_nType, 1);
    EXPECT_EQ(doc.m_predictions.m_selection.m_bShowAll, 1);
}

class PredictionFieldsDlgTest : public GuiTest {
protected:
    CQelDoc doc;
};

TEST_F(PredictionFieldsDlgTest, TotalFollowsTheBoxesAndTooLongIsRefused)
{
    // The default fields total 152; ticking box 35 adds 5, giving the 157 checked next.
    EXPECT_EQ(CPredictionFieldsDlg::TotalLength(CFields()), 152);
    ui.ExpectDialog(IDD_PREDICTION_FIELDS, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_FIELDS_TOTAL), "152");
        d.Click(IDC_FIELDS_FIRST + 35);  // ZC Number, 5
        EXPECT_EQ(d.Text(IDC_FIELDS_TOTAL), "157");
        // Ticks every box that is still clear, which brings the total to its maximum of 223.
        for (int i = 0; i < CFields::nFields; ++i)
            if (d.Check(IDC_FIELDS_FIRST + i) == BST_UNCHECKED)
                d.Click(IDC_FIELDS_FIRST + i);
        ui.ExpectMessage(g_strMsgFieldsTooLong);
        d.Click(IDOK);
        // A too-long total produces the message and leaves the dialog open, so the script can keep
        // editing.
        EXPECT_FALSE(d.Ended());
        // All give 223. Without declination and right ascension 196, still
        // refused; without Delta Time, distance and PPM number too, 174.
        EXPECT_EQ(d.Text(IDC_FIELDS_TOTAL), "223");
        // Unticking boxes 8 and 29 leaves 196, which is still refused; unticking 42, 9 and 32 as
        // well brings the total to 174, which OK accepts.
        for (int i : {8, 29})
            d.Click(IDC_FIELDS_FIRST + i);
        ui.ExpectMessage(g_strMsgFieldsTooLong);
        d.Click(IDOK);
        for (int i : {42, 9, 32})
            d.Click(IDC_FIELDS_FIRST + i);
        EXPECT_EQ(d.Text(IDC_FIELDS_TOTAL), "174");
        d.Click(IDOK);
    });
    CPredictionFieldsDlg dlg;
    dlg.m_pDoc = &doc;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CFields& f = doc.m_files.m_reports.m_fields;
    EXPECT_EQ(f.m_bZCNumber, 1);
    EXPECT_EQ(f.m_bDeclination, 0);
    EXPECT_EQ(f.m_bDeltaTime, 0);
    EXPECT_EQ(f.m_bVertexAngle, 1);
    // TotalLength, computed from the stored switches, agrees with the 174 the dialog showed.
    EXPECT_EQ(CPredictionFieldsDlg::TotalLength(f), 174);

    // A second run that toggles box 35 and then cancels must leave the stored ZC Number switch
    // unchanged.
    ui.ExpectDialog(IDD_PREDICTION_FIELDS, [](DialogDriver& d) {
        d.Click(IDC_FIELDS_FIRST + 35);
        d.Click(IDCANCEL);
    });
    CPredictionFieldsDlg cancelled;
    cancelled.m_pDoc = &doc;
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(doc.m_files.m_reports.m_fields.m_bZCNumber, 1);
}

// The three switches and the 44 columns travel with the document file.
TEST(ReportSettings, SwitchesRoundTripThroughTheDocumentFile)
{
    CQelDoc doc;
    doc.m_files.m_reports.m_bGrazes = 0;
    doc.m_files.m_reports.m_fields.m_bZCNumber = 1;
    doc.m_files.m_reports.m_fields.m_bName = 0;
    doc.m_files.m_exportOptions.m_bIloc = 0;
    doc.m_files.m_directories.m_strIlocName = "mine";
    // Stores the changed document into memory and loads the bytes into a fresh document, so only
    // what the archive carries can survive.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    CQelDoc read;
    CMemFile in(file.GetData());
    ASSERT_TRUE(read.LoadFrom(in));
    // Predictions was never changed and reads back as 1; Grazes was set to 0 and must read back as
    // 0.
    EXPECT_EQ(read.m_files.m_reports.m_bPredictions, 1);
    EXPECT_EQ(read.m_files.m_reports.m_bGrazes, 0);
    // Compares every field switch by index through Switch(i), including the changed ZC Number and
    // Name switches.
    for (int i = 0; i < CFields::nFields; ++i)
        EXPECT_EQ(*read.m_files.m_reports.m_fields.Switch(i), *doc.m_files.m_reports.m_fields.Switch(i)) << i;
    // The export choices and names are not stored.
    EXPECT_EQ(read.m_files.m_exportOptions.m_bIloc, 1);
    // The changed export flag and ILOC name come back as a fresh document's values, which shows
    // they are not written.
    EXPECT_EQ(read.m_files.m_directories.m_strIlocName, "ILOC");
}

}  // namespace
