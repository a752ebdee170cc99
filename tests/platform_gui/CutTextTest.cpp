#include <string>
#include <vector>

#include <QLineEdit>

#include "EnteredText.h"
#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;

namespace {

constexpr UINT kDialog = 985;
constexpr UINT kControl = 986;

// One control of the given kind, text and size in dialog units; a drop-down
// list holds the text as its one row, chosen.
class COneControlDlg : public CDialog {
public:
    COneControlDlg(CDialogTemplate::Kind kind, const char* text, int cx, int cy, DWORD style = 0, bool hidden = false)
        : CDialog(kDialog), m_kind(kind), m_text(text), m_cx(cx), m_cy(cy), m_style(style), m_bHidden(hidden)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_bHidden)
            GetDlgItem(kControl)->ShowWindow(SW_HIDE);
        if (m_kind == CDialogTemplate::Kind::ComboBox) {
            auto* box = static_cast<CComboBox*>(GetDlgItem(kControl));
            box->AddString(m_text);
            box->SetCurSel(0);
        }
        return TRUE;
    }
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        using Kind = CDialogTemplate::Kind;
        t.Caption("Texts").Size(260, 80);
        DWORD style = m_style;
        switch (m_kind) {
        case Kind::Static: style |= SS_LEFT; break;
        case Kind::GroupBox: style |= BS_GROUPBOX; break;
        case Kind::PushButton: style |= BS_PUSHBUTTON; break;
        case Kind::CheckBox: style |= BS_AUTOCHECKBOX; break;
        case Kind::Radio: style |= BS_AUTORADIOBUTTON; break;
        default: break;
        }
        t.Add(m_kind, kControl, m_kind == Kind::ComboBox ? "" : m_text, 10, 6, m_cx, m_cy, style);
        t.DefPushButton("OK", IDOK, 205, 60, 45, 14);
    }

private:
    CDialogTemplate::Kind m_kind;
    const char* m_text;
    int m_cx, m_cy;
    DWORD m_style;
    bool m_bHidden;
};

// Every text a dialog shows is measured in the dialog font: one wider than
// its control, or wrapped onto more lines than the control is high, is an
// error of the run; a hidden control and a text that fits are not.
TEST_F(GuiTest, TextsWiderOrTallerThanTheirControlsAreErrors)
{
    using Kind = CDialogTemplate::Kind;
    struct Case {
        Kind kind;
        const char* text;
        int cx, cy;
        DWORD style;
        bool hidden, cut;
    };
    const Case cases[] = {
        {Kind::Static, "degrees", 40, 8, 0, false, false},
        {Kind::Static, "degrees", 20, 8, 0, false, true},               // "degre"
        {Kind::Static, "Secondary Mirror Size:", 70, 8, 0, false, true},  // wraps onto a second line it has no room for
        {Kind::Static, "Secondary Mirror Size:", 70, 18, 0, false, false},
        {Kind::Static, "Observer Johannes Theodorus van der Heijden", 120, 10, SS_SUNKEN, false, true},
        {Kind::Static, "Hidden texts are not seen", 20, 8, 0, true, false},
        {Kind::GroupBox, "Source Lunar Limb Data", 80, 40, 0, false, true},
        {Kind::GroupBox, "Source Lunar Limb Data", 110, 40, 0, false, false},
        {Kind::PushButton, "&Recompute", 30, 14, 0, false, true},
        {Kind::PushButton, "&Recompute", 50, 14, 0, false, false},
        {Kind::CheckBox, "Use Lunar Limb Data", 50, 10, 0, false, true},
        {Kind::CheckBox, "Use Lunar Limb Data", 100, 10, 0, false, false},
        {Kind::Radio, "Temporary/Graze Site", 60, 10, 0, false, true},
        {Kind::Radio, "Temporary/Graze Site", 100, 10, 0, false, false},
        // The row a closed drop-down list shows; an editable box scrolls its text.
        {Kind::ComboBox, "Johannes Theodorus van der Heijden", 120, 60, CBS_DROPDOWNLIST, false, true},
        {Kind::ComboBox, "Johannes Theodorus van der Heijden", 160, 60, CBS_DROPDOWNLIST, false, false},
        {Kind::ComboBox, "miles", 34, 60, CBS_DROPDOWNLIST, false, true},
        {Kind::ComboBox, "miles", 38, 60, CBS_DROPDOWNLIST, false, false},
        {Kind::ComboBox, "Johannes Theodorus van der Heijden", 120, 60, CBS_DROPDOWN, false, false},
    };
    for (const Case& c : cases) {
        platform::gui::ScriptedUiDriver local;
        COneControlDlg dlg(c.kind, c.text, c.cx, c.cy, c.style, c.hidden);
        local.ExpectDialog(kDialog, [](DialogDriver& d) { d.Click(IDOK); });
        dlg.DoModal();
        const std::vector<CString> errors = local.Errors();
        std::string all;
        for (const CString& e : errors)
            all += std::string(e.c_str()) + "\n";
        ASSERT_EQ(errors.size(), c.cut ? 1u : 0u) << c.text << " " << c.cx << "x" << c.cy << "\n" << all;
        if (c.cut) {
            EXPECT_EQ(errors[0].Find(CString("text \"") + c.text + "\" of control 986 of dialog 985 is cut"), 0)
                << errors[0].c_str();
        }
    }
}

