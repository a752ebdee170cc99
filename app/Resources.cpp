/*
 * Builds the program's resources in code and registers them with the platform layer: two menus,
 * one accelerator table, the caption and command strings, one toolbar bitmap and the Moon
 * pictures. RegisterQelResources is the entry point and calls each part once. Both menus get their
 * File and Help popups from the same builders, so an edit there reaches both. The toolbar strip is
 * filled in memory, one colour value per pixel, and handed over in a single RegisterBitmap call.
 */
#include <cstddef>
#include <vector>

#include "app/Resource.h"
#include "catalogue/XZCatalogueSize.h"
#include "output/MoonPictureResources.h"
#include "platform/gui/Afx.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/Resources.h"

namespace {

// Both menus list the same File commands in the same order. The flag only selects which of two
// Export texts is used: the document menu's has no blank before the tab.
std::vector<MenuItem> FileMenu(bool document)
{
    return {
        MenuItem::Command("&New\tCtrl+N", ID_FILE_NEW),
        MenuItem::Command("&Open...\tCtrl+O", ID_FILE_OPEN),
        MenuItem::Command("&Save\tCtrl+S", ID_FILE_SAVE),
        MenuItem::Command("Save &As...", ID_FILE_SAVE_AS),
        MenuItem::Separator(),
        MenuItem::Command("&Directories... \tCtrl+D", ID_FILE_DIRECTORIES),
        MenuItem::Command(document ? "&Export...\tCtrl+E" : "&Export... \tCtrl+E", ID_FILE_EXPORT),
        MenuItem::Command("Repor&ts... \tCtrl+T", ID_FILE_REPORTS),
        MenuItem::Command("&Print...\tCtrl+P", ID_FILE_PRINT),
        MenuItem::Command("Print Pre&view", ID_FILE_PRINT_PREVIEW),
        MenuItem::Command("P&rint Setup...", ID_FILE_PRINT_SETUP),
        MenuItem::Separator(),
        MenuItem::Command("Recent File", ID_FILE_MRU_FILE1, true),
        MenuItem::Separator(),
        MenuItem::Command("E&xit", ID_APP_EXIT),
    };
}

// One Help popup for both menus, so the wizard and About stay reachable with or without a
// document.
std::vector<MenuItem> HelpMenu()
{
    return {
        MenuItem::Command("&Index", ID_HELP_INDEX),
        MenuItem::Command("&Using Help", ID_HELP_USING),
        MenuItem::Command("&Qel Wizard...", ID_HELP_WIZARD),
        MenuItem::Command("&About...", ID_APP_ABOUT),
    };
}

void RegisterMenus()
{
    using platform::gui::RegisterMenu;
    // The menu with no document open has only File, Window and Help. The document commands are all
    // in IDR_QELTYPE below.
    RegisterMenu(IDR_MAINFRAME, {
        MenuItem::Popup("&File", FileMenu(false)),
        MenuItem::Popup("&Window", {
            MenuItem::Command("&Cascade", ID_WINDOW_CASCADE),
            MenuItem::Command("T&ile", ID_WINDOW_TILE_HORZ),
            MenuItem::Separator(),
            MenuItem::Command("&Toolbar", ID_VIEW_TOOLBAR),
            MenuItem::Command("&Status Bar", ID_VIEW_STATUS_BAR),
        }),
        MenuItem::Popup("&Help", HelpMenu()),
    });
    // The document menu adds Settings, Predictions, Observations and View. Its Window popup uses T
    // for Tile and o for Toolbar, while the frame menu's uses i and T. In "&Moon && Star/Planet"
    // the doubled ampersand shows a literal & rather than marking a key.
    RegisterMenu(IDR_QELTYPE, {
        MenuItem::Popup("&File", FileMenu(true)),
        MenuItem::Popup("&Settings", {
            MenuItem::Command("&Observer...", ID_SETTINGS_OBSERVER),
            MenuItem::Command("&Telescope...", ID_SETTINGS_TELESCOPE),
            MenuItem::Command("&Station...", ID_SETTINGS_STATION),
            MenuItem::Command("Timing &Methods...", ID_SETTINGS_TIMINGMETHODS),
        }),
        MenuItem::Popup("&Predictions", {
            MenuItem::Command("&New Predictions...", ID_PREDICTIONS_NEW),
            MenuItem::Command("&View Predictions...", ID_PREDICTIONS_VIEW),
            MenuItem::Separator(),
            MenuItem::Command("&Star Catalogue...", ID_PREDICTIONS_STARCATALOGUE),
            MenuItem::Command("&Ephemeris...", ID_PREDICTIONS_EPHEMERIS),
            MenuItem::Command("&Delta Time...", ID_PREDICTIONS_DELTATIME),
        }),
        MenuItem::Popup("&Observations", {
            MenuItem::Command("&New Observations...", ID_OBSERVATIONS_NEW),
            MenuItem::Command("&View Observations...", ID_OBSERVATIONS_VIEW),
            MenuItem::Separator(),
            MenuItem::Command("Occultation &Timing...", ID_OBSERVATIONS_TIMING),
        }),
        MenuItem::Popup("&View", {
            MenuItem::Popup("&Moon && Star/Planet", {
                MenuItem::Command("&View!", ID_VIEW_MOON),
                MenuItem::Command("&Options...", ID_VIEW_MOON_OPTIONS),
            }),
            MenuItem::Popup("&Lunar Limb Profiles", {
                MenuItem::Command("&View!", ID_VIEW_LIMBPROFILES),
                MenuItem::Command("&Data...", ID_VIEW_LIMBPROFILES_DATA),
                MenuItem::Command("&Options...", ID_VIEW_LIMBPROFILES_OPTIONS),
            }),
            MenuItem::Command("&Reaction Time Test...", ID_VIEW_REACTIONTIMETEST),
        }),
        MenuItem::Popup("&Window", {
            MenuItem::Command("&Cascade", ID_WINDOW_CASCADE),
            MenuItem::Command("&Tile", ID_WINDOW_TILE_HORZ),
            MenuItem::Separator(),
            MenuItem::Command("T&oolbar", ID_VIEW_TOOLBAR),
            MenuItem::Command("&Status Bar", ID_VIEW_STATUS_BAR),
        }),
        MenuItem::Popup("&Help", HelpMenu()),
    });
}

// One table, registered under IDR_MAINFRAME, serves both menus. With FVIRTKEY the character stands
// for its virtual-key code, so letters must stay uppercase. Undo, Cut, Copy and Paste each get two
// key combinations.
void RegisterAcceleratorTable()
{
    // "Ctrl+D", "Ctrl+E" and "Ctrl+T" of the menu texts have no accelerator.
    platform::gui::RegisterAccelerators(IDR_MAINFRAME, {
        {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
        {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
        {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
        {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
        {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
        {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
        {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},
        {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
        {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},
        {FVIRTKEY, VK_F6, ID_NEXT_PANE},
        {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
        {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
        {FVIRTKEY, VK_F1, ID_HELP},
    });
}

// Command strings hold the status-bar prompt before the \n and the short tooltip text after it.
void RegisterStrings()
{
    using platform::gui::RegisterString;
    RegisterString(IDR_MAINFRAME, "Selvarin");
    RegisterString(AFX_IDS_APP_TITLE, "Selvarin");
    // The document-template string split at each \n: an empty window title, then the document
    // name, the File New name, empty filter name and extension, the registry type id and its
    // readable name. The empty filter fields mean no file filter is offered.
    RegisterString(IDR_QELTYPE, "\nQel\nQel Document\n\n\nQel.Document\nQel Document");
    RegisterString(ID_FILE_SAVE, "Save the active document\nSave");
    RegisterString(ID_FILE_EXPORT,
                   "Export the predictions in ASCII format and/or observations in ILOC format\nExport");
    RegisterString(ID_FILE_REPORTS, "Create reports of predictions and/or observations\nReports");
    RegisterString(ID_FILE_PRINT, "Print the active document\nPrint");
    RegisterString(ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview");
    RegisterString(ID_SETTINGS_OBSERVER, "Definition of the occultation observers\nObserver");
    RegisterString(ID_SETTINGS_TELESCOPE, "Definition of the observer's telescope(s)\nTelescope");
    RegisterString(ID_SETTINGS_STATION, "Definition of the observing stations\nStation");
    RegisterString(ID_SETTINGS_TIMINGMETHODS, "Definition of the available timing methods\nTiming Methods");
    RegisterString(ID_PREDICTIONS_VIEW, "View an existing list of occultation predictions\nView Predictions");
    // Built when registering, so the star count in the prompt follows g_szXZStarCountText.
    RegisterString(ID_PREDICTIONS_STARCATALOGUE,
                   CString("View the XZ-94d catalogue of ") + g_szXZStarCountText + " stars\nStar Catalogue");
    RegisterString(ID_PREDICTIONS_EPHEMERIS, "Create or view a lunar, solar and terrestrial ephemiris\nEphemeris");
    RegisterString(ID_OBSERVATIONS_NEW, "Create new or edit existing occultation observations\nNew Observations");
    RegisterString(ID_OBSERVATIONS_VIEW, "View a list of occultation observations\nView Observations");
    RegisterString(ID_OBSERVATIONS_TIMING,
                   "Timing an occultation using the computer's clock and mouse\nOccultation Timing");
}

// One 16 x 15 image of the toolbar strip, drawn from a character map:
// '.' the button face, 'k' black, 'w' white, 'g' grey, 'y' yellow,
// 'b' blue, 'c' cyan.
using Image = const char* [15];

// Any character not listed, '.' included, takes the default face colour, so a misspelt map letter
// shows as background.
DWORD Colour(char c)
{
    switch (c) {
    case 'k': return 0x00000000;
    case 'w': return 0x00FFFFFF;
    case 'g': return 0x00808080;
    case 'y': return 0x0000FFFF;  // 0x00BBGGRR
    case 'b': return 0x00800000;
    case 'c': return 0x00808000;
    default: return 0x00C0C0C0;
    }
}

// New, Open, Save, Print, Print Preview, About, Context Help.
const Image kImages[7] = {
    {"................", "...kkkkkkk......", "...kwwwwwkk.....", "...kwwwwwkwk....", "...kwwwwwkkkk...",
     "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
     "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................"},
    {"................", "..........kkk...", ".........k...k.k", "..............kk", ".kkk.........kkk",
     "kwywkkkkkkk.....", "kywywywywyk.....", "kwywywywywk.....", "kywywykkkkkkkkkk", "kwywykgggggggggk",
     "kywykgggggggggk.", "kwykgggggggggk..", "kykgggggggggk...", "kkkkkkkkkkkk....", "................"},
    {"................", ".kkkkkkkkkkkkk..", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.", ".kbkwwwwwwwwkbk.",
     ".kbkwwwwwwwwkbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.", ".kbbkkkkkkkkbbk.", ".kbbkggkwwwkbbk.",
     ".kbbkggkwwwkbbk.", ".kbbkggkwwwkbbk.", "..kkkkkkkkkkkkk.", "................", "................"},
    {"................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....", "....kwwwwwwk....",
     "..kkkkkkkkkkkk..", ".kggggggggggggk.", ".kggggggggyyggk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.",
     ".kgkwwwwwwwwkgk.", "..kkwkkkkkkwkk..", "....kwwwwwwk....", "....kkkkkkkk....", "................"},
    {"................", ".kkkkkkkk.......", ".kwwwwwwk.......", ".kwkkkwkk.......", ".kwwwwkcckk.....",
     ".kwkkkcwcwck....", ".kwwwkcwwcck....", ".kwkkkccwcck....", ".kwwwwkcckkk....", ".kwkkkwkkkgkk...",
     ".kwwwwwwkkgggk..", ".kkkkkkkk.kgggk.", "...........kggk.", "............kk..", "................"},
    {"................", "......kkkk......", ".....kbbbbk.....", ".....kbbbbk.....", "......kkkk......",
     "................", ".....kkkkk......", "....kbbbbk......", ".....kbbbk......", ".....kbbbk......",
     ".....kbbbk......", ".....kbbbk......", "....kbbbbbk.....", "....kkkkkkk.....", "................"},
    {"k...............", "kk.........kkkk.", "kwk.......kbbbbk", "kwwk......kbkkbk", "kwwwk.........kb",
     "kwwwwk.......kbk", "kwwwwwk.....kbk.", "kwwwwwwk....kbk.", "kwwwwkkkk...kbk.", "kwkkwk.........",
     "kk..kwk.....kbk.", "k...kwk.....kbk.", ".....kwk........", ".....kkk........", "................"},
};

// The strip is 112 = 7 x 16 pixels wide and 15 high, each image in its own 16-pixel band. Pixel
// (x, y) of image i is at y * 112 + i * 16 + x; for image 2, row 3, column 5 that is 336 + 32 + 5
// = 373.
void RegisterToolbarImages()
{
    std::vector<DWORD> pixels(112 * 15, Colour('.'));
    for (int image = 0; image < 7; ++image)
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const char* row = kImages[image][y];
                // Rows are measured one by one; a row shorter than 16 characters is padded with
                // the face colour beyond its end.
                int length = 0;
                while (row[length] != '\0')
                    ++length;
                const char c = x < length ? row[x] : '.';
                pixels[static_cast<std::size_t>(y * 112 + image * 16 + x)] = Colour(c);
            }
    // The whole strip goes in as one bitmap under the toolbar's resource id, images left to right
    // in kImages order.
    platform::gui::RegisterBitmap(IDR_MAINFRAME, 112, 15, pixels.data());
}

}  // namespace

void RegisterQelResources()
{
    // Each call registers its own ids, so nothing here depends on another part having run first.
    RegisterMenus();
    RegisterAcceleratorTable();
    RegisterStrings();
    RegisterToolbarImages();
    RegisterMoonPictures();
}
