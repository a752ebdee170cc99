#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the output dialogs.
constexpr UINT IDD_REPORTS = 265;
constexpr UINT IDD_EXPORT = 271;
constexpr UINT IDD_LIMB_PROFILE_DATA = 303;
constexpr UINT IDD_LIMB_PROFILE_OPTIONS = 305;
constexpr UINT IDD_MOON_VIEW_OPTIONS = 325;
