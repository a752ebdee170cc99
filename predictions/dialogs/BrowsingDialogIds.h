#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog and control ids of the dialogs that browse predictions: View
// Predictions, Prediction Details, Prediction Specifications, the graze
// dialogs and the statistics dialogs (View Predictions and Select Grazes
// keep their dialog ids in PredictionDialogIds.h).

constexpr UINT IDD_PREDICTION_DETAILS = 120;
constexpr UINT IDD_PREDICTION_SPECIFICATIONS = 121;
constexpr UINT IDD_STATISTICS = 192;
constexpr UINT IDD_MAGNITUDES = 195;
constexpr UINT IDD_TIME_UTC = 197;
constexpr UINT IDD_STAR_ALTITUDE = 198;
constexpr UINT IDD_MOON_PHASE = 199;
constexpr UINT IDD_APERTURE = 200;
constexpr UINT IDD_GRAZE_DETAILS = 269;
constexpr UINT IDD_GRAZE_EVENTS = 270;
constexpr UINT IDD_PHENOMENON_OBSERVABILITY = 296;
constexpr UINT IDD_PHENOMENON = 299;

// View Predictions.
constexpr UINT IDC_VP_HEADER = 1100;
constexpr UINT IDC_VP_LIST = 1101;
constexpr UINT IDC_VP_VIEW = 1102;
constexpr UINT IDC_VP_NEXT = 1103;
constexpr UINT IDC_VP_SELECTION = 1104;
constexpr UINT IDC_VP_DETAILS = 1105;
constexpr UINT IDC_VP_OBSERVATION = 1106;
constexpr UINT IDC_VP_STATISTICS = 1107;
constexpr UINT IDC_VP_SPECIFICATIONS = 1108;

// Prediction Details: the value texts in the order of PredictionDetailsField,
// the label of the number field, and the buttons. "<<&Previous" carries
// IDCANCEL.
constexpr UINT IDC_PD_FIRST_FIELD = 1120;
constexpr UINT IDC_PD_NUMBER_LABEL = 1119;
constexpr UINT IDC_PD_NEXT = 1170;
constexpr UINT IDC_PD_GRAZE_DETAILS = 1171;
constexpr UINT IDC_PD_OBJECT_DETAILS = 1172;
constexpr UINT IDC_PD_VIEW = 1173;

// Prediction Specifications.
constexpr UINT IDC_PS_STARS_CHECK = 1180;
constexpr UINT IDC_PS_PLANETS_CHECK = 1181;
constexpr UINT IDC_PS_PERIOD = 1182;
constexpr UINT IDC_PS_ALGORITHM = 1183;  // Default, Custom, Maximum Aperture, No Filtering follow
constexpr UINT IDC_PS_SETUP = 1187;
constexpr UINT IDC_PS_STARS = 1188;
constexpr UINT IDC_PS_PLANETS = 1189;
constexpr UINT IDC_PS_MAX_PERIOD = 1190;
constexpr UINT IDC_PS_CALENDAR = 1191;
constexpr UINT IDC_PS_TIME_ZONE = 1192;
constexpr UINT IDC_PS_FILTERING = 1193;

// Graze Events.
constexpr UINT IDC_GE_EVENTS = 1200;

// Graze Details.
constexpr UINT IDC_GD_WATTS_ANGLE = 1210;
constexpr UINT IDC_GD_VERTICAL_SCALE = 1211;
constexpr UINT IDC_GD_DECLINATION_ERROR = 1212;
constexpr UINT IDC_GD_LIST = 1214;
constexpr UINT IDC_GD_COORDINATES = 1215;
// The column headings over the list, one label each: date, time and the
// two coordinates.
constexpr UINT IDC_GD_HEADING_FIRST = 1216;
constexpr UINT kGrazeHeadings = 4;

// Select Grazes.
constexpr UINT IDC_SG_HEADER = 1220;
constexpr UINT IDC_SG_LIST = 1221;
constexpr UINT IDC_SG_SELECT_ALL = 1222;
constexpr UINT IDC_SG_DESELECT_ALL = 1223;
constexpr UINT IDC_SG_DETAILS = 1224;

// Statistics.
constexpr UINT IDC_STAT_DISTRIBUTION = 1230;
constexpr UINT IDC_STAT_MAGNITUDE = 1231;
constexpr UINT IDC_STAT_TIME = 1232;
constexpr UINT IDC_STAT_PHASE = 1233;
constexpr UINT IDC_STAT_ALTITUDE = 1234;
constexpr UINT IDC_STAT_APERTURE = 1235;

// The count texts of a distribution dialog, in the order the dialog fills them.
constexpr UINT IDC_COUNT_FIRST = 1300;
// The labels of a one-count-a-line table, line by line.
constexpr UINT IDC_COUNT_LABEL_FIRST = 1340;
