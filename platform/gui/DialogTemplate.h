#pragma once

#include <functional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

// A dialog's control table built in code, in dialog units, as a resource
// script would give it: caption, size and one entry per control with its id,
// text, place and style. The add functions carry the resource compiler's
// default styles for each kind.
class CDialogTemplate {
public:
    enum class Kind { Static, GroupBox, Edit, PushButton, CheckBox, Radio, ListBox, ComboBox, Progress };
    struct Item {
        Kind kind;
        UINT id;
        CString text;
        int x, y, cx, cy;
        DWORD style;
        CString name;  // see FieldName
    };

    CDialogTemplate& Caption(LPCTSTR text)
    {
        m_caption = text;
        return *this;
    }
    CDialogTemplate& Size(int cx, int cy)
    {
        m_cx = cx;
        m_cy = cy;
        return *this;
    }

    void LText(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::Static, id, text, x, y, cx, cy, SS_LEFT | WS_GROUP | style);
    }
    void CText(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::Static, id, text, x, y, cx, cy, SS_CENTER | WS_GROUP | style);
    }
    void RText(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::Static, id, text, x, y, cx, cy, SS_RIGHT | WS_GROUP | style);
    }
    void GroupBox(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::GroupBox, id, text, x, y, cx, cy, BS_GROUPBOX | style);
    }
    void EditText(UINT id, int x, int y, int cx, int cy, DWORD style = ES_AUTOHSCROLL)
    {
        Add(Kind::Edit, id, "", x, y, cx, cy, WS_TABSTOP | WS_BORDER | style);
    }
    // A value to read that may be longer than any room (a name, a set-up
    // line): the user scrolls it. Not a tab stop, so the focus still starts
    // on what can be changed.
    void ReadOnlyField(UINT id, int x, int y, int cx, int cy = 12)
    {
        Add(Kind::Edit, id, "", x, y, cx, cy, WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    }
    void PushButton(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::PushButton, id, text, x, y, cx, cy, BS_PUSHBUTTON | WS_TABSTOP | style);
    }
    void DefPushButton(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::PushButton, id, text, x, y, cx, cy, BS_DEFPUSHBUTTON | WS_TABSTOP | style);
    }
    void CheckBox(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::CheckBox, id, text, x, y, cx, cy, BS_AUTOCHECKBOX | WS_TABSTOP | style);
    }
    void Auto3State(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::CheckBox, id, text, x, y, cx, cy, BS_AUTO3STATE | WS_TABSTOP | style);
    }
    // The first radio of a group carries WS_GROUP (and usually WS_TABSTOP).
    void RadioButton(LPCTSTR text, UINT id, int x, int y, int cx, int cy, DWORD style = 0)
    {
        Add(Kind::Radio, id, text, x, y, cx, cy, BS_AUTORADIOBUTTON | style);
    }
    void ListBox(UINT id, int x, int y, int cx, int cy, DWORD style = LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP)
    {
        Add(Kind::ListBox, id, "", x, y, cx, cy, WS_BORDER | style);
    }
    void ComboBox(UINT id, int x, int y, int cx, int cy, DWORD style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
    {
        Add(Kind::ComboBox, id, "", x, y, cx, cy, style);
    }
    void Progress(UINT id, int x, int y, int cx, int cy, DWORD style = WS_BORDER)
    {
        Add(Kind::Progress, id, "", x, y, cx, cy, style);
    }
    void Add(Kind kind, UINT id, LPCTSTR text, int x, int y, int cx, int cy, DWORD style)
    {
        m_items.push_back({kind, id, CString(text), x, y, cx, cy, style, CString()});
    }
    // The name a refusal gives the field where the text before it on its
    // line does not name it: a unit or a word between two fields ("h",
    // "at:"), or the start of a sentence the field stands in.
    void FieldName(UINT id, LPCTSTR name)
    {
        for (Item& item : m_items)
            if (item.id == id)
                item.name = name;
    }

    const CString& GetCaption() const { return m_caption; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    const std::vector<Item>& Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty() && m_caption.IsEmpty(); }

private:
    CString m_caption;
    int m_cx = 200;
    int m_cy = 100;
    std::vector<Item> m_items;
};

namespace platform::gui {
// Dialog templates by resource id, for dialogs that do not build their own.
void RegisterDialogTemplate(UINT nIDTemplate, std::function<void(CDialogTemplate&)> build);
bool BuildRegisteredTemplate(UINT nIDTemplate, CDialogTemplate& t);
// Pixels of dialog units in our dialog font.
int DluToPixelsX(int dlu);
int DluToPixelsY(int dlu);
// From a list box's left edge to where its rows' text starts (border and
// margin), in dialog units: a heading over the list stands this far in.
inline constexpr int kListTextInset = 2;
// Dialog units the lists keep between a column's widest piece and the next.
inline constexpr int kListColumnGap = 8;
// Tab stops (dialog units) for rows of tab-separated columns, each column as
// wide as its widest piece in the dialog font: past its padding blanks, and
// gap units past its last mark.
std::vector<int> TabStopsToFit(const std::vector<CString>& rows, int gap = kListColumnGap);
}  // namespace platform::gui
