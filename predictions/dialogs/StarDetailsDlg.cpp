/*
 * Shows one star's catalogue data, found by its XZ number, and steps to the previous or next XZ
 * star or to one found by search. Fill turns m_nXZNumber into a catalogue index with GetXZIndex.
 * It then reads each datum through the catalogue getters, some by index and some by XZ number,
 * formats them into the string members and shows them with UpdateData(FALSE). The three buttons
 * only change m_nXZNumber and call Fill again. EnableSteps disables the step buttons at the ends
 * of the number range.
 */
#include "predictions/dialogs/StarDetailsDlg.h"

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/FindStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

// A number of another catalogue, or blanks when the star has none.
CString NumberText(const char* format, int number, int blanks)
{
    // Example: a number of 0 with 6 blanks gives six spaces, keeping the column width; 1234 with
    // "%d" gives "1234".
    if (number == 0)
        return CString(' ', blanks);
    CString text;
    text.Format(format, number);
    return text;
}

CString MagnitudeText(double magnitude)
{
    // A magnitude of exactly 0 counts as none and gives four blanks; 5.27 gives "5.3".
    if (magnitude == 0.0)
        return CString(' ', 4);
    CString text;
    text.Format("%3.1f", magnitude);
    return text;
}

// A place error in arcseconds follows the place only when the catalogue gives one.
CString WithError(CString place, double error)
{
    // An error of 0.05 appends a sign, "0.05" and an arcsecond mark; an error of 0 leaves the
    // place as it is.
    if (error != 0.0)
        place.AppendFormat(" \xB1 %3.2f\"", error);
    return place;
}

// The yearly motion in arcseconds, with its error only when the catalogue
// gives one: an error of 0 means "not given", not "exact".
CString ProperMotionText(double radiansPerYear, double error)
{
    // The motion is converted to degrees, then split into degrees, minutes and seconds, and only
    // the seconds are shown.
    double degrees = radiansPerYear;
    ConvertRadiansToDegrees(&degrees);
    int d = 0, m = 0;
    double s = 0.0;
    CString unused;
    ConvertDegreesToDMS(degrees, &d, &m, &s, &unused);
    // The seconds take the motion's sign: if the split gives s = 0.1234 for a negative motion, the
    // text starts "-0.1234".
    if (radiansPerYear < 0.0 && s > 0.0)
        s = -s;
    CString text;
    // The plus flag always writes a sign, so 0.05 gives "+0.0500".
    text.Format("%+.4f", s);
    if (error != 0.0)
        text.AppendFormat(" \xB1 %.4f", error);
    text += " \"/year";
    return text;
}

}  // namespace

// Only these three buttons have handlers; every other control only shows text.
CStarDetailsDlg::CStarDetailsDlg(CWnd* pParent) : CDialog(IDD_STAR_DETAILS, pParent)
{
    MapClicked(IDC_SD_PREVIOUS, &CStarDetailsDlg::OnPrevious);
    MapClicked(IDC_SD_NEXT, &CStarDetailsDlg::OnNext);
    MapClicked(IDC_SD_FIND, &CStarDetailsDlg::OnFind);
}

void CStarDetailsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Star Details").Size(372, 264);
    // Each value is a sunken static text, not an edit box.
    constexpr DWORD field = SS_SUNKEN;
    // One labelled field a row; the source of the datum beside it when it has one.
    auto row = [&t](const char* label, int y, UINT id, int cx, UINT sourceId = 0) {
        t.LText(label, IDC_STATIC, 13, y + 2, 66, 8);
        t.LText("", id, 82, y, cx, 11, field);
        if (sourceId != 0)
            t.LText("", sourceId, 184, y, 48, 11, field);
    };

    t.GroupBox("Star Data ", IDC_STATIC, 7, 4, 232, 118);
    t.LText("Source", IDC_STATIC, 184, 14, 40, 8);
    row("Name:", 25, IDC_SD_NAME, 150);
    row("Double Star Codes:", 38, IDC_SD_DOUBLE, 96);
    row("Visual Magnitude:", 51, IDC_SD_VISUAL, 96, IDC_SD_SOURCE_VISUAL);
    row("Photographic Mag:", 64, IDC_SD_PHOTOGRAPHIC, 96, IDC_SD_SOURCE_PHOTOGRAPHIC);
    row("Spectral Type:", 77, IDC_SD_SPECTRAL, 96, IDC_SD_SOURCE_SPECTRAL);
    row("Parallax:", 90, IDC_SD_PARALLAX, 96, IDC_SD_SOURCE_PARALLAX);
    row("Radial Velocity:", 103, IDC_SD_RADIAL_VELOCITY, 96, IDC_SD_SOURCE_RADIAL_VELOCITY);

    t.GroupBox("Position (Epoch J2000.0)", IDC_STATIC, 7, 126, 232, 62);
    t.LText("Source", IDC_STATIC, 184, 136, 40, 8);
    row("Right Ascension:", 147, IDC_SD_RA, 96, IDC_SD_SOURCE_RA);
    row("Declination:", 160, IDC_SD_DEC, 96, IDC_SD_SOURCE_DEC);
    row("Constellation:", 173, IDC_SD_CONSTELLATION, 96);

    t.GroupBox("Proper Motion", IDC_STATIC, 7, 192, 232, 42);
    row("Right Ascension:", 204, IDC_SD_PM_RA, 150);
    row("Declination:", 217, IDC_SD_PM_DEC, 150);

    t.GroupBox("Designations", IDC_STATIC, 245, 4, 120, 230);
    const struct {
        const char* label;
        UINT id;
    } designations[] = {
        {"ACRS:", IDC_SD_ACRS},         {"AGK3:", IDC_SD_AGK3},         {"CCDM:", IDC_SD_CCDM},
        {"DM:", IDC_SD_DM},             {"FK4:", IDC_SD_FK4},           {"FK5:", IDC_SD_FK5},
        {"GC:", IDC_SD_GC},             {"HIP:", IDC_SD_HIP},           {"L/K:", IDC_SD_LK},
        {"Lick Voyager:", IDC_SD_LICK_VOYAGER}, {"Pleiades:", IDC_SD_PLEIADES}, {"PPM:", IDC_SD_PPM},
        {"SAO:", IDC_SD_SAO},           {"XZ:", IDC_SD_XZ},             {"ZC:", IDC_SD_ZC},
    };
    // Fifteen rows 14 units apart from y 17: the last starts at 213 and its field ends at 224,
    // inside the box that ends at 234.
    int y = 17;
    for (const auto& d : designations) {
        t.LText(d.label, IDC_STATIC, 251, y + 2, 46, 8);
        t.LText("", d.id, 298, y, 61, 11, field);
        y += 14;
    }

    t.PushButton("<<&Previous XZ", IDC_SD_PREVIOUS, 7, 242, 70, 14, WS_GROUP);
    t.PushButton("&Next XZ>>", IDC_SD_NEXT, 83, 242, 70, 14);
    t.PushButton("&Find", IDC_SD_FIND, 159, 242, 50, 14);
    t.DefPushButton("&OK", IDOK, 315, 242, 50, 14);
}

BOOL CStarDetailsDlg::OnInitDialog()
{
    // Shows the star whose number m_nXZNumber holds at opening.
    Fill();
    return TRUE;
}

void CStarDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    // The fields are static texts, so the exchange here runs only towards the controls, from Fill.
    DDX_Text(pDX, IDC_SD_NAME, m_strName);
    DDX_Text(pDX, IDC_SD_DOUBLE, m_strDoubleStar);
    DDX_Text(pDX, IDC_SD_VISUAL, m_strVisualMagnitude);
    DDX_Text(pDX, IDC_SD_PHOTOGRAPHIC, m_strPhotographicMagnitude);
    DDX_Text(pDX, IDC_SD_SPECTRAL, m_strSpectralType);
    DDX_Text(pDX, IDC_SD_PARALLAX, m_strParallax);
    DDX_Text(pDX, IDC_SD_RADIAL_VELOCITY, m_strRadialVelocity);
    DDX_Text(pDX, IDC_SD_SOURCE_VISUAL, m_strSourceVisualMagnitude);
    DDX_Text(pDX, IDC_SD_SOURCE_PHOTOGRAPHIC, m_strSourcePhotographicMagnitude);
    DDX_Text(pDX, IDC_SD_SOURCE_SPECTRAL, m_strSourceSpectralType);
    DDX_Text(pDX, IDC_SD_SOURCE_PARALLAX, m_strSourceParallax);
    DDX_Text(pDX, IDC_SD_SOURCE_RADIAL_VELOCITY, m_strSourceRadialVelocity);
    DDX_Text(pDX, IDC_SD_RA, m_strRightAscension);
    DDX_Text(pDX, IDC_SD_DEC, m_strDeclination);
    DDX_Text(pDX, IDC_SD_CONSTELLATION, m_strConstellation);
    // The right ascension and declination source fields both show the one text
    // m_strSourcePositions.
    DDX_Text(pDX, IDC_SD_SOURCE_RA, m_strSourcePositions);
    DDX_Text(pDX, IDC_SD_SOURCE_DEC, m_strSourcePositions);
    DDX_Text(pDX, IDC_SD_PM_RA, m_strProperMotionRA);
    DDX_Text(pDX, IDC_SD_PM_DEC, m_strProperMotionDec);
    DDX_Text(pDX, IDC_SD_ACRS, m_strACRS);
    DDX_Text(pDX, IDC_SD_AGK3, m_strAGK3);
    DDX_Text(pDX, IDC_SD_CCDM, m_strCCDM);
    DDX_Text(pDX, IDC_SD_DM, m_strDM);
    DDX_Text(pDX, IDC_SD_FK4, m_strFK4);
    DDX_Text(pDX, IDC_SD_FK5, m_strFK5);
    DDX_Text(pDX, IDC_SD_GC, m_strGC);
    DDX_Text(pDX, IDC_SD_HIP, m_strHIP);
    DDX_Text(pDX, IDC_SD_LK, m_strLK);
    DDX_Text(pDX, IDC_SD_LICK_VOYAGER, m_strLickVoyager);
    DDX_Text(pDX, IDC_SD_PLEIADES, m_strPleiades);
    DDX_Text(pDX, IDC_SD_PPM, m_strPPM);
    DDX_Text(pDX, IDC_SD_SAO, m_strSAO);
    DDX_Text(pDX, IDC_SD_XZ, m_strXZ);
    DDX_Text(pDX, IDC_SD_ZC, m_strZC);
}

void CStarDetailsDlg::EmptyTexts()
{
    CString* const texts[] = {
        &m_strName,         &m_strDoubleStar,      &m_strVisualMagnitude,
        &m_strPhotographicMagnitude, &m_strSpectralType, &m_strParallax,
        &m_strRadialVelocity, &m_strSourceVisualMagnitude, &m_strSourcePhotographicMagnitude,
        &m_strSourceSpectralType, &m_strSourceParallax, &m_strSourceRadialVelocity,
        &m_strRightAscension, &m_strDeclination, &m_strConstellation,
        &m_strSourcePositions, &m_strProperMotionRA, &m_strProperMotionDec,
        &m_strACRS,         &m_strAGK3,            &m_strCCDM,
        &m_strDM,           &m_strFK4,             &m_strFK5,
        &m_strGC,           &m_strHIP,             &m_strLK,
        &m_strLickVoyager,  &m_strPleiades,        &m_strPPM,
        &m_strSAO,          &m_strXZ,              &m_strZC,
    };
    for (CString* text : texts)
        text->Empty();
}

