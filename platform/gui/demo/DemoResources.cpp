/*
 * Registers the demo's menus, accelerators, strings and toolbar bitmap under resource ids. The
 * frame, document template and toolbar later load them by those ids.
 */
#include "platform/gui/demo/DemoResources.h"

#include <vector>

#include "platform/gui/Afx.h"

void RegisterDemoResources()
{
    using platform::gui::RegisterMenu;
    using platform::gui::RegisterString;
    // The File, Window and Help item lists are built once and reused by both menus.
    std::vector<MenuItem> file = {
        MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW),
        MenuItem::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
        MenuItem::Command("&Save\tCtrl+S", ID_FILE_SAVE),
        MenuItem::Command("Save &As...", ID_FILE_SAVE_AS),
        MenuItem::Separator(),
        MenuItem::Command("&Print...\tCtrl+P", ID_FILE_PRINT),
        MenuItem::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
        MenuItem::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
        MenuItem::Separator(),
        MenuItem::Command("Recent File", ID_FILE_MRU_FILE1, true),
        MenuItem::Separator(),
        MenuItem::Command("E&xit", ID_APP_EXIT),
    };
    std::vector<MenuItem> window = {
        MenuItem::Command("&Cascade", ID_WINDOW_CASCADE),
        MenuItem::Command("&Tile", ID_WINDOW_TILE_HORZ),
        MenuItem::Separator(),
        MenuItem::Command("T&oolbar", ID_VIEW_TOOLBAR),
        MenuItem::Command("&Status Bar", ID_VIEW_STATUS_BAR),
    };
    std::vector<MenuItem> help = {MenuItem::Command("&About...", ID_APP_ABOUT)};
    RegisterMenu(IDR_MAINFRAME, {MenuItem::Popup("&File", file), MenuItem::Popup("&Window", window),
                                 MenuItem::Popup("&Help", help)});
    // The document menu repeats the main one and adds a Demo popup for the dialog command.
    RegisterMenu(IDR_DEMOTYPE, {MenuItem::Popup("&File", file),
                                MenuItem::Popup("&Demo", {MenuItem::Command("&Dialog...\tCtrl+G", ID_DEMO_DIALOG)}),
                                MenuItem::Popup("&Window", window), MenuItem::Popup("&Help", help)});
    // Ctrl keys matching the shortcuts shown after the tab in the menu texts.
    const std::vector<ACCEL> accels = {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},   {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},  {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
        {FVIRTKEY | FCONTROL, 'G', ID_DEMO_DIALOG},
    };
    platform::gui::RegisterAccelerators(IDR_MAINFRAME, accels);
    RegisterString(IDR_MAINFRAME, "Selvarin");
    // Newline-separated document strings; the empty fields leave those parts unset.
    RegisterString(IDR_DEMOTYPE, "\nDemo\nDemo Document\n\n\nDemo.Document\nDemo Document");
    // Text before the newline is the status bar prompt; the text after it is the short tip.
    RegisterString(ID_DEMO_DIALOG, "Open the demonstration dialog\nDialog");

    // Toolbar strip: seven 16 x 15 images in plain colours.
    std::vector<DWORD> pixels(112 * 15, 0x00C0C0C0);
    // One colour per image, in the order of the toolbar's non-separator buttons.
    const DWORD colours[7] = {0x00FFFFFF, 0x00E0C000, 0x000000C0, 0x00404040, 0x00008000, 0x00800080, 0x000080FF};
    // Each image fills x 3..12 and y 3..11 of its 16 x 15 cell, leaving a grey border. For
    // example, image 2 at (3,3) lands at index 3*112 + 2*16 + 3 = 371.
    for (int i = 0; i < 7; ++i)
        for (int y = 3; y < 12; ++y)
            for (int x = 3; x < 13; ++x)
                pixels[static_cast<std::size_t>(y * 112 + i * 16 + x)] = colours[i];
    // A width of 112 holds seven 16-pixel images side by side.
    platform::gui::RegisterBitmap(IDR_MAINFRAME, 112, 15, pixels.data());
}
