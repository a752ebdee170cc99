/*
 * Runs the Telescope dialog over a working list of telescopes that the opener hands in through
 * m_pTelescopes. The fields are bound through DoDataExchange to the m_entries buffer. The list box
 * shows each telescope's m_strLine in list order, and Add, Update and Delete keep the box's rows
 * and the list's nodes in step by index. The part buttons open a part dialog on the current
 * telescope through EditTelescopeParts. After each showing, m_shown takes a snapshot of the
 * fields, which the row-change and OK paths later use to spot changes that were not stored.
 */
#include "registry/dialogs/telescopes/TelescopeDlg.h"

#include "observations/Observations.h"
#include "registry/PartEditor.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/Settings.h"
#include "registry/TelescopeEntry.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "registry/dialogs/telescopes/AccessoriesDlg.h"
#include "registry/dialogs/telescopes/EyepiecesDlg.h"
#include "registry/dialogs/telescopes/FiltersDlg.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/MountingDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CTelescopeDlg::CTelescopeDlg(CWnd* pParent) : CDialog(IDD_TELESCOPE, pParent)
{
    // The buffer holds its defaults before OnInitDialog's first UpdateData shows it.
    ResetEntries();
    MapNotify(IDC_TEL_LIST, LBN_SELCHANGE, &CTelescopeDlg::OnSelchangeList);
    MapNotify(IDC_TEL_APERTURE, EN_KILLFOCUS, &CTelescopeDlg::OnKillfocusAperture);
    MapNotify(IDC_TEL_FOCAL_LENGTH, EN_KILLFOCUS, &CTelescopeDlg::OnKillfocusFocalLength);
    MapNotify(IDC_TEL_SECONDARY, EN_KILLFOCUS, &CTelescopeDlg::OnKillfocusSecondary);
    MapNotify(IDC_TEL_TYPE, CBN_SELCHANGE, &CTelescopeDlg::OnSelchangeType);
    MapClicked(IDC_LIST_ADD, &CTelescopeDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CTelescopeDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CTelescopeDlg::OnDelete);
    MapClicked(IDC_TEL_EYEPIECES, &CTelescopeDlg::OnEyepieces);
    MapClicked(IDC_TEL_FILTERS, &CTelescopeDlg::OnFilters);
    MapClicked(IDC_TEL_ACCESSORIES, &CTelescopeDlg::OnAccessories);
    MapClicked(IDC_TEL_MOUNTING, &CTelescopeDlg::OnMounting);
}

void CTelescopeDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Telescope").Size(380, 260);
    // Labels as wide as "Secondary Mirror Size:"; the observer's box as wide
    // as the row leaves, for long names.
    t.LText("Observer:", IDC_STATIC, 7, 9, 78, 8);
    t.ComboBox(IDC_TEL_OBSERVER, 88, 7, 228, 100);
    t.LText("Aperture:", IDC_STATIC, 7, 27, 78, 8);
    t.EditText(IDC_TEL_APERTURE, 88, 25, 40, 12);
    t.LText("cm", IDC_STATIC, 131, 27, 15, 8);
    t.LText("Type:", IDC_STATIC, 7, 45, 78, 8);
    t.ComboBox(IDC_TEL_TYPE, 88, 43, 120, 120);
    t.LText("Focal Length:", IDC_STATIC, 7, 63, 78, 8);
    t.EditText(IDC_TEL_FOCAL_LENGTH, 88, 61, 40, 12);
    t.LText("cm", IDC_STATIC, 131, 63, 15, 8);
    t.LText("Focal Ratio", IDC_TEL_FOCAL_RATIO, 148, 63, 60, 8);
    t.LText("Secondary Mirror Size:", IDC_STATIC, 7, 81, 78, 8);
    t.EditText(IDC_TEL_SECONDARY, 88, 79, 40, 12);
    t.LText("cm", IDC_STATIC, 131, 81, 15, 8);
    t.LText("Optical Efficiency:", IDC_STATIC, 7, 99, 78, 8);
    t.EditText(IDC_TEL_EFFICIENCY, 88, 97, 40, 12);
    t.LText("%", IDC_STATIC, 131, 99, 15, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 117, 78, 8);
    t.ComboBox(IDC_TEL_BARREL, 88, 115, 60, 60);
    // WS_GROUP starts the radio group here, and the group box's WS_GROUP closes it after the
    // guidescope, so DDX_Radio gives m_nRole 0 for the main telescope and 1 for the guidescope.
    t.RadioButton("Main &Telescope", IDC_TEL_MAIN, 218, 25, 70, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Guidescope", IDC_TEL_GUIDESCOPE, 218, 37, 70, 10);
    t.GroupBox("Telescopes", IDC_STATIC, 7, 135, 310, 118, WS_GROUP);
    // No LBS_SORT, so AddString appends rows at the end and row i stays the telescope at position
    // i of m_pTelescopes; Current, SelectItem and OnUpdate rely on this.
    t.ListBox(IDC_TEL_LIST, 13, 147, 298, 100, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 323, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 323, 25, 50, 14);
    t.PushButton("&Eyepieces", IDC_TEL_EYEPIECES, 323, 55, 50, 14);
    t.PushButton("&Filters", IDC_TEL_FILTERS, 323, 73, 50, 14);
    t.PushButton("Acce&ssories", IDC_TEL_ACCESSORIES, 323, 91, 50, 14);
    t.PushButton("&Mounting", IDC_TEL_MOUNTING, 323, 109, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 323, 147, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 323, 165, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 323, 183, 50, 14);
}

