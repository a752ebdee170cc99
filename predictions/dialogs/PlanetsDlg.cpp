/*
 * Lets the user tick the planets of a prediction set. The template builds one check box per
 * planet, with consecutive ids from IDC_PLANETS_FIRST. OnInitDialog copies the set's flags into
 * m_bSelected before the base initialisation exchanges them into the boxes. OnOK reads the boxes
 * back, works out m_bAnySelected and, unless view-only, writes both to the set.
 */
#include "predictions/dialogs/PlanetsDlg.h"

#include "predictions/Predictions.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

const char* const kPlanetNames[CPlanets::nPlanets] = {"Mercury", "Venus",  "Mars",    "Jupiter",
                                                      "Saturn",  "Uranus", "Neptune", "Pluto"};

}  // namespace

CPlanetsDlg::CPlanetsDlg(CWnd* pParent) : CDialog(IDD_PLANETS, pParent) {}

CPlanetsDlg::CPlanetsDlg(CPredictions* pPredictions, BOOL bViewOnly, CWnd* pParent) : CPlanetsDlg(pParent)
{
    m_pPredictions = pPredictions;
    m_bViewOnly = bViewOnly;
}

void CPlanetsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Select Planets").Size(150, 118);
    // Rows are 12 units apart from y = 10, so with the eight names listed the last box sits at 94
    // and ends at 104, inside the height of 118.
    for (int i = 0; i < CPlanets::nPlanets; ++i)
        t.CheckBox(kPlanetNames[i], IDC_PLANETS_FIRST + i, 14, 10 + 12 * i, 70, 10, i == 0 ? WS_GROUP : 0);
    t.DefPushButton("&OK", IDOK, 92, 10, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 92, 28, 50, 14);
}

BOOL CPlanetsDlg::OnInitDialog()
{
    // Without a set, the boxes start unchecked.
    if (m_pPredictions != nullptr)
        for (int i = 0; i < CPlanets::nPlanets; ++i)
            m_bSelected[i] = m_pPredictions->m_planets.m_objects[i].m_bSelected;
    return CDialog::OnInitDialog();
}

void CPlanetsDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int i = 0; i < CPlanets::nPlanets; ++i)
        DDX_Check(pDX, IDC_PLANETS_FIRST + i, m_bSelected[i]);
}

void CPlanetsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_bAnySelected = 0;
    for (const int selected : m_bSelected)
        if (selected)
            m_bAnySelected = 1;
    if (!m_bViewOnly && m_pPredictions != nullptr) {
        CPlanets& planets = m_pPredictions->m_planets;
        for (int i = 0; i < CPlanets::nPlanets; ++i)
            planets.m_objects[i].m_bSelected = m_bSelected[i];
        planets.m_bAnySelected = m_bAnySelected;
    }
    EndDialog(IDOK);
}
