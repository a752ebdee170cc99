// Edit Object: what an identified or graze observation may change, the
// magnitude of a typed XZ number, the range of the number, the checks of
// OK, and the answer of the Identify Star dialog.

#include "ObservationDialogTestSupport.h"
#include "catalogue/Astrolex.h"
#include "observations/dialogs/EditObjectDlg.h"
#include "predictions/Prediction.h"
#include "predictions/dialogs/PredictionDialogIds.h"

using namespace observation_dialog_test;
using doc_fixture::ObservationSpec;

namespace {

class EditObjectDlgTest : public ObservationDialogTest {
protected:
    // Hands the script and any expected message boxes over before DoModal, so they are in place
    // when the dialog opens; the result is DoModal's, e.g. IDOK when the script clicks OK. Boxes
    // defaults to none.
    int Run(Script script, const Boxes& boxes = {})
    {
        Expect(IDD_EDIT_OBJECT, std::move(script), boxes);
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // An unidentified star, magnitude estimated.
    CObservation* AddUnidentified()
    {
        // Starts from "No" with an estimated magnitude and no number, the state that leaves the XZ
        // field and Identify Star open to the script.
        CObservation* o = Add();
        o->m_bIdentified = FALSE;
        o->m_nXZNumber = 0;
        o->m_fMagnitude = 6.5f;
        return o;
    }
    // The refusal text for a number past the range; a highest of 9 would give "...between 0 and
    // 9.". The %lld format needs the long long parameter.
    static CString RangeMessage(long long highest)
    {
        CString text;
        text.Format("\"XZ Number\": Please enter an integer between 0 and %lld.", highest);
        return text;
    }
    CEditObjectDlg dlg;
};

TEST_F(EditObjectDlgTest, AnIdentifiedStarOpensWithItsNumberMagnitudeAndCuspFixed)
{
    ObservationSpec spec;
    spec.xzNumber = 1000;
    CObservation* o = Add(spec);
    o->m_nCuspAngle = 64;
    o->m_strCuspSide = g_strNorth;
    // The observation's stored bytes before the dialog; the final check against them shows that
    // DoModal only fills the dialog's own fields.
    const std::vector<BYTE> before = Stored(*o);
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_YES), BST_CHECKED);
                  EXPECT_EQ(d.Text(IDC_OBJ_XZ_NUMBER), "1000");
                  EXPECT_EQ(d.Text(IDC_OBJ_PHENOMENON), g_strDisappearence);
                  EXPECT_EQ(d.Text(IDC_OBJ_DOUBLE_STAR), g_strNo);
                  EXPECT_EQ(d.Text(IDC_OBJ_CUSP_SIDE), g_strNorth);
                  for (UINT id : {IDC_OBJ_XZ_NUMBER, IDC_OBJ_MAGNITUDE, IDC_OBJ_CUSP_ANGLE, IDC_OBJ_CUSP_SIDE,
                                  IDC_OBJ_IDENTIFY_STAR})
                      EXPECT_FALSE(d.Enabled(id)) << id;
                  // Not part of a graze: both choices open.
                  EXPECT_EQ(d.Check(IDC_OBJ_GRAZE_NO), BST_CHECKED);
                  EXPECT_TRUE(d.Enabled(IDC_OBJ_GRAZE_NO));
                  d.SelectText(IDC_OBJ_POSITION, g_strBrightLimb);
                  d.Click(IDOK);
              }),
              IDOK);
    // The radio results are button indexes: 0 is the first choice ("Yes") and 1 the second ("No").
    // So an identified star not in a graze gives m_nIdentified 0 and m_nGraze 1.
    EXPECT_EQ(dlg.m_nXZNumber, 1000u);
    EXPECT_EQ(dlg.m_nIdentified, 0);
    EXPECT_EQ(dlg.m_nGraze, 1);
    EXPECT_EQ(dlg.m_nCuspAngle, 64);
    EXPECT_EQ(dlg.m_strLimb, g_strBrightLimb);
    EXPECT_EQ(Stored(*o), before) << "the dialog itself changes nothing";
}

