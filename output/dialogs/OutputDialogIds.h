#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog and control ids of the output dialogs.
constexpr UINT IDD_REPORTS = 265;
constexpr UINT IDD_PREDICTION_FIELDS = 268;
constexpr UINT IDD_EXPORT = 271;
constexpr UINT IDD_LIMB_PROFILE_DATA = 303;
constexpr UINT IDD_LIMB_PROFILE_OPTIONS = 305;
constexpr UINT IDD_MOON_VIEW_OPTIONS = 325;
constexpr UINT IDD_VIEW_MOON = 604;

// View Moon & Star/Planet: the options button's command.
constexpr UINT IDC_VIEW_MOON_OPTIONS = 4;

// Moon View Options.
constexpr UINT IDC_MVO_PREDICTIONS = 1201;
constexpr UINT IDC_MVO_OBSERVATIONS = 1202;
constexpr UINT IDC_MVO_DARK_SIDE = 1203;
constexpr UINT IDC_MVO_WATTS_ANGLE = 1204;
constexpr UINT IDC_MVO_NORMAL = 1205;
constexpr UINT IDC_MVO_ROTATED = 1206;
constexpr UINT IDC_MVO_MIRRORED = 1207;
constexpr UINT IDC_MVO_TOP = 1208;
constexpr UINT IDC_MVO_LEFT = 1209;
constexpr UINT IDC_MVO_RIGHT = 1210;
constexpr UINT IDC_MVO_BOTTOM = 1211;

// Reports.
constexpr UINT IDC_REPORTS_PREDICTIONS = 2001;
constexpr UINT IDC_REPORTS_GRAZES = 2002;
constexpr UINT IDC_REPORTS_FORMS = 2003;
constexpr UINT IDC_REPORTS_FIELDS = 2004;
constexpr UINT IDC_REPORTS_SELECT_GRAZES = 2005;

// Prediction Fields: one check box per column switch, in member order.
constexpr UINT IDC_FIELDS_FIRST = 2100;
constexpr UINT IDC_FIELDS_TOTAL = 2150;

// Export.
constexpr UINT IDC_EXPORT_PREDICTIONS = 2201;
constexpr UINT IDC_EXPORT_PREDICTIONS_FILE = 2202;
constexpr UINT IDC_EXPORT_FIELDS = 2203;
constexpr UINT IDC_EXPORT_ILOC = 2204;
constexpr UINT IDC_EXPORT_ILOC_FILE = 2205;
