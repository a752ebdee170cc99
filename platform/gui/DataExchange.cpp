#include "platform/gui/DataExchange.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Parse.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::detail::CtlKind;
using platform::gui::detail::WndState;

namespace {

// The framework's standard messages.
constexpr const char* kParseInt = "Please enter an integer.";
constexpr const char* kParseUInt = "Please enter a positive integer.";
constexpr const char* kParseReal = "Please enter a number.";
constexpr const char* kRangeInt = "Please enter an integer between %1 and %2.";
constexpr const char* kRangeReal = "Please enter a number between %1 and %2.";
constexpr const char* kMaxChars = "Please enter no more than %1 characters.";
// Our own text: a field holding letters the program's texts (Windows-1252)
// have no form for.
constexpr const char* kWithoutForm =
    "The text of %1 holds characters that can not be stored: %2\n\n"
    "Please write it with the letters of Western European languages.";
constexpr int kWithoutFormShown = 20;  // characters named at most
// A refused number: the field's name, then the framework's message.
constexpr const char* kNamedField = "%1: %2";

CString Substitute(const char* pattern, const CString& a, const CString& b = CString())
{
    CString out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == '1') {
            out += a;
            ++p;
        } else if (p[0] == '%' && p[1] == '2') {
            out += b;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

[[noreturn]] void FailWith(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// "-0" is no other number than 0: a field neither keeps nor shows the sign
// of a zero (a second of "-0" would read "-0.00" in a station's line).
double WithoutNegativeZero(double value)
{
    return value == 0.0 ? 0.0 : value;
}

// The value with `digits` significant digits, as "%.*g" rounds it, written
// out in full ("0.0000125", "1234570"): a field takes no exponent, and what
// a dialog shows must read back when OK takes it unchanged.
CString FormatReal(double value, int digits)
{
    value = WithoutNegativeZero(value);
    char buf[64];
    const char* end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits).ptr;
    const std::string rounded(static_cast<const char*>(buf), end);
    const std::size_t e = rounded.find('e');
    if (!std::isfinite(value) || e == std::string::npos)
        return CString(rounded);
    // "-1.25e-05": the sign, the digits (the first one before the point) and
    // the exponent.
    const bool negative = rounded[0] == '-';
    std::string significant;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (rounded[i] != '.')
            significant += rounded[i];
    int exponent = 0;
    std::from_chars(rounded.data() + e + 2, rounded.data() + rounded.size(), exponent);
    if (rounded[e + 1] == '-')
        exponent = -exponent;
    const int whole = exponent + 1;  // digits before the point
    const int count = static_cast<int>(significant.size());
    std::string plain = negative ? "-" : "";
    if (whole <= 0)
        plain += "0." + std::string(static_cast<std::size_t>(-whole), '0') + significant;
    else if (whole >= count)
        plain += significant + std::string(static_cast<std::size_t>(whole - count), '0');
    else
        plain += significant.substr(0, whole) + "." + significant.substr(whole);
    return CString(plain);
}

CString FormatLong(long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", v);
    return CString(buf);
}

CString FormatULong(unsigned long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llu", v);
    return CString(buf);
}

WndState* Ctl(CDataExchange* pDX, int nIDC)
{
    CWnd* w = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    return w ? w->GetState() : nullptr;
}

CString GetText(CDataExchange* pDX, int nIDC)
{
    CString s;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, s);
    return s;
}

void SetText(CDataExchange* pDX, int nIDC, const CString& text) { pDX->m_pDlgWnd->SetDlgItemText(nIDC, text); }

// A label's text as the user reads it: no mnemonic marks, no blanks around
// it, no closing colon.
CString LabelText(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '&' && i + 1 < text.GetLength() && text[i + 1] != '&')
            continue;
        if (text[i] == '&')
            ++i;
        out += text[i];
    }
    out.TrimLeft();
    out.TrimRight();
    if (out.Right(1) == ":")
        out = out.Left(out.GetLength() - 1);
    return out;
}