TEST_F(EditObjectDlgTest, ATypedNumberBringsItsMagnitudeAndAnUnidentifiedStarKeepsNone)
{
    AddUnidentified();
    // The catalogue magnitude for XZ 1000. The assertion keeps the later float comparison from
    // passing on a zero entry.
    const double magnitude = GetStarVisualMagnitude(GetXZIndex(1000));
    ASSERT_NE(magnitude, 0.0);
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_NO), BST_CHECKED);
                  EXPECT_TRUE(d.Enabled(IDC_OBJ_IDENTIFY_STAR));
                  d.Type(IDC_OBJ_XZ_NUMBER, "1000");
                  // Moving the focus off the XZ field is the step after which the typed number's
                  // magnitude is expected in, and Identify Star and the cusp angle disabled.
                  d.Focus(IDC_OBJ_MAGNITUDE);
                  EXPECT_FALSE(d.Enabled(IDC_OBJ_IDENTIFY_STAR));
                  EXPECT_FALSE(d.Enabled(IDC_OBJ_CUSP_ANGLE));
                  EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_NO), BST_CHECKED);
                  d.Click(IDOK);
              }),
              IDOK);
    // With "No" still chosen, OK gives no number back, only the magnitude the typed number
    // brought.
    EXPECT_EQ(dlg.m_nXZNumber, 0u);
    EXPECT_EQ(dlg.m_nIdentified, 1);
    EXPECT_FLOAT_EQ(dlg.m_fMagnitude, static_cast<float>(magnitude));
}

TEST_F(EditObjectDlgTest, NumbersUpToTheCataloguesHighestAreAccepted)
{
    AddUnidentified();
    CString highest, beyond;
    highest.Format("%d", g_nXZNumberMax);
    beyond.Format("%d", g_nXZNumberMax + 1);
    // Boxes in the order they appear: the range refusal on OK with the number one past the
    // highest, then the positive-integer refusal when focus leaves a typed "-1".
    const Boxes boxes = {{RangeMessage(g_nXZNumberMax)},  // leaving the field for OK, once
                         {"\"XZ Number\": Please enter a positive integer."}};
    ASSERT_EQ(Run([&](DialogDriver& d) {
                  d.Type(IDC_OBJ_XZ_NUMBER, beyond);
                  d.Click(IDOK);
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), IDC_OBJ_XZ_NUMBER);
                  d.Type(IDC_OBJ_XZ_NUMBER, "-1");
                  // Leaving the field refuses "-1"; the highest number typed next is then
                  // accepted.
                  d.Focus(IDC_OBJ_MAGNITUDE);
                  d.Type(IDC_OBJ_XZ_NUMBER, highest);
                  d.Click(IDC_OBJ_IDENTIFIED_YES);
                  d.Click(IDOK);
              },
                  boxes),
              IDOK);
    EXPECT_EQ(dlg.m_nXZNumber, static_cast<UINT>(g_nXZNumberMax));
    EXPECT_EQ(dlg.m_nIdentified, 0);
}

TEST_F(EditObjectDlgTest, OkWantsANumberForAnIdentifiedStarAndAMagnitudeForAnother)
{
    AddUnidentified();
    // Each refusal keeps the dialog open and puts focus on the field to fix. A magnitude of 0
    // gives g_strMsgEstimateMagnitude; "Yes" with no number gives g_strMsgNoXZNumber on OK.
    ASSERT_EQ(Run([](DialogDriver& d) {
                  d.Type(IDC_OBJ_MAGNITUDE, "0");
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_OBJ_MAGNITUDE);
                  d.Click(IDC_OBJ_IDENTIFIED_YES);
                  EXPECT_EQ(d.FocusId(), IDC_OBJ_XZ_NUMBER) << "an identified star needs its number";
                  d.Click(IDOK);
                  EXPECT_EQ(d.FocusId(), IDC_OBJ_XZ_NUMBER);
                  d.Click(IDC_OBJ_IDENTIFIED_NO);
                  d.Type(IDC_OBJ_MAGNITUDE, "7.5");
                  d.Click(IDOK);
              },
                  {{g_strMsgEstimateMagnitude}, {g_strMsgNoXZNumber}}),
              IDOK);
    EXPECT_FLOAT_EQ(dlg.m_fMagnitude, 7.5f);
}

