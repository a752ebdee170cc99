/*
 * Sets up station dialog tests. SetUp first runs the base GUI setup, then adds to the test
 * document's settings an observer with a city and country, plus a telescope and a timing method
 * tied to that observer. EnterExample types one complete station into a driven dialog, and
 * kExampleLine is the list line that entry is expected to produce.
 */
#pragma once

// A registry with one observer in Utrecht and his telescope, and the keys a
// user presses to enter the example station.

#include "GuiTestSupport.h"
#include "RegistryTestSupport.h"
#include "registry/dialogs/stations/StationDlg.h"

namespace station_dialog_test {

using platform::gui::DialogDriver;

class StationDialog : public GuiTest {
protected:
    void SetUp() override
    {
        // The base GUI setup runs first; only then are the document's settings filled.
        GuiTest::SetUp();
        CSettings& settings = m_doc.m_settings;
        m_pObserver = registry_test::AddObserver(settings, "Ann");
        m_pObserver->m_strCity = "Utrecht";
        m_pObserver->m_strCountry = "The Netherlands";
        m_pTelescope = registry_test::AddTelescope(settings, m_pObserver, "20 cm Newton");
        registry_test::AddTimingMethod(settings, m_pObserver, "Stopwatch");
    }

    // 52 5 10.123 N, 5 7 30.5 E, 3.4 m, WGS84.
    static void EnterExample(DialogDriver& d)
    {
        d.Type(IDC_STATION_OBSERVATORY, "Sonnenborgh");
        d.Type(IDC_STATION_ID, "SONN");
        d.Type(IDC_STATION_LAT_DEGREES, "52");
        d.Type(IDC_STATION_LAT_MINUTES, "5");
        d.Type(IDC_STATION_LAT_SECONDS, "10.123");
        d.Type(IDC_STATION_LON_DEGREES, "5");
        d.Type(IDC_STATION_LON_MINUTES, "7");
        d.Type(IDC_STATION_LON_SECONDS, "30.5");
        d.Type(IDC_STATION_HEIGHT, "3.4");
        d.Type(IDC_STATION_DATUM, "WGS84");
    }

    // Its settings receive the observer, telescope and timing method; the two pointers below hold
    // what the registry helpers returned for them.
    registry_test::TestDocument m_doc;
    CObserver* m_pObserver = nullptr;
    CTelescope* m_pTelescope = nullptr;
    CPredictionGridChoice m_grid;
};

// Shows how the typed example is formatted: seconds go to two places (10.123 to 10.12, 30.5 to
// 30.50), minutes are zero-padded (5 to 05), and the height 3.4 shows as 3 m. The city comes from
// the observer, and the telescope name comes last.
inline const char* const kExampleLine =
    "Sonnenborgh\tUtrecht\tSONN\t52 05 10.12 North    5 07 30.50 East\tHeight =   3 m\tWGS84\t20 cm Newton";

} // namespace station_dialog_test
