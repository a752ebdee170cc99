#pragma once

#include "platform/gui/GuiTypes.h"

// Dialog ids of the prediction dialogs.
constexpr UINT IDD_COMPUTING_PREDICTIONS = 104;
constexpr UINT IDD_COMPUTING_EPHEMERIS = 108;
constexpr UINT IDD_VIEW_PREDICTIONS = 110;
constexpr UINT IDD_NEW_PREDICTIONS = 125;
constexpr UINT IDD_IDENTIFY_STAR = 146;
constexpr UINT IDD_MONTHLY_EPHEMERIS = 131;
constexpr UINT IDD_EPHEMERIS_DETAILS = 201;
constexpr UINT IDD_CREATE_EPHEMERIS = 243;
constexpr UINT IDD_XZ_CATALOGUE = 244;
constexpr UINT IDD_SELECT_GRAZES = 267;
constexpr UINT IDD_PLANETS = 290;
constexpr UINT IDD_SATELLITES = 291;
constexpr UINT IDD_STARS = 293;
constexpr UINT IDD_FIND_STAR = 294;
constexpr UINT IDD_STAR_DETAILS = 295;
constexpr UINT IDD_OCCULTATION_SELECTION = 335;

// Occultation Selection: the first radio button of each group, the others
// follow it in order.
constexpr UINT IDC_SEL_OBJECTS = 3350;      // All, Stars, Planets
constexpr UINT IDC_SEL_TYPE = 3353;         // All, Total, Grazes/Conjunctions
constexpr UINT IDC_SEL_PHENOMENON = 3356;   // All, Disappearence, Reappearence
constexpr UINT IDC_SEL_LIMB = 3359;         // Both Limbs, Dark Limb, Bright Limb
constexpr UINT IDC_SEL_OBSERVABILITY = 3362; // All, Observable, Not Observable
constexpr UINT IDC_SEL_SELECT_ALL = 3365;

// Find Occultation (modeless, beside the New Observations console).
constexpr UINT IDD_FIND_OCCULTATION = 250;
constexpr UINT IDC_FIND_TEXT = 1150;
constexpr UINT IDC_FIND_PREDICTION = 1151;
constexpr UINT IDC_FIND_OBSERVATION = 1152;
constexpr UINT IDC_FIND_NEXT = 1153;