// The field's name: the one its dialog gave it, else the text nearest left
// of it on its line (a label, or the radio button that chooses it), else the
// nearest label or group box before it; empty without one.
CString FieldName(const WndState* field)
{
    if (!field || !field->parent)
        return CString();
    if (!field->name.IsEmpty())
        return field->name;
    const auto& controls = field->parent->children;
    const WndState* left = nullptr;
    const WndState* before = nullptr;
    bool passed = false;
    for (const auto& c : controls) {
        if (c.get() == field)
            passed = true;
        const bool label = c->kind == CtlKind::Static || c->kind == CtlKind::Radio || c->kind == CtlKind::CheckBox;
        if (label && !c->text.IsEmpty() && c->rect.right <= field->rect.left && c->rect.top < field->rect.bottom &&
            field->rect.top < c->rect.bottom && (!left || c->rect.right > left->rect.right))
            left = c.get();
        if (!passed && (c->kind == CtlKind::Static || c->kind == CtlKind::GroupBox) && !c->text.IsEmpty())
            before = c.get();
    }
    const WndState* name = left ? left : before;
    return name ? LabelText(name->text) : CString();
}

// The field's name as messages give it, or "this field" without one.
CString QuotedFieldName(const WndState* field)
{
    const CString name = FieldName(field);
    return name.IsEmpty() ? CString("this field") : "\"" + name + "\"";
}

// A character as the refusal names it: itself, or its code when it shows
// nothing of its own (a control, a format mark such as U+FEFF, a space, a
// mark that joins the character before it).
QString NamedCharacter(const QString& character)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character[0].unicode();
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return QString("U+%1").arg(static_cast<uint>(code), 4, 16, QChar('0')).toUpper();
    default:
        return character;
    }
}

// Texts are stored as Windows-1252: a letter the user typed or pasted that
// has no form there would become '?'. The field is refused instead, with
// its name and those letters (shown in UTF-8, as messages show file names).
void RefuseLettersWithoutForm(CDataExchange* pDX, const CWnd* control)
{
    const WndState* s = control ? control->GetState() : nullptr;
    const QStringList letters = platform::gui::detail::CharactersWithoutForm(s);
    if (letters.isEmpty())
        return;
    QStringList shownLetters;
    for (const QString& letter : letters.mid(0, kWithoutFormShown))
        shownLetters += NamedCharacter(letter);
    QString named = shownLetters.join(' ');
    if (letters.size() > kWithoutFormShown)
        named += QString::fromUtf8(" \u2026");
    const CString shown(named.toUtf8().toStdString());
    FailWith(pDX, Substitute(kWithoutForm, QuotedFieldName(s), shown));
}

// A text that is no number, or a number out of the field's range: the
// framework's message, with the field's name when it has one, since the
// message alone says nothing of where.
[[noreturn]] void RefuseNumber(CDataExchange* pDX, int nIDC, const CString& message)
{
    const CString name = FieldName(Ctl(pDX, nIDC));
    FailWith(pDX, name.IsEmpty() ? message : Substitute(kNamedField, "\"" + name + "\"", message));
}

// A range check names the field of the exchange just before it.
[[noreturn]] void RefuseRange(CDataExchange* pDX, const CString& message)
{
    RefuseNumber(pDX, static_cast<int>(pDX->m_idLastControl), message);
}

}  // namespace

CDataExchange::CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC) { return Prepare(nIDC, FALSE); }

CWnd* CDataExchange::PrepareEditCtrl(int nIDC) { return Prepare(nIDC, TRUE); }

