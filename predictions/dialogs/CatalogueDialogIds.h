/*
 * Defines the control ids of the catalogue, Star Details, Find Star, Stars, Planets and Satellites
 * dialogs as constants. Each dialog has its own block of numbers from 2401 upward.
 */
#pragma once

#include "platform/gui/GuiTypes.h"

// Control ids of the star catalogue, Star Details, Find Star, Stars, Planets
// and Satellites dialogs (their dialog ids are in PredictionDialogIds.h).

// Star catalogue.
constexpr UINT IDC_XZC_FIRST_HALF = 2401;
// The two catalogue halves take the adjacent ids 2401 and 2402.
constexpr UINT IDC_XZC_SECOND_HALF = 2402;
constexpr UINT IDC_XZC_FIND = 2403;
constexpr UINT IDC_XZC_DETAILS = 2404;
constexpr UINT IDC_XZC_HEADER = 2405;
constexpr UINT IDC_XZC_LIST = 2407;

// Star Details: the shown texts in the order of the dialog's table.
constexpr UINT IDC_SD_NAME = 2420;
// From IDC_SD_NAME to IDC_SD_ZC the ids rise by one with no gap, which gives 34 texts in all.
constexpr UINT IDC_SD_DOUBLE = 2421;
constexpr UINT IDC_SD_VISUAL = 2422;
constexpr UINT IDC_SD_PHOTOGRAPHIC = 2423;
constexpr UINT IDC_SD_SPECTRAL = 2424;
constexpr UINT IDC_SD_PARALLAX = 2425;
constexpr UINT IDC_SD_RADIAL_VELOCITY = 2426;
constexpr UINT IDC_SD_SOURCE_VISUAL = 2427;
constexpr UINT IDC_SD_SOURCE_PHOTOGRAPHIC = 2428;
constexpr UINT IDC_SD_SOURCE_SPECTRAL = 2429;
constexpr UINT IDC_SD_SOURCE_PARALLAX = 2430;
constexpr UINT IDC_SD_SOURCE_RADIAL_VELOCITY = 2431;
constexpr UINT IDC_SD_RA = 2432;
constexpr UINT IDC_SD_DEC = 2433;
constexpr UINT IDC_SD_CONSTELLATION = 2434;
constexpr UINT IDC_SD_SOURCE_RA = 2435;
constexpr UINT IDC_SD_SOURCE_DEC = 2436;
constexpr UINT IDC_SD_PM_RA = 2437;
constexpr UINT IDC_SD_PM_DEC = 2438;
constexpr UINT IDC_SD_ACRS = 2439;
constexpr UINT IDC_SD_AGK3 = 2440;
constexpr UINT IDC_SD_CCDM = 2441;
constexpr UINT IDC_SD_DM = 2442;
constexpr UINT IDC_SD_FK4 = 2443;
constexpr UINT IDC_SD_FK5 = 2444;
constexpr UINT IDC_SD_GC = 2445;
constexpr UINT IDC_SD_HIP = 2446;
constexpr UINT IDC_SD_LK = 2447;
constexpr UINT IDC_SD_LICK_VOYAGER = 2448;
constexpr UINT IDC_SD_PLEIADES = 2449;
constexpr UINT IDC_SD_PPM = 2450;
constexpr UINT IDC_SD_SAO = 2451;
constexpr UINT IDC_SD_XZ = 2452;
constexpr UINT IDC_SD_ZC = 2453;
// The three buttons follow the last text, at 2454 to 2456.
constexpr UINT IDC_SD_PREVIOUS = 2454;
constexpr UINT IDC_SD_NEXT = 2455;
constexpr UINT IDC_SD_FIND = 2456;

// Find Star.
constexpr UINT IDC_FS_BY_NUMBER = 2460;
// The four ways of searching, 2460 to 2463, are consecutive, and the inputs follow from 2464.
constexpr UINT IDC_FS_BY_NAME = 2461;
constexpr UINT IDC_FS_BY_ID = 2462;
constexpr UINT IDC_FS_BY_RA = 2463;
constexpr UINT IDC_FS_CATALOGUE = 2464;
constexpr UINT IDC_FS_NUMBER = 2465;
constexpr UINT IDC_FS_NAME = 2466;
constexpr UINT IDC_FS_GREEK = 2467;
constexpr UINT IDC_FS_CONSTELLATION = 2468;
constexpr UINT IDC_FS_HOUR = 2469;
constexpr UINT IDC_FS_MINUTE = 2470;

// Stars.
constexpr UINT IDC_STARS_ALL = 2480;
// The two choices, 2480 and 2481, come first, followed by the list and its two buttons.
constexpr UINT IDC_STARS_SELECTED = 2481;
constexpr UINT IDC_STARS_LIST = 2482;
constexpr UINT IDC_STARS_SELECT = 2483;
constexpr UINT IDC_STARS_DELETE = 2484;

// Planets: Mercury .. Pluto are consecutive.
constexpr UINT IDC_PLANETS_FIRST = 2490;

// Satellites: Phobos .. Iapetus are consecutive.
constexpr UINT IDC_SATELLITES_FIRST = 2500;
