#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the prediction dialogs.
constexpr UINT IDD_COMPUTING_PREDICTIONS = 104;
constexpr UINT IDD_COMPUTING_EPHEMERIS = 108;
constexpr UINT IDD_VIEW_PREDICTIONS = 110;
constexpr UINT IDD_NEW_PREDICTIONS = 125;
constexpr UINT IDD_MONTHLY_EPHEMERIS = 131;
constexpr UINT IDD_XZ_CATALOGUE = 244;
constexpr UINT IDD_PLANETS = 290;
constexpr UINT IDD_SATELLITES = 291;
constexpr UINT IDD_STARS = 293;
constexpr UINT IDD_FIND_STAR = 294;
constexpr UINT IDD_STAR_DETAILS = 295;
