#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the output dialogs.
constexpr UINT IDD_REPORTS = 265;
constexpr UINT IDD_PREDICTION_FIELDS = 268;
constexpr UINT IDD_EXPORT = 271;
constexpr UINT IDD_LIMB_PROFILE_DATA = 303;
constexpr UINT IDD_LIMB_PROFILE_OPTIONS = 305;
constexpr UINT IDD_MOON_VIEW_OPTIONS = 325;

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
