/*
 * Lays out a three-by-four table of count fields numbered 0 to 11 row by row, and Count returns
 * its twelve values in that same order, tallied from the document's observation list. Without a
 * document, every count is zero.
 */
#include "predictions/dialogs/PhenomenonDlg.h"

#include "app/QelDoc.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "shared/SharedConstants.h"

CPhenomenonDlg::CPhenomenonDlg(CWnd* pParentWnd) : CCountsDlg(IDD_PHENOMENON, pParentWnd) {}

void CPhenomenonDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Distribution by Phenomenon").Size(230, 100);
    t.GroupBox("Occultation Observations", IDC_STATIC, 7, 4, 216, 60);
    const char* const columns[] = {"D", "R", "G", "="};
    const char* const rows[] = {"Dark Limb:", "Bright Limb:", "Total Nr:"};
    const int firstX = 70;
    const int cell = 34;
    for (int c = 0; c < 4; ++c)
        t.RText(columns[c], IDC_STATIC, firstX + c * cell, 15, cell - 4, 8);
    int n = 0;
    for (int r = 0; r < 3; ++r) {
        const int y = 26 + r * 11;
        t.LText(rows[r], IDC_STATIC, 14, y, 52, 8);
        for (int c = 0; c < 4; ++c)
            CountText(t, n++, firstX + c * cell, y, cell - 4);
    }
    t.LText("Phenomenon: D = Disappearence, R = Reappearence, G = Graze", IDC_STATIC, 7, 68, 216, 8);
    t.DefPushButton("&OK", IDOK, 90, 81, 50, 14);
}

std::vector<int> CPhenomenonDlg::Count() const
{
    int cells[2][3] = {};
    if (m_pDoc != nullptr) {
        const CObservations& observations = m_pDoc->m_observations;
        for (POSITION pos = observations.m_list.GetHeadPosition(); pos != nullptr;) {
            const CObservation* o = observations.m_list.GetNext(pos);
            if (!o->m_strGrazeEvent.IsEmpty())
                continue;
            // A graze goes to G whatever its phenomenon; any phenomenon other than a
            // disappearance, empty included, goes to R.
            const int column = o->m_bGraze ? 2 : o->m_strPhenomenon == g_strDisappearence ? 0 : 1;
            const int row = o->m_strLimb == g_strDarkLimb ? 0 : 1;
            ++cells[row][column];
        }
    }
    std::vector<int> counts;
    for (int r = 0; r < 3; ++r) {
        int sum = 0;
        for (int c = 0; c < 3; ++c) {
            // The third row adds the dark and bright cells column by column: dark 3, 1, 0 and
            // bright 2, 2, 1 push 3, 1, 0, 4, then 2, 2, 1, 5, then 5, 3, 1, 9.
            const int value = r < 2 ? cells[r][c] : cells[0][c] + cells[1][c];
            counts.push_back(value);
            sum += value;
        }
        counts.push_back(sum);
    }
    return counts;
}
