/*
 * Dialog template ids, then control ids grouped by dialog, each block numbered consecutively. The
 * occultation timing and reaction time dialogs pass these to their base dialog, their template
 * builders and their data exchange.
 */
#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog and control ids of the observation dialogs.
constexpr UINT IDD_NEW_OBSERVATIONS = 113;
constexpr UINT IDD_OCCULTATION_TIMING = 174;
constexpr UINT IDD_VIEW_OBSERVATIONS = 204;
// Test, options and estimate are 297 to 299; the test dialog opens the other two.
constexpr UINT IDD_REACTION_TIME_TEST = 297;
constexpr UINT IDD_REACTION_TIME_OPTIONS = 298;
constexpr UINT IDD_REACTION_TIME_ESTIMATE = 299;
constexpr UINT IDD_TEST_RESULTS = 300;
constexpr UINT IDD_WARNING = 310;
constexpr UINT IDD_EDIT_OBSERVATION = 605;

// Reaction Time Test.
constexpr UINT IDC_RTT_START = 1301;
constexpr UINT IDC_RTT_RESULTS = 1302;
constexpr UINT IDC_RTT_ORIENTATION = 1303;
constexpr UINT IDC_RTT_OPTIONS = 1304;
// 1305 to 1313 are the nine texts the test dialog stacks top to bottom in this order.
constexpr UINT IDC_RTT_NUMBER = 1305;
constexpr UINT IDC_RTT_PREDICTION_TIME = 1306;
constexpr UINT IDC_RTT_REMAINING = 1307;
constexpr UINT IDC_RTT_ACCURACY = 1308;
constexpr UINT IDC_RTT_XZ_NUMBER = 1309;
constexpr UINT IDC_RTT_MAGNITUDE = 1310;
constexpr UINT IDC_RTT_WATTS_ANGLE = 1311;
constexpr UINT IDC_RTT_PHASE = 1312;
constexpr UINT IDC_RTT_PHENOMENON = 1313;

// Reaction Time Test Options.
constexpr UINT IDC_RTO_OCCULTATIONS = 1321;
constexpr UINT IDC_RTO_SAME_PREDICTION = 1322;
constexpr UINT IDC_RTO_FOLLOW_LIST = 1323;
constexpr UINT IDC_RTO_PREDICTIONS = 1324;
constexpr UINT IDC_RTO_SHOW_TIME = 1325;
constexpr UINT IDC_RTO_SHOW_REMAINING = 1326;
constexpr UINT IDC_RTO_REMAINING_SECONDS = 1327;
constexpr UINT IDC_RTO_SEEING = 1328;
constexpr UINT IDC_RTO_SEEING_STRENGTH = 1329;
constexpr UINT IDC_RTO_BEEPS = 1330;

// Reaction Time Estimate.
constexpr UINT IDC_RTE_ESTIMATE = 1341;
constexpr UINT IDC_RTE_QUESTION = 1342;

// Test Results: ten rows of measured and estimated times, then the averages.
constexpr UINT IDC_TR_MEASURED_FIRST = 1351;   // .. 1360
constexpr UINT IDC_TR_ESTIMATED_FIRST = 1361;  // .. 1370
// The averages follow the last estimated row directly.
constexpr UINT IDC_TR_AVERAGE_MEASURED = 1371;
constexpr UINT IDC_TR_AVERAGE_ESTIMATED = 1372;

// Occultation Warning.
constexpr UINT IDC_WARN_ON = 3100;
constexpr UINT IDC_WARN_MINUTES = 3101;
constexpr UINT IDC_WARN_MESSAGE = 3102;
constexpr UINT IDC_WARN_TEST_MESSAGE = 3103;
constexpr UINT IDC_WARN_BEEPS = 3104;
constexpr UINT IDC_WARN_TEST_BEEP = 3105;
constexpr UINT IDC_WARN_FLICKER = 3106;