void CStarDetailsDlg::Fill()
{
    EmptyTexts();
    const int n = m_nXZNumber;
    // Getters given i read by this catalogue index, those given n by XZ number; m_nXZIndex keeps
    // the index.
    const int i = GetXZIndex(n);
    m_nXZIndex = i;

    m_strName = GetStarNameFromIndex(i);
    m_strDoubleStar = GetDoubleStarType(n);
    m_strVisualMagnitude = MagnitudeText(GetStarVisualMagnitude(i));
    m_strPhotographicMagnitude = MagnitudeText(GetStarPhotographicMagnitude(i));
    m_strSpectralType = GetSpectralType(i);
    m_strParallax = GetParallax(n);
    m_strRadialVelocity = GetRadialVelocity(n);
    m_strSourceVisualMagnitude = GetSourceCatalogVisualMagnitude(i);
    m_strSourcePhotographicMagnitude = GetSourceCatalogPhotographicMagnitude(i);
    m_strSourceSpectralType = GetSourceCatalogSpectralType(i);
    m_strSourceParallax = GetSourceCatalogParallax(i);
    m_strSourceRadialVelocity = GetSourceCatalogRadialVelocity(n);

    // h, m, s and place are reused for the declination; only the text in place is kept each time.
    int h = 0, m = 0;
    double s = 0.0;
    CString place;
    double ra = GetStarRightAscension(i);
    ConvertRadiansToDegrees(&ra);
    // The right ascension goes from radians to degrees, then to hours, minutes and seconds written
    // as text into place.
    ConvertDegreesToHMS(ra, &h, &m, &s, &place);
    m_strRightAscension = WithError(place, GetStarErrorRightAscension(i));
    double dec = GetStarDeclination(i);
    ConvertRadiansToDegrees(&dec);
    ConvertDegreesToDMS(dec, &h, &m, &s, &place);
    m_strDeclination = WithError(place, GetStarErrorDeclination(i));
    m_strConstellation = GetConstellationName(n, 0.0, 0.0);
    m_strSourcePositions = GetSourceCatalogPositions(i);
    m_strProperMotionRA =
        ProperMotionText(GetStarRightAscensionProperMotion(i), GetErrorRightAscensionProperMotion(i));
    m_strProperMotionDec = ProperMotionText(GetStarDeclinationProperMotion(i), GetErrorDeclinationProperMotion(i));

    m_strACRS = NumberText("%d", GetACRSNumber(n), 6);
    m_strAGK3 = GetAGK3Identifier(n);
    m_strCCDM = GetCCDMIdentifier(n);
    m_strDM = GetDMIdentifier(i, n);
    m_strFK4 = NumberText("%d", GetFK4Number(n), 4);
    m_strFK5 = NumberText("%d", GetFK5Number(n), 4);
    m_strGC = NumberText("%u", GetGCNumber(n), 4);
    m_strHIP = NumberText("%d", GetHIPNumber(n), 4);
    m_strLK = GetLKNumber(n);
    m_strLickVoyager = GetLickVoyagerNumber(n);
    m_strPleiades = NumberText("%d", GetPleiadesNumber(n), 4);
    m_strPPM = NumberText("%d", GetPPMNumber(i), 6);
    m_strSAO = NumberText("%d", GetSAONumber(n), 6);
    // The XZ number is shown with "%u"; five blanks appear only for 0.
    m_strXZ = NumberText("%u", n, 5);
    m_strZC = NumberText("%d", GetZCNumber(n), 4);

    // Puts every text into its control, then sets the step buttons for the new number.
    UpdateData(FALSE);
    EnableSteps();
}

void CStarDetailsDlg::EnableSteps()
{
    // Previous is disabled at XZ 1 and Next at g_nXZNumberMax.
    GetDlgItem(IDC_SD_PREVIOUS)->EnableWindow(m_nXZNumber > 1);
    GetDlgItem(IDC_SD_NEXT)->EnableWindow(m_nXZNumber < g_nXZNumberMax);
}

void CStarDetailsDlg::OnNext()
{
    // The library moves the number it is given even when it finds none.
    int n = m_nXZNumber;
    // When there is no further number, the shown star and m_nXZNumber stay as they are.
    if (!GetNextXZNumber(&n))
        return;
    // The wait cursor lasts until the handler returns, through Fill's catalogue reads.
    CWaitCursor wait;
    m_nXZNumber = n;
    Fill();
}

void CStarDetailsDlg::OnPrevious()
{
    int n = m_nXZNumber;
    // As in OnNext, the step goes through a copy, so a failed step leaves the number unchanged.
    if (!GetPreviousXZNumber(&n))
        return;
    CWaitCursor wait;
    m_nXZNumber = n;
    Fill();
}

void CStarDetailsDlg::OnFind()
{
    CFindStarDlg dlg(this);
    // Cancel, or an index of 0 from the search, leaves the shown star.
    if (dlg.DoModal() != IDOK || dlg.m_nXZIndex == 0)
        return;
    // The search gives an index, which is turned back into an XZ number because Fill starts from
    // the number.
    m_nXZNumber = GetXZNumber(dlg.m_nXZIndex);
    Fill();
}
