#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the observation dialogs.
constexpr UINT IDD_NEW_OBSERVATIONS = 113;
constexpr UINT IDD_OCCULTATION_TIMING = 174;
constexpr UINT IDD_VIEW_OBSERVATIONS = 204;
constexpr UINT IDD_REACTION_TIME_TEST = 297;
constexpr UINT IDD_WARNING = 310;
constexpr UINT IDD_EDIT_OBSERVATION = 605;

// Occultation Warning.
constexpr UINT IDC_WARN_ON = 3100;
constexpr UINT IDC_WARN_MINUTES = 3101;
constexpr UINT IDC_WARN_MESSAGE = 3102;
constexpr UINT IDC_WARN_TEST_MESSAGE = 3103;
constexpr UINT IDC_WARN_BEEPS = 3104;
constexpr UINT IDC_WARN_TEST_BEEP = 3105;
constexpr UINT IDC_WARN_FLICKER = 3106;
