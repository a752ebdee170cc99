/*
 * Shows one prediction of the document's set as text and steps through the predictions that pass
 * the selection. OnInitDialog finds the list positions of the first and the last selected
 * prediction. ShowPrediction then fetches the set's current prediction, makes it m_pCurrent, lets
 * FillFields turn each quantity into m_strFields and the number label, copies them into the
 * controls and enables the buttons. Next and Previous move the set's current index with SelectNext
 * or SelectPrevious and redisplay; the detail buttons open further modal dialogs.
 */
#include "predictions/dialogs/PredictionDetailsDlg.h"

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "output/dialogs/ViewMoonDlg.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/GrazeDetailsDlg.h"
#include "predictions/dialogs/StarDetailsDlg.h"
#include "shared/SharedConstants.h"

namespace {

// Value controls take consecutive ids in Field order, so Date maps to IDC_PD_FIRST_FIELD and
// FieldCount - 1 to the last value control.
UINT FieldId(int field) { return IDC_PD_FIRST_FIELD + static_cast<UINT>(field); }

CString Formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString Degrees(int value)
{
    CString text;
    text.Format("%d\xB0", value);
    return text;
}

}  // namespace

CPredictionDetailsDlg::CPredictionDetailsDlg(CWnd* pParentWnd) : CDialog(IDD_PREDICTION_DETAILS, pParentWnd)
{
    MapClicked(IDC_PD_NEXT, &CPredictionDetailsDlg::OnNext);
    MapClicked(IDC_PD_GRAZE_DETAILS, &CPredictionDetailsDlg::OnGrazeDetails);
    MapClicked(IDC_PD_OBJECT_DETAILS, &CPredictionDetailsDlg::OnObjectDetails);
    MapClicked(IDC_PD_VIEW, &CPredictionDetailsDlg::OnView);
}

void CPredictionDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Prediction Details").Size(504, 236);
    struct Row {
        int field;
        const char* label;
    };
    // A group box of label and value rows; the number row's label is a
    // control of its own.
    auto group = [&t](const char* title, int x, int y, int labelWidth, int valueWidth, std::initializer_list<Row> rows) {
        // Rows start 12 below the box top and are 10 apart. For the Time box at y = 4 with five
        // rows, they sit at 16 to 56 and row ends at 66; the box is then 65 high, 69 is returned
        // and the caller starts the next box at 73.
        int row = y + 12;
        for (const Row& r : rows) {
            if (r.field == Number)
                t.LText("", IDC_PD_NUMBER_LABEL, x + 6, row, labelWidth, 8);
            else
                t.LText(r.label, IDC_STATIC, x + 6, row, labelWidth, 8);
            t.LText("", FieldId(r.field), x + 8 + labelWidth, row, valueWidth, 8);
            row += 10;
        }
        // The width covers label, value and 14 for margin and gap: 56 + 116 + 14 = 186 for the
        // left boxes.
        t.GroupBox(title, IDC_STATIC, x, y, labelWidth + valueWidth + 14, row - y + 3);
        return row + 3;
    };
    // The values on the left are as wide as the longest star name.
    int y = group("Time", 7, 4, 56, 116,
                  {{Date, "Date:"}, {Time, "Time:"}, {Day, "Day:"}, {Accuracy, "Accuracy:"}, {DeltaTime, "Delta Time:"}});
    group("Object", 7, y + 4, 56, 116,
          {{Name, "Name:"},
           {Number, ""},
           {Magnitude, "Magnitude:"},
           {Phenomenon, "Phenomenon:"},
           {Limb, "Limb:"},
           {RightAscension, "Right Ascension:"},
           {Declination, "Declination:"},
           {Altitude, "Altitude:"},
           {Azimuth, "Azimuth:"},
           {Constellation, "Constellation:"}});
    group("Moon", 197, 4, 72, 70,
          {{ContactAngle, "Contact Angle:"},
           {CuspAngle, "Cusp Angle:"},
           {PositionAngle, "Position Angle:"},
           {VertexAngle, "Vertex Angle:"},
           {WattsAngle, "Watts Angle:"},
           {LibrationLongitude, "Libration Longitude:"},
           {LibrationLatitude, "Libration Latitude:"},
           {LimbCorrection, "Limb Correction:"},
           {Cassini, "Cassini Region:"},
           {Terminator, "Terminator:"},
           {Elongation, "Elongation:"},
           {Phase, "Phase:"},
           {Eclipse, "Eclipse:"},
           {MoonDistance, "Distance:"},
           {RelativeMotion, "Relative Motion:"},
           {FactorA, "Factor A:"},
           {FactorB, "Factor B:"},
           {FactorC, "Factor C:"}});
    y = group("Graze", 360, 4, 56, 74, {{Graze, "Graze:"}, {GrazeDistance, "Graze Distance:"}});
    group("Other", 360, y + 4, 56, 74, {{SunAltitude, "Altitude Sun:"}, {MinAperture, "Min. Aperture:"}});
    const int bx = 374;
    t.DefPushButton("&OK", IDOK, bx, 110, 110, 14);
    t.PushButton("<<&Previous", IDCANCEL, bx, 128, 53, 14);
    t.PushButton("&Next>>", IDC_PD_NEXT, bx + 57, 128, 53, 14);
    t.PushButton("&Graze Details", IDC_PD_GRAZE_DETAILS, bx, 146, 110, 14);
    t.PushButton("Object &Details", IDC_PD_OBJECT_DETAILS, bx, 164, 110, 14);
    t.PushButton("&View", IDC_PD_VIEW, bx, 182, 110, 14);
}

