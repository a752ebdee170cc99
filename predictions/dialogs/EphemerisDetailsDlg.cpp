/*
 * Shows one record of the month table at a time, the one at index m_nRecord. Its radian values are
 * turned into date, degree and hour or degree-minute-second texts. The template is built from
 * groups of label/value rows, and ShowRecord fills every value and enables the stepping buttons.
 * The Previous button carries IDCANCEL, so OnCancel steps back one record instead of closing,
 * while OnNext steps forward. Both stay between nFirstOwnRecord and m_nLastRecord.
 */
#include "predictions/dialogs/EphemerisDetailsDlg.h"

#include <cmath>

#include "common/Common.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

// The first record of the month itself (0 h on the 1st).
constexpr int nFirstOwnRecord = 8;
// Divided by the sine of the Moon's parallax, this radius gives the Moon's distance in km.
constexpr double dEarthRadius = 6378.14;  // km

double Degrees(double radians)
{
    ConvertRadiansToDegrees(&radians);
    return radians;
}

// Used for right ascensions and ecliptic longitudes, while declinations and latitudes keep their
// sign through Degrees.
double Degrees0To360(double radians)
{
    double degrees = Degrees(radians);
    Reduce_0_360(&degrees);
    return degrees;
}

CString DegreesText(double degrees)
{
    CString text;
    text.Format("%f\xB0", degrees);
    return text;
}

CString HmsText(double degrees)
{
    int h = 0, m = 0;
    double s = 0.0;
    CString text;
    // The hour, minute and second outputs are discarded; only the formatted text is used.
    ConvertDegreesToHMS(degrees, &h, &m, &s, &text);
    return text;
}

CString DmsText(double degrees)
{
    int d = 0, m = 0;
    double s = 0.0;
    CString text;
    ConvertDegreesToDMS(degrees, &d, &m, &s, &text);
    return text;
}

}  // namespace

CEphemerisDetailsDlg::CEphemerisDetailsDlg(CWnd* pParentWnd) : CDialog(IDD_EPHEMERIS_DETAILS, pParentWnd)
{
    // The Next button has no default handler, so its click is mapped here.
    MapClicked(IDC_ED_NEXT, &CEphemerisDetailsDlg::OnNext);
}

void CEphemerisDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Monthly Ephemeris Details").Size(370, 196);
    struct Field {
        const char* label;
        UINT id;
    };
    auto group = [&t](const char* title, int x, int y, int cx, std::initializer_list<Field> fields) {
        // Rows start 12 units under the group's top and step by 11, and the box closes 3 units
        // below the last row, so seven rows give a height of 12 + 77 + 3 = 92.
        int row = y + 12;
        for (const Field& f : fields) {
            if (f.id == 0) {  // a heading inside the group
                t.LText(f.label, IDC_STATIC, x + 6, row, cx - 12, 8);
            } else {
                t.LText(f.label, IDC_STATIC, x + 6, row, 62, 8);
                t.LText("", f.id, x + 70, row, cx - 76, 8);
            }
            row += 11;
        }
        t.GroupBox(title, IDC_STATIC, x, y, cx, row - y + 3);
    };
    group("Earth", 7, 7, 175,
          {{"Date:", IDC_ED_DATE},
           {"Time:", IDC_ED_TIME},
           {"Siderial Time:", IDC_ED_SIDEREAL_TIME},
           {"Obliquity Ecliptic:", IDC_ED_OBLIQUITY},
           {"Nutation", 0},
           {"Longitude:", IDC_ED_NUTATION_LONGITUDE},
           {"Latitude:", IDC_ED_NUTATION_OBLIQUITY}});
    group("Sun", 7, 98, 175,
          {{"Right Ascension:", IDC_ED_SUN_RA},
           {"Declination:", IDC_ED_SUN_DEC},
           {"Theta:", IDC_ED_SUN_THETA},
           {"Lambda:", IDC_ED_SUN_LAMBDA},
           {"Beta:", IDC_ED_SUN_BETA},
           {"Distance:", IDC_ED_SUN_DISTANCE}});
    group("Moon", 188, 7, 175,
          {{"Right Ascension:", IDC_ED_MOON_RA},
           {"Declination:", IDC_ED_MOON_DEC},
           {"Lambda:", IDC_ED_MOON_LAMBDA},
           {"Beta:", IDC_ED_MOON_BETA},
           {"Rotation Angle:", IDC_ED_MOON_ROTATION},
           {"Parallax:", IDC_ED_MOON_PARALLAX},
           {"Distance:", IDC_ED_MOON_DISTANCE},
           {"Libration", 0},
           {"Longitude:", IDC_ED_LIBRATION_LONGITUDE},
           {"Latitude:", IDC_ED_LIBRATION_LATITUDE}});
    t.PushButton("<<&Previous", IDCANCEL, 196, 174, 50, 14);
    t.PushButton("&Next>>", IDC_ED_NEXT, 252, 174, 50, 14);
    t.DefPushButton("&OK", IDOK, 313, 174, 50, 14);
}

