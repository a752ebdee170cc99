#pragma once

// Part of SharedConstants.h: the texts that feed reports and summaries.

// ---- ReportAddressTable -------------------------------------------------------
// Where an organisation reports observations to by default: one entry per
// regional organisation and one for the international centre (entry 8,
// index 7), chosen by the organisation's home country. Choosing an entry
// copies its six texts into the organisation's six fields. The entries keep
// this order; their postal and e-mail addresses are placeholders (blank
// lines, the reserved ".invalid" domain) that the Organisation dialog does
// not take as filled in, so the user gives the real ones before a report
// goes out and nothing is sent to a guessed address.

struct ReportAddress {
    const char* organisation;
    const char* contact;
    const char* address1;
    const char* address2;
    const char* address3;
    const char* email;
};

inline constexpr ReportAddress ReportAddressTable[16] = {
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Australia", "occultations@australia.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Belgium", "occultations@belgium.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Brazil", "occultations@brazil.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "China", "occultations@china.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Czech Republic", "occultations@czech.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "India", "occultations@india.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Japan", "occultations@japan.invalid"},
    {"ILOC", "Hydrographic Department", " ", "Tokyo", "Japan", "iloc@iloc.invalid"},
    {"IOTA-ES", "Occultation Coordinator", " ", " ", "Germany", "occultations@iota-es.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "The Netherlands", "occultations@netherlands.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Russia", "occultations@russia.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "South Africa", "occultations@southafrica.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Spain", "occultations@spain.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "Ukraine", "occultations@ukraine.invalid"},
    {"Occultation Section", "Occultation Coordinator", " ", " ", "United Kingdom", "occultations@uk.invalid"},
    {"IOTA", "Occultation Coordinator", " ", " ", "United States", "occultations@iota.invalid"},
};

// The entry of the international centre, chosen by every country without a
// regional entry; choosing it also sets the organisation's country to Japan.
inline constexpr int g_nInternationalAddressIndex = 7;

// The home countries that choose entries 1 .. 16 (index 0 .. 15); the
// international centre's slot holds the country it sets.
inline constexpr const char* ReportAddressCountries[16] = {
    g_strCountryAustralia,     g_strCountryBelgium, g_strCountryBrazil,         g_strCountryChina,
    g_strCountryCzechRepublic, g_strCountryIndia,   g_strCountryJapan,          g_strCountryJapan,
    g_strCountryGermany,       g_strCountryTheNetherlands, g_strCountryRussia,  g_strCountrySouthAfrica,
    g_strCountrySpain,         g_strCountryUkraine, g_strCountryUnitedKingdom,  g_strCountryUnitedStates};

// ---- SummaryLabelTexts --------------------------------------------------------

// Event panel of the Moon view.
inline constexpr const char* g_strSummaryObjectName = "Object Name:";
inline constexpr const char* g_strSummaryXZNumber = "XZ Number:";
inline constexpr const char* g_strSummaryMagnitude = "Magnitude:";
inline constexpr const char* g_strSummaryDate = "Date:";
inline constexpr const char* g_strSummaryTime = "Time:";
inline constexpr const char* g_strSummaryPhenomenon = "Phenomenon:";
inline constexpr const char* g_strSummaryWattsAngle = "Watts Angle:";
inline constexpr const char* g_strSummaryCuspAngle = "Cusp Angle:";
inline constexpr const char* g_strSummaryMoonPhase = "Moon Phase:";
inline constexpr const char* g_strSummaryTerminator = "Terminator:";
inline constexpr const char* g_strSummaryAperture = "Aperture:";
inline constexpr const char* g_strSummaryGraze = "A (nearby) grazing occultation !";
inline constexpr const char* g_strSummaryNoPrediction = "No prediction information is available for this observation.";
inline constexpr const char* g_strSummaryAltitude = "Altitude:";
inline constexpr const char* g_strSummaryAzimuth = "Azimuth:";
inline constexpr const char* g_strSummarySunAltitude = "Altitude Sun:";
inline constexpr const char* g_strMoonPanelPrediction = "Prediction nr %d of %d";
inline constexpr const char* g_strMoonPanelObservation = "Observation nr %d of %d";
inline constexpr const char* g_strApertureUnknown = "Unknown";
inline constexpr const char* g_strApertureBeyond100 = "> 100 cm";
// Edit Observation dialog.
inline constexpr const char* g_strObservationXZNumber = "XZ Number:";
inline constexpr const char* g_strObservationAccuracy = "Accuracy:";
inline constexpr const char* g_strObservationReactionTime = "Reaction Time:";
inline constexpr const char* g_strObservationGraze = "Graze:  ";
inline constexpr const char* g_strObservationMagnification = "Magnification:";
inline constexpr const char* SummaryLabelTexts[] = {
    g_strSummaryObjectName,  g_strSummaryXZNumber,     g_strSummaryMagnitude,   g_strSummaryDate,
    g_strSummaryTime,        g_strSummaryPhenomenon,   g_strSummaryWattsAngle,  g_strSummaryCuspAngle,
    g_strSummaryMoonPhase,   g_strSummaryTerminator,   g_strSummaryAperture,    g_strSummaryGraze,
    g_strSummaryNoPrediction, g_strObservationXZNumber, g_strObservationAccuracy, g_strObservationReactionTime,
    g_strObservationGraze,   g_strObservationMagnification};

// ---- AddressCaptionTexts ------------------------------------------------------
// Fifteen characters each, so that the value after them starts in column 16
// of an ILOC report file's address lines.

inline constexpr const char* g_strCaptionPlaceName = "PLACE NAME     ";
inline constexpr const char* g_strCaptionAddress = "ADDRESS        ";
inline constexpr const char* g_strCaptionRepresentative = "REPRESENTATIVE ";
inline constexpr const char* g_strCaptionReportedTo = "REPORTED TO    ";
inline constexpr const char* g_strCaptionEmailAddress = "E-MAIL ADDRESS ";
inline constexpr const char* AddressCaptionTexts[] = {g_strCaptionPlaceName, g_strCaptionAddress,
                                                      g_strCaptionRepresentative, g_strCaptionReportedTo,
                                                      g_strCaptionEmailAddress};

// ---- PrintedFormTexts ---------------------------------------------------------
// The printed reports: the footer of every page and the fixed texts of the
// ILOC report form.

inline constexpr const char* g_strReportFooter = "The Selvarin (Qel), version 2.0";
inline constexpr const char* g_strFormTitle =
    "O C C U L T A T I O N   O B S E R V A T I O N S        PLACE NAME";
inline constexpr const char* g_strFormAddress = "TELESCOPES and POSITIONS      ADDRESS";
inline constexpr const char* g_strFormTelescopeTitles =
    "      Type              Aperture   Focal Length   Mounting   Driving    Longitude      Latitude        Height    Geodetic Datum";
inline constexpr const char* g_strFormRuler =
    "   1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031323334353637383940414243444546474849505152535455737475767778S1S2S3";
inline constexpr const char* g_strFormHeading1 =
    " No    Date and time (UTC)       Star Name     Station  Tl Obs Rec P MR T  PE   Acc  C S/N X Sky C T      G         T O R";
inline constexpr const char* g_strFormHeading2 =
    "     Yr Mth Dy  Hr Min Seconds  C     No                                  A  B               S T";
inline constexpr const char* g_strFormObservers = "OBSERVERS AND RECORDERS";
inline constexpr const char* g_strFormComments = "No                                    C O M M E N T S";
inline constexpr const char* g_strFormEmptySetup = "                            cm             cm";
inline constexpr const char* g_strFormReturnTo =
    "PLEASE RETURN THIS FORM TO: International Lunar Occultation Centre";