// Valid only once the dialog window exists.
CListBox& CTelescopeDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_TEL_LIST)); }

CTelescope* CTelescopeDlg::Current() const
{
    // m_nIndex is -1 while nothing is chosen, and callers test the result for null before using
    // it.
    return m_pTelescopes != nullptr ? static_cast<CTelescope*>(ListElementAt(*m_pTelescopes, m_nIndex)) : nullptr;
}

// The buffer's defaults: a telescope's, but the blank type and a main telescope.
void CTelescopeDlg::ResetEntries()
{
    // The one-space strings match the blank " " items that OnInitDialog puts in the observer and
    // type combos, so DDX_CBStringExact finds a blank item to select.
    m_entries.m_strObserver = " ";
    m_entries.m_strType = " ";
    m_entries.m_fAperture = 0.0f;
    m_entries.m_fFocalLength = 0.0f;
    m_entries.m_strFocalRatio.Empty();
    m_entries.m_fSecondary = 0.0f;
    m_entries.m_fEfficiency = 100.0f;
    m_entries.m_strBarrel.Empty();
    m_entries.m_nRole = 0;
    m_entries.m_strLine.Empty();
}

// Copies the telescope's plain fields, its line included; its part lists stay on the telescope
// itself.
void CTelescopeDlg::LoadEntries(const CTelescope& telescope)
{
    m_entries.m_strObserver = telescope.m_strObserver;
    m_entries.m_strType = telescope.m_strType;
    m_entries.m_fAperture = telescope.m_fAperture;
    m_entries.m_fFocalLength = telescope.m_fFocalLength;
    m_entries.m_strFocalRatio = telescope.m_strFocalRatio;
    m_entries.m_fSecondary = telescope.m_fSecondary;
    m_entries.m_fEfficiency = telescope.m_fEfficiency;
    m_entries.m_strBarrel = telescope.m_strBarrel;
    m_entries.m_nRole = telescope.m_nRole;
    m_entries.m_strLine = telescope.m_strLine;
}

void CTelescopeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBStringExact(pDX, IDC_TEL_OBSERVER, m_entries.m_strObserver);
    // Aperture is exchanged before the secondary, so when saving, the secondary's upper bound is
    // the aperture just read; for example, aperture 20 with secondary 25 is refused.
    DDX_Text(pDX, IDC_TEL_APERTURE, m_entries.m_fAperture);
    DDV_MinMaxFloat(pDX, m_entries.m_fAperture, 0.0f, 800.0f);
    DDX_CBStringExact(pDX, IDC_TEL_TYPE, m_entries.m_strType);
    DDX_Text(pDX, IDC_TEL_FOCAL_LENGTH, m_entries.m_fFocalLength);
    DDV_MinMaxFloat(pDX, m_entries.m_fFocalLength, 0.0f, 2000.0f);
    ShowStatic(pDX, IDC_TEL_FOCAL_RATIO, m_entries.m_strFocalRatio, "Focal Ratio");
    DDX_Text(pDX, IDC_TEL_SECONDARY, m_entries.m_fSecondary);
    DDV_MinMaxFloat(pDX, m_entries.m_fSecondary, 0.0f, m_entries.m_fAperture);
    DDX_Text(pDX, IDC_TEL_EFFICIENCY, m_entries.m_fEfficiency);
    // The ceiling is m_fMaxEfficiency, which SelectItem and OnDelete set back to 100 and which the
    // field-leave and type handlers pass to their helpers.
    DDV_MinMaxFloat(pDX, m_entries.m_fEfficiency, 0.0f, m_fMaxEfficiency);
    DDX_CBStringExact(pDX, IDC_TEL_BARREL, m_entries.m_strBarrel);
    DDX_Radio(pDX, IDC_TEL_MAIN, m_entries.m_nRole);
}

