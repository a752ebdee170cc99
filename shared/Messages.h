#pragma once

// Part of SharedConstants.h: default file names, the text of every message
// box, the first-use tour and the graze listing headings. Message boxes show
// these texts unchanged (spelling included); only the Find Star message joins
// two of them around the user's text.

// ---- DefaultPathTexts -------------------------------------------------------

inline constexpr const char* g_strDefaultPredictionsFile = "PREDICTIONS";
inline constexpr const char* g_strDefaultILOCFile = "ILOC";
inline constexpr const char* g_strEraAD = "AD";
inline constexpr const char* g_strEraBC = "BC";
inline constexpr const char* g_strDeltaTimeFile = "DeltaTime.dat";
inline constexpr const char* g_strWattsFile = "WATTS.DAT";
inline constexpr const char* g_strMoonLimbFile = "MOONLIMB.DAT";

// The settings file, a bare name: it lies in the process's current folder.
inline constexpr const char* g_strSettingsFile = "Qel.INI";
// Default folders. The root is the folder "Qel/" in the user's home folder,
// found at run time ($HOME); the data, export and ephemeris folders lie
// below it, and the Delta T and limb-profile folders are the root itself.
// Folder texts end in "/" and are never changed in case.
inline constexpr const char* g_strDefaultRootFolder = "Qel/";
inline constexpr const char* g_strDefaultDataFolder = "Data/";
inline constexpr const char* g_strDefaultExportFolder = "Export/";
inline constexpr const char* g_strDefaultEphemerisFolder = "Ephemeris/";
inline constexpr const char* DefaultPathTexts[] = {g_strDefaultPredictionsFile, g_strDefaultILOCFile, g_strEraAD,
                                                   g_strEraBC, g_strDeltaTimeFile, g_strWattsFile,
                                                   g_strMoonLimbFile};

// ---- MessageTexts -----------------------------------------------------------

// Registry dialogs.
inline constexpr const char* g_strMsgObserverIncomplete =
    "An observer is specified by at least a name and a complete address.";
inline constexpr const char* g_strMsgObserverUnsaved =
    "You have entered observer information. If you wish to save it, press yes. (Hint: to save observer information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgOrganisationIncomplete =
    "The fields Contact Person, Address1, Address2 and Country must be filled in.";
// The report address table's e-mail addresses lie in the reserved ".invalid"
// domain until the user gives the real one.
inline constexpr const char* g_strMsgOrganisationEmailPlaceholder =
    "The Email Address must be the organisation's own: an address ending in \".invalid\" reaches no one.";
// Export and Print of ILOC reports; followed by one of the two above on a
// line of its own.
inline constexpr const char* g_strMsgReportOrganisation =
    "No ILOC report goes out before the organisation of %s is complete (Settings, Observer, Organisation):";
inline constexpr const char* g_strMsgTimingMethodInUse =
    "This timing method can not be deleted. It was used during one or more observations.";
inline constexpr const char* g_strMsgTimingMethodsIdentical =
    "Two identical methods of timing and recording have been given.";
inline constexpr const char* g_strMsgTimingMethodIncomplete =
    "A new timing method must be described by its timing and recording, and timekeeping.";
inline constexpr const char* g_strMsgTimingMethodUnsaved =
    "You have entered timing method information. If you wish to save it, press yes. (Hint: to save timing method information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgCalendarNoHour = "Predictions are to be computed for at least one hour.";
inline constexpr const char* g_strMsgCalendarNoDay = "Predictions are to be computed for at least one day.";
inline constexpr const char* g_strMsgCalendarNoMonth = "Predictions are to be computed for at least one month.";
inline constexpr const char* g_strMsgMaxPeriod10Years =
    "The maximum prediction period is longer than 10 years. Computations for such a long period will require quite some time. Are you sure this should be the maximum period ?";
inline constexpr const char* g_strMsgMaxPeriod100Years =
    "The maximum prediction period is longer than 100 years. Computations for such a long period will require quite some time. Are you sure this should be the maximum period ?";
inline constexpr const char* g_strMsgMaxPeriod1000Years =
    "The maximum prediction period is longer than 1000 years. Computations for such a long period will require quite some time. Are you sure this should be the maximum period ?";
inline constexpr const char* g_strMsgTelescopeInUse =
    "This telescope can not be deleted. It was used for one or more observations.";
inline constexpr const char* g_strMsgTelescopeIncomplete =
    "A telescope must be described by at least its aperture, telescope type and focal length.";
