#pragma once

// The heading over lists of the observations' list lines, and the tab stops
// (dialog units) that put each column of the lines under its word when the
// heading stands at the list's text inset.
inline constexpr const char* g_szObservationListHeading =
    "Date            Time               dT          Acc              XZ       Mag          Phenomenon           "
    "Certainty";
inline constexpr int g_anObservationListTabs[] = {88, 116, 157, 180, 215, 281};
inline constexpr int g_nObservationListTabs = sizeof g_anObservationListTabs / sizeof g_anObservationListTabs[0];