void CTelescopeDlg::EnableItemButtons(BOOL bEnable)
{
    // Cancel is in the set, so with no rows the dialog can only be left by OK.
    for (UINT id : {IDC_LIST_UPDATE, IDC_LIST_DELETE, IDC_TEL_EYEPIECES, IDC_TEL_FILTERS, IDC_TEL_ACCESSORIES,
                    IDC_TEL_MOUNTING, static_cast<UINT>(IDCANCEL)})
        Enable(*this, id, bEnable);
}

BOOL CTelescopeDlg::OnInitDialog()
{
    FillCombo(*this, IDC_TEL_TYPE,
              {"Achromat Refractor", "Apochromat Refractor", "Cassegrain", "Catadioptric Newton", "Jones-Bird",
               "Kutter", "Maksutov", "Newton", "Schmidt-Cassegrain", "Other", " "});
    FillCombo(*this, IDC_TEL_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    auto* observers = static_cast<CComboBox*>(GetDlgItem(IDC_TEL_OBSERVER));
    // The blank entry comes first, so the first observer sits at index 1.
    observers->AddString(" ");
    if (m_pDoc != nullptr) {
        const CSettings& settings = m_pDoc->RegistrySettings();
        for (POSITION pos = settings.m_observers.GetHeadPosition(); pos != nullptr;)
            observers->AddString(settings.m_observers.GetNext(pos)->m_strName);
    }
    if (m_pTelescopes != nullptr) {
        for (POSITION pos = m_pTelescopes->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<CTelescope*>(m_pTelescopes->GetNext(pos))->m_strLine);
    }
    if (List().GetCount() > 0) {
        m_entries.m_strObserver = static_cast<CTelescope*>(m_pTelescopes->GetHead())->m_strObserver;
        UpdateData(FALSE);
        SelectItem(0);
        // FALSE because the focus has already been set to a control.
        return FALSE;
    }
    // A new telescope belongs to the first observer; with none, no owner is chosen.
    CString first;
    // With only the blank item in the combo, first stays empty.
    if (observers->GetCount() > 1) observers->GetLBText(1, first);
    m_entries.m_strObserver = first;
    UpdateData(FALSE);
    EnableItemButtons(FALSE);
    Focus(*this, IDC_TEL_APERTURE);
    m_shown.Take(*this);
    return FALSE;
}

BOOL CTelescopeDlg::BuildLine()
{
    // The outcome is kept in m_bValid, so OnOK can learn whether the OnAdd it called stored a row.
    m_bValid = Checked(*this, ComposeTelescopeLine(m_entries, m_entries.m_strLine));
    return m_bValid;
}

// Loads the telescope at the index into the fields.
void CTelescopeDlg::SelectItem(int nIndex)
{
    // An index past the list yields null, and then nothing changes.
    CTelescope* telescope = static_cast<CTelescope*>(ListElementAt(*m_pTelescopes, nIndex));
    if (telescope == nullptr) return;
    m_nIndex = nIndex;
    LoadEntries(*telescope);
    Enable(*this, IDC_TEL_SECONDARY, !IsRefractorType(m_entries.m_strType));
    // The ceiling goes back to 100 before the fields are shown; TelescopeSecondaryLeft may then
    // lower it from the loaded sizes, and in that case the fields are shown again.
    m_fMaxEfficiency = 100.0f;
    // A telescope that any observation names can't be deleted, so its Delete button is greyed.
    const BOOL used = m_pDoc != nullptr && m_pDoc->RegistryObservations().IsTelescopeUsed(telescope);
    Enable(*this, IDC_LIST_DELETE, !used);
    UpdateData(FALSE);
    if (TelescopeSecondaryLeft(m_entries, m_fMaxEfficiency)) UpdateData(FALSE);
    List().SetCurSel(nIndex);
    Focus(*this, IDC_TEL_LIST);
    m_shown.Take(*this);
}

void CTelescopeDlg::OnSelchangeList()
{
    const int index = List().GetCurSel();
    // A refused field stays to be mended, on the row it belongs to; so do
    // changes not stored that the user goes back to.
    if (!MayShowAnotherRow(*this, m_shown)) {
        // By now the list box has already moved its selection, so the row of the entry still shown
        // is selected again.
        List().SetCurSel(m_nIndex);
        return;
    }
    if (index >= 0) SelectItem(index);
}

void CTelescopeDlg::OnKillfocusFocalLength()
{
    // A FALSE from m_leave.Take skips the helper and leaves the fields as typed.
    if (!m_leave.Take(*this)) return;
    TelescopeFocalLengthLeft(m_entries);
    UpdateData(FALSE);
}

void CTelescopeDlg::OnKillfocusAperture()
{
    // Read ahead of m_leave.Take, so the helper is given the aperture the buffer held before this
    // leave.
    const float before = m_entries.m_fAperture;
    if (!m_leave.Take(*this)) return;
    TelescopeApertureLeft(m_entries, before, m_fMaxEfficiency);
    UpdateData(FALSE);
}

void CTelescopeDlg::OnKillfocusSecondary()
{
    if (!m_leave.Take(*this)) return;
    if (TelescopeSecondaryLeft(m_entries, m_fMaxEfficiency)) UpdateData(FALSE);
}

void CTelescopeDlg::OnSelchangeType()
{
    CString picked;
    GetDlgItem(IDC_TEL_TYPE)->GetWindowText(picked);
    // Choosing a type other than a refractor changes no field; it only lets the secondary be
    // entered.
    if (!IsRefractorType(picked)) {
        Enable(*this, IDC_TEL_SECONDARY, TRUE);
        return;
    }
    // Every field is validated first; if any is refused, the type isn't applied and the secondary
    // stays enabled.
    if (!UpdateData(TRUE)) return;
    // The picked text is set explicitly so that the helper sees the new type.
    m_entries.m_strType = picked;
    TelescopeTypePicked(m_entries, m_fMaxEfficiency);
    UpdateData(FALSE);
    Enable(*this, IDC_TEL_SECONDARY, FALSE);
}

void CTelescopeDlg::OnAdd()
{
    if (m_pTelescopes == nullptr || m_pDoc == nullptr) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    // Duplicate lines are refused, so each row's line is unique and FindLine below finds the new
    // row, which is the last one.
    if (FindLine(List(), m_entries.m_strLine) >= 0) {
        m_shown.Take(*this);  // the list shows it already
        return;
    }
    // The row and the node are added at the tail in the same order, so their indexes keep
    // matching.
    List().AddString(m_entries.m_strLine);
    if (List().GetCount() == 1) EnableItemButtons(TRUE);
    // The new telescope is owned by the working list; OnDelete frees it either through the
    // settings or through DeleteRegistryItem.
    CTelescope* telescope = new CTelescope;
    m_pTelescopes->AddTail(telescope);
    StoreTelescopeFields(*telescope, m_entries, m_pDoc->RegistrySettings());
    CopyObserverEyepieces(*m_pTelescopes, *telescope);
    // m_nIndex points at the new row here, so the part dialogs opened below work on the new
    // telescope.
    m_nIndex = FindLine(List(), telescope->m_strLine);
    List().SetCurSel(m_nIndex);
    Enable(*this, IDC_LIST_DELETE, TRUE);
    Focus(*this, IDC_TEL_LIST);
    m_shown.Take(*this);
    // A new telescope goes straight to its eyepieces and then to its mounting.
    OnEyepieces();
    OnMounting();
}

void CTelescopeDlg::OnUpdate()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || List().GetCurSel() < 0 || m_pDoc == nullptr) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    // Deleting and reinserting at the same index keeps the row at the telescope's position in the
    // list.
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    // The same object is rewritten, so the telescope's part lists stay with it.
    StoreTelescopeFields(*telescope, m_entries, m_pDoc->RegistrySettings());
    List().SetCurSel(m_nIndex);
    Focus(*this, IDC_TEL_LIST);
    m_shown.Take(*this);
}

