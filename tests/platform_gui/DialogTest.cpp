#include <cmath>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"

using platform::gui::DialogDriver;

namespace {

// Every control kind round-trips its member through data exchange.
TEST_F(GuiTest, EveryControlRoundTripsThroughDataExchange)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_COUNT), "5");
        EXPECT_EQ(d.Text(IDC_ANGLE), "45");
        EXPECT_EQ(d.Text(IDC_MAGNITUDE), "6.5");
        EXPECT_EQ(d.Text(IDC_NUMBER), "1");
        EXPECT_EQ(d.Text(IDC_CODE), "XZ");
        EXPECT_EQ(d.Check(IDC_ENABLED), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_DAYLIGHT), BST_INDETERMINATE);
        EXPECT_EQ(d.Check(IDC_ROTATED), BST_CHECKED);
        EXPECT_EQ(d.CurSel(IDC_LIST), 2);
        EXPECT_EQ(d.Text(IDC_ZONE), "+8 h");
        EXPECT_EQ(d.Text(IDC_CITY), "Utrecht");
        EXPECT_EQ(d.Item(IDC_CITY, 0), "Amsterdam");  // sorted
        EXPECT_EQ(d.Pos(IDC_PROGRESS), 40);
        EXPECT_EQ(d.FocusId(), IDC_COUNT);  // first tab stop

        d.Type(IDC_COUNT, "7");
        d.Type(IDC_ANGLE, "12.25");
        d.Type(IDC_MAGNITUDE, "3.5");
        d.Type(IDC_NUMBER, "54094");
        d.Type(IDC_CODE, "ab12");
        EXPECT_EQ(d.Text(IDC_CODE), "AB12");  // upper-case edit
        d.Click(IDC_ENABLED);
        d.Click(IDC_DAYLIGHT);  // indeterminate -> unchecked
        d.Click(IDC_MIRRORED);
        EXPECT_EQ(d.Check(IDC_ROTATED), BST_UNCHECKED);
        d.Select(IDC_LIST, 0);
        d.Select(IDC_ZONE, 21 + 1);
        d.Type(IDC_CITY, "Den Haag");
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCount, 7);
    EXPECT_DOUBLE_EQ(dlg.m_dAngle, 12.25);
    EXPECT_FLOAT_EQ(dlg.m_fMagnitude, 3.5f);
    EXPECT_EQ(dlg.m_nNumber, 54094u);
    EXPECT_EQ(dlg.m_strCode, "AB12");
    EXPECT_EQ(dlg.m_bEnabled, 0);
    EXPECT_EQ(dlg.m_nDaylight, BST_UNCHECKED);
    EXPECT_EQ(dlg.m_nOrientation, 2);
    EXPECT_EQ(dlg.m_nList, 0);
    EXPECT_EQ(dlg.m_nZone, 22);
    EXPECT_EQ(dlg.m_strCity, "Den Haag");
    EXPECT_FALSE(dlg.GetSafeHwnd());  // the window is gone, the object stays
    EXPECT_FALSE(dlg.m_list.GetSafeHwnd());
}

