#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

class CQelDoc;
class CPredictions;

// "Prediction Details": every computed quantity of the current prediction
// of the document's set, as text. "<<&Previous" and "&Next>>" step through
// the predictions that pass the set's selection and move its current
// prediction; "<<&Previous" carries the cancel command, so Escape and the
// close box step back, and only "&OK" closes. Afterwards the set's current
// index and prediction name the prediction shown last.
//
//     CPredictionDetailsDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CPredictionDetailsDlg : public CDialog {
public:
    // The value texts, in the order of their controls (IDC_PD_FIRST_FIELD on).
    enum Field {
        Date, Time, Day, Accuracy, DeltaTime,
        Name, Number, Magnitude, Phenomenon, Limb, RightAscension, Declination, Altitude, Azimuth, Constellation,
        ContactAngle, CuspAngle, PositionAngle, VertexAngle, WattsAngle, LibrationLongitude, LibrationLatitude,
        LimbCorrection, Cassini, Terminator, Elongation, Phase, Eclipse, MoonDistance, RelativeMotion,
        FactorA, FactorB, FactorC,
        Graze, GrazeDistance,
        SunAltitude, MinAperture,
        FieldCount
    };

    explicit CPredictionDetailsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // "<<&Previous".
    void OnCancel() override;

    CQelDoc* m_pDoc = nullptr;
    CString m_strFields[FieldCount];
    CString m_strNumberLabel;
    // Indexes in the whole list of the first and the last prediction that
    // pass the selection, -1 when none does.
    int m_nFirst = -1;
    int m_nLast = -1;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CPredictions& Set() const;
    void ShowPrediction();
    void FillFields();
    void OnNext();
    void OnGrazeDetails();
    void OnObjectDetails();
    void OnView();
};
