#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the observation dialogs.
constexpr UINT IDD_NEW_OBSERVATIONS = 113;
constexpr UINT IDD_OCCULTATION_TIMING = 174;
constexpr UINT IDD_VIEW_OBSERVATIONS = 204;
constexpr UINT IDD_REACTION_TIME_TEST = 297;
constexpr UINT IDD_EDIT_OBSERVATION = 605;
