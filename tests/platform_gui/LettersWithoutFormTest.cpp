// Letters typed, written through an input method or pasted into a dialog's
// text fields: the program's texts are Windows-1252, so the exchange refuses
// a field holding one they have no form for, and keeps every other byte for
// byte.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "EnteredText.h"
#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"

using platform::gui::DialogDriver;

namespace {

constexpr UINT kDialog = 987;
constexpr UINT kName = 988;
constexpr UINT kNotes = 989;
constexpr UINT kCity = 990;

class CTextFieldsDlg : public CDialog {
public:
    CTextFieldsDlg() : CDialog(kDialog) {}
    CString m_strName = "Ann";
    CString m_strNotes;
    CString m_strCity = "Utrecht";
    const CString& Member(UINT field) const
    {
        return field == kName ? m_strName : field == kNotes ? m_strNotes : m_strCity;
    }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Texts").Size(220, 120);
        t.LText("&Name:", IDC_STATIC, 7, 9, 40, 8);
        t.EditText(kName, 50, 7, 160, 12);
        t.LText("Notes:", IDC_STATIC, 7, 25, 40, 8);
        t.EditText(kNotes, 7, 35, 203, 30, ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL);
        t.LText("&City:", IDC_STATIC, 7, 73, 40, 8);
        t.ComboBox(kCity, 50, 71, 160, 60, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
        t.DefPushButton("OK", IDOK, 105, 98, 50, 14);
        t.PushButton("Cancel", IDCANCEL, 160, 98, 50, 14);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        auto* city = static_cast<CComboBox*>(GetDlgItem(kCity));
        city->AddString("Utrecht");
        city->AddString("Zwolle");
        UpdateData(FALSE);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kNotes, m_strNotes);
        DDX_CBString(pDX, kCity, m_strCity);
    }
};

// A letter without a Windows-1252 form, in any field and however it came,
// is refused when the dialog's values are taken: the message names the
// field and the letters (twenty at most), the field gets the focus and keeps them as
// entered, and nothing is taken. Mended, the field is taken.
TEST_F(GuiTest, LettersWithoutAWindows1252FormAreRefused)
{
    struct Case {
        UINT field;
        Entry how;
        const char* entered;  // UTF-8
        const char* name;
        const char* letters;
    };
    const Case cases[] = {
        {kName, Entry::Keys, "Ελευθέριος Παπαδόπουλος", "Name", "Ε λ ε υ θ έ ρ ι ο ς Π α π δ ό"},
        {kNotes, Entry::InputMethod, "山田太郎", "Notes", "山 田 太 郎"},
        {kCity, Entry::Paste, "Utrecht 😀", "City", "😀"},
        {kNotes, Entry::Paste, "αβγδεζηθικλμνξοπρστυφχψω", "Notes", "α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ …"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        CTextFieldsDlg dlg;
        ui.ExpectDialog(kDialog, [this, &c](DialogDriver& d) {
            EnterText(d, c.field, QString::fromUtf8(c.entered), c.how);
            EXPECT_EQ(ShownText(d, c.field), QString::fromUtf8(c.entered));  // no '?' for them
            ui.ExpectMessage(CString("The text of \"") + c.name + "\" holds characters that can not be stored: " +
                             c.letters + "\n\nPlease write it with the letters of Western European languages.");
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.field);
            EXPECT_EQ(ShownText(d, c.field), QString::fromUtf8(c.entered));
            EnterText(d, c.field, "Eleftherios", Entry::Paste);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.Member(c.field), "Eleftherios");
    }
}

// Characters that show nothing of their own are named by their code: a
// NUL (which would cut the text where it stands), a byte-order mark, a C1
// control without a Windows-1252 form, a zero-width space, an ideographic
// space and an accent standing alone; letters that show stay as they are.
TEST_F(GuiTest, InvisibleCharactersAreRefusedByTheirCode)
{
    struct Case {
        UINT field;
        QString entered;
        const char* name;
        const char* named;  // UTF-8
    };
    const Case cases[] = {
        {kNotes, QString("ab") + QChar(u'\0') + "cd", "Notes", "U+0000"},
        {kName, QString("ab") + QChar(u'\0') + "cd", "Name", "U+0000"},
        {kName, QString(QChar(u'\xFEFF')) + "Jan", "Name", "U+FEFF"},
        {kCity, QString("Utrecht") + QChar(u'\x80'), "City", "U+0080"},
        {kNotes, QString("a") + QChar(u'\x200B') + QString::fromUtf8("b山") + QChar(u'\x3000'), "Notes",
         "U+200B 山 U+3000"},
        {kName, QString(QChar(u'\x20DD')) + "x", "Name", "U+20DD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        CTextFieldsDlg dlg;
        ui.ExpectDialog(kDialog, [this, &c](DialogDriver& d) {
            EnterText(d, c.field, c.entered, Entry::Paste);
            ui.ExpectMessage(CString("The text of \"") + c.name + "\" holds characters that can not be stored: " +
                             c.named + "\n\nPlease write it with the letters of Western European languages.");
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.field);
            EnterText(d, c.field, "abcd", Entry::Paste);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.Member(c.field), "abcd");
    }
}

// Every letter the code page has is taken byte for byte, an accent pasted
// apart from its letter too; the letters without a form fail nothing once
// the program has set the field again.
TEST_F(GuiTest, Windows1252LettersAreKeptByteForByte)
{
    struct Case {
        UINT field;
        Entry how;
        const char* entered;  // UTF-8
        const char* taken;    // Windows-1252
    };
    const Case cases[] = {
        {kName, Entry::Keys, "Chloé Œhler … 20€", "Chlo\xE9 \x8Chler \x85 20\x80"},
        {kNotes, Entry::InputMethod, "Café, 20€…", "Caf\xE9, 20\x80\x85"},
        {kCity, Entry::Paste, "Œuvre-lès-Liège", "\x8Cuvre-l\xE8s-Li\xE8ge"},
        {kName, Entry::Paste, "Rene\u0301e", "Ren\xE9" "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        CTextFieldsDlg dlg;
        dlg.m_strName.Empty();
        dlg.m_strCity.Empty();
        ui.ExpectDialog(kDialog, [&c](DialogDriver& d) {
            EnterText(d, c.field, QString::fromUtf8(c.entered), c.how);
            d.Click(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.Member(c.field), c.taken);
    }

    CTextFieldsDlg dlg;
    ui.ExpectDialog(kDialog, [&dlg](DialogDriver& d) {
        EnterText(d, kName, QString::fromUtf8("山田"), Entry::InputMethod);
        d.Select(kCity, 1);
        dlg.SetDlgItemText(kName, "Yamada");
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Yamada");
}

}  // namespace
