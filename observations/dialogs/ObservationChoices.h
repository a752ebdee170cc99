#pragma once

// The drop-down lists of the observation editors, in the order they show
// them, and the exchange of a chosen text with such a list.

#include <cstddef>

#include "platform/gui/Afx.h"
#include "shared/SharedConstants.h"

// A temperature of this value is not given.
inline constexpr float g_fTemperatureNotGiven = 1000.0f;
// A typed temperature lies within these degrees Celsius; the value that
// means "not given" lies beyond them, so no typed one can be taken for it.
inline constexpr double g_dLowestTemperature = -100.0;
inline constexpr double g_dHighestTemperature = 100.0;
static_assert(g_fTemperatureNotGiven > g_dHighestTemperature);

inline constexpr const char* g_aszRemarks[] = {g_strRemarkGradual,    g_strRemarkDarkLimbVisible,
                                               g_strRemarkAvertedVision, g_strRemarkStarFaint,
                                               g_strRemarkThinCloud,  g_strRemarkManyClouds,
                                               g_strRemarkStrongWind, g_strRemarkDusk,
                                               g_strBlank};
inline constexpr const char* g_aszSeeing[] = {g_strSeeingGood, g_strSeeingFair, g_strSeeingBad};
inline constexpr const char* g_aszTransparency[] = {g_strTransparencyGood, g_strTransparencyFair,
                                                    g_strTransparencyBad};
inline constexpr const char* g_aszPersonalEquations[] = {g_strSubtracted, g_strNotSubtracted, g_strEliminated,
                                                         g_strNotKnown, g_strEmpty};
inline constexpr const char* g_aszCertainties[] = {g_strSureOfEvent, g_strPossiblySpurious, g_strMostLikelySpurious,
                                                   g_strEmpty};
inline constexpr const char* g_aszGrazeEvents[] = {g_strEmpty, g_strMissed, g_strStarted,
                                                   g_strEnded, g_strPaused, g_strResumed};
inline constexpr const char* g_aszDoubleStarComponents[] = {
    g_strNo,                 g_strPrecedingComponent, g_strFollowingComponent, g_strNorthComponent,
    g_strSouthComponent,     g_strBrighterComponent,  g_strFainterComponent,   g_strOther};
inline constexpr const char* g_aszObservedPhenomena[] = {g_strDisappearence, g_strReappearence, g_strBlink, g_strFlash,
                                                         g_strMiss,          g_strOther,         g_strBlank};
inline constexpr const char* g_aszObservedLimbs[] = {g_strDarkLimb, g_strBrightLimb, g_strUmbraLimb, g_strBlank};
inline constexpr const char* g_aszCuspSides[] = {g_strNorth, g_strSouth};

// Fills a drop-down list of the dialog with the texts, in order.
template <std::size_t N>
void FillChoices(CDialog& dialog, UINT nID, const char* const (&texts)[N])
{
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(nID)));
    for (const char* text : texts)
        combo->AddString(text);
}

// A drop-down list and its chosen text: saving reads the text shown;
// loading selects the entry that equals the text and, when none does,
// leaves the list showing what it showed (as the class library's exchange
// does with a drop-down list), so a blank that matches no entry keeps it.
void DDX_Choice(CDataExchange* pDX, int nIDC, CString& value);
