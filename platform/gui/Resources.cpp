/*
 * Holds the application's menus, accelerator tables and strings in maps keyed by resource ID, each
 * map built on its first use inside a function. Each Register call stores an entry, replacing any
 * earlier one for the same ID. Each Find call returns a pointer into its map, or null when the ID
 * was never registered.
 */
#include "platform/gui/Resources.h"

#include <map>

namespace platform::gui {
namespace {

std::map<UINT, std::vector<MenuItem>>& Menus()
{
    static std::map<UINT, std::vector<MenuItem>> menus;
    return menus;
}

std::map<UINT, std::vector<ACCEL>>& Accels()
{
    static std::map<UINT, std::vector<ACCEL>> accels;
    return accels;
}

std::map<UINT, CString>& Strings()
{
    // In each text, the part before a newline is the long prompt and the part after it the short
    // name; RegisterString can replace any of these defaults.
    static std::map<UINT, CString> strings = {
        {AFX_IDS_IDLEMESSAGE, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
        {ID_FILE_PRINT, "Print the active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_HELP_INDEX, "List Help topics\nHelp Index"},
        {ID_HELP_USING, "Display instructions about how to use help\nHelp"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_HELP, "Display help for current task or command\nHelp"},
    };
    return strings;
}

}  // namespace

void RegisterMenu(UINT nID, std::vector<MenuItem> menu) { Menus()[nID] = std::move(menu); }

const std::vector<MenuItem>* FindMenu(UINT nID)
{
    auto it = Menus().find(nID);
    // The pointer refers to the map's own vector, so registering the same ID later changes what it
    // points to.
    return it == Menus().end() ? nullptr : &it->second;
}

void RegisterAccelerators(UINT nID, std::vector<ACCEL> table) { Accels()[nID] = std::move(table); }

const std::vector<ACCEL>* FindAccelerators(UINT nID)
{
    auto it = Accels().find(nID);
    return it == Accels().end() ? nullptr : &it->second;
}

// Stores a copy of the text, replacing a default or an earlier registration under the same ID.
void RegisterString(UINT nID, const CString& text) { Strings()[nID] = text; }

}  // namespace platform::gui

// An unknown ID empties rString and returns FALSE, so a caller never keeps an older text.
BOOL AfxLoadString(UINT nID, CString& rString)
{
    auto& strings = platform::gui::Strings();
    auto it = strings.find(nID);
    if (it == strings.end()) {
        rString.Empty();
        return FALSE;
    }
    rString = it->second;
    return TRUE;
}