CPredictions& CPredictionDetailsDlg::Set() const { return m_pDoc->m_predictions; }

BOOL CPredictionDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // With no document there is no set to show, so the dialog closes as cancelled at once.
    if (m_pDoc == nullptr) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    const CPredictions& set = Set();
    // index counts every prediction in the list, not only the selected ones; this is the numbering
    // that ShowPrediction compares with the set's m_nCurrent.
    m_nFirst = m_nLast = -1;
    int index = 0;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr; ++index)
        if (set.IsSelected(set.m_list.GetNext(pos))) {
            if (m_nFirst < 0)
                m_nFirst = index;
            m_nLast = index;
        }
    ShowPrediction();
    return TRUE;
}

void CPredictionDetailsDlg::ShowPrediction()
{
    CPredictions& set = Set();
    // When the current index finds no prediction, the fields keep what they last showed, but the
    // buttons below are still updated and both detail buttons are disabled.
    CPrediction* p = set.GetAt(set.m_nCurrent);
    if (p != nullptr) {
        // FillFields reads the prediction through m_pCurrent, so m_pCurrent must be set first.
        set.m_pCurrent = p;
        FillFields();
        SetDlgItemText(IDC_PD_NUMBER_LABEL, m_strNumberLabel);
        for (int field = 0; field < FieldCount; ++field)
            SetDlgItemText(static_cast<int>(FieldId(field)), m_strFields[field]);
    }
    const int current = set.m_nCurrent;
    // Each step button is enabled only while a selected prediction lies that way: with first 2,
    // last 9 and current 2, Previous is off and Next is on.
    GetDlgItem(IDCANCEL)->EnableWindow(m_nFirst >= 0 && m_nFirst < current);
    GetDlgItem(IDC_PD_NEXT)->EnableWindow(m_nLast >= 0 && current < m_nLast);
    GetDlgItem(IDC_PD_GRAZE_DETAILS)->EnableWindow(p != nullptr && !p->m_grazePoints.IsEmpty());
    GetDlgItem(IDC_PD_OBJECT_DETAILS)->EnableWindow(p != nullptr && p->m_nObjectKind == 0);
}

