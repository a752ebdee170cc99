#pragma once

#include "platform/gui/GuiTypes.h"

// The Prediction Filtering dialog's own id, and the control ids of the New
// Predictions, Prediction Filtering and Computing Predictions dialogs.
constexpr UINT IDD_PREDICTION_FILTER = 307;

// New Predictions.
constexpr UINT IDC_NP_STARS = 1501;          // check boxes
constexpr UINT IDC_NP_PLANETS = 1502;
constexpr UINT IDC_NP_FROM_DAY = 1503;
constexpr UINT IDC_NP_FROM_MONTH = 1504;
constexpr UINT IDC_NP_FROM_YEAR = 1505;
constexpr UINT IDC_NP_FROM_ERA = 1506;
constexpr UINT IDC_NP_FROM_HOUR = 1507;
constexpr UINT IDC_NP_FROM_MINUTE = 1508;
constexpr UINT IDC_NP_TO_DAY = 1509;
constexpr UINT IDC_NP_TO_MONTH = 1510;
constexpr UINT IDC_NP_TO_YEAR = 1511;
constexpr UINT IDC_NP_TO_ERA = 1512;
constexpr UINT IDC_NP_TO_HOUR = 1513;
constexpr UINT IDC_NP_TO_MINUTE = 1514;
constexpr UINT IDC_NP_COMBINATIONS = 1515;
constexpr UINT IDC_NP_FILTERING = 1516;      // push buttons
constexpr UINT IDC_NP_EPHEMERIS = 1517;
constexpr UINT IDC_NP_MAX_PERIOD = 1518;
constexpr UINT IDC_NP_CALENDAR = 1519;
constexpr UINT IDC_NP_TIME_ZONE = 1520;
constexpr UINT IDC_NP_SELECT_STARS = 1521;
constexpr UINT IDC_NP_SELECT_PLANETS = 1522;

// Prediction Filtering: the first radio button of each group; the others
// follow it in order.
constexpr UINT IDC_PF_ALGORITHM = 1531;      // Default, Custom, Maximum Aperture, No Filtering
constexpr UINT IDC_PF_CUSTOM = 1532;
constexpr UINT IDC_PF_MAXIMUM_APERTURE = 1533;
constexpr UINT IDC_PF_NO_FILTERING = 1534;
constexpr UINT IDC_PF_SPEED = 1535;          // Speed, Completeness
constexpr UINT IDC_PF_COMPLETENESS = 1536;
constexpr UINT IDC_PF_AGE = 1537;
constexpr UINT IDC_PF_EXPERIENCE = 1538;
constexpr UINT IDC_PF_APERTURE = 1539;
constexpr UINT IDC_PF_EFFICIENCY = 1540;
constexpr UINT IDC_PF_HORIZON_ON = 1541;     // On, Off
constexpr UINT IDC_PF_HORIZON_OFF = 1542;
constexpr UINT IDC_PF_SUN_ALTITUDE = 1543;
constexpr UINT IDC_PF_ELONGATION = 1544;
constexpr UINT IDC_PF_ECLIPSES_YES = 1545;   // Yes, No
constexpr UINT IDC_PF_ECLIPSES_NO = 1546;
constexpr UINT IDC_PF_LIMB_YES = 1547;       // Yes, No
constexpr UINT IDC_PF_LIMB_NO = 1548;
constexpr UINT IDC_PF_WATTS = 1549;          // Watts, MoonLimb
constexpr UINT IDC_PF_MOONLIMB = 1550;
constexpr UINT IDC_PF_DARK_LIMB = 1551;
constexpr UINT IDC_PF_BRIGHT_LIMB = 1552;
constexpr UINT IDC_PF_DAYTIME = 1553;
constexpr UINT IDC_PF_GRAZES_YES = 1554;     // Yes, No
constexpr UINT IDC_PF_GRAZES_NO = 1555;
constexpr UINT IDC_PF_GRAZE_DISTANCE = 1556;
constexpr UINT IDC_PF_DISTANCE_UNIT = 1557;
constexpr UINT IDC_PF_DISTANCE_TEXT = 1558;
constexpr UINT IDC_PF_GRAZE_INTERVAL = 1559;
constexpr UINT IDC_PF_INTERVAL_UNIT = 1560;
constexpr UINT IDC_PF_INTERVAL_TEXT = 1561;

// Computing Predictions.
constexpr UINT IDC_CP_PERIOD = 1571;
constexpr UINT IDC_CP_LIST = 1572;
constexpr UINT IDC_CP_PROGRESS = 1573;
constexpr UINT IDC_CP_ELAPSED = 1574;
constexpr UINT IDC_CP_REMAINING = 1575;
constexpr UINT IDC_CP_PERCENTAGE = 1576;
