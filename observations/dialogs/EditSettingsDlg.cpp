#include "observations/dialogs/EditSettingsDlg.h"

#include <vector>

#include "app/QelDoc.h"
#include "common/WholePart.h"
#include "observations/dialogs/EquipmentLists.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"
#include "registry/Telescope.h"
#include "shared/SharedConstants.h"

namespace {

// The rows selected in a multiple-selection list, in list order.
std::vector<int> SelectedRows(const CListBox& list)
{
    std::vector<int> rows(static_cast<std::size_t>(list.GetSelCount()));
    if (!rows.empty())
        list.GetSelItems(static_cast<int>(rows.size()), rows.data());
    return rows;
}

// The chosen parts of a multiple-selection list into the first slots, in
// list order, as many as there are slots; returns the slots used.
template <class Part, int N>
int StoreChosenParts(const CListBox& list, const CTypedObList<Part>& parts, Part* (&slots)[N],
                     CString (&lines)[N], CString* firstLines, int nFirstLines)
{
    int k = 0;
    for (int row : SelectedRows(list)) {
        if (k >= N)
            break;
        Part* part = PartAtRow(parts, row);
        if (part == nullptr)
            continue;
        slots[k] = part;
        lines[k] = part->m_strLine;
        if (k < nFirstLines)
            firstLines[k] = part->m_strLine;
        ++k;
    }
    return k;
}

// The four lists in the order the dialog keeps their opening choices.
constexpr std::array<UINT, 4> kLists = {IDC_ES_EYEPIECES, IDC_ES_FILTERS, IDC_ES_ACCESSORIES, IDC_ES_MOUNTINGS};

}  // namespace

CEditSettingsDlg::CEditSettingsDlg(CWnd* pParent) : CDialog(IDD_EDIT_SETTINGS, pParent)
{
    MapNotify(IDC_ES_EYEPIECES, LBN_SELCHANGE, &CEditSettingsDlg::UpdateMagnification);
    MapNotify(IDC_ES_ACCESSORIES, LBN_SELCHANGE, &CEditSettingsDlg::UpdateMagnification);
}

void CEditSettingsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Edit Settings").Size(370, 214);
    AddEquipmentControls(t, true);
    t.DefPushButton("&OK", IDOK, 313, 7, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 313, 24, 50, 14);
}

CObservation* CEditSettingsDlg::Observation() const
{
    return m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
}

BOOL CEditSettingsDlg::OnInitDialog()
{
    const CObservation* o = Observation();
    if (o != nullptr) {
        m_texts.Take(*o);
        m_nMagnification = o->m_nMagnification;
    }
    m_opened = m_texts;
    const BOOL result = CDialog::OnInitDialog();
    // Typing stops at what the ILOC record holds. A longer number from an
    // older document is shown whole, not cut: OK asks for a shorter one.
    for (const CEquipmentTexts::Number& number : m_texts.Numbers())
        if (number.text->GetLength() <= g_nILOCNumberLength)
            static_cast<CEdit*>(GetDlgItem(static_cast<int>(number.id)))->LimitText(g_nILOCNumberLength);
    if (o != nullptr)
        FillEquipmentLists(*this, *o);
    for (std::size_t i = 0; i < kLists.size(); ++i)
        m_openedRows[i] = ChosenRows(kLists[i]);
    // The magnification as stored: it may have been carried over with
    // accessories the lists do not show.
    ShowMagnification();
    return result;
}

void CEditSettingsDlg::DoDataExchange(CDataExchange* pDX)
{
    m_texts.Exchange(pDX);
    DDX_Text(pDX, IDC_ES_MAGNIFICATION, m_strMagnification);
}

std::vector<int> CEditSettingsDlg::ChosenRows(UINT nID) const
{
    const auto* list = static_cast<CListBox*>(GetDlgItem(static_cast<int>(nID)));
    if ((list->GetStyle() & LBS_MULTIPLESEL) != 0)
        return SelectedRows(*list);
    const int row = list->GetCurSel();
    return row >= 0 ? std::vector<int>{row} : std::vector<int>{};
}

void CEditSettingsDlg::ShowMagnification()
{
    m_strMagnification.Format("%.0f X", static_cast<double>(m_nMagnification));
    // Only the magnification: numbers being typed stay as they are.
    SetDlgItemText(IDC_ES_MAGNIFICATION, m_strMagnification);
}