inline constexpr const char* g_strMsgTelescopeNoMounting =
    "One or more telescopes have no specification of thier mounting.";
inline constexpr const char* g_strMsgTelescopeUnsaved =
    "You have entered telescope information. If you wish to save it, press yes. (Hint: to save telescope information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgEyepieceIncomplete =
    "An eyepiece must be described by at least an eyepiece type and a focal length.";
inline constexpr const char* g_strMsgEyepieceNone = "Please specify at least one eyepiece.";
inline constexpr const char* g_strMsgEyepieceUnsaved =
    "You have entered eyepiece information. If you wish to save it, press yes. (Hint: to save eyepiece information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgAccessoryIncomplete = "An accessory must be described by an accessory type.";
inline constexpr const char* g_strMsgAccessoryUnsaved =
    "You have entered accessory information. If you wish to save it, press yes. (Hint: to save accessory information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgFilterIncomplete = "A filter must be described by at least a filter name.";
inline constexpr const char* g_strMsgFilterUnsaved =
    "You have entered filter information. If you wish to save it, press yes. (Hint: to save filter information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgMountingIncomplete =
    "A mounting must be described by at least a mounting type and its guiding.";
inline constexpr const char* g_strMsgMountingNone = "Please specify at least one mounting.";
inline constexpr const char* g_strMsgMountingUnsaved =
    "You have entered mounting information and it will automatically be saved. (Hint: to save mounting information next time, press the Add button before you press the OK button.)";
inline constexpr const char* g_strMsgFolderTooLong = "A folder may consist of upto 99 characters.";
inline constexpr const char* g_strMsgStationIdTooLong = "The Station ID may consists of upto five characters.";
inline constexpr const char* g_strMsgStationIncomplete =
    "A station must include a location (city), longitude, latitude, altitude and geodetic datum.";
inline constexpr const char* g_strMsgStationInUse =
    "This station can not be deleted. One or more observations were made there.";
inline constexpr const char* g_strMsgStationUnsaved =
    "You have entered station information. If you wish to save it, press yes. (Hint: to save station information next time, press the Add button before you press the OK button.)";
// Our own texts: a station's longitude or latitude past 180 or 90 degrees as
// a whole, its degrees, minutes and seconds each within its own range.
inline constexpr const char* g_strMsgStationLongitudeTooLarge =
    "\"Longitude\": Please enter an angle between 0\xB0 and 180\xB0.";
inline constexpr const char* g_strMsgStationLatitudeTooLarge =
    "\"Latitude\": Please enter an angle between 0\xB0 and 90\xB0.";
// OK in a list dialog whose fields were changed since it last showed an
// entry, with the change neither added nor updated.
inline constexpr const char* g_strMsgChangesNotStored =
    "You have changed information that has not been added or updated. If you wish to save it, press yes and then the Add or Update button. (Hint: to save information next time, press the Add or Update button before you press the OK button.)";
inline constexpr const char* g_strMsgSummertimeOrder = "The summertime begin must lie before the summertime end.";

// Application and document.
inline constexpr const char* g_strMsgCommonNotFound = "Common DLL not found.";
inline constexpr const char* g_strMsgEphemerisNotFound = "Ephemeris DLL not found.";
inline constexpr const char* g_strMsgAstrolexNotFound = "Astrolex DLL not found.";
inline constexpr const char* g_strMsgDeltaTimeFileMissing =
    "The Delta Time file (DeltaTime.dat) can not be found. Delta Time is taken from the table built into Qel.";
// Our own texts: a Delta T file that is there but not a sound table, and a
// table that could not be saved.
inline constexpr const char* g_strMsgDeltaTimeFileDamaged =
    "The Delta Time file (DeltaTime.dat) can not be read. Delta Time is taken from the table built into Qel.";
// Our own text: a Delta T file whose path leads round a loop of symbolic links.
inline constexpr const char* g_strMsgDeltaTimeFileLinkLoop =
    "The Delta Time file (DeltaTime.dat) can not be read: its path runs into a loop of symbolic links. Delta Time is taken from the table built into Qel.";
inline constexpr const char* g_strMsgDeltaTimeNotSaved =
    "The Delta Time file (DeltaTime.dat) can not be saved. The previous file has been kept.";
inline constexpr const char* g_strMsgSettingsNotSaved =
    "The settings file (Qel.INI) can not be written. The previous file has been kept.";
