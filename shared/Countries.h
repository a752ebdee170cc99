/*
 * Fixes the exact country strings that documents store and, through CountryNames, the zone index
 * each of them selects. CountryVariants turns a spelling offered by the dialogs into its table
 * form, whose CountryNames entry then gives the zone; a zone of -1 marks a name without a zone of
 * its own. Every constant is an inline constexpr variable, so each translation unit sees one and
 * the same pointer for a given name.
 */
#pragma once

// Part of SharedConstants.h: the countries where a station or an observer
// can be. The names are keys: a station's time zone follows from its
// country, an organisation's default report address too, and "The
// Netherlands" switches on the Dutch national grid. Compared exactly and
// case-sensitively; spellings are stored in documents and stay as they are.
//
// Grouped by time zone from the zone furthest ahead of UTC to the one
// furthest behind; the zone index is the position in the time-zone list
// (0 "-13 h" .. 21 "+0 h (UTC)" .. 35 "+12h"). The United States entries
// stand together after "Peru".

inline constexpr const char* g_strCountryAmericanSamoa = "American Samoa";
// Zone 0, the first position of the time-zone list, holds three entries; from here up to the
// United States block every entry has a zone number at least as large as the one before it.
inline constexpr const char* g_strCountryTonga = "Tonga";
inline constexpr const char* g_strCountryWesternSamoa = "Western Samoa";
// Changing any literal here changes which stored documents match, since names are compared
// exactly; a new spelling to accept belongs in CountryVariants instead.
inline constexpr const char* g_strCountryChathamIslands = "Chatham Islands";
inline constexpr const char* g_strCountryFiji = "Fiji";
inline constexpr const char* g_strCountryMarshallIslands = "Marshall Islands";
inline constexpr const char* g_strCountryNewZealand = "New Zealand";
inline constexpr const char* g_strCountryTuvalu = "Tuvalu";
inline constexpr const char* g_strCountryNauru = "Nauru";
inline constexpr const char* g_strCountryNewCaledonia = "New Caledonia";
inline constexpr const char* g_strCountrySolomonIslands = "Solomon Islands";
inline constexpr const char* g_strCountryVanuatu = "Vanuatu";
// Australia, Guam and the Northern Mariana Islands share zone 5; no entry uses zone 6, so that
// position of the list is never chosen through a country.
inline constexpr const char* g_strCountryAustralia = "Australia";
inline constexpr const char* g_strCountryGuam = "Guam";
inline constexpr const char* g_strCountryNorthernMarianaIslands = "Northern Mariana Islands";
// Zone 7 starts with Japan, and from here every zone up to 30 has at least one country.
inline constexpr const char* g_strCountryJapan = "Japan";
// The comma in "Korea, North" and "Korea, South" is part of the key, as is the trailing ", The" of
// several names further down.
inline constexpr const char* g_strCountryKoreaNorth = "Korea, North";
inline constexpr const char* g_strCountryKoreaSouth = "Korea, South";
inline constexpr const char* g_strCountryPapuaNewGuinea = "Papua New Guinea";
inline constexpr const char* g_strCountryBrunei = "Brunei";
// China is one of nine zone 8 entries; Macau follows Taiwan, so names inside a zone are not
// strictly alphabetical.
inline constexpr const char* g_strCountryChina = "China";
inline constexpr const char* g_strCountryHongKong = "Hong Kong";
inline constexpr const char* g_strCountryMalaysia = "Malaysia";
inline constexpr const char* g_strCountryMongolia = "Mongolia";
inline constexpr const char* g_strCountryPhilippines = "Philippines";
inline constexpr const char* g_strCountrySingapore = "Singapore";
inline constexpr const char* g_strCountryTaiwan = "Taiwan";
inline constexpr const char* g_strCountryMacau = "Macau";
inline constexpr const char* g_strCountryCambodia = "Cambodia";
inline constexpr const char* g_strCountryIndonesia = "Indonesia";
// Target of the dialog spelling "Loas" in CountryVariants.
inline constexpr const char* g_strCountryLaos = "Laos";
inline constexpr const char* g_strCountryThailand = "Thailand";
inline constexpr const char* g_strCountryVietnam = "Vietnam";
// The only zone 10 entry; its key includes the parenthesised "(Burma)".
inline constexpr const char* g_strCountryMyanmarBurma = "Myanmar (Burma)";
inline constexpr const char* g_strCountryBangladesh = "Bangladesh";
inline constexpr const char* g_strCountryKazakhstan = "Kazakhstan";
// Kept in this spelling because stored documents hold it; a corrected spelling would no longer
// match them.
inline constexpr const char* g_strCountryKyrgystan = "Kyrgystan";
inline constexpr const char* g_strCountryTajikistan = "Tajikistan";
// Nepal (12), Afghanistan (15) and Iran (17) are each the sole country of their zone.
inline constexpr const char* g_strCountryNepal = "Nepal";
inline constexpr const char* g_strCountryBhutan = "Bhutan";
inline constexpr const char* g_strCountryIndia = "India";
inline constexpr const char* g_strCountrySriLanka = "Sri Lanka";
inline constexpr const char* g_strCountryMaldives = "Maldives";
inline constexpr const char* g_strCountryPakistan = "Pakistan";
inline constexpr const char* g_strCountryTurkmenistan = "Turkmenistan";
// Target of the dialog spelling "Uzebekistan".
inline constexpr const char* g_strCountryUzbekistan = "Uzbekistan";
inline constexpr const char* g_strCountryAfghanistan = "Afghanistan";
inline constexpr const char* g_strCountryArmenia = "Armenia";
inline constexpr const char* g_strCountryAzerbaijan = "Azerbaijan";
inline constexpr const char* g_strCountryGeorgia = "Georgia";
inline constexpr const char* g_strCountryOman = "Oman";
inline constexpr const char* g_strCountryQatar = "Qatar";
// Written without an accent, and matched only that way.
inline constexpr const char* g_strCountryReunion = "Reunion";
inline constexpr const char* g_strCountrySeychelles = "Seychelles";
inline constexpr const char* g_strCountryUnitedArabEmirates = "United Arab Emirates";
inline constexpr const char* g_strCountryIran = "Iran";
// Zone 18 runs from Bahrein to Yemen, 22 entries.
inline constexpr const char* g_strCountryBahrein = "Bahrein";
inline constexpr const char* g_strCountryBelarus = "Belarus";
inline constexpr const char* g_strCountryComoros = "Comoros";
inline constexpr const char* g_strCountryDjibouti = "Djibouti";
inline constexpr const char* g_strCountryEritrea = "Eritrea";
inline constexpr const char* g_strCountryEstonia = "Estonia";
inline constexpr const char* g_strCountryEthiopia = "Ethiopia";
inline constexpr const char* g_strCountryIraq = "Iraq";
inline constexpr const char* g_strCountryKenya = "Kenya";
inline constexpr const char* g_strCountryKuwait = "Kuwait";
inline constexpr const char* g_strCountryLatvia = "Latvia";
inline constexpr const char* g_strCountryLithuania = "Lithuania";
inline constexpr const char* g_strCountryMadagascar = "Madagascar";
inline constexpr const char* g_strCountryMoldova = "Moldova";
inline constexpr const char* g_strCountryRussia = "Russia";
inline constexpr const char* g_strCountrySaudiArabia = "Saudi Arabia";
inline constexpr const char* g_strCountrySomalia = "Somalia";
inline constexpr const char* g_strCountryTanzania = "Tanzania";
inline constexpr const char* g_strCountryTurkey = "Turkey";
inline constexpr const char* g_strCountryUganda = "Uganda";
inline constexpr const char* g_strCountryUkraine = "Ukraine";
inline constexpr const char* g_strCountryYemen = "Yemen";
// Zone 19 runs from Botswana to Zimbabwe, 26 entries.
inline constexpr const char* g_strCountryBotswana = "Botswana";
inline constexpr const char* g_strCountryBulgaria = "Bulgaria";
inline constexpr const char* g_strCountryBurundi = "Burundi";
inline constexpr const char* g_strCountryCyprus = "Cyprus";
inline constexpr const char* g_strCountryEgypt = "Egypt";
inline constexpr const char* g_strCountryFinland = "Finland";
inline constexpr const char* g_strCountryGazaStrip = "Gaza Strip";
inline constexpr const char* g_strCountryGreece = "Greece";
inline constexpr const char* g_strCountryIsrael = "Israel";
inline constexpr const char* g_strCountryJordan = "Jordan";
inline constexpr const char* g_strCountryLebanon = "Lebanon";
inline constexpr const char* g_strCountryLesotho = "Lesotho";
inline constexpr const char* g_strCountryMalawi = "Malawi";
inline constexpr const char* g_strCountryMayotte = "Mayotte";
inline constexpr const char* g_strCountryMozambique = "Mozambique";
inline constexpr const char* g_strCountryNamibia = "Namibia";
inline constexpr const char* g_strCountryRomania = "Romania";
inline constexpr const char* g_strCountryRwanda = "Rwanda";
inline constexpr const char* g_strCountrySouthAfrica = "South Africa";
// The article follows a comma, as in "Gambia, The" and "Bahamas, The"; "The Sudan" would not match
// this key.
inline constexpr const char* g_strCountrySudanThe = "Sudan, The";
inline constexpr const char* g_strCountrySwaziland = "Swaziland";
inline constexpr const char* g_strCountrySyria = "Syria";
inline constexpr const char* g_strCountryWestBank = "West Bank";
inline constexpr const char* g_strCountryZaire = "Zaire";
inline constexpr const char* g_strCountryZambia = "Zambia";
inline constexpr const char* g_strCountryZimbabwe = "Zimbabwe";
// Zone 20, the largest group, runs from Albania to Gabon with 40 entries, one place before the UTC
// index 21.
inline constexpr const char* g_strCountryAlbania = "Albania";
inline constexpr const char* g_strCountryAndorra = "Andorra";
inline constexpr const char* g_strCountryAngola = "Angola";
inline constexpr const char* g_strCountryAustria = "Austria";
inline constexpr const char* g_strCountryBelgium = "Belgium";
inline constexpr const char* g_strCountryBenin = "Benin";
inline constexpr const char* g_strCountryBosniaAndHerzegovina = "Bosnia and Herzegovina";
inline constexpr const char* g_strCountryCameroon = "Cameroon";
inline constexpr const char* g_strCountryCentralAfricanRepublic = "Central African Republic";
inline constexpr const char* g_strCountryChad = "Chad";
inline constexpr const char* g_strCountryCongo = "Congo";
inline constexpr const char* g_strCountryCroatia = "Croatia";
inline constexpr const char* g_strCountryCzechRepublic = "Czech Republic";
inline constexpr const char* g_strCountryDenmark = "Denmark";
// Target of the dialog spelling "Equatorial Guinee".
inline constexpr const char* g_strCountryEquatorialGuinea = "Equatorial Guinea";
inline constexpr const char* g_strCountryFrance = "France";
inline constexpr const char* g_strCountryGermany = "Germany";
inline constexpr const char* g_strCountryHungary = "Hungary";
inline constexpr const char* g_strCountryItaly = "Italy";
inline constexpr const char* g_strCountryLibya = "Libya";
inline constexpr const char* g_strCountryLiechtenstein = "Liechtenstein";
inline constexpr const char* g_strCountryLuxembourg = "Luxembourg";
inline constexpr const char* g_strCountryMacedonia = "Macedonia";
inline constexpr const char* g_strCountryMalta = "Malta";
inline constexpr const char* g_strCountryMonaco = "Monaco";
// The key that switches on the Dutch national grid, so the leading "The " and the capitals must
// match exactly.
inline constexpr const char* g_strCountryTheNetherlands = "The Netherlands";
inline constexpr const char* g_strCountryNiger = "Niger";
inline constexpr const char* g_strCountryNigeria = "Nigeria";
inline constexpr const char* g_strCountryNorway = "Norway";
inline constexpr const char* g_strCountryPoland = "Poland";
inline constexpr const char* g_strCountrySaoTomeAndPrincipe = "Sao Tome and Principe";
inline constexpr const char* g_strCountrySanMarino = "San Marino";
inline constexpr const char* g_strCountrySlovakia = "Slovakia";
inline constexpr const char* g_strCountrySlovenia = "Slovenia";
inline constexpr const char* g_strCountrySpain = "Spain";
inline constexpr const char* g_strCountrySweden = "Sweden";
inline constexpr const char* g_strCountrySwitzerland = "Switzerland";
// Spelled as stored in documents.
inline constexpr const char* g_strCountryTunesia = "Tunesia";
inline constexpr const char* g_strCountryYugoslavia = "Yugoslavia";
// Listed after Yugoslavia yet still zone 20, so order inside a zone carries no meaning.
inline constexpr const char* g_strCountryGabon = "Gabon";
// Zone 21 starts here, the index the header marks as UTC and the value CTimeZone::m_nZone starts
// with and falls back to.
inline constexpr const char* g_strCountryAlgeria = "Algeria";
inline constexpr const char* g_strCountryBurkinaFaso = "Burkina Faso";
inline constexpr const char* g_strCountryCoteDIvoire = "Cote d'Ivoire";
inline constexpr const char* g_strCountryGambiaThe = "Gambia, The";
inline constexpr const char* g_strCountryGhana = "Ghana";
inline constexpr const char* g_strCountryGibraltar = "Gibraltar";
// Target of the dialog spelling "Guernesey".
inline constexpr const char* g_strCountryGuernsey = "Guernsey";
inline constexpr const char* g_strCountryGuinea = "Guinea";
// Stored without a hyphen; the dialogs' "Guinea-Bissau" maps here.
inline constexpr const char* g_strCountryGuineaBissau = "Guinea Bissau";
inline constexpr const char* g_strCountryIceland = "Iceland";
inline constexpr const char* g_strCountryIreland = "Ireland";
inline constexpr const char* g_strCountryIsleOfMan = "Isle of Man";
inline constexpr const char* g_strCountryJersey = "Jersey";
inline constexpr const char* g_strCountryLiberia = "Liberia";
inline constexpr const char* g_strCountryMali = "Mali";
inline constexpr const char* g_strCountryMauritania = "Mauritania";
inline constexpr const char* g_strCountryMorocco = "Morocco";
inline constexpr const char* g_strCountryPortugal = "Portugal";
inline constexpr const char* g_strCountrySenegal = "Senegal";
inline constexpr const char* g_strCountrySierraLeone = "Sierra Leone";
inline constexpr const char* g_strCountryTogo = "Togo";
inline constexpr const char* g_strCountryUnitedKingdom = "United Kingdom";
inline constexpr const char* g_strCountryWesternSahara = "Western Sahara";
// Cape Verde and the Faroa Islands form zone 22; Uruguay alone is 23 and Suriname alone is 25.
inline constexpr const char* g_strCountryCapeVerde = "Cape Verde";
// Target of the dialogs' "Faroe Islands".
inline constexpr const char* g_strCountryFaroaIslands = "Faroa Islands";
inline constexpr const char* g_strCountryUruguay = "Uruguay";
inline constexpr const char* g_strCountryArgentina = "Argentina";
inline constexpr const char* g_strCountryBrazil = "Brazil";
// The key ends with a space; the dialogs' "French Guiana" without it is a different string that
// CountryVariants maps to this one.
inline constexpr const char* g_strCountryFrenchGuiana = "French Guiana ";
inline constexpr const char* g_strCountryGreenland = "Greenland";
inline constexpr const char* g_strCountryGuyana = "Guyana";
inline constexpr const char* g_strCountrySuriname = "Suriname";
// Zone 26 runs from Antigua and Barbuda to the Virgin Islands, 21 entries.
inline constexpr const char* g_strCountryAntiguaAndBarbuda = "Antigua and Barbuda";
inline constexpr const char* g_strCountryAruba = "Aruba";
inline constexpr const char* g_strCountryBarbados = "Barbados";
inline constexpr const char* g_strCountryBermuda = "Bermuda";
inline constexpr const char* g_strCountryBolivia = "Bolivia";
inline constexpr const char* g_strCountryChile = "Chile";
inline constexpr const char* g_strCountryDominica = "Dominica";
inline constexpr const char* g_strCountryDominicanRepublic = "Dominican Republic";
inline constexpr const char* g_strCountryGrenada = "Grenada";
inline constexpr const char* g_strCountryGuadeloupe = "Guadeloupe";
inline constexpr const char* g_strCountryMartinique = "Martinique";
inline constexpr const char* g_strCountryMauritius = "Mauritius";
inline constexpr const char* g_strCountryNetherlandsAntilles = "Netherlands Antilles";
inline constexpr const char* g_strCountryParaguay = "Paraguay";
inline constexpr const char* g_strCountryPuertoRico = "Puerto Rico";
inline constexpr const char* g_strCountryStKittsAndNevis = "St. Kitts and Nevis";
inline constexpr const char* g_strCountryStLucia = "St. Lucia";
inline constexpr const char* g_strCountryStVincentAndTheGrenadines = "St. Vincent and the Grenadines";
inline constexpr const char* g_strCountryTrinidadAndTobago = "Trinidad and Tobago";
inline constexpr const char* g_strCountryVenezuela = "Venezuela";
// Target of the dialogs' "Virgin Islands (U.S.)".
inline constexpr const char* g_strCountryVirginIslands = "Virgin Islands";
// Zone 27 starts here and holds ten entries, the last of them United States (East).
inline constexpr const char* g_strCountryBahamasThe = "Bahamas, The";
inline constexpr const char* g_strCountryCanada = "Canada";
inline constexpr const char* g_strCountryColombia = "Colombia";
inline constexpr const char* g_strCountryCuba = "Cuba";
inline constexpr const char* g_strCountryEcuador = "Ecuador";
inline constexpr const char* g_strCountryHaiti = "Haiti";
inline constexpr const char* g_strCountryJamaica = "Jamaica";
inline constexpr const char* g_strCountryPanama = "Panama";
inline constexpr const char* g_strCountryPeru = "Peru";
// The four regional entries take zones 27, 28, 29 and 30 in turn, one step apart.
inline constexpr const char* g_strCountryUnitedStatesEast = "United States (East)";
inline constexpr const char* g_strCountryUnitedStatesMidWest = "United States (Mid-West)";
inline constexpr const char* g_strCountryUnitedStatesMountain = "United States (Mountain)";
inline constexpr const char* g_strCountryUnitedStatesWest = "United States (West)";
// Gets zone -1 in CountryNames, which is no list position, so code that indexes by zone has to
// skip it.
inline constexpr const char* g_strCountryUnitedStates = "United States";
// After the United States block zones drop back to 28, so CountryNames as a whole is not sorted by
// zone and a search cannot stop early on order.
inline constexpr const char* g_strCountryBelize = "Belize";
inline constexpr const char* g_strCountryCostaRica = "Costa Rica";
inline constexpr const char* g_strCountryElSalvador = "El Salvador";
inline constexpr const char* g_strCountryGuatemala = "Guatemala";
inline constexpr const char* g_strCountryHonduras = "Honduras";
inline constexpr const char* g_strCountryMexico = "Mexico";
inline constexpr const char* g_strCountryNicaragua = "Nicaragua";
// French Polynesia, Kiribati and Micronesia take zones 33, 34 and 35; zones 31 and 32 have no
// country.
inline constexpr const char* g_strCountryFrenchPolynesia = "French Polynesia";
inline constexpr const char* g_strCountryKiribati = "Kiribati";
// Last entry, with zone 35, the final index of the list.
inline constexpr const char* g_strCountryMicronesia = "Micronesia";

