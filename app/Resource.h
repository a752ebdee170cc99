#pragma once

#include "platform/gui/GuiTypes.h"

// Resource and command ids of the program.
constexpr UINT IDR_MAINFRAME = 2;  // frame caption, menu 2, accelerators, toolbar images
constexpr UINT IDR_QELTYPE = 3;    // document menu 3 and document string
constexpr UINT IDD_ABOUTBOX = 100;

// Application commands.
constexpr UINT ID_FILE_DIRECTORIES = 32827;
constexpr UINT ID_PREDICTIONS_DELTATIME = 32834;
constexpr UINT ID_HELP_WIZARD = 32780;

// Document commands.
constexpr UINT ID_FILE_EXPORT = 32819;
constexpr UINT ID_FILE_REPORTS = 32836;
constexpr UINT ID_SETTINGS_OBSERVER = 32774;
constexpr UINT ID_SETTINGS_TELESCOPE = 32801;
constexpr UINT ID_SETTINGS_STATION = 32775;
constexpr UINT ID_SETTINGS_TIMINGMETHODS = 32815;
constexpr UINT ID_PREDICTIONS_NEW = 61235;
constexpr UINT ID_PREDICTIONS_VIEW = 32814;
constexpr UINT ID_PREDICTIONS_STARCATALOGUE = 32820;
constexpr UINT ID_PREDICTIONS_EPHEMERIS = 32821;
constexpr UINT ID_OBSERVATIONS_NEW = 32792;
constexpr UINT ID_OBSERVATIONS_VIEW = 32813;
constexpr UINT ID_OBSERVATIONS_TIMING = 32810;
constexpr UINT ID_VIEW_MOON = 32776;
constexpr UINT ID_VIEW_MOON_OPTIONS = 32779;
constexpr UINT ID_VIEW_LIMBPROFILES = 32849;
constexpr UINT ID_VIEW_LIMBPROFILES_DATA = 32850;
constexpr UINT ID_VIEW_LIMBPROFILES_OPTIONS = 32851;
constexpr UINT ID_VIEW_REACTIONTIMETEST = 32773;

// Registers the menus, accelerators, strings, toolbar images and the Moon
// pictures.
void RegisterQelResources();
