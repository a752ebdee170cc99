#pragma once

#include "platform/gui/GuiTypes.h"

// Control ids of the Lunar Limb Profile Data and Options dialogs.

// Data: the source radios, the three fields and the fifty rows, whose
// angle texts are IDC_LPD_ANGLE + i and correction texts IDC_LPD_CORRECTION + i
// for i = 0 .. 49.
constexpr UINT IDC_LPD_WATTS = 1001;
constexpr UINT IDC_LPD_MOONLIMB = 1002;
constexpr UINT IDC_LPD_LONGITUDE = 1003;
constexpr UINT IDC_LPD_LATITUDE = 1004;
constexpr UINT IDC_LPD_WATTS_ANGLE = 1005;
constexpr UINT IDC_LPD_ANGLE = 1100;
constexpr UINT IDC_LPD_CORRECTION = 1200;

// Options; the values, tick marks and grid lines of an axis are three ids in
// a row.
constexpr UINT IDC_LPO_WATTS_DATA = 1301;
constexpr UINT IDC_LPO_MOONLIMB_DATA = 1302;
constexpr UINT IDC_LPO_RAW = 1303;
constexpr UINT IDC_LPO_PREDICTION = 1304;
constexpr UINT IDC_LPO_STRAIGHT = 1305;
constexpr UINT IDC_LPO_GRAZE = 1306;
constexpr UINT IDC_LPO_X_AXIS = 1307;
constexpr UINT IDC_LPO_Y_AXIS = 1308;
constexpr UINT IDC_LPO_LANDSCAPE = 1309;
constexpr UINT IDC_LPO_OBJECT_TRAIL = 1310;
constexpr UINT IDC_LPO_WATTS_VALUES = 1311;
constexpr UINT IDC_LPO_WATTS_TICKS = 1312;
constexpr UINT IDC_LPO_WATTS_GRID = 1313;
constexpr UINT IDC_LPO_WATTS_SCALE = 1314;
constexpr UINT IDC_LPO_LIMB_VALUES = 1315;
constexpr UINT IDC_LPO_LIMB_TICKS = 1316;
constexpr UINT IDC_LPO_LIMB_GRID = 1317;
constexpr UINT IDC_LPO_LIMB_SCALE = 1318;
constexpr UINT IDC_LPO_MINUTE_VALUES = 1319;
constexpr UINT IDC_LPO_MINUTE_TICKS = 1320;
constexpr UINT IDC_LPO_MINUTE_GRID = 1321;
constexpr UINT IDC_LPO_DISTANCE_VALUES = 1322;
constexpr UINT IDC_LPO_DISTANCE_TICKS = 1323;
constexpr UINT IDC_LPO_DISTANCE_GRID = 1324;
constexpr UINT IDC_LPO_DEFAULT = 1325;
