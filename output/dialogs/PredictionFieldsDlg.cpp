/*
 * Lets the user tick which CFields switches go into the prediction line, and shows a running total
 * length. The kBoxes table, in CFields member order, gives each switch its label, group column and
 * width estimate. The box id is IDC_FIELDS_FIRST plus the switch index, which ties the table,
 * template, data exchange and click handler together. Clicks recompute the total straight from the
 * boxes, while m_fields is filled only by data exchange. OK refuses a total of 175 or more;
 * otherwise it copies the switches to the document's report fields and marks the document modified
 * when any of them differ.
 */
#include "output/dialogs/PredictionFieldsDlg.h"

#include "app/QelDoc.h"
#include "output/dialogs/OutputDialogIds.h"
#include "shared/Messages.h"

namespace {

// The values index both columnX in OnBuildTemplate and kGroupNames, so the three orders must
// match.
enum Group { Time, Moon, Object, Other };

struct FieldBox {
    const char* label;
    Group group;
    int width;  // the dialog's estimate, not the printed width
};

// In member order of CFields.
constexpr FieldBox kBoxes[CFields::nFields] = {
    {"Accuracy", Time, 2},          {"Altitude", Object, 4},         {"Altitude Sun", Other, 5},
    {"Azimuth", Object, 4},         {"Contact Angle", Moon, 4},      {"Cusp Angle", Moon, 6},
    {"Day", Time, 3},               {"Day Name", Time, 4},           {"Declination", Object, 14},
    {"Distance", Moon, 7},          {"Graze Distance", Other, 4},    {"Double Star", Object, 2},
    {"Eclipse", Moon, 4},           {"Elongation", Moon, 6},         {"Factor A", Time, 6},
    {"Factor B", Time, 5},          {"Factor C", Time, 5},           {"Hours", Time, 3},
    {"Libration Latitude", Moon, 6}, {"Libration Longitude", Moon, 6}, {"Magnitude", Object, 4},
    {"Min. Diameter", Other, 4},    {"Minutes", Time, 3},            {"Month", Time, 3},
    {"Phase", Moon, 6},             {"Name", Object, 0},             {"Phenomenon", Moon, 2},
    {"Limb", Moon, 2},              {"Position Angle", Moon, 5},     {"Right Asc.", Object, 13},
    {"Seconds", Time, 3},           {"Spectral Type", Object, 4},    {"PPM Number", Object, 7},
    {"SAO Number", Object, 7},      {"XZ Number", Object, 6},        {"ZC Number", Object, 5},
    {"Terminator Distance", Moon, 7}, {"Motion Star", Moon, 5},      {"Vertex Angle", Moon, 4},
    {"Watts Angle", Moon, 7},       {"Year", Time, 5},               {"Cassini Region", Moon, 5},
    {"Delta Time", Time, 8},        {"Limb Correction", Moon, 7},
};

constexpr const char* kGroupNames[] = {"Time", "Moon", "Object", "Other"};
// OK rejects totals at or above this limit: a total of 174 is stored, but 175 is not.
constexpr int kLengthLimit = 175;

}  // namespace

CPredictionFieldsDlg::CPredictionFieldsDlg(CWnd* pParent) : CDialog(IDD_PREDICTION_FIELDS, pParent)
{
    // Each box's click recomputes the total, so the shown length follows every tick before OK.
    for (int i = 0; i < CFields::nFields; ++i)
        MapClicked(IDC_FIELDS_FIRST + i, &CPredictionFieldsDlg::OnFieldClicked);
}

void CPredictionFieldsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Prediction Fields").Size(440, 262);
    const int columnX[] = {7, 107, 207, 307};
    int rows[4] = {0, 0, 0, 0};
    // Each group box is sized to its rows. Moon holds 17 boxes, Time and Object 12 each, and Other
    // 3. Moon's 17th box sits at 19 + 12 * 16 = 211 and ends at 221, inside the box that runs from
    // 7 to 229.
    for (int g = 0; g < 4; ++g)
        t.GroupBox(kGroupNames[g], IDC_STATIC, columnX[g], 7, 95, g == Moon ? 222 : (g == Other ? 54 : 162));
    for (int i = 0; i < CFields::nFields; ++i) {
        const Group g = kBoxes[i].group;
        // rows[g]++ places each box under the previous box of its group, starting at y 19, in
        // kBoxes order.
        t.CheckBox(kBoxes[i].label, IDC_FIELDS_FIRST + i, columnX[g] + 6, 19 + 12 * rows[g]++, 85, 10);
    }
    t.LText("Total Field Length:", IDC_STATIC, 7, 240, 70, 8);
    t.LText("", IDC_FIELDS_TOTAL, 80, 240, 30, 8);
    t.DefPushButton("&OK", IDOK, 307, 236, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 363, 236, 50, 14);
}

BOOL CPredictionFieldsDlg::OnInitDialog()
{
    // Copied before the base initialization so the boxes start ticked as stored. Without a
    // document, m_fields keeps the default CFields values.
    if (m_pDoc != nullptr)
        m_fields = m_pDoc->m_files.m_reports.m_fields;
    const BOOL result = CDialog::OnInitDialog();
    // Runs after the boxes are filled, because it reads their check states.
    UpdateTotalLength();
    return result;
}

void CPredictionFieldsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Switch(i) gives the i-th switch of m_fields. That same index makes the box id, so box i and
    // kBoxes[i] describe one member.
    for (int i = 0; i < CFields::nFields; ++i)
        DDX_Check(pDX, IDC_FIELDS_FIRST + i, *m_fields.Switch(i));
}

int CPredictionFieldsDlg::TotalLength(const CFields& fields)
{
    // Starts at 1 and adds the width of each set switch. With only Accuracy (2) and Day (3)
    // ticked, the total is 1 + 2 + 3 = 6. Name adds 0.
    int total = 1;
    for (int i = 0; i < CFields::nFields; ++i)
        if (*fields.Switch(i))
            total += kBoxes[i].width;
    return total;
}

void CPredictionFieldsDlg::UpdateTotalLength()
{
    // Built from the boxes' check states rather than through UpdateData, so m_fields keeps its
    // values until OK. A missing box counts as clear.
    CFields shown;
    for (int i = 0; i < CFields::nFields; ++i) {
        const CButton* box = static_cast<CButton*>(GetDlgItem(IDC_FIELDS_FIRST + i));
        *shown.Switch(i) = box != nullptr && box->GetCheck() == BST_CHECKED;
    }
    CString text;
    text.Format("%d", TotalLength(shown));
    SetDlgItemText(IDC_FIELDS_TOTAL, text);
}

void CPredictionFieldsDlg::OnFieldClicked() { UpdateTotalLength(); }

void CPredictionFieldsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A total of 175 or more shows a message, keeps the dialog open and leaves the document
    // untouched.
    if (TotalLength(m_fields) >= kLengthLimit) {
        AfxMessageBox(g_strMsgFieldsTooLong, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_pDoc != nullptr) {
        CFields& stored = m_pDoc->m_files.m_reports.m_fields;
        bool changed = false;
        // Compared before the copy below, because afterwards stored and m_fields are equal. Once
        // changed is true, the || skips the rest.
        for (int i = 0; i < CFields::nFields; ++i)
            changed = changed || *stored.Switch(i) != *m_fields.Switch(i);
        stored = m_fields;
        // The Export and Reports dialogs keep the columns however they end.
        if (changed)
            m_pDoc->SetModifiedFlag();
    }
    EndDialog(IDOK);
}
