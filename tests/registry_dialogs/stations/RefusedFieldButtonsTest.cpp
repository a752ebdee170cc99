// The Station dialog's buttons with a field its check refuses.

#include "RefusedClick.h"
#include "StationTestSupport.h"

using namespace station_dialog_test;

namespace {

// Every button that takes the fields stops at a refused one, before it
// opens the Map, Local Horizon or XY Coordinates dialog: the refusal once,
// the field as typed with the focus, the station as stored.
TEST_F(StationDialog, ARefusedFieldStopsEveryButton)
{
    const UINT buttons[] = {IDC_STATION_ADD, IDC_STATION_UPDATE, IDC_STATION_MAP, IDC_STATION_HORIZON,
                            IDC_STATION_XY};
    ui.ExpectDialog(IDD_STATION, [this, &buttons](DialogDriver& d) {
        EnterExample(d);
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(d.Count(IDC_STATION_LIST), 1);
        for (const UINT button : buttons) {
            SCOPED_TRACE(::testing::Message() << "button " << button);
            ExpectRefusedClick(ui, d, IDC_STATION_HEIGHT, "high", "\"Height\": Please enter a number.", button);
            EXPECT_EQ(d.Count(IDC_STATION_LIST), 1);
            EXPECT_STREQ(kExampleLine, d.Item(IDC_STATION_LIST, 0).c_str());
        }
        d.Type(IDC_STATION_HEIGHT, "3.4");
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(m_doc.m_settings.m_stations.GetCount(), 1);
    const CStation* station = m_doc.m_settings.m_stations.GetHead();
    EXPECT_STREQ(kExampleLine, station->m_strLine.c_str());
    EXPECT_EQ(station->m_map.m_nYear, CStation().m_map.m_nYear);
    EXPECT_EQ(station->m_horizon.m_nOnOff, CStation().m_horizon.m_nOnOff);
}

}  // namespace