// The first failing field stops the exchange with the framework's message,
// gets the focus and has its text selected; the dialog stays open. A text
// that is no number, or a number out of the field's range, gets the field's
// name before the message: the message alone does not say which field it
// means.
TEST_F(GuiTest, ValidationShowsStandardMessageAndFocusesField)
{
    struct Case {
        UINT id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {IDC_COUNT, "abc", "\"Count\": Please enter an integer."},
        {IDC_COUNT, "11", "\"Count\": Please enter an integer between 1 and 10."},
        {IDC_COUNT, "", "\"Count\": Please enter an integer."},
        {IDC_ANGLE, "90.5", "\"Angle\": Please enter a number between 0 and 90."},
        {IDC_ANGLE, "1,5", "\"Angle\": Please enter a number."},
        {IDC_ANGLE, "nan", "\"Angle\": Please enter a number."},
        {IDC_ANGLE, "inf", "\"Angle\": Please enter a number."},
        {IDC_MAGNITUDE, "-1", "\"Magnitude\": Please enter a number between 0 and 15."},
        {IDC_NUMBER, "-1", "\"Number\": Please enter a positive integer."},
        {IDC_NUMBER, "0", "\"Number\": Please enter an integer between 1 and 54094."},
    };
    for (const Case& c : cases) {
        CDemoDlg dlg;
        ui.ExpectDialog(IDD_DEMO, [this, &c](DialogDriver& d) {
            d.Type(c.id, c.text);
            d.Focus(IDC_LIST);
            ui.ExpectMessage(c.message, IDOK, [&d]() {
                // Notifications are ignored while the exchange runs.
                d.Select(IDC_LIST, 1);
            });
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended()) << c.text;
            EXPECT_EQ(d.FocusId(), c.id) << c.text;
            int start = -1, end = -1;
            d.EditSel(c.id, start, end);
            EXPECT_EQ(start, 0);
            EXPECT_EQ(end, CString(c.text).GetLength());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(std::count(dlg.m_log.begin(), dlg.m_log.end(), CString("selchange list")), 0) << c.text;
    }
}

// A number is typed as a plain decimal: an exponent, a hexadecimal, an
// infinity or a digit-group separator is refused in each kind of number
// field (int, unsigned, double, float) with the field's name, as is a value
// beyond what the field's variable holds. Blanks around, a sign, leading
// zeros and a bare decimal point are taken.
TEST_F(GuiTest, NumberFieldsTakeOnlyPlainDecimals)
{
    const CString integer = "Please enter an integer.", positive = "Please enter a positive integer.",
                  number = "Please enter a number.";
    struct Case {
        UINT id;
        CString text;
        CString refusal;  // empty: taken
        double value = 0.0;
    };
    const Case cases[] = {
        {IDC_ANGLE, " +12.5\t", "", 12.5},
        {IDC_ANGLE, ".5", "", 0.5},
        {IDC_ANGLE, "45.", "", 45.0},
        {IDC_MAGNITUDE, "006.25", "", 6.25},
        {IDC_COUNT, " +7 ", "", 7.0},
        {IDC_NUMBER, "+54094", "", 54094.0},
        {IDC_ANGLE, "1e1", "\"Angle\": " + number},
        {IDC_ANGLE, "1E1", "\"Angle\": " + number},
        {IDC_ANGLE, "0x10", "\"Angle\": " + number},
        {IDC_ANGLE, "0x1p3", "\"Angle\": " + number},
        {IDC_ANGLE, "-infinity", "\"Angle\": " + number},
        {IDC_ANGLE, "1 0", "\"Angle\": " + number},
        {IDC_ANGLE, "4.5.1", "\"Angle\": " + number},
        {IDC_MAGNITUDE, "1e1", "\"Magnitude\": " + number},
        {IDC_MAGNITUDE, "0x5", "\"Magnitude\": " + number},
        {IDC_MAGNITUDE, "1" + CString('0', 39), "\"Magnitude\": " + number},  // beyond a float
        {IDC_COUNT, "1e1", "\"Count\": " + integer},
        {IDC_COUNT, "0x5", "\"Count\": " + integer},
        {IDC_COUNT, "5.0", "\"Count\": " + integer},
        {IDC_COUNT, "1,000", "\"Count\": " + integer},
        {IDC_COUNT, "2147483648", "\"Count\": " + integer},
        {IDC_NUMBER, "1e3", "\"Number\": " + positive},
        {IDC_NUMBER, "0x10", "\"Number\": " + positive},
        {IDC_NUMBER, "4294967296", "\"Number\": " + positive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.c_str());
        CDemoDlg dlg;
        ui.ExpectDialog(IDD_DEMO, [this, &c](DialogDriver& d) {
            d.Type(c.id, c.text);
            if (c.refusal.IsEmpty()) {
                d.Click(IDOK);
                return;
            }
            ui.ExpectMessage(c.refusal);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.id);
            d.Click(IDCANCEL);
        });
        const int result = dlg.DoModal();
        EXPECT_FALSE(ui.Pending());
        ASSERT_EQ(result, c.refusal.IsEmpty() ? IDOK : IDCANCEL);
        if (result != IDOK)
            continue;
        const double taken = c.id == IDC_ANGLE       ? dlg.m_dAngle
                             : c.id == IDC_MAGNITUDE ? dlg.m_fMagnitude
                             : c.id == IDC_COUNT     ? dlg.m_nCount
                                                     : dlg.m_nNumber;
        EXPECT_EQ(taken, c.value);
    }
}

// A dialog with a double and a float field and no range checks.
class CRealsDlg : public CDialog {
public:
    CRealsDlg() : CDialog(951) {}
    double m_dValue = 0.0;
    float m_fValue = 0.0f;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Reals").Size(200, 60);
        t.LText("Double:", IDC_STATIC, 5, 7, 40, 8);
        t.EditText(10, 50, 5, 140, 12);
        t.LText("Float:", IDC_STATIC, 5, 23, 40, 8);
        t.EditText(11, 50, 21, 140, 12);
        t.DefPushButton("&OK", IDOK, 50, 40, 40, 14);
        t.PushButton("&Cancel", IDCANCEL, 95, 40, 40, 14);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 10, m_dValue);
        DDX_Text(pDX, 11, m_fValue);
    }
};