CWnd* CDataExchange::Prepare(int nIDC, BOOL bEdit)
{
    m_idLastControl = static_cast<UINT>(nIDC);
    m_bEditLastControl = bEdit;
    CWnd* w = m_pDlgWnd->GetDlgItem(nIDC);
    if (m_bSaveAndValidate)
        RefuseLettersWithoutForm(this, w);
    return w;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        if (CWnd* w = m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl))) {
            m_pDlgWnd->GotoDlgCtrl(w);
            if (m_bEditLastControl && w->GetState() && w->GetState()->kind == CtlKind::Edit)
                static_cast<CEdit*>(w)->SetSel(0, -1);
        }
    }
    throw platform::gui::detail::ExchangeFailed{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!platform::ParseInt(GetText(pDX, nIDC).c_str(), value))
            RefuseNumber(pDX, nIDC, kParseInt);
    } else {
        SetText(pDX, nIDC, FormatLong(value));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // long is 32 bits in the class library; keep its range.
        int v = 0;
        if (!platform::ParseInt(GetText(pDX, nIDC).c_str(), v))
            RefuseNumber(pDX, nIDC, kParseInt);
        value = v;
    } else {
        SetText(pDX, nIDC, FormatLong(value));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!platform::ParseUInt(GetText(pDX, nIDC).c_str(), value))
            RefuseNumber(pDX, nIDC, kParseUInt);
    } else {
        SetText(pDX, nIDC, FormatULong(value));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!platform::ParseDouble(GetText(pDX, nIDC).c_str(), value))
            RefuseNumber(pDX, nIDC, kParseReal);
        value = WithoutNegativeZero(value);
    } else {
        SetText(pDX, nIDC, FormatReal(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (!platform::ParseFloat(GetText(pDX, nIDC).c_str(), value))
            RefuseNumber(pDX, nIDC, kParseReal);
        value = static_cast<float>(WithoutNegativeZero(value));
    } else {
        SetText(pDX, nIDC, FormatReal(value, FLT_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetText(pDX, nIDC);
    else
        SetText(pDX, nIDC, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC));
    else
        pDX->m_pDlgWnd->CheckDlgButton(nIDC, static_cast<UINT>(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    pDX->PrepareCtrl(nIDC);
    WndState* first = Ctl(pDX, nIDC);
    if (!first || !first->parent)
        return;
    auto& ch = first->parent->children;
    std::size_t i = 0;
    while (i < ch.size() && ch[i].get() != first)
        ++i;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (std::size_t j = i; j < ch.size(); ++j) {
        WndState* c = ch[j].get();
        if (j != i && (c->style & WS_GROUP))
            break;
        if (c->kind != CtlKind::Radio)
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (c->check && value == -1)
                value = index;
        } else {
            c->check = index == value ? BST_CHECKED : BST_UNCHECKED;
            if (c->peer)
                c->peer->SyncCheck();
        }
        ++index;
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* list = static_cast<CListBox*>(pDX->PrepareCtrl(nIDC));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* list = static_cast<CListBox*>(pDX->PrepareCtrl(nIDC));
    if (!list)
        return;
    if (pDX->m_bSaveAndValidate) {
        const int i = list->GetCurSel();
        if (i >= 0)
            list->GetText(i, value);
        else
            value.Empty();
    } else if (list->SelectString(-1, value) == LB_ERR) {
        list->SetCurSel(-1);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    auto* combo = static_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* combo = static_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
    } else if (combo->SelectString(-1, value) == CB_ERR) {
        // An editable combo shows the text even when no row starts with it.
        combo->SetCurSel(-1);
        if ((combo->GetStyle() & 0x3) == CBS_DROPDOWN)
            combo->SetWindowText(value);
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* combo = static_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = combo->GetWindowText();
    } else {
        const int i = combo->FindStringExact(-1, value);
        combo->SetCurSel(i);
        if (i < 0 && (combo->GetStyle() & 0x3) == CBS_DROPDOWN)
            combo->SetWindowText(value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.GetSafeHwnd())
        return;
    if (CWnd* w = pDX->m_pDlgWnd->GetDlgItem(nIDC))
        rControl.AttachState(w->GetState());
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        RefuseRange(pDX, Substitute(kRangeInt, FormatLong(minVal), FormatLong(maxVal)));
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        RefuseRange(pDX, Substitute(kRangeInt, FormatLong(minVal), FormatLong(maxVal)));
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        RefuseRange(pDX, Substitute(kRangeInt, FormatULong(minVal), FormatULong(maxVal)));
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        RefuseRange(pDX, Substitute(kRangeReal, FormatReal(minVal, FLT_DIG), FormatReal(maxVal, FLT_DIG)));
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
        RefuseRange(pDX, Substitute(kRangeReal, FormatReal(minVal, DBL_DIG), FormatReal(maxVal, DBL_DIG)));
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars)
            FailWith(pDX, Substitute(kMaxChars, FormatLong(nChars)));
    } else if (pDX->m_idLastControl != 0) {
        if (CWnd* w = pDX->m_pDlgWnd->GetDlgItem(static_cast<int>(pDX->m_idLastControl)))
            if (w->GetState()->kind == CtlKind::Edit)
                static_cast<CEdit*>(w)->LimitText(nChars);
    }
}
