/*
 * Names the resource ids that the settings dialogs are built with and look their controls up by:
 * one IDD per dialog template, and IDC ids for the controls, grouped by dialog. Control ids need
 * be unique only within one dialog, so several values repeat across groups, such as 61273 for both
 * country boxes and 242, 251, 266 and 1028 elsewhere. A new id only has to avoid the ids of its
 * own dialog.
 */
#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog and control ids of the Observer, Organisation, Timing Methods,
// Calendar, Maximum Period and Time Zone dialogs.

constexpr UINT IDD_OBSERVER = 111;
constexpr UINT IDD_TIMING_METHODS = 116;
constexpr UINT IDD_TIME_ZONE = 206;
constexpr UINT IDD_CALENDAR = 213;
constexpr UINT IDD_MAXIMUM_PERIOD = 288;
constexpr UINT IDD_ORGANISATION = 313;

// The list dialogs' item buttons.
constexpr UINT IDC_REGISTRY_ADD = 337;
constexpr UINT IDC_REGISTRY_UPDATE = 336;
constexpr UINT IDC_REGISTRY_DELETE = 61306;

// Observer.
constexpr UINT IDC_OBS_NAME = 242;
constexpr UINT IDC_OBS_STREET = 244;
constexpr UINT IDC_OBS_POSTAL_CODE = 245;
constexpr UINT IDC_OBS_CITY = 221;
constexpr UINT IDC_OBS_COUNTRY = 61273;
constexpr UINT IDC_OBS_TELEPHONE = 246;
constexpr UINT IDC_OBS_FAX = 247;
constexpr UINT IDC_OBS_EMAIL = 251;
constexpr UINT IDC_OBS_BIRTH_DAY = 276;
constexpr UINT IDC_OBS_BIRTH_MONTH = 138;
constexpr UINT IDC_OBS_BIRTH_YEAR = 139;
constexpr UINT IDC_OBS_EXPERIENCE = 331;
constexpr UINT IDC_OBS_RECORDER = 296;
constexpr UINT IDC_OBS_LIST = 240;
constexpr UINT IDC_OBS_ORGANISATION = 338;

// Organisation.
constexpr UINT IDC_ORG_HOME_COUNTRY = 1028;
constexpr UINT IDC_ORG_NAME = 61274;
constexpr UINT IDC_ORG_CONTACT = 242;
constexpr UINT IDC_ORG_ADDRESS1 = 1053;
constexpr UINT IDC_ORG_ADDRESS2 = 1054;
constexpr UINT IDC_ORG_ADDRESS3 = 1055;
constexpr UINT IDC_ORG_COUNTRY = 61273;
constexpr UINT IDC_ORG_EMAIL = 251;

// Timing methods.
constexpr UINT IDC_TM_OBSERVER = 266;
constexpr UINT IDC_TM_METHOD1 = 61285;
constexpr UINT IDC_TM_METHOD2 = 445;
constexpr UINT IDC_TM_TIMEKEEPING = 61284;
constexpr UINT IDC_TM_RATIO = 262;
constexpr UINT IDC_TM_LIST = 238;

// Calendar: hours 0..19 are 440..459, hours 20..23 are 467..470, months
// 474..485; the weekdays below.
constexpr UINT IDC_CAL_HOUR0 = 440;
constexpr UINT IDC_CAL_HOUR20 = 467;
constexpr UINT IDC_CAL_MONDAY = 460;
constexpr UINT IDC_CAL_TUESDAY = 461;
constexpr UINT IDC_CAL_SUNDAY = 462;
constexpr UINT IDC_CAL_WEDNESDAY = 463;
constexpr UINT IDC_CAL_THURSDAY = 464;
constexpr UINT IDC_CAL_FRIDAY = 465;
constexpr UINT IDC_CAL_SATURDAY = 466;
// Month m from 1 to 12 is IDC_CAL_JANUARY + m - 1, so December is 485.
constexpr UINT IDC_CAL_JANUARY = 474;
constexpr UINT IDC_CAL_OBSERVER = 266;
constexpr UINT IDC_CAL_ALWAYS = 3;

// Maximum period.
constexpr UINT IDC_MP_CATALOGUE = 505;
constexpr UINT IDC_MP_CATALOGUE_UNIT = 506;
constexpr UINT IDC_MP_SELECTED = 1027;
constexpr UINT IDC_MP_SELECTED_UNIT = 507;
constexpr UINT IDC_MP_GRAZES = 1028;
constexpr UINT IDC_MP_GRAZES_UNIT = 508;

// Time zone.
constexpr UINT IDC_TZD_STATION = 140;
constexpr UINT IDC_TZD_ZONE = 430;
constexpr UINT IDC_TZD_UTC = 431;
constexpr UINT IDC_TZD_LOCAL = 432;
constexpr UINT IDC_TZD_DST_YES = 61312;
constexpr UINT IDC_TZD_DST_NO = 61314;
constexpr UINT IDC_TZD_BEGIN_DAY = 433;
constexpr UINT IDC_TZD_BEGIN_MONTH = 434;
constexpr UINT IDC_TZD_BEGIN_YEAR = 436;
constexpr UINT IDC_TZD_BEGIN_HOUR = 435;
constexpr UINT IDC_TZD_END_DAY = 287;
constexpr UINT IDC_TZD_END_MONTH = 288;
constexpr UINT IDC_TZD_END_YEAR = 437;
constexpr UINT IDC_TZD_END_HOUR = 438;