BOOL CEphemerisDetailsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowRecord();
    return TRUE;
}

void CEphemerisDetailsDlg::ShowRecord()
{
    // m_nRecord must index an existing record of the table; the stepping keeps it within
    // nFirstOwnRecord..m_nLastRecord.
    const double* v = m_pMonths->m_records[m_nRecord].m_dValues;
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(v[CEphemerisRecord::nJulianDate], &era, &year, &month, &day, &hour, &minute, &seconds);
    CString date, time;
    ConvertDMYToDate(day, month, year, era, &date);
    // Only the record's hour is shown; minutes and seconds are passed as zero.
    ConvertHMSToTime(hour, 0, 0.0, 10.0, &time);
    CString distance;
    // With a parallax of 0.0166 rad, the sine is about 0.0166, giving about 384,000 km.
    distance.Format("%.0f km", dEarthRadius / std::sin(v[CEphemerisRecord::nMoonParallax]));
    CString sunDistance;
    sunDistance.Format("%f AU", v[CEphemerisRecord::nSunDistance]);

    const struct {
        UINT id;
        CString text;
    } fields[] = {
        {IDC_ED_DATE, date},
        {IDC_ED_TIME, time + " " + "UTC"},
        {IDC_ED_SIDEREAL_TIME, HmsText(Degrees(v[CEphemerisRecord::nSiderealTime]))},
        {IDC_ED_OBLIQUITY, DegreesText(Degrees(v[CEphemerisRecord::nMeanObliquity]))},
        {IDC_ED_NUTATION_LONGITUDE, DegreesText(Degrees(v[CEphemerisRecord::nNutationLongitude]))},
        {IDC_ED_NUTATION_OBLIQUITY, DegreesText(Degrees(v[CEphemerisRecord::nNutationObliquity]))},
        {IDC_ED_SUN_RA, HmsText(Degrees0To360(v[CEphemerisRecord::nSunRightAscension]))},
        {IDC_ED_SUN_DEC, DmsText(Degrees(v[CEphemerisRecord::nSunDeclination]))},
        {IDC_ED_SUN_THETA, DegreesText(Degrees0To360(v[CEphemerisRecord::nSunTheta]))},
        {IDC_ED_SUN_LAMBDA, DegreesText(Degrees0To360(v[CEphemerisRecord::nSunLongitude]))},
        {IDC_ED_SUN_BETA, DegreesText(Degrees(v[CEphemerisRecord::nSunLatitude]))},
        {IDC_ED_SUN_DISTANCE, sunDistance},
        {IDC_ED_MOON_RA, HmsText(Degrees0To360(v[CEphemerisRecord::nMoonRightAscension]))},
        {IDC_ED_MOON_DEC, DmsText(Degrees(v[CEphemerisRecord::nMoonDeclination]))},
        {IDC_ED_MOON_LAMBDA, DegreesText(Degrees0To360(v[CEphemerisRecord::nMoonLongitude]))},
        {IDC_ED_MOON_BETA, DegreesText(Degrees(v[CEphemerisRecord::nMoonLatitude]))},
        {IDC_ED_MOON_ROTATION, DegreesText(Degrees(v[CEphemerisRecord::nMoonRotationAngle]))},
        {IDC_ED_MOON_PARALLAX, DegreesText(Degrees(v[CEphemerisRecord::nMoonParallax]))},
        {IDC_ED_MOON_DISTANCE, distance},
        {IDC_ED_LIBRATION_LONGITUDE, DegreesText(Degrees(v[CEphemerisRecord::nLibrationLongitude]))},
        {IDC_ED_LIBRATION_LATITUDE, DegreesText(Degrees(v[CEphemerisRecord::nLibrationLatitude]))},
    };
    for (const auto& field : fields)
        SetDlgItemText(field.id, field.text);

    // Never before the month's first record, nor past the last allowed.
    GetDlgItem(IDCANCEL)->EnableWindow(m_nRecord > nFirstOwnRecord);
    GetDlgItem(IDC_ED_NEXT)->EnableWindow(m_nRecord < m_nLastRecord);
}

void CEphemerisDetailsDlg::OnCancel()
{
    // At the month's first record the call is ignored; above it, Previous steps back one record
    // and redraws.
    if (m_nRecord <= nFirstOwnRecord)
        return;
    --m_nRecord;
    ShowRecord();
}

void CEphemerisDetailsDlg::OnNext()
{
    // At the last allowed record the call is ignored, matching the disabled Next button.
    if (m_nRecord >= m_nLastRecord)
        return;
    ++m_nRecord;
    ShowRecord();
}
