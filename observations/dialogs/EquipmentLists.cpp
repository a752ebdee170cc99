/*
 * Lays out and fills the equipment part of two dialogs. AddEquipmentControls adds the observer,
 * recorder and telescope rows and the four part lists to a dialog template. Once the window
 * exists, CEquipmentTexts::Take copies an observation's texts and Exchange moves them to and from
 * the controls. FillEquipmentLists then fills the lists from the observation's telescope and
 * selects the observation's parts. Both the texts and the lists rely on the control ids that
 * AddEquipmentControls creates.
 */
#include "observations/dialogs/EquipmentLists.h"

#include "observations/Observation.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "registry/Observer.h"
#include "registry/Telescope.h"

namespace {

// Rows of a part list; isChosen tells which rows to select.
template <class Part, class IsChosen>
void FillList(CDialog& dialog, UINT nID, const CTypedObList<Part>& parts, IsChosen isChosen)
{
    // The id must name a list box that already exists in the dialog, because the pointer is used
    // without a check.
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(static_cast<int>(nID)));
    // A multiple-selection list gets SetSel for each matching row. A single-selection list gets
    // SetCurSel, so if several parts match, the last one wins.
    const BOOL multiple = (list->GetStyle() & LBS_MULTIPLESEL) != 0;
    for (POSITION pos = parts.GetHeadPosition(); pos != nullptr;) {
        const Part* part = parts.GetNext(pos);
        // No LBS_SORT is given in AddEquipmentControls, so each row index equals the part's
        // position in the telescope's list. PartAtRow relies on this to map rows back to parts.
        const int row = list->AddString(part->m_strLine);
        if (!isChosen(part))
            continue;
        if (multiple)
            list->SetSel(row, TRUE);
        else
            list->SetCurSel(row);
    }
}

// Looks only at the first nInUse entries, capped at the array size N, so a count larger than N
// never reads past the array. A count of zero or less matches nothing.
template <class Part, int N>
bool AmongFirst(const Part* part, Part* const (&chosen)[N], int nInUse)
{
    for (int i = 0; i < nInUse && i < N; ++i)
        if (chosen[i] == part)
            return true;
    return false;
}

}  // namespace

// Without an observer, the observer and recorder texts keep whatever they held before. The
// observer and recorder numbers are always taken. The telescope number is taken only together with
// a telescope.
void CEquipmentTexts::Take(const CObservation& o)
{
    if (o.m_pObserver != nullptr) {
        m_strObserver = o.m_pObserver->m_strName;
        m_strRecorder = o.m_pObserver->m_strRecorder;
    }
    m_strObserverNumber = o.m_strObserverNumber;
    m_strRecorderNumber = o.m_strRecorderNumber;
    if (o.m_pTelescope != nullptr) {
        m_strTelescope = o.m_pTelescope->m_strDescription;
        m_strTelescopeNumber = o.m_strTelescopeNumber;
    }
}

// Moves data in the direction pDX gives: into the controls when the dialog opens, back into the
// strings on a save.
void CEquipmentTexts::Exchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ES_OBSERVER, m_strObserver);
    DDX_Text(pDX, IDC_ES_OBSERVER_NUMBER, m_strObserverNumber);
    DDX_Text(pDX, IDC_ES_RECORDER, m_strRecorder);
    DDX_Text(pDX, IDC_ES_RECORDER_NUMBER, m_strRecorderNumber);
    DDX_Text(pDX, IDC_ES_TELESCOPE, m_strTelescope);
    DDX_Text(pDX, IDC_ES_TELESCOPE_NUMBER, m_strTelescopeNumber);
}

// The entries point into this object, so they stay valid only as long as it lives.
std::array<CEquipmentTexts::Number, 3> CEquipmentTexts::Numbers() const
{
    return {{{&m_strObserverNumber, IDC_ES_OBSERVER_NUMBER, "observer"},
             {&m_strRecorderNumber, IDC_ES_RECORDER_NUMBER, "recorder"},
             {&m_strTelescopeNumber, IDC_ES_TELESCOPE_NUMBER, "telescope"}}};
}