// A field shows its number written out in full, never with an exponent,
// so that OK takes the text it showed: the value comes back as shown.
TEST_F(GuiTest, NumberFieldsShowTheirValuesWrittenOutInFull)
{
    const struct {
        double d;
        float f;
        const char* dText;
        const char* fText;
        float fBack;  // the float as its shown digits give it
    } cases[] = {
        {0.00001, 0.0000125f, "0.00001", "0.0000125", 0.0000125f},
        {1e20, 1234567.0f, "100000000000000000000", "1234570", 1234570.0f},
        {-1e30, 3e38f, "-1000000000000000000000000000000", "300000000000000000000000000000000000000", 3e38f},
        {-2.5e-7, -3e10f, "-0.00000025", "-30000000000", -3e10f},
        {12.5, 0.1f, "12.5", "0.1", 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dText);
        CRealsDlg dlg;
        dlg.m_dValue = c.d;
        dlg.m_fValue = c.f;
        ui.ExpectDialog(951, [&c](DialogDriver& d) {
            EXPECT_EQ(d.Text(10), c.dText);
            EXPECT_EQ(d.Text(11), c.fText);
            d.Click(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_dValue, c.d);
        EXPECT_EQ(dlg.m_fValue, c.fBack);
    }
}

// GetDlgItemInt reads a field as data exchange does: plain decimals only,
// and a number beyond int (unsigned: beyond UINT) is no value rather than
// one cut to 32 bits.
TEST_F(GuiTest, GetDlgItemIntReadsPlainIntegersInRange)
{
    const struct {
        const char* text;
        BOOL bSigned;
        BOOL ok;
        UINT value;
    } cases[] = {
        {" -17 ", TRUE, TRUE, static_cast<UINT>(-17)},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"2147483648", TRUE, FALSE, 0},
        {"4294967296", FALSE, FALSE, 0},
        {"-1", FALSE, FALSE, 0},
        {"1e3", TRUE, FALSE, 0},
        {"0x10", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},
    };
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&cases](DialogDriver& d) {
        for (const auto& c : cases) {
            d.Type(IDC_COUNT, c.text);
            BOOL ok = !c.ok;
            EXPECT_EQ(d.Dialog().GetDlgItemInt(IDC_COUNT, &ok, c.bSigned), c.value) << c.text;
            EXPECT_EQ(ok, c.ok) << c.text;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A zero typed with a minus sign is 0: stored without the sign and shown as
// "0", also when the member held a negative zero before.
TEST_F(GuiTest, ANegativeZeroIsStoredAndShownAsZero)
{
    for (const char* typed : {"-0", "-0.000", " -0 "}) {
        CDemoDlg dlg;
        ui.ExpectDialog(IDD_DEMO, [typed](DialogDriver& d) {
            d.Type(IDC_ANGLE, typed);
            d.Type(IDC_MAGNITUDE, typed);
            d.Click(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK) << typed;
        EXPECT_FALSE(std::signbit(dlg.m_dAngle)) << typed;
        EXPECT_FALSE(std::signbit(dlg.m_fMagnitude)) << typed;
    }
    CDemoDlg shown;
    shown.m_dAngle = -0.0;
    shown.m_fMagnitude = -0.0f;
    ui.ExpectDialog(IDD_DEMO, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ANGLE), "0");
        EXPECT_EQ(d.Text(IDC_MAGNITUDE), "0");
        d.Click(IDCANCEL);
    });
    shown.DoModal();
}

TEST_F(GuiTest, MaxCharsLimitsTheEditAndChecksTheMember)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&dlg](DialogDriver& d) {
        d.Type(IDC_CODE, "abcdefg");
        EXPECT_EQ(d.Text(IDC_CODE), "ABCDE");  // the edit takes no more
        d.Click(IDCANCEL);
    });
    dlg.DoModal();

    CDemoDlg longer;
    longer.m_strCode = "TOOLONG";
    ui.ExpectDialog(IDD_DEMO, [this](DialogDriver& d) {
        ui.ExpectMessage("Please enter no more than 5 characters.");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), IDC_CODE);
        d.Click(IDCANCEL);
    });
    longer.DoModal();
}