// The same when there was no file before.
inline constexpr const char* g_strMsgDeltaTimeNotCreated =
    "The Delta Time file (DeltaTime.dat) can not be created, so the table is not kept for the next start.";
inline constexpr const char* g_strMsgSettingsNotCreated =
    "The settings file (Qel.INI) can not be created, so the folders are not kept for the next start.";
// Our own text: a settings file above its bound (g_nMaxSettingsFileBytes).
inline constexpr const char* g_strMsgSettingsDamaged =
    "The settings file (Qel.INI) is damaged: it is larger than 64 KB. The default folders are used, and the file has been left as it is.";
inline constexpr const char* g_strMsgDeltaTimeNotPositive = "The delta time value should be larger than zero.";
// Our own texts: a Delta T value no real table holds, a damaged Delta T file
// about to be replaced by a table entered in the dialog, folder lines of the
// settings file that are not Linux folders (followed by the lines, one a
// line), and such a folder typed in the Directories dialog.
inline constexpr const char* g_strMsgDeltaTimeTooLarge = "The delta time value should be at most 20000 seconds.";
inline constexpr const char* g_strMsgDeltaTimeReplaceDamaged =
    "The Delta Time file (DeltaTime.dat) can not be read. Do you wish to replace it by the table you entered?";
inline constexpr const char* g_strMsgSettingsFoldersRefused =
    "These folders of the settings file (Qel.INI) are not Linux folders, so the default folders are used instead:";
inline constexpr const char* g_strMsgFolderNotLinux =
    "Please write the folder as a Linux folder, such as /home/ann/Qel/ (no drive letter, no backslash).";
// Our own text: a folder typed with a tab, a line end or another control
// character, which would break the settings file's lines.
inline constexpr const char* g_strMsgFolderControlCharacter =
    "A folder may consist of printable characters only, without a tab or a line break.";
inline constexpr const char* g_strMsgEphemerisFilesMissing =
    "One or more ephemeris files do not exist yet. Do you wish to create them now?";
inline constexpr const char* g_strMsgEphemerisFilesReady =
    "All requested ephemeris files now exist. You may continue to create predictions for this period.";
inline constexpr const char* g_strMsgNoPredictionsFound = "No occultation predictions were found !";

// Predictions.
inline constexpr const char* g_strMsgNoCombinationSelected =
    "No observer, telescope and station combination has been selected.";
inline constexpr const char* g_strMsgCombinationIncomplete =
    "There is no complete observer, telescope and station specification.";
inline constexpr const char* g_strMsgPeriodOrder =
    "The 'prediction period from' must lie before the 'prediction period to'.";
inline constexpr const char* g_strMsgNoObjectType = "At least one type of occulted object must be selected.";
// Our own text: the planets switched on with none of them checked.
inline constexpr const char* g_strMsgNoPlanetChecked =
    "No planet has been selected. Check at least one under Planets, or switch the planets off.";
inline constexpr const char* g_strMsgPeriodTooLong =
    "The prediction period is too long. Either decrease it or increase the Maximum Period.";
// Our own text: a day that the change from the Julian to the Gregorian
// calendar left out.
inline constexpr const char* g_strMsgDateNotInCalendar =
    "There is no such day: in 1582 the Gregorian calendar followed 4 October with 15 October.";
inline constexpr const char* g_strMsgComputingPredictions = "Computing predictions may take a while ...";
// Our own texts: a prediction run that limb data were asked for but none
// could be read (the limb-profile folder), month files a run could not read,
// and a run that failed (the list before it is kept).
inline constexpr const char* g_strMsgNoLimbDataApplied =
    "The lunar limb data could not be read, so the predictions carry no limb correction. Qel reads WATTS.DAT or "
    "MOONLIMB.DAT from the Lunar Limb Profiles folder %s (Directories): put a readable one there, or choose No at "
    "\"Use Lunar Limb Data\" under Prediction Filtering.";
// Followed by the files, one a line.
inline constexpr const char* g_strMsgMonthsNotSearched =
    "These ephemeris files could not be read, so their months were not searched:";
inline constexpr const char* g_strMsgPredictionsFailed =
    "The predictions could not be computed. The predictions computed before are kept.";
inline constexpr const char* g_strMsgGrazeDistanceInterval =
    "The graze distance should be at least three time as large as the distance interval.";