void AddEquipmentControls(CDialogTemplate& t, bool bEditNumbers)
{
    const struct {
        const char* label;
        UINT nameId;
        const char* numberLabel;
        UINT numberId;
    } rows[] = {
        {"Observer:", IDC_ES_OBSERVER, "Observer Nr:", IDC_ES_OBSERVER_NUMBER},
        {"Recorder:", IDC_ES_RECORDER, "Recorder Nr:", IDC_ES_RECORDER_NUMBER},
        {"Telescope:", IDC_ES_TELESCOPE, "Telescope Nr:", IDC_ES_TELESCOPE_NUMBER},
    };
    // The rows lie 17 units apart, at y = 7, 24 and 41, so all three fit above the group boxes
    // that start at y = 60.
    int y = 7;
    for (const auto& row : rows) {
        t.LText(row.label, IDC_STATIC, 7, y + 2, 44, 8);
        t.ReadOnlyField(row.nameId, 52, y, 150);
        t.LText(row.numberLabel, IDC_STATIC, 210, y + 2, 48, 8);
        if (bEditNumbers)
            t.EditText(row.numberId, 260, y, 40, 12);
        else
            t.ReadOnlyField(row.numberId, 260, y, 40);
        y += 17;
    }
    // Eyepiece and mounting use single selection, matching the one pointer each in the
    // observation. Filters and accessories allow several rows, matching its arrays.
    const DWORD single = LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP;
    const DWORD multiple = single | LBS_MULTIPLESEL;
    t.GroupBox("Eyepiece", IDC_STATIC, 7, 60, 146, 62);
    t.ListBox(IDC_ES_EYEPIECES, 13, 71, 134, 46, single | LBS_USETABSTOPS);
    t.GroupBox("Filter", IDC_STATIC, 157, 60, 146, 62);
    t.ListBox(IDC_ES_FILTERS, 163, 71, 134, 46, multiple | LBS_USETABSTOPS);
    t.GroupBox("Accessories", IDC_STATIC, 7, 126, 146, 62);
    t.ListBox(IDC_ES_ACCESSORIES, 13, 137, 134, 46, multiple | LBS_USETABSTOPS);
    t.GroupBox("Mounting", IDC_STATIC, 157, 126, 146, 62);
    t.ListBox(IDC_ES_MOUNTINGS, 163, 137, 134, 46, single | LBS_USETABSTOPS);
    t.LText("Magnification:", IDC_STATIC, 7, 196, 50, 8);
    t.LText("", IDC_ES_MAGNIFICATION, 60, 194, 64, 12, SS_SUNKEN);  // wide enough for "-2147483648 X"
}

void FillEquipmentLists(CDialog& dialog, const CObservation& o)
{
    const CTelescope* telescope = o.m_pTelescope;
    // Without a telescope there are no parts to list, so all four lists stay empty.
    if (telescope == nullptr)
        return;
    FillList(dialog, IDC_ES_EYEPIECES, telescope->m_eyepieces,
             [&o](const CEyepiece* part) { return part == o.m_pEyepiece; });
    // A filter counts as chosen only if it appears among the observation's first FiltersInUse
    // entries, compared as an object rather than by text.
    FillList(dialog, IDC_ES_FILTERS, telescope->m_filters,
             [&o](const CFilter* part) { return AmongFirst(part, o.m_pFilters, o.FiltersInUse()); });
    FillList(dialog, IDC_ES_ACCESSORIES, telescope->m_accessories,
             [&o](const CAccessory* part) { return AmongFirst(part, o.m_pAccessories, o.AccessoriesInUse()); });
    FillList(dialog, IDC_ES_MOUNTINGS, telescope->m_mountings,
             [&o](const CMounting* part) { return part == o.m_pMounting; });
}
