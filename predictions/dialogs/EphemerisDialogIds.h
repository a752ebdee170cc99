/*
 * Gives each of the four dialogs its own block of control ids by prefix: CE from 1401, ME from
 * 1411, CR from 1421 and ED from 1430. The blocks do not overlap, and within each block the ids
 * run on one by one in the order the constants are listed.
 */
#pragma once

#include "platform/gui/GuiTypes.h"

// Control ids of the Computing Ephemeris, Monthly Ephemeris, Create
// Ephemeris and Ephemeris Details dialogs.
constexpr UINT IDC_CE_PERIOD = 1401;
constexpr UINT IDC_CE_LIST = 1402;
constexpr UINT IDC_CE_PROGRESS = 1403;
constexpr UINT IDC_CE_ELAPSED = 1404;
constexpr UINT IDC_CE_REMAINING = 1405;
constexpr UINT IDC_CE_PERCENTAGE = 1406;

constexpr UINT IDC_ME_MONTH = 1411;
constexpr UINT IDC_ME_YEAR = 1412;
constexpr UINT IDC_ME_ERA = 1413;
constexpr UINT IDC_ME_LIST = 1414;
constexpr UINT IDC_ME_PREVIOUS = 1415;
constexpr UINT IDC_ME_NEXT = 1416;
constexpr UINT IDC_ME_OPEN = 1417;
constexpr UINT IDC_ME_CREATE = 1418;
constexpr UINT IDC_ME_DETAILS = 1419;

constexpr UINT IDC_CR_FROM_YEAR = 1421;
constexpr UINT IDC_CR_FROM_ERA = 1422;
constexpr UINT IDC_CR_TO_YEAR = 1423;
constexpr UINT IDC_CR_TO_ERA = 1424;

// The Details dialog's "<<&Previous" carries IDCANCEL.
constexpr UINT IDC_ED_NEXT = 1430;
// Each shown value of a Details record has its own static field from here on, one id per value,
// following on from IDC_ED_NEXT without a gap.
constexpr UINT IDC_ED_DATE = 1431;
constexpr UINT IDC_ED_TIME = 1432;
constexpr UINT IDC_ED_SIDEREAL_TIME = 1433;
constexpr UINT IDC_ED_OBLIQUITY = 1434;
constexpr UINT IDC_ED_NUTATION_LONGITUDE = 1435;
constexpr UINT IDC_ED_NUTATION_OBLIQUITY = 1436;
constexpr UINT IDC_ED_SUN_RA = 1437;
constexpr UINT IDC_ED_SUN_DEC = 1438;
constexpr UINT IDC_ED_SUN_THETA = 1439;
constexpr UINT IDC_ED_SUN_LAMBDA = 1440;
constexpr UINT IDC_ED_SUN_BETA = 1441;
constexpr UINT IDC_ED_SUN_DISTANCE = 1442;
constexpr UINT IDC_ED_MOON_RA = 1443;
constexpr UINT IDC_ED_MOON_DEC = 1444;
constexpr UINT IDC_ED_MOON_LAMBDA = 1445;
constexpr UINT IDC_ED_MOON_BETA = 1446;
constexpr UINT IDC_ED_MOON_ROTATION = 1447;
constexpr UINT IDC_ED_MOON_PARALLAX = 1448;
constexpr UINT IDC_ED_MOON_DISTANCE = 1449;
constexpr UINT IDC_ED_LIBRATION_LONGITUDE = 1450;
constexpr UINT IDC_ED_LIBRATION_LATITUDE = 1451;