// "No" clicked over a refused field: the refusal once, and "Yes" stays with
// the star's number, the field's text and the focus.
TEST_F(EditObjectDlgTest, NotIdentifiedChosenOverARefusedFieldKeepsYes)
{
    AddUnidentified();
    ASSERT_EQ(Run(
                  [this](DialogDriver& d) {
                      d.Type(IDC_OBJ_XZ_NUMBER, "1000");
                      d.Click(IDC_OBJ_IDENTIFIED_YES);
                      d.Type(IDC_OBJ_MAGNITUDE, "abc");
                      // Counts messages before the click, so that exactly one refusal can be
                      // checked, whatever came earlier.
                      const std::size_t said = ui.m_messages.size();
                      d.Click(IDC_OBJ_IDENTIFIED_NO);
                      EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
                      EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_YES), BST_CHECKED);
                      EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_NO), BST_UNCHECKED);
                      EXPECT_EQ(d.Text(IDC_OBJ_XZ_NUMBER), "1000");
                      EXPECT_FALSE(d.Enabled(IDC_OBJ_IDENTIFY_STAR));
                      EXPECT_EQ(d.Text(IDC_OBJ_MAGNITUDE), "abc");
                      EXPECT_EQ(d.FocusId(), IDC_OBJ_MAGNITUDE);
                      d.Type(IDC_OBJ_MAGNITUDE, "6.5");
                      d.Click(IDOK);
                  },
                  {{"\"Magnitude\": Please enter a number."}}),
              IDOK);
    EXPECT_EQ(dlg.m_nIdentified, 0);
    EXPECT_EQ(dlg.m_nXZNumber, 1000u);
}

TEST_F(EditObjectDlgTest, CancelledIdentificationLeavesTheStarUnidentified)
{
    AddUnidentified();
    ui.ExpectDialog(IDD_EDIT_OBJECT, [](DialogDriver& d) {
        d.Type(IDC_OBJ_XZ_NUMBER, "1000");
        d.Click(IDC_OBJ_IDENTIFIED_YES);
        EXPECT_FALSE(d.Enabled(IDC_OBJ_IDENTIFY_STAR));  // once identified
        // Going back to "No" after "Yes" resets the XZ field to "0".
        d.Click(IDC_OBJ_IDENTIFIED_NO);
        EXPECT_EQ(d.Text(IDC_OBJ_XZ_NUMBER), "0");
        d.Type(IDC_OBJ_XZ_NUMBER, "1000");
        d.Focus(IDC_OBJ_MAGNITUDE);
        d.Click(IDC_OBJ_IDENTIFIED_NO);
        d.Click(IDC_OBJ_IDENTIFY_STAR);
        EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_NO), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_OBJ_XZ_NUMBER), "0");
        EXPECT_TRUE(d.Enabled(IDC_OBJ_IDENTIFY_STAR));
        d.Click(IDOK);
    });
    // Registered before DoModal, so the script is there when Identify Star opens from inside the
    // Edit Object script. Cancelling it is what leaves the star unidentified.
    ui.ExpectDialog(IDD_IDENTIFY_STAR, [](DialogDriver& d) { d.Click(IDCANCEL); });
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nXZNumber, 0u);
    EXPECT_EQ(dlg.m_nIdentified, 1);
}

