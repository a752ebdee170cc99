/*
 * Builds the selection dialog's template in code, fills five radio groups from m_pSelection and
 * writes them back on OK. OnInitDialog copies the selection's choices into the members before the
 * base class exchanges them into the buttons. OnOK reads the buttons back, copies them into
 * m_pSelection and derives its show-all switch. Until OK, the selection object stays untouched.
 */
#include "predictions/dialogs/OccultationSelectionDlg.h"

#include "predictions/OccultationSelection.h"
#include "predictions/dialogs/PredictionDialogIds.h"

COccultationSelectionDlg::COccultationSelectionDlg(CWnd* pParent) : CDialog(IDD_OCCULTATION_SELECTION, pParent)
{
    MapClicked(IDC_SEL_SELECT_ALL, &COccultationSelectionDlg::OnSelectAll);
}

void COccultationSelectionDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Occultation Selection").Size(300, 136);
    struct Group {
        const char* title;
        UINT first;
        const char* choices[3];
        int x, y;
    };
    // Each group's three buttons take the IDs first, first + 1 and first + 2, which DDX_Radio
    // reads as choices 0, 1 and 2; the Limb group at (7, 62), for example, places its buttons at y
    // 74, 86 and 98.
    const Group groups[] = {
        {"Objects", IDC_SEL_OBJECTS, {"All", "&Stars", "&Planets"}, 7, 7},
        {"Type", IDC_SEL_TYPE, {"All", "&Total", "&Grazes/Conjunctions"}, 103, 7},
        {"Phenomenon", IDC_SEL_PHENOMENON, {"All", "&Disappearence", "&Reappearence"}, 199, 7},
        {"Limb", IDC_SEL_LIMB, {"Both &Limbs", "Dar&k Limb", "&Bright Limb"}, 7, 62},
        {"Observability", IDC_SEL_OBSERVABILITY, {"All", "&Observable", "&Not Observable"}, 103, 62},
    };
    for (const Group& g : groups) {
        t.GroupBox(g.title, IDC_STATIC, g.x, g.y, 92, 50, WS_GROUP);
        for (int i = 0; i < 3; ++i)
            t.RadioButton(g.choices[i], g.first + static_cast<UINT>(i), g.x + 6, g.y + 12 + 12 * i, 84, 10,
                          i == 0 ? WS_GROUP | WS_TABSTOP : 0);
    }
    // WS_GROUP here closes the Observability radio group, so DDX_Radio does not run on into the
    // push buttons.
    t.PushButton("Select &All", IDC_SEL_SELECT_ALL, 215, 68, 60, 14, WS_GROUP);
    t.DefPushButton("&OK", IDOK, 215, 90, 60, 14);
    t.PushButton("&Cancel", IDCANCEL, 215, 110, 60, 14);
}

BOOL COccultationSelectionDlg::OnInitDialog()
{
    // Must run before CDialog::OnInitDialog, whose data exchange puts these values into the
    // buttons; without a selection, the members keep their own values.
    if (m_pSelection != nullptr) {
        m_nObjects = m_pSelection->m_nObjects;
        m_nType = m_pSelection->m_nType;
        m_nPhenomenon = m_pSelection->m_nPhenomenon;
        m_nLimb = m_pSelection->m_nLimb;
        m_nObservability = m_pSelection->m_nObservability;
    }
    return CDialog::OnInitDialog();
}

void COccultationSelectionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_SEL_OBJECTS, m_nObjects);
    DDX_Radio(pDX, IDC_SEL_TYPE, m_nType);
    DDX_Radio(pDX, IDC_SEL_PHENOMENON, m_nPhenomenon);
    DDX_Radio(pDX, IDC_SEL_LIMB, m_nLimb);
    DDX_Radio(pDX, IDC_SEL_OBSERVABILITY, m_nObservability);
}

void COccultationSelectionDlg::OnSelectAll()
{
    m_nObjects = m_nType = m_nPhenomenon = m_nLimb = m_nObservability = 0;
    UpdateData(FALSE);
}

void COccultationSelectionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pSelection != nullptr) {
        m_pSelection->m_nObjects = m_nObjects;
        m_pSelection->m_nType = m_nType;
        m_pSelection->m_nPhenomenon = m_nPhenomenon;
        m_pSelection->m_nLimb = m_nLimb;
        m_pSelection->m_nObservability = m_nObservability;
        // Show-all is set only when every group stands at its first choice.
        m_pSelection->m_bShowAll =
            m_nObjects == 0 && m_nType == 0 && m_nPhenomenon == 0 && m_nLimb == 0 && m_nObservability == 0;
    }
    EndDialog(IDOK);
}
