#pragma once

#include "platform/gui/GuiTypes.h"

// Resource and control ids of the demonstration program.
constexpr UINT IDR_MAINFRAME = 2;
constexpr UINT IDR_DEMOTYPE = 3;
constexpr UINT IDD_DEMO = 900;
constexpr UINT IDD_NESTED = 901;
constexpr UINT ID_DEMO_DIALOG = 32900;
constexpr UINT ID_DEMO_TIMER = 32901;

constexpr UINT IDC_COUNT = 1001;      // int 1..10
constexpr UINT IDC_ANGLE = 1002;      // double 0..90
constexpr UINT IDC_CODE = 1003;       // text, at most 5 characters
constexpr UINT IDC_NOTES = 1004;      // multi-line, read-only
constexpr UINT IDC_ENABLED = 1005;    // check box
constexpr UINT IDC_DAYLIGHT = 1006;   // three-state check box
constexpr UINT IDC_NORMAL = 1007;     // radio group of three
constexpr UINT IDC_ROTATED = 1008;
constexpr UINT IDC_MIRRORED = 1009;
constexpr UINT IDC_LIST = 1010;       // single selection, tab stops
constexpr UINT IDC_MULTI = 1011;      // toggle-multiple selection
constexpr UINT IDC_ZONE = 1012;       // drop-down list
constexpr UINT IDC_CITY = 1013;       // editable, sorted
constexpr UINT IDC_PROGRESS = 1014;
constexpr UINT IDC_LABEL = 1015;
constexpr UINT IDC_APPLY = 1016;
constexpr UINT IDC_MORE = 1017;       // opens the nested dialog
constexpr UINT IDC_MAGNITUDE = 1018;  // float 0..15
constexpr UINT IDC_NUMBER = 1019;     // UINT 1..54094

void RegisterDemoResources();
