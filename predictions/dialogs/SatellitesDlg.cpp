/*
 * Lets the user tick satellites of Mars, Jupiter and Saturn, one check box per entry of
 * kSatelliteNames, with control ID IDC_SATELLITES_FIRST plus its index. OnInitDialog copies the
 * set's choices into m_bSatellite when a set is given, and DoDataExchange moves them between
 * members and boxes. OnOK computes m_bAnySelected and, only when not view-only and a set is given,
 * writes both back to the set's satellites.
 */
#include "predictions/dialogs/SatellitesDlg.h"

#include "predictions/Predictions.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

// Indexed like m_bSatellite and the set's array; the first and count of kGroups refer to these
// positions.
const char* const kSatelliteNames[CSatellites::nSatellites] = {
    "Phobos (m 11.4)",    "Io (m 5.0)",      "Europa (m 5.3)", "Ganymedes (m 4.6)", "Callisto (m 5.3)",
    "Enceladus (m 11.8)", "Tethys (m 10.2)", "Dione (m 10.4)", "Rhea (m 9.7)",      "Titan (m 8.3)",
    "Japetus (m 11.0)"};

// The planet groups: caption, first satellite, number of satellites.
const struct {
    const char* caption;
    int first;
    int count;
} kGroups[] = {{"Mars", 0, 1}, {"Jupiter", 1, 4}, {"Saturn", 5, 6}};

}  // namespace

CSatellitesDlg::CSatellitesDlg(CWnd* pParent) : CDialog(IDD_SATELLITES, pParent) {}

CSatellitesDlg::CSatellitesDlg(CPredictions* pPredictions, BOOL bViewOnly, CWnd* pParent) : CSatellitesDlg(pParent)
{
    m_pPredictions = pPredictions;
    m_bViewOnly = bViewOnly;
}

void CSatellitesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select Satallites (m <= 12.0)").Size(190, 200);
    int y = 6;
    for (const auto& group : kGroups) {
        // Each box is 14 units plus 12 per satellite tall, and the next box starts 6 units below
        // it. Mars starts at y 6 with height 26, Jupiter at 38 with height 62, and Saturn at 106
        // with height 86, ending at 192.
        t.GroupBox(group.caption, IDC_STATIC, 7, y, 116, 14 + 12 * group.count, WS_GROUP);
        for (int i = group.first; i < group.first + group.count; ++i)
            t.CheckBox(kSatelliteNames[i], IDC_SATELLITES_FIRST + i, 14, y + 12 + 12 * (i - group.first), 104, 10,
                       WS_GROUP);
        y += 20 + 12 * group.count;
    }
    t.DefPushButton("&OK", IDOK, 132, 10, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 132, 28, 50, 14);
}

BOOL CSatellitesDlg::OnInitDialog()
{
    // Without a set, the boxes show whatever m_bSatellite already holds.
    if (m_pPredictions != nullptr)
        for (int i = 0; i < CSatellites::nSatellites; ++i)
            m_bSatellite[i] = m_pPredictions->m_satellites.m_bSatellite[i];
    return CDialog::OnInitDialog();
}

void CSatellitesDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < CSatellites::nSatellites; ++i)
        DDX_Check(pDX, IDC_SATELLITES_FIRST + i, m_bSatellite[i]);
}

void CSatellitesDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Computed in view-only mode too, so after OK the caller learns whether a box was checked in
    // either mode.
    m_bAnySelected = 0;
    for (const int selected : m_bSatellite)
        if (selected)
            m_bAnySelected = 1;
    if (!m_bViewOnly && m_pPredictions != nullptr) {
        CSatellites& satellites = m_pPredictions->m_satellites;
        for (int i = 0; i < CSatellites::nSatellites; ++i)
            satellites.m_bSatellite[i] = m_bSatellite[i];
        satellites.m_bAnySelected = m_bAnySelected;
    }
    EndDialog(IDOK);
}