TEST_F(GuiTest, NestedModalDialogsRunInTurn)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [this](DialogDriver& outer) {
        ui.ExpectDialog(IDD_NESTED, [this](DialogDriver& inner) {
            EXPECT_EQ(inner.Text(IDC_COUNT), "5");
            inner.Type(IDC_COUNT, "0");
            ui.ExpectMessage("\"Value\": Please enter an integer between 1 and 10.");
            inner.Enter();
            EXPECT_FALSE(inner.Ended());
            inner.Type(IDC_COUNT, "9");
            inner.Enter();
            EXPECT_TRUE(inner.Ended());
        });
        outer.Click(IDC_MORE);
        EXPECT_EQ(outer.Text(IDC_COUNT), "9");
        ui.ExpectDialog(IDD_NESTED, [](DialogDriver& inner) { inner.Escape(); });
        outer.Enter();  // the focus is on "Mo&re...": Enter clicks it again
        EXPECT_FALSE(outer.Ended());
        outer.Focus(IDC_ANGLE);
        outer.Enter();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nNestedResult, IDCANCEL);  // the second run was cancelled
    EXPECT_EQ(dlg.m_nCount, 9);
}

// A dialog whose Cancel button can be disabled, with a "<<&Previous" button
// that carries IDCANCEL and a handler of its own.
class CCancelDlg : public CDialog {
public:
    CCancelDlg() : CDialog(950)
    {
        MapClicked(IDCANCEL, &CCancelDlg::OnPrevious);
        MapClicked(20, &CCancelDlg::OnLock);
    }
    int m_nPrevious = 0;
    bool m_bPreviousButton = false;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Details").Size(150, 40);
        t.DefPushButton("&OK", IDOK, 5, 20, 40, 14);
        t.PushButton(m_bPreviousButton ? "<<&Previous" : "&Cancel", IDCANCEL, 50, 20, 40, 14);
        t.PushButton("&Lock", 20, 95, 20, 40, 14);
    }

private:
    void OnPrevious()
    {
        ++m_nPrevious;
        if (!m_bPreviousButton)
            EndDialog(IDCANCEL);
    }
    void OnLock() { GetDlgItem(IDCANCEL)->EnableWindow(FALSE); }
};

TEST_F(GuiTest, EscapeAndCloseDoNothingWhileCancelIsDisabled)
{
    CCancelDlg dlg;
    ui.ExpectDialog(950, [](DialogDriver& d) {
        d.Click(20);
        d.Escape();
        d.Close();
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nPrevious, 0);

    CCancelDlg again;
    ui.ExpectDialog(950, [](DialogDriver& d) { d.Escape(); });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_EQ(again.m_nPrevious, 1);
}

TEST_F(GuiTest, ButtonCarryingCancelRunsItsOwnHandler)
{
    CCancelDlg dlg;
    dlg.m_bPreviousButton = true;
    ui.ExpectDialog(950, [](DialogDriver& d) {
        d.Escape();
        d.Click(IDCANCEL);
        d.Close();
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nPrevious, 3);
}

// Changes by code never notify; the same change by the user does.
TEST_F(GuiTest, ProgrammaticSelectionFiresNoHandlerWhileUserClickDoes)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&dlg](DialogDriver& d) {
        dlg.m_log.clear();
        dlg.m_list.SetCurSel(3);
        static_cast<CComboBox*>(dlg.GetDlgItem(IDC_ZONE))->SetCurSel(0);
        dlg.SetDlgItemText(IDC_CODE, "ABC");
        dlg.CheckRadioButton(IDC_NORMAL, IDC_MIRRORED, IDC_NORMAL);
        EXPECT_TRUE(dlg.m_log.empty());
        EXPECT_EQ(d.CurSel(IDC_LIST), 3);

        d.Select(IDC_LIST, 1);
        d.Select(IDC_ZONE, 2);
        d.Type(IDC_CODE, "XY");
        // The first user action also takes the focus from the first field.
        const std::vector<CString> expected = {"killfocus count", "selchange list", "selchange zone", "change code"};
        EXPECT_EQ(dlg.m_log, expected);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// Leaving a field runs its kill-focus handler before the clicked button's
// handler; Enter on the default button moves no focus.
TEST_F(GuiTest, KillFocusRunsBeforeButtonClick)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&dlg](DialogDriver& d) {
        d.Type(IDC_COUNT, "3");
        d.Click(IDC_APPLY);
        std::vector<CString> expected = {"killfocus count", "apply"};
        EXPECT_EQ(dlg.m_log, expected);
        d.Type(IDC_COUNT, "4");
        dlg.m_log.clear();
        d.Enter();
        EXPECT_TRUE(dlg.m_log.empty());
        EXPECT_TRUE(d.Ended());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCount, 4);
}