// Our own text: the graze distance, in any unit, is at most 1000 km.
inline constexpr const char* g_strMsgGrazeDistanceTooLarge = "The graze distance should be at most 1000 km.";
inline constexpr const char* g_strMsgGrazeDistanceZero =
    "If you wish to predict grazes only, the distance to the graze should larger than 0.";
inline constexpr const char* g_strMsgMonthEphemerisMissing =
    "The ephemeris for this month does not exist yet. Do you wish to create it ?";
inline constexpr const char* g_strMsgYearEphemerisComplete =
    "Remark: all ephemeris files of the indicated year exist.";
inline constexpr const char* g_strMsgYearPeriodNegative =
    "The period is negative: the year to lies before the year from.";
// Our own texts: a month file that is there but unsound (its path); month
// files a run could not write (the folder, then one line per file or run of
// files); a long Create (years, files).
inline constexpr const char* g_strMsgMonthEphemerisDamaged =
    "The ephemeris file %s is damaged. Do you wish to create it again ?";
inline constexpr const char* g_strMsgEphemerisFilesNotWritten = "These ephemeris files could not be written in %s:";
inline constexpr const char* g_strMsgEphemerisYearsMany =
    "%d years need %d ephemeris files, which takes quite some time to compute. Do you wish to create them ?";
inline constexpr const char* g_strMsgOccultationNotFound = "The occultation has not been found.";
inline constexpr const char* g_strMsgOccultationNotFoundRestart =
    "The occultation has not been found. Do you want to search from the start?";
inline constexpr const char* g_strMsgStarNotFound = "The indicated star could not be found.";
inline constexpr const char* g_strMsgStarNotFoundBegin = "The star ";
inline constexpr const char* g_strMsgStarNotFoundEnd = " could not be found.";
// The highest star number (g_szXZNumberMaxText) stands between these two.
inline constexpr const char* g_strMsgEnterStarNumberBegin = "Please enter an integer between 1 and ";
inline constexpr const char* g_strMsgEnterStarNumberEnd = ".";
inline constexpr const char* g_strMsgEnterInteger = "Please enter an integer.";
inline constexpr const char* g_strMsgEnterStarId = "Please enter a complete Star ID.";
inline constexpr const char* g_strMsgNotIdentified = "Your observation could not be identified !";
inline constexpr const char* g_strMsgCandidateTimeDiffers =
    "The observed time of occultation differs more than 10 seconds from that of the candidate star. Are you sure this is the right star ?";
inline constexpr const char* g_strMsgWitnessedMiss =
    "Did you witness a miss, i.e. only a conjunction of the moon and the star ?";

// Observations.
inline constexpr const char* g_strMsgOccultationWarning =
    "An occultation is about to occur. Get ready to time the event!";
inline constexpr const char* g_strMsgRecordObservation =
    "Did you observe that occultation and do you wish to record it?";
inline constexpr const char* g_strMsgOccultationStillToOccur =
    "You can not select an occultation that is still to occur.";
inline constexpr const char* g_strMsgSelectObservation = "Please select the observation you wish to edit first.";
inline constexpr const char* g_strMsgDeleteObservation = "Are you sure you wish to delete this observation ?";
inline constexpr const char* g_strMsgObservationsIncomplete =
    "One or more observaitons have not been specified completely. Please check them.";
inline constexpr const char* g_strMsgOccultationAlreadyOccured =
    "You can not select an occultation that has already occured.";
inline constexpr const char* g_strMsgPredictionTimeDiffers =
    "The observed time of occultation differs more than 10 seconds from the prediction time. Is the observed time correct ?";
inline constexpr const char* g_strMsgObservedTimeInFuture =
    "The observed time of occultation can not lie in the future.";
inline constexpr const char* g_strMsgNoPersonalEquation = "The Personal Equation has not been filled in.";
inline constexpr const char* g_strMsgNoCertainty = "The Certainty has not been filled in.";
inline constexpr const char* g_strMsgNoTimingMethods =
    "No Timing Methods are available. Define your timing methods. Choose Settings from the main menu and then Timing Methods.";
inline constexpr const char* g_strMsgNoTimingMethodSelected = "No Timing Method has been selected.";
inline constexpr const char* g_strMsgDecimalsDiffer =
    "The number of decimals of the observation time and accuracy should be equal.";
inline constexpr const char* g_strMsgBelowHorizon =
    "The occulted object appears to be below the horizon at the specified time. Are you sure the time of occultation is correct?";
inline constexpr const char* g_strMsgBelowLocalHorizon =
    "The occulted object is below your local horizon at the specified time. Are you sure the time of occultation is correct?";
