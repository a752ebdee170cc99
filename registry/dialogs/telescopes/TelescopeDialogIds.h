/*
 * Holds the template ids and control ids that the Telescope dialog and its eyepiece, filter,
 * accessory and mounting dialogs build and bind their controls with. An id only has to differ
 * among the controls of one dialog, so some values repeat across dialogs: the focal-length,
 * magnification, field and barrel ids are each shared by dialogs that hold one such control.
 */
#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog and control ids of the Telescope dialog and its part dialogs.

inline constexpr UINT IDD_ACCESSORIES = 105;
inline constexpr UINT IDD_FILTERS = 107;
inline constexpr UINT IDD_TELESCOPE = 112;
inline constexpr UINT IDD_EYEPIECES = 122;
inline constexpr UINT IDD_MOUNTING = 123;

// Buttons every list dialog has.
inline constexpr UINT IDC_LIST_ADD = 337;
inline constexpr UINT IDC_LIST_UPDATE = 336;
inline constexpr UINT IDC_LIST_DELETE = 61306;

// The part dialogs' "Telescope:" text and barrel list.
inline constexpr UINT IDC_PART_TELESCOPE = 139;
inline constexpr UINT IDC_PART_BARREL = 61262;

// Telescope dialog.
inline constexpr UINT IDC_TEL_OBSERVER = 266;
inline constexpr UINT IDC_TEL_APERTURE = 172;
inline constexpr UINT IDC_TEL_TYPE = 61257;
inline constexpr UINT IDC_TEL_FOCAL_LENGTH = 154;
inline constexpr UINT IDC_TEL_FOCAL_RATIO = 270;
inline constexpr UINT IDC_TEL_SECONDARY = 176;
inline constexpr UINT IDC_TEL_EFFICIENCY = 173;
// Same value as IDC_PART_BARREL; no other control of the Telescope dialog uses it, so the two
// never meet in one window.
inline constexpr UINT IDC_TEL_BARREL = 61262;
// DDX_Radio reads the role from the group that starts at this button, so the main button must stay
// first in the template, ahead of the guidescope.
inline constexpr UINT IDC_TEL_MAIN = 342;
inline constexpr UINT IDC_TEL_GUIDESCOPE = 343;
inline constexpr UINT IDC_TEL_LIST = 61259;
inline constexpr UINT IDC_TEL_EYEPIECES = 344;
inline constexpr UINT IDC_TEL_FILTERS = 345;
inline constexpr UINT IDC_TEL_ACCESSORIES = 348;
inline constexpr UINT IDC_TEL_MOUNTING = 349;

// Eyepieces dialog.
inline constexpr UINT IDC_EYE_TYPE = 61285;
inline constexpr UINT IDC_EYE_FOCAL_LENGTH = 154;
inline constexpr UINT IDC_EYE_MAGNIFICATION = 250;
inline constexpr UINT IDC_EYE_FIELD = 155;
inline constexpr UINT IDC_EYE_TRUE_FIELD = 251;
inline constexpr UINT IDC_EYE_LIST = 234;

// Filters dialog.
inline constexpr UINT IDC_FIL_NAME = 61264;
inline constexpr UINT IDC_FIL_NUMBER = 167;
inline constexpr UINT IDC_FIL_COLOUR = 61265;
inline constexpr UINT IDC_FIL_FROM = 168;
inline constexpr UINT IDC_FIL_TO = 170;
inline constexpr UINT IDC_FIL_FWHM = 169;
inline constexpr UINT IDC_FIL_LIST = 235;

// Accessories dialog.
inline constexpr UINT IDC_ACC_TYPE = 61271;
inline constexpr UINT IDC_ACC_MAGNIFICATION = 250;
inline constexpr UINT IDC_ACC_FIELD = 155;
inline constexpr UINT IDC_ACC_LIST = 236;

// Mounting dialog.
inline constexpr UINT IDC_MNT_TYPE = 61272;
inline constexpr UINT IDC_MNT_GUIDING = 61275;
inline constexpr UINT IDC_MNT_PERMANENT = 61288;
inline constexpr UINT IDC_MNT_PORTABLE = 61287;
inline constexpr UINT IDC_MNT_LIST = 237;