// A text the dialog sets while it runs (a chosen name) is looked at when the
// dialog ends, and a modeless dialog when it is shown and when it goes.
TEST_F(GuiTest, TextsSetWhileADialogRunsAreMeasuredToo)
{
    {
        platform::gui::ScriptedUiDriver local;
        COneControlDlg dlg(CDialogTemplate::Kind::Static, "Name", 60, 8);
        local.ExpectDialog(kDialog, [&dlg](DialogDriver& d) {
            dlg.SetDlgItemText(kControl, "Johannes Theodorus van der Heijden");
            d.Click(IDOK);
        });
        dlg.DoModal();
        ASSERT_EQ(local.Errors().size(), 1u);
        EXPECT_NE(local.Errors()[0].Find("\"Johannes Theodorus van der Heijden\" of control 986"), -1);
    }
    {
        platform::gui::ScriptedUiDriver local;
        COneControlDlg dlg(CDialogTemplate::Kind::Static, "degrees", 20, 8);
        dlg.Create(kDialog);
        EXPECT_EQ(local.Errors().size(), 1u);
        dlg.SetDlgItemText(kControl, "arc seconds");
        dlg.DestroyWindow();
        EXPECT_EQ(local.Errors().size(), 2u);
    }
}

// A field the program fills with a text longer than itself shows it from its
// start, as Windows does (Qt would show its end): a value to read, a value to
// edit, the text of a box to type in. The user's own typing stays where the
// caret is.
TEST_F(GuiTest, AFieldShowsALongTextTheProgramSetsFromItsStart)
{
    using Kind = CDialogTemplate::Kind;
    struct Case {
        const char* what;
        Kind kind;
        DWORD style;
    };
    const Case cases[] = {
        {"read-only edit", Kind::Edit, ES_READONLY | ES_AUTOHSCROLL},
        {"edit", Kind::Edit, ES_AUTOHSCROLL},
        {"editable combo box", Kind::ComboBox, CBS_DROPDOWN | WS_VSCROLL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COneControlDlg dlg(c.kind, c.kind == Kind::ComboBox ? "Utrecht" : "", 60, c.kind == Kind::ComboBox ? 60 : 12,
                           c.style);
        ui.ExpectDialog(kDialog, [&dlg, &c](DialogDriver& d) {
            dlg.SetDlgItemText(kControl, "Johannes Theodorus van der Heijden");
            const ShownEnds shown = ShownPart(d, kControl);
            EXPECT_TRUE(shown.start);
            EXPECT_FALSE(shown.end);
            EXPECT_EQ(d.Text(kControl), "Johannes Theodorus van der Heijden");
            if (c.style & ES_READONLY) {
                d.Click(IDOK);
                return;
            }
            auto* line = qobject_cast<QLineEdit*>(TypingWidget(d, kControl));
            line->setFocus();
            line->setCursorPosition(8);
            TypeKeys(line, " Maria");
            EXPECT_EQ(d.Text(kControl), "Johannes Maria Theodorus van der Heijden");
            EXPECT_EQ(line->cursorPosition(), 14);
            d.Click(IDOK);
        });
        dlg.DoModal();
    }
}

}  // namespace