inline constexpr const char* g_strMsgNoXZNumber = "No XZ number has been entered.";
inline constexpr const char* g_strMsgEstimateMagnitude = "Please estimate the magnitude of this unidentified star.";
inline constexpr const char* g_strMsgNoWarningMethod = "At least one type of warning method must be selected.";
// The reaction-time test: the start button's three captions, the accuracy
// of a graze, and the estimate's question (two blanks after "What").
inline constexpr const char* g_strReactionStart = "&Start";
inline constexpr const char* g_strReactionPause = "P&ause";
inline constexpr const char* g_strReactionResume = "R&esume";
inline constexpr const char* g_strReactionGrazeAccuracy = "... (graze!)";
inline constexpr const char* g_strReactionTimeQuestion = "What  do you think your reaction time was?";

// Views, reports and export.
inline constexpr const char* g_strMsgNoLimbSource = "Select at least one source of Lunar Limb Profile data.";
// Our own texts: a limb data file of a wrong length (path, its bytes, the
// bytes expected), and one that is there but cannot be read as a file, or
// whose path loops (path).
inline constexpr const char* g_strMsgLimbFileUnusable =
    "The lunar limb data file %s is not used: it has %llu bytes instead of %lu.";
inline constexpr const char* g_strMsgLimbFileFolder = "The lunar limb data file %s is not used: it is a folder.";
inline constexpr const char* g_strMsgLimbFileNotRegular =
    "The lunar limb data file %s is not used: it is a named pipe or a device, not a file.";
inline constexpr const char* g_strMsgLimbFileUnreadable = "The lunar limb data file %s is not used: it can not be read.";
inline constexpr const char* g_strMsgLimbFileLinkLoop =
    "The lunar limb data file %s is not used: its path runs into a loop of symbolic links.";
inline constexpr const char* g_strMsgFieldsTooLong =
    "The total length of the prediction fields should be less than 175 characters.";
inline constexpr const char* g_strMsgFileNameEmpty = "The filename should consist of a least 1 character.";
inline constexpr const char* g_strMsgExported = "The prediction and/or observation data have been exported.";
// After an ILOC report refused for its organisation.
inline constexpr const char* g_strMsgExportedPredictionsTable = "The predictions table has been exported.";
inline constexpr const char* g_strMsgFileNameNotPlain =
    "The filename should be a plain name, not \".\" and without \"/\", \"\\\" or \"..\".";
// Our own texts: an export file name holding a tab, a line break or another
// control character, and one longer than the export takes.
inline constexpr const char* g_strMsgFileNameControlCharacter =
    "The filename may consist of printable characters only, without a tab or a line break.";
inline constexpr const char* g_strMsgFileNameTooLong =
    "The filename may be at most 200 bytes long; a letter with an accent takes two of them, a letter of another script up to four.";
// Followed by the files, one a line, each with the cause.
inline constexpr const char* g_strMsgExportFailed = "These files could not be written; any older file was kept:";
// Edit Circumstances and Edit Object: the end of the comment line that the
// ILOC report files cannot hold.
inline constexpr const char* g_strMsgCommentsCut =
    "The comment line of an ILOC report file holds 76 characters; with these comments it loses \"%s\". Keep the comments as they are?";
inline constexpr const char* g_strMsgObjectCommentCut =
    "The comment line of an ILOC report file holds 76 characters; with this star it loses \"%s\". Shorter ILOC comments (Edit Circumstances) keep more of it.";
// Edit Settings: what, the columns, the number typed.
inline constexpr const char* g_strMsgReportNumberTooLong =
    "The ILOC report holds the %s number in %d characters; \"%s\" is longer.";
// Followed by the events, one a line: file, event number, date and time,
// and what is left out (the number, ratio and comment texts below, joined
// by "; ").
inline constexpr const char* g_strMsgExportLosses =
    "The ILOC files hold these events only in part; shorten the numbers (Edit Settings) or the ILOC comments (Edit Circumstances), or change the signal-to-noise ratio (Edit Timing), and export again:";
inline constexpr const char* g_strMsgExportEventLoss = "%s, event %d, %s %s: %s";
inline constexpr const char* g_strMsgExportNumberCut = "%s number \"%s\" written as \"%s\"";
inline constexpr const char* g_strMsgExportSignalToNoiseLeftOut =
    "signal-to-noise ratio %.1f dB left blank (its two columns hold 1 to 99 dB)";