void CTelescopeDlg::OnDelete()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || List().GetCurSel() < 0 || m_pDoc == nullptr) return;
    if (m_pDoc->RegistryObservations().IsTelescopeUsed(telescope)) {
        AfxMessageBox(g_strMsgTelescopeInUse, MB_OK);
        return;
    }
    // Through the editor, so that nothing keeps pointing at the deleted copy.
    CSettings& settings = m_pDoc->RegistrySettings();
    // While this list is the settings' working list, the settings delete the item; any other list
    // drops the node itself and frees the telescope.
    if (settings.GetWorkingList() == m_pTelescopes) {
        settings.DeleteWorkingItem(telescope);
    } else {
        m_pTelescopes->RemoveAt(m_pTelescopes->Find(telescope));
        DeleteRegistryItem(telescope);
    }
    // DeleteString returns how many rows are left.
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        // The row that followed takes the deleted index; deleting the last row selects the one
        // before it. For example, with 3 rows, deleting index 2 leaves 2 rows and selects index 1.
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
        return;
    }
    // With the list now empty, the dialog returns to the state OnInitDialog shows for an empty
    // list: defaults, buttons and Cancel greyed, focus on the aperture.
    m_nIndex = -1;
    ResetEntries();
    m_fMaxEfficiency = 100.0f;
    UpdateData(FALSE);
    EnableItemButtons(FALSE);
    Focus(*this, IDC_TEL_APERTURE);
    m_shown.Take(*this);
}