TEST_F(GuiTest, DisabledButtonCannotBeClickedAndDefaultButtonBeeps)
{
    platform::gui::ScriptedUiDriver own;
    CDemoDlg dlg;
    own.ExpectDialog(IDD_DEMO, [&own, &dlg](DialogDriver& d) {
        d.Click(IDC_ENABLED);  // unchecking disables Apply
        EXPECT_FALSE(d.Enabled(IDC_APPLY));
        d.Click(IDC_APPLY);
        EXPECT_EQ(own.Errors().size(), 1u);  // the user cannot click it
        dlg.GetDlgItem(IDOK)->EnableWindow(FALSE);
        d.Focus(IDC_COUNT);
        d.Enter();
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(own.m_beeps.size(), 1u);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_EQ(std::count(dlg.m_log.begin(), dlg.m_log.end(), CString("apply")), 0);
    EXPECT_EQ(own.Errors().size(), 1u);
}

TEST_F(GuiTest, UnexpectedBoxesAndUnshownExpectationsAreErrors)
{
    platform::gui::ScriptedUiDriver own;
    own.ExpectMessage("Shown", IDYES);
    EXPECT_EQ(AfxMessageBox("Other text", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Not expected at all", MB_YESNO), IDNO);
    own.ExpectMessage("Never shown");
    const auto errors = own.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(own.m_captions.front(), "Selvarin");
}

TEST_F(GuiTest, ListBoxSearchSelectionAndTopIndex)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&dlg](DialogDriver& d) {
        auto* list = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MULTI));
        EXPECT_EQ(list->FindString(-1, "prediction 1"), 0);  // prefix, any case
        EXPECT_EQ(list->FindStringExact(-1, "PREDICTION 7"), 6);
        EXPECT_EQ(list->FindStringExact(-1, "Prediction"), LB_ERR);
        EXPECT_EQ(list->FindString(0, "Prediction 1"), 0);  // wraps round to the start
        EXPECT_EQ(list->SetTopIndex(5), 0);
        EXPECT_EQ(list->GetTopIndex(), 5);
        // Each user click toggles its row; code sets rows without notifying.
        d.Select(IDC_MULTI, 2);
        d.Select(IDC_MULTI, 4);
        d.Select(IDC_MULTI, 2);
        EXPECT_EQ(list->GetSelCount(), 1);
        EXPECT_TRUE(d.IsSelected(IDC_MULTI, 4));
        EXPECT_EQ(list->GetCaretIndex(), 2);
        list->SetSel(-1, TRUE);
        EXPECT_EQ(list->GetSelCount(), 8);
        int rows[8];
        EXPECT_EQ(list->GetSelItems(8, rows), 8);
        EXPECT_EQ(list->DeleteString(0), 7);
        CString text;
        list->GetText(0, text);
        EXPECT_EQ(text, "Prediction 2");
        auto* zone = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_ZONE));
        EXPECT_EQ(zone->SelectString(-1, "+1"), 14);
        EXPECT_EQ(d.Text(IDC_ZONE), "+1 h");
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// A dialog that counts left clicks on its own area.
class CClickDlg : public CDialog {
public:
    CClickDlg() : CDialog(992) {}
    void OnLButtonDown(UINT nFlags, CPoint point) override { m_clicks.push_back(point); }
    std::vector<CPoint> m_clicks;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Clicks").Size(200, 100);
        t.LText("A label", IDC_STATIC, 10, 10, 80, 8);
        t.DefPushButton("&OK", IDOK, 140, 80, 50, 14);
    }
};

// Clicks on the dialog's own area and on a static text reach the dialog; a
// click on a button is the button's, and the driver refuses to place one.
TEST_F(GuiTest, LeftClicksOnTheDialogsOwnAreaReachTheDialog)
{
    CClickDlg dlg;
    ui.ExpectDialog(992, [](DialogDriver& d) {
        d.ClickAt(5, 5);
        d.ClickAt(20, 18);  // the label: 10, 10 units are 15, 16 pixels
        d.Click(IDOK);
    });
    dlg.DoModal();
    ASSERT_EQ(dlg.m_clicks.size(), 2u);
    EXPECT_EQ(dlg.m_clicks[1].x, 20);
    EXPECT_EQ(dlg.m_clicks[1].y, 18);

    platform::gui::ScriptedUiDriver local;  // its error stays here
    CClickDlg onButton;
    local.ExpectDialog(992, [](DialogDriver& d) {
        d.ClickAt(220, 135);  // the OK button at 140, 80 units
        d.Click(IDOK);
    });
    onButton.DoModal();
    EXPECT_TRUE(onButton.m_clicks.empty());
    ASSERT_EQ(local.Errors().size(), 1u);
    EXPECT_EQ(local.Errors()[0], "ClickAt: (220, 135) lies on control 1 of dialog 992");
}

}  // namespace