inline constexpr const char* g_strMsgExportCommentCut = "comment line without \"%s\"";
// Shown for at most this many events, then the count of the others.
inline constexpr int g_nMsgExportLossesShown = 10;
inline constexpr const char* g_strMsgExportMoreLosses = "and %d more events";
// Our own texts: header lines cut at the line's 76 characters, followed by
// the lines, one a line: file, line name and what is left out; at most as
// many as events, then the count of the others. A station ID longer than
// its five columns is written cut on every line of its file.
inline constexpr const char* g_strMsgExportHeaderCuts =
    "The ILOC files hold these header lines and station IDs only in part; shorten the observer's, the station's or the organisation's entries and export again:";
inline constexpr const char* g_strMsgExportHeaderCut = "%s line without \"%s\"";
inline constexpr const char* g_strMsgExportStationIdCut = "station ID \"%s\" written as \"%s\"";
inline constexpr const char* g_strMsgExportMoreHeaderCuts = "and %d more header lines";
// Our own text: the predictions table and an ILOC file of one name, also
// one that differs only in upper and lower case or that a link in the
// export folder leads to.
inline constexpr const char* g_strMsgExportNamesMeet =
    "The predictions table \"%s\" and the ILOC file \"%s\" would be one file (upper and lower case are one on many disks); give one of them another name.";
// Our own text: two ILOC files of one run that a link in the export folder
// makes one file.
inline constexpr const char* g_strMsgExportIlocNamesMeet =
    "The ILOC files \"%s\" and \"%s\" would be one file; give the ILOC files another name.";

// ---- WizardTexts: the first-use tour, shown in this order -------------------

inline constexpr const char* g_strWizard1 =
    "The Qel Wizard helps you to learn the most important features of the program. It is recommended if you are a first time user. Do you want to use it?";
inline constexpr const char* g_strWizard2 =
    "First you specify the following Settings: observer, telescope, station and timing methods. These data are usually input only once and modified rarely.";
inline constexpr const char* g_strWizard3 =
    "An Observer is someone who observes lunar occultations. Once you've specified an observer, click on the Add button. You may specify an unlimited number of observers.";
inline constexpr const char* g_strWizard4 =
    "For each observer one or more Telescopes can be specified. Add those telescopes that you (might) use for occultation observations.";
inline constexpr const char* g_strWizard5 =
    "A Station is a place where a telescope is or can be located. Any place on Earth can be specified by means of its coordinates and height.";
inline constexpr const char* g_strWizard6 =
    "The Timing Methods describe the ways in which you record the timing of occultations and the means of synchronisation with a reference (clock) signal.";
inline constexpr const char* g_strWizard7 =
    "You are now ready to create a list of occultation Predictions. They can be observed using your telescope at your station. The precise number of occultations depends on the filtering algortithm you have used.";
inline constexpr const char* g_strWizard8 =
    "To record an Observation of an occultation that you have made, simply Select it from the predictions list or click the New button. Next you should Edit your observation(s).";
inline constexpr const char* g_strWizard9 =
    "Having come this far, it's a good idea to save your Qel-file by selecting Save from the File menu. Don't forget to send in your observations (see Help topic Organisations). Good luck using Qel!";
inline constexpr const char* WizardTexts[] = {g_strWizard1, g_strWizard2, g_strWizard3, g_strWizard4, g_strWizard5, g_strWizard6, g_strWizard7, g_strWizard8, g_strWizard9};

// ---- GrazeHeadingTexts: column headings of a graze limit point listing -----

inline constexpr const char* g_strGrazeHeadingGeographic =
    "Date        Time           Longitude             Latitude";
inline constexpr const char* g_strGrazeHeadingGrid = "Date        Time               X             Y";
inline constexpr const char* GrazeHeadingTexts[] = {g_strGrazeHeadingGeographic, g_strGrazeHeadingGrid};

// Column heading of the lists of prediction lines: the console, View
// Predictions, Select Grazes and Computing Predictions.
inline constexpr const char* g_strPredictionListHeading =
    "Date             Time         A   P    XZ       Mag      Alt             Az          Sun          Cusp        Phase     Aperture";

// Shown by the dialogs of commands that this version runs without their full
// dialog yet; OK and Cancel end them as the full dialog would.
inline constexpr const char* g_strDialogNotAvailable =
    "This dialog is not available in this version of Qel yet. OK and Cancel end it as the full dialog would.";