void CTelescopeDlg::OnEyepieces()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || m_pDoc == nullptr) return;
    // The part dialog edits a working list, which EditTelescopeParts hands over in place of
    // telescope->m_eyepieces and which the part dialog's OK takes back; the lambda returns the
    // DoModal result for that decision.
    EditTelescopeParts<CEyepiece>(*m_pDoc, telescope->m_eyepieces, [&](CObList& working) {
        CEyepiecesDlg dlg(this);
        dlg.m_pEyepieces = &working;
        dlg.m_pDoc = m_pDoc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        // The part's barrel starts as the telescope's barrel.
        dlg.m_entries.m_strBarrel = telescope->m_strBarrel;
        // The float focal length widens to double without loss.
        dlg.m_dTelescopeFocalLength = telescope->m_fFocalLength;
        return dlg.DoModal();
    });
}

void CTelescopeDlg::OnFilters()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || m_pDoc == nullptr) return;
    EditTelescopeParts<CFilter>(*m_pDoc, telescope->m_filters, [&](CObList& working) {
        CFiltersDlg dlg(this);
        dlg.m_pFilters = &working;
        dlg.m_pDoc = m_pDoc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        dlg.m_entries.m_strBarrel = telescope->m_strBarrel;
        return dlg.DoModal();
    });
}

void CTelescopeDlg::OnAccessories()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || m_pDoc == nullptr) return;
    EditTelescopeParts<CAccessory>(*m_pDoc, telescope->m_accessories, [&](CObList& working) {
        CAccessoriesDlg dlg(this);
        dlg.m_pAccessories = &working;
        dlg.m_pDoc = m_pDoc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        dlg.m_entries.m_strBarrel = telescope->m_strBarrel;
        return dlg.DoModal();
    });
}

void CTelescopeDlg::OnMounting()
{
    CTelescope* telescope = Current();
    if (telescope == nullptr || m_pDoc == nullptr) return;
    // Mountings get no barrel default, unlike the other three kinds of part.
    EditTelescopeParts<CMounting>(*m_pDoc, telescope->m_mountings, [&](CObList& working) {
        CMountingDlg dlg(this);
        dlg.m_pMountings = &working;
        dlg.m_pDoc = m_pDoc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        return dlg.DoModal();
    });
}

void CTelescopeDlg::OnOK()
{
    // Every telescope must have a mounting before OK is accepted, so this is checked ahead of the
    // fields.
    if (m_pTelescopes != nullptr && !EveryTelescopeHasMounting(*m_pTelescopes)) {
        AfxMessageBox(g_strMsgTelescopeNoMounting, MB_OK);
        Focus(*this, IDC_TEL_MOUNTING);
        return;
    }
    if (!UpdateData(TRUE)) return;
    // With rows present, changes that were not stored send the user back to the fields instead of
    // closing.
    if (List().GetCount() > 0 && GoBackToUnstoredChanges(m_shown, *this)) return;
    // With no rows, filled-in fields are offered as a new telescope; answering No closes the
    // dialog with an empty list.
    if (List().GetCount() == 0 && TelescopeEntriesWorthSaving(m_entries)) {
        if (AfxMessageBox(g_strMsgTelescopeUnsaved, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            OnAdd();
            // If the line was refused, the dialog stays open with the fields as they are.
            if (!m_bValid) return;
            // The telescope just added may have been left without a mounting.
            if (!EveryTelescopeHasMounting(*m_pTelescopes)) {
                AfxMessageBox(g_strMsgTelescopeNoMounting, MB_OK);
                Focus(*this, IDC_TEL_MOUNTING);
                return;
            }
        }
    }
    // IDOK from DoModal lets EditTelescopes keep the working list.
    EndDialog(IDOK);
}

void EditTelescopesInDialog(CRegistryDocument& doc, CWnd* pParent)
{
    // The dialog's DoModal result is returned to EditTelescopes, which keeps or drops the working
    // list depending on it.
    doc.RegistrySettings().EditTelescopes(doc, [&](CObList& working) {
        CTelescopeDlg dlg(pParent);
        dlg.m_pTelescopes = &working;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    });
}