// One entry per country, in the order above. Zone -1: no zone of its own
// ("United States" only chooses a report address).
struct CountryZone {
    // One of the constants above; a match against it is exact and case-sensitive.
    const char* name;
    // Either a list position from 0 to 35 or -1.
    int zone;
};

// A new country needs both its constant above and an entry here in the matching place, or it has
// no zone.
inline constexpr CountryZone CountryNames[] = {
    {g_strCountryAmericanSamoa, 0},
    {g_strCountryTonga, 0},
    {g_strCountryWesternSamoa, 0},
    {g_strCountryChathamIslands, 1},
    {g_strCountryFiji, 2},
    {g_strCountryMarshallIslands, 2},
    {g_strCountryNewZealand, 2},
    {g_strCountryTuvalu, 2},
    {g_strCountryNauru, 3},
    {g_strCountryNewCaledonia, 4},
    {g_strCountrySolomonIslands, 4},
    {g_strCountryVanuatu, 4},
    {g_strCountryAustralia, 5},
    {g_strCountryGuam, 5},
    {g_strCountryNorthernMarianaIslands, 5},
    {g_strCountryJapan, 7},
    {g_strCountryKoreaNorth, 7},
    {g_strCountryKoreaSouth, 7},
    {g_strCountryPapuaNewGuinea, 7},
    {g_strCountryBrunei, 8},
    {g_strCountryChina, 8},
    {g_strCountryHongKong, 8},
    {g_strCountryMalaysia, 8},
    {g_strCountryMongolia, 8},
    {g_strCountryPhilippines, 8},
    {g_strCountrySingapore, 8},
    {g_strCountryTaiwan, 8},
    {g_strCountryMacau, 8},
    {g_strCountryCambodia, 9},
    {g_strCountryIndonesia, 9},
    {g_strCountryLaos, 9},
    {g_strCountryThailand, 9},
    {g_strCountryVietnam, 9},
    {g_strCountryMyanmarBurma, 10},
    {g_strCountryBangladesh, 11},
    {g_strCountryKazakhstan, 11},
    {g_strCountryKyrgystan, 11},
    {g_strCountryTajikistan, 11},
    {g_strCountryNepal, 12},
    {g_strCountryBhutan, 13},
    {g_strCountryIndia, 13},
    {g_strCountrySriLanka, 13},
    {g_strCountryMaldives, 14},
    {g_strCountryPakistan, 14},
    {g_strCountryTurkmenistan, 14},
    {g_strCountryUzbekistan, 14},
    {g_strCountryAfghanistan, 15},
    {g_strCountryArmenia, 16},
    {g_strCountryAzerbaijan, 16},
    {g_strCountryGeorgia, 16},
    {g_strCountryOman, 16},
    {g_strCountryQatar, 16},
    {g_strCountryReunion, 16},
    {g_strCountrySeychelles, 16},
    {g_strCountryUnitedArabEmirates, 16},
    {g_strCountryIran, 17},
    {g_strCountryBahrein, 18},
    {g_strCountryBelarus, 18},
    {g_strCountryComoros, 18},
    {g_strCountryDjibouti, 18},
    {g_strCountryEritrea, 18},
    {g_strCountryEstonia, 18},
    {g_strCountryEthiopia, 18},
    {g_strCountryIraq, 18},
    {g_strCountryKenya, 18},
    {g_strCountryKuwait, 18},
    {g_strCountryLatvia, 18},
    {g_strCountryLithuania, 18},
    {g_strCountryMadagascar, 18},
    {g_strCountryMoldova, 18},
    {g_strCountryRussia, 18},
    {g_strCountrySaudiArabia, 18},
    {g_strCountrySomalia, 18},
    {g_strCountryTanzania, 18},
    {g_strCountryTurkey, 18},
    {g_strCountryUganda, 18},
    {g_strCountryUkraine, 18},
    {g_strCountryYemen, 18},
    {g_strCountryBotswana, 19},
    {g_strCountryBulgaria, 19},
    {g_strCountryBurundi, 19},
    {g_strCountryCyprus, 19},
    {g_strCountryEgypt, 19},
    {g_strCountryFinland, 19},
    {g_strCountryGazaStrip, 19},
    {g_strCountryGreece, 19},
    {g_strCountryIsrael, 19},
    {g_strCountryJordan, 19},
    {g_strCountryLebanon, 19},
    {g_strCountryLesotho, 19},
    {g_strCountryMalawi, 19},
    {g_strCountryMayotte, 19},
    {g_strCountryMozambique, 19},
    {g_strCountryNamibia, 19},
    {g_strCountryRomania, 19},
    {g_strCountryRwanda, 19},
    {g_strCountrySouthAfrica, 19},
    {g_strCountrySudanThe, 19},
    {g_strCountrySwaziland, 19},
    {g_strCountrySyria, 19},
    {g_strCountryWestBank, 19},
    {g_strCountryZaire, 19},
    {g_strCountryZambia, 19},
    {g_strCountryZimbabwe, 19},
    {g_strCountryAlbania, 20},
    {g_strCountryAndorra, 20},
    {g_strCountryAngola, 20},
    {g_strCountryAustria, 20},
    {g_strCountryBelgium, 20},
    {g_strCountryBenin, 20},
    {g_strCountryBosniaAndHerzegovina, 20},
    {g_strCountryCameroon, 20},
    {g_strCountryCentralAfricanRepublic, 20},
    {g_strCountryChad, 20},
    {g_strCountryCongo, 20},
    {g_strCountryCroatia, 20},
    {g_strCountryCzechRepublic, 20},
    {g_strCountryDenmark, 20},
    {g_strCountryEquatorialGuinea, 20},
    {g_strCountryFrance, 20},
    {g_strCountryGermany, 20},
    {g_strCountryHungary, 20},
    {g_strCountryItaly, 20},
    {g_strCountryLibya, 20},
    {g_strCountryLiechtenstein, 20},
    {g_strCountryLuxembourg, 20},
    {g_strCountryMacedonia, 20},
    {g_strCountryMalta, 20},
    {g_strCountryMonaco, 20},
    {g_strCountryTheNetherlands, 20},
    {g_strCountryNiger, 20},
    {g_strCountryNigeria, 20},
    {g_strCountryNorway, 20},
    {g_strCountryPoland, 20},
    {g_strCountrySaoTomeAndPrincipe, 20},
    {g_strCountrySanMarino, 20},
    {g_strCountrySlovakia, 20},
    {g_strCountrySlovenia, 20},
    {g_strCountrySpain, 20},
    {g_strCountrySweden, 20},
    {g_strCountrySwitzerland, 20},
    {g_strCountryTunesia, 20},
    {g_strCountryYugoslavia, 20},
    {g_strCountryGabon, 20},
    {g_strCountryAlgeria, 21},
    {g_strCountryBurkinaFaso, 21},
    {g_strCountryCoteDIvoire, 21},
    {g_strCountryGambiaThe, 21},
    {g_strCountryGhana, 21},
    {g_strCountryGibraltar, 21},
    {g_strCountryGuernsey, 21},
    {g_strCountryGuinea, 21},
    {g_strCountryGuineaBissau, 21},
    {g_strCountryIceland, 21},
    {g_strCountryIreland, 21},
    {g_strCountryIsleOfMan, 21},
    {g_strCountryJersey, 21},
    {g_strCountryLiberia, 21},
    {g_strCountryMali, 21},
    {g_strCountryMauritania, 21},
    {g_strCountryMorocco, 21},
    {g_strCountryPortugal, 21},
    {g_strCountrySenegal, 21},
    {g_strCountrySierraLeone, 21},
    {g_strCountryTogo, 21},
    {g_strCountryUnitedKingdom, 21},
    {g_strCountryWesternSahara, 21},
    {g_strCountryCapeVerde, 22},
    {g_strCountryFaroaIslands, 22},
    {g_strCountryUruguay, 23},
    {g_strCountryArgentina, 24},
    {g_strCountryBrazil, 24},
    {g_strCountryFrenchGuiana, 24},
    {g_strCountryGreenland, 24},
    {g_strCountryGuyana, 24},
    {g_strCountrySuriname, 25},
    {g_strCountryAntiguaAndBarbuda, 26},
    {g_strCountryAruba, 26},
    {g_strCountryBarbados, 26},
    {g_strCountryBermuda, 26},
    {g_strCountryBolivia, 26},
    {g_strCountryChile, 26},
    {g_strCountryDominica, 26},
    {g_strCountryDominicanRepublic, 26},
    {g_strCountryGrenada, 26},
    {g_strCountryGuadeloupe, 26},
    {g_strCountryMartinique, 26},
    {g_strCountryMauritius, 26},
    {g_strCountryNetherlandsAntilles, 26},
    {g_strCountryParaguay, 26},
    {g_strCountryPuertoRico, 26},
    {g_strCountryStKittsAndNevis, 26},
    {g_strCountryStLucia, 26},
    {g_strCountryStVincentAndTheGrenadines, 26},
    {g_strCountryTrinidadAndTobago, 26},
    {g_strCountryVenezuela, 26},
    {g_strCountryVirginIslands, 26},
    {g_strCountryBahamasThe, 27},
    {g_strCountryCanada, 27},
    {g_strCountryColombia, 27},
    {g_strCountryCuba, 27},
    {g_strCountryEcuador, 27},
    {g_strCountryHaiti, 27},
    {g_strCountryJamaica, 27},
    {g_strCountryPanama, 27},
    {g_strCountryPeru, 27},
    {g_strCountryUnitedStatesEast, 27},
    {g_strCountryUnitedStatesMidWest, 28},
    {g_strCountryUnitedStatesMountain, 29},
    {g_strCountryUnitedStatesWest, 30},
    {g_strCountryUnitedStates, -1},
    {g_strCountryBelize, 28},
    {g_strCountryCostaRica, 28},
    {g_strCountryElSalvador, 28},
    {g_strCountryGuatemala, 28},
    {g_strCountryHonduras, 28},
    {g_strCountryMexico, 28},
    {g_strCountryNicaragua, 28},
    {g_strCountryFrenchPolynesia, 33},
    {g_strCountryKiribati, 34},
    {g_strCountryMicronesia, 35},
};
// Derived from the array size at compile time, so adding or removing an entry updates it; valid
// indices run from 0 to g_nCountryCount - 1.
inline constexpr int g_nCountryCount = static_cast<int>(sizeof(CountryNames) / sizeof(CountryNames[0]));