void CEditSettingsDlg::UpdateMagnification()
{
    const CObservation* o = Observation();
    const CTelescope* telescope = o != nullptr ? o->m_pTelescope : nullptr;
    double focalLength = 0.0;
    double barlow = 1.0;
    if (telescope != nullptr) {
        const auto* eyepieces = static_cast<CListBox*>(GetDlgItem(IDC_ES_EYEPIECES));
        if (const CEyepiece* eyepiece = PartAtRow(telescope->m_eyepieces, eyepieces->GetCurSel()))
            focalLength = eyepiece->m_dFocalLength;
        for (int row : SelectedRows(*static_cast<CListBox*>(GetDlgItem(IDC_ES_ACCESSORIES))))
            if (const CAccessory* accessory = PartAtRow(telescope->m_accessories, row))
                if (accessory->m_strType == g_strBarlow)
                    barlow *= accessory->m_dMagnification;
    }
    m_nMagnification = 0;
    // A focal length or Barlow factor from a damaged document, or typed
    // beyond reason, can take the quotient past an int, or make it NaN.
    if (focalLength != 0.0 && telescope != nullptr)
        m_nMagnification = WholePart(10.0 * barlow * telescope->m_fFocalLength / focalLength);
    ShowMagnification();
}

void CEditSettingsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    for (const CEquipmentTexts::Number& number : m_texts.Numbers()) {
        if (number.text->GetLength() > g_nILOCNumberLength) {
            CString text;
            text.Format(g_strMsgReportNumberTooLong, number.what, g_nILOCNumberLength, number.text->c_str());
            AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
            GotoDlgCtrl(GetDlgItem(static_cast<int>(number.id)));
            return;
        }
    }
    CObservation* o = Observation();
    if (o == nullptr) {
        EndDialog(IDOK);
        return;
    }
    // What was left as it opened keeps what the observation holds, even
    // where the lists could not show it.
    const auto changedText = [](const CString& typed, const CString& opened, CString& stored) {
        if (typed != opened)
            stored = typed;
    };
    changedText(m_texts.m_strObserverNumber, m_opened.m_strObserverNumber, o->m_strObserverNumber);
    changedText(m_texts.m_strRecorderNumber, m_opened.m_strRecorderNumber, o->m_strRecorderNumber);
    changedText(m_texts.m_strTelescopeNumber, m_opened.m_strTelescopeNumber, o->m_strTelescopeNumber);
    o->m_nMagnification = m_nMagnification;
    const auto changed = [this](std::size_t i) { return ChosenRows(kLists[i]) != m_openedRows[i]; };
    // Without a telescope the lists are empty: no eyepiece, filter,
    // accessory or mounting can be chosen.
    const CTelescope noTelescope;
    const CTelescope& telescope = o->m_pTelescope != nullptr ? *o->m_pTelescope : noTelescope;
    if (changed(0)) {
        const auto* eyepieces = static_cast<CListBox*>(GetDlgItem(IDC_ES_EYEPIECES));
        o->m_pEyepiece = PartAtRow(telescope.m_eyepieces, eyepieces->GetCurSel());
        if (o->m_pEyepiece != nullptr)
            o->m_strEyepiece = o->m_pEyepiece->m_strLine;
    }
    if (changed(1))
        o->m_nFilters = StoreChosenParts(*static_cast<CListBox*>(GetDlgItem(IDC_ES_FILTERS)), telescope.m_filters,
                                         o->m_pFilters, o->m_strFilters, o->m_strFirstFilters, 3);
    if (changed(2))
        o->m_nAccessories = StoreChosenParts(*static_cast<CListBox*>(GetDlgItem(IDC_ES_ACCESSORIES)),
                                             telescope.m_accessories, o->m_pAccessories, o->m_strAccessories,
                                             nullptr, 0);
    if (changed(3)) {
        const auto* mountings = static_cast<CListBox*>(GetDlgItem(IDC_ES_MOUNTINGS));
        o->m_pMounting = PartAtRow(telescope.m_mountings, mountings->GetCurSel());
        if (o->m_pMounting != nullptr)
            o->m_strMounting = o->m_pMounting->m_strLine;
    }
    EndDialog(IDOK);
}