// Requires m_pCurrent to point at the prediction to show; every one of the FieldCount texts is
// rewritten on each call.
void CPredictionDetailsDlg::FillFields()
{
    const CPredictions& set = Set();
    const CPrediction& p = *set.m_pCurrent;
    CString* f = m_strFields;
    // A conjunction is recognised by its phenomenon text equalling g_strConjunction; it blanks the
    // limb correction and the relative motion below.
    const bool conjunction = p.m_strPhenomenon == g_strConjunction;

    f[Date] = p.m_strDate;
    // An m_nPredictionsIn of 1 marks local time; any other value is labelled UTC.
    f[Time] = p.m_strTime + (set.m_timeZone.m_nPredictionsIn == 1 ? " Local" : " UTC");
    // The weekday of the date shown, taken from that date itself.
    double midnight = 0.0;
    ConvertDateToJulianDate(p.m_nEra, p.m_nYear, p.m_nMonth, p.m_nDay, 0, 0, 0.0, &midnight);
    f[Day] = GetDayName(midnight);
    f[Accuracy] = p.m_strAccuracy;
    f[DeltaTime] = Formatted("%+.2f s", p.m_fDeltaT);

    f[Name] = p.m_strName;
    // Object kind 1 shows a distance and kind 2 the body a satellite belongs to; any other kind
    // shows an XZ number, all in the same value control.
    m_strNumberLabel = p.m_nObjectKind == 1 ? "Distance:" : p.m_nObjectKind == 2 ? "Satellite of:" : "XZ Number:";
    f[Number] = p.m_strNumber;
    // Magnitude kind 1 adds (P) and kind 2 a question mark; other kinds pad with blanks so the
    // texts stay the same length.
    f[Magnitude] = Formatted(p.m_nMagnitudeKind == 1 ? "%.1f (P)" : p.m_nMagnitudeKind == 2 ? "%.1f ?  " : "%.1f    ",
                             p.m_fMagnitude);
    f[Phenomenon] = p.m_strPhenomenon;
    f[Limb] = p.m_strLimb;
    f[RightAscension] = p.m_strRA;
    f[Declination] = p.m_strDec;
    f[Altitude] = Degrees(p.m_nAltitude);
    f[Azimuth] = Degrees(p.m_nAzimuth);
    // The constellation comes from the XZ number together with the stored right ascension and
    // declination.
    f[Constellation] = GetConstellationName(p.m_nXZNumber, p.m_dRA, p.m_dDec);

    f[ContactAngle] = Formatted("%.0f\xB0", p.m_fContactAngle);
    f[CuspAngle] = p.m_strCuspAngle;
    f[PositionAngle] = Degrees(p.m_nPositionAngle);
    f[VertexAngle] = Degrees(p.m_nVertexAngle);
    f[WattsAngle] = Formatted("%3.1f\xB0", p.m_fWattsAngle);
    f[LibrationLongitude] = Formatted("%+1.2f\xB0", p.m_fLibrationLongitude);
    f[LibrationLatitude] = Formatted("%+1.2f\xB0", p.m_fLibrationLatitude);
    // Grazes and conjunctions show No instead of a correction in arcseconds.
    f[LimbCorrection] = p.m_bGraze || conjunction ? CString("No   ") : Formatted("%1.2f\"", p.m_fLimbCorrection);
    f[Cassini] = p.m_strCassini;
    f[Terminator] = p.m_strTerminator;
    f[Elongation] = p.m_strElongation;
    f[Phase] = p.m_strPhase;
    f[Eclipse] = p.m_strEclipse;
    f[MoonDistance] = Formatted("%6.0f km", p.m_fMoonDistance);
    // A conjunction has no rate of approach (it is 0).
    f[RelativeMotion] = conjunction ? CString(g_strFourteenBlanks) : Formatted("%1.2f \"/s", p.m_fRelativeMotion);
    // Blanks replace three zero factors; one nonzero factor is enough to show all three.
    if (p.m_fFactorA != 0.0f || p.m_fFactorB != 0.0f || p.m_fFactorC != 0.0f) {
        f[FactorA] = Formatted("%+1.1f m/\xB0", p.m_fFactorA);
        f[FactorB] = Formatted("%+1.1f m/\xB0", p.m_fFactorB);
        f[FactorC] = Formatted("%+1.1f s/km", p.m_fFactorC);
    } else {
        f[FactorA] = f[FactorB] = f[FactorC] = g_strFourteenBlanks;
    }

    f[Graze] = p.m_bGraze ? "Yes" : "No";
    f[GrazeDistance] = p.m_strGrazeDistance;

    f[SunAltitude] = Degrees(p.m_nSunAltitude);
    // -1 and -2 are markers for an aperture above 100 cm and for an unknown one; any other value
    // is shown as whole centimetres.
    if (p.m_nMinAperture == -1)
        f[MinAperture] = "> 100 cm";
    else if (p.m_nMinAperture == -2)
        f[MinAperture] = "Unknown";
    else
        f[MinAperture].Format("%d cm", p.m_nMinAperture);
}

void CPredictionDetailsDlg::OnNext()
{
    // SelectNext moves the set's current prediction, and ShowPrediction then redraws the fields
    // and buttons for it.
    Set().SelectNext();
    ShowPrediction();
}

void CPredictionDetailsDlg::OnCancel()
{
    Set().SelectPrevious();
    ShowPrediction();
}

void CPredictionDetailsDlg::OnGrazeDetails()
{
    // The graze dialog gets the same document, whose current prediction ShowPrediction has just
    // set.
    CGrazeDetailsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
}

void CPredictionDetailsDlg::OnObjectDetails()
{
    const CPredictions& set = Set();
    // Guards against a click when there is no current prediction; the star dialog gets that
    // prediction's XZ number.
    if (set.m_nCurrent == -1 || set.m_pCurrent == nullptr)
        return;
    CStarDetailsDlg dlg(this);
    dlg.m_nXZNumber = set.m_pCurrent->m_nXZNumber;
    dlg.DoModal();
}

void CPredictionDetailsDlg::OnView()
{
    CViewMoonDlg dlg(m_pDoc, this);
    dlg.DoModal();
}
