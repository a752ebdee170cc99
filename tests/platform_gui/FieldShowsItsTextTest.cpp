// A field's text is what it shows: text that comes into a field without the
// focus (pasted, dropped) is taken after the field left has been checked,
// whose handler may show every field anew.

#include <QLineEdit>

#include "EnteredText.h"
#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"

using platform::gui::DialogDriver;

namespace {

constexpr UINT kDialog = 993;
constexpr UINT kAperture = 994;
constexpr UINT kFocal = 995;

class CTwoFieldsDlg : public CDialog {
public:
    CTwoFieldsDlg() : CDialog(kDialog) { MapNotify(kAperture, EN_KILLFOCUS, &CTwoFieldsDlg::OnKillfocusAperture); }
    CString m_strAperture = "20";
    CString m_strFocal = "120";

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Fields").Size(160, 60);
        t.EditText(kAperture, 7, 7, 60, 12);
        t.EditText(kFocal, 7, 25, 60, 12);
        t.DefPushButton("OK", IDOK, 100, 40, 50, 14);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kAperture, m_strAperture);
        DDX_Text(pDX, kFocal, m_strFocal);
    }
    // As the program's dialogs do: the fields taken, then all shown again.
    void OnKillfocusAperture()
    {
        if (UpdateData(TRUE))
            UpdateData(FALSE);
    }
};

TEST_F(GuiTest, TextPastedIntoAFieldWithoutTheFocusIsShownAsTaken)
{
    CTwoFieldsDlg dlg;
    ui.ExpectDialog(kDialog, [](DialogDriver& d) {
        d.Focus(kAperture);
        auto* focal = qobject_cast<QLineEdit*>(TypingWidget(d, kFocal));
        focal->end(false);
        QGuiApplication::clipboard()->setText("2");
        focal->paste();
        EXPECT_EQ(d.FocusId(), kFocal);
        EXPECT_EQ(d.Text(kFocal), "1202");
        EXPECT_EQ(focal->text(), QString("1202"));
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strFocal, "1202");
}

}  // namespace