// The country lists of the Observer, Station and Organisation dialogs write
// eight countries otherwise; such a form, stored in a document, finds the
// zone of its table form above.
inline constexpr const char* g_strCountryEquatorialGuinee = "Equatorial Guinee";
// Maps to "Faroa Islands".
inline constexpr const char* g_strCountryFaroeIslands = "Faroe Islands";
// Same text as the stored key but without its trailing space.
inline constexpr const char* g_strCountryFrenchGuianaListed = "French Guiana";
inline constexpr const char* g_strCountryGuernesey = "Guernesey";
inline constexpr const char* g_strCountryGuineaHyphenBissau = "Guinea-Bissau";
// Maps to "Laos".
inline constexpr const char* g_strCountryLoas = "Loas";
inline constexpr const char* g_strCountryUzebekistan = "Uzebekistan";
// Maps to the plain "Virgin Islands" key.
inline constexpr const char* g_strCountryVirginIslandsUS = "Virgin Islands (U.S.)";

// One dialog spelling paired with its CountryNames form; translation goes one way, listed to name.
struct CountryVariant {
    const char* listed;  // as the dialogs offer it
    const char* name;    // as CountryNames holds it
};

// Eight pairs; a name not listed here is used as it is.
inline constexpr CountryVariant CountryVariants[] = {
    {g_strCountryEquatorialGuinee, g_strCountryEquatorialGuinea},
    {g_strCountryFaroeIslands, g_strCountryFaroaIslands},
    {g_strCountryFrenchGuianaListed, g_strCountryFrenchGuiana},
    {g_strCountryGuernesey, g_strCountryGuernsey},
    {g_strCountryGuineaHyphenBissau, g_strCountryGuineaBissau},
    {g_strCountryLoas, g_strCountryLaos},
    {g_strCountryUzebekistan, g_strCountryUzbekistan},
    {g_strCountryVirginIslandsUS, g_strCountryVirginIslands},
};
