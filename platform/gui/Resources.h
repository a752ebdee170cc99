#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

// The program's resources built in code: menus, accelerator tables and the
// string table (prompts, document strings, captions), by resource id.

struct MenuItem {
    CString text;  // with '&' mnemonics and "\t" accelerator texts
    UINT id = 0;
    bool separator = false;
    bool grayed = false;
    std::vector<MenuItem> popup;  // non-empty: a submenu

    static MenuItem Command(LPCTSTR text, UINT id, bool grayed = false)
    {
        MenuItem m;
        m.text = text;
        m.id = id;
        m.grayed = grayed;
        return m;
    }
    static MenuItem Separator()
    {
        MenuItem m;
        m.separator = true;
        return m;
    }
    static MenuItem Popup(LPCTSTR text, std::vector<MenuItem> items)
    {
        MenuItem m;
        m.text = text;
        m.popup = std::move(items);
        return m;
    }
};

// Accelerator modifiers and a few virtual keys.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F6 = 0x75;

struct ACCEL {
    BYTE fVirt;  // FVIRTKEY | modifiers
    WORD key;    // virtual key, or an upper-case letter
    WORD cmd;
};

namespace platform::gui {

void RegisterMenu(UINT nID, std::vector<MenuItem> menu);
const std::vector<MenuItem>* FindMenu(UINT nID);
void RegisterAccelerators(UINT nID, std::vector<ACCEL> table);
const std::vector<ACCEL>* FindAccelerators(UINT nID);
// String table entries; the framework's own (idle message, indicators,
// standard command prompts) are there from the start.
void RegisterString(UINT nID, const CString& text);

}  // namespace platform::gui

BOOL AfxLoadString(UINT nID, CString& rString);