// A planet recorded from its prediction has no XZ number: OK takes it as
// identified, known by its name or, recorded in the console, by its
// prediction's.
TEST_F(EditObjectDlgTest, APlanetPassesAsIdentifiedWithoutANumber)
{
    CPrediction jupiter;
    // The kind value is set as the test's comment describes, a planet; the name is the only other
    // field the case relies on.
    jupiter.m_nObjectKind = 1;
    jupiter.m_strName = "Jupiter";
    const struct {
        const char* name;
        CPrediction* prediction;
    } cases[] = {{"Saturn", nullptr}, {"", &jupiter}};
    for (const auto& c : cases) {
        // Emptied each round, so the newly added observation is the only one and the one the
        // dialog opens on.
        doc.m_observations.DeleteContents();
        CObservation* o = Add();
        o->m_strName = c.name;
        o->m_pPrediction = c.prediction;
        // A new dialog each round, so one case's results cannot carry into the next.
        CEditObjectDlg edit;
        ui.ExpectDialog(IDD_EDIT_OBJECT, [](DialogDriver& d) {
            EXPECT_EQ(d.Check(IDC_OBJ_IDENTIFIED_YES), BST_CHECKED);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        edit.m_pDoc = &doc;
        EXPECT_EQ(edit.DoModal(), IDOK) << c.name;
        EXPECT_EQ(edit.m_nIdentified, 0) << c.name;
        EXPECT_EQ(edit.m_nXZNumber, 0u) << c.name;
        // Unlinks the local prediction, so the document holds no address of it once this
        // function's frame is gone.
        o->m_pPrediction = nullptr;
    }
    // Neither case raised a message: OK took each without the missing-number refusal.
    EXPECT_TRUE(ui.m_messages.empty());
}

// Once part of a graze, always part of it.
TEST_F(EditObjectDlgTest, GrazeYesCannotBeTakenBack)
{
    ObservationSpec spec;
    spec.graze = true;
    spec.xzNumber = 1000;
    Add(spec);
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_OBJ_GRAZE_YES), BST_CHECKED);
                  EXPECT_FALSE(d.Enabled(IDC_OBJ_GRAZE_NO));
                  d.Click(IDOK);
              }),
              IDOK);
    // 0 is "Yes": the graze choice came back unchanged.
    EXPECT_EQ(dlg.m_nGraze, 0);

    doc.m_observations.DeleteContents();
    spec.graze = false;
    // The second half starts outside a graze. Choosing "Yes" disables "No" at once, before OK.
    Add(spec);
    CEditObjectDlg second;
    ui.ExpectDialog(IDD_EDIT_OBJECT, [](DialogDriver& d) {
        EXPECT_TRUE(d.Enabled(IDC_OBJ_GRAZE_NO));
        d.Click(IDC_OBJ_GRAZE_YES);
        EXPECT_FALSE(d.Enabled(IDC_OBJ_GRAZE_NO));
        d.Click(IDOK);
    });
    second.m_pDoc = &doc;
    second.DoModal();
    EXPECT_EQ(second.m_nGraze, 0);
}

// A star without an SAO number is named on the ILOC comment line by its HIP
// number and place: OK tells when that leaves the line unable to hold the
// comments whole, and only when these values make it longer.
TEST_F(EditObjectDlgTest, AStarThatPushesTheCommentsOffTheReportLineIsTold)
{
    // An XZ number for a star that has a HIP number but no SAO number.
    const int xz = doc_fixture::StarWithHipButNoSao();
    CString number, hip;
    number.Format("%d", xz);
    hip.Format("HIP %d ", GetHIPNumber(xz));
    // 4 blanks, the HIP number, "J2000" and the place in 23, and a blank.
    const int fit = 76 - 4 - hip.GetLength() - 29 - 1;
    CObservation* o = AddUnidentified();
    // Exactly fit characters of 'a' fit on the line, so the ten 'b's are the part cut off, and the
    // message names them.
    o->m_strILOCComments = CString('a', fit) + "bbbbbbbbbb";
    CString told;
    told.Format(g_strMsgObjectCommentCut, "bbbbbbbbbb");
    ASSERT_EQ(Run([&](DialogDriver& d) {
                  d.Type(IDC_OBJ_XZ_NUMBER, number);
                  d.Click(IDC_OBJ_IDENTIFIED_YES);
                  d.Click(IDOK);
              },
                  {{told}}),
              IDOK);
    EXPECT_EQ(dlg.m_nXZNumber, static_cast<UINT>(xz));

    // The star already on the line: nothing new to tell.
    o->m_bIdentified = TRUE;
    o->m_nXZNumber = xz;
    CEditObjectDlg again;
    ui.ExpectDialog(IDD_EDIT_OBJECT, [](DialogDriver& d) { d.Click(IDOK); });
    again.m_pDoc = &doc;
    EXPECT_EQ(again.DoModal(), IDOK);
    // m_messages collects over the whole test; a count of 1 is the first run's message alone.
    EXPECT_EQ(ui.m_messages.size(), 1u);
}

}  // namespace
