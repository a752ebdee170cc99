#include <string>
#include <vector>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

#include "BrowsingTestSupport.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/StatisticsDlg.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;

namespace {

// The n texts a dialog shows from the control first on, in control order.
std::vector<std::string> Texts(DialogDriver& d, UINT first, int n)
{
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i)
        texts.push_back(d.Text(first + static_cast<UINT>(i)).c_str());
    return texts;
}

// The labels "<a> - <b><unit>:" of count steps of width step from first.
std::vector<std::string> StepLabels(int first, int count, int step, const std::string& unit)
{
    std::vector<std::string> labels;
    for (int a = first; a < first + count * step; a += step)
        labels.push_back(std::to_string(a) + unit + " - " + std::to_string(a + step) + unit + ":");
    return labels;
}

std::vector<std::string> Texts(std::initializer_list<int> values)
{
    std::vector<std::string> texts;
    for (int v : values)
        texts.push_back(std::to_string(v));
    return texts;
}

class StatisticsDlgTest : public BrowsingTest {
protected:
    // Opens the Statistics dialog, clicks the button and reads the n counts
    // of the dialog it opens.
    // With labels, the labels of a one-count-a-line table go to m_labels.
    std::vector<std::string> Read(CStatistics* statistics, UINT button, UINT dialog, int n, int observations = 0,
                                  bool labels = false)
    {
        std::vector<std::string> shown;
        ui.ExpectDialog(IDD_STATISTICS, [&](DialogDriver& d) {
            ui.ExpectDialog(dialog, [&](DialogDriver& table) {
                shown = Texts(table, IDC_COUNT_FIRST, n);
                if (labels)
                    m_labels = Texts(table, IDC_COUNT_LABEL_FIRST, n);
                table.Click(IDOK);
            });
            d.Click(button);
            d.Click(IDOK);
        });
        CStatisticsDlg dlg;
        dlg.m_pStatistics = statistics;
        dlg.m_bObservations = observations;
        dlg.m_pDocument = &doc;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return shown;
    }

    std::vector<std::string> m_labels;
};

// Three observable dark-limb disappearances and a graze at the bright limb
// that needs more than 100 cm.
TEST_F(StatisticsDlgTest, DistributionOfThePartsExample)
{
    for (int day = 11; day <= 13; ++day)
        AddOn(day);
    PredictionSpec graze;
    graze.day = 14;
    graze.graze = true;
    graze.limb = "Bright limb";
    graze.minAperture = -1;
    Add(graze);
    const std::vector<std::string> shown =
        Read(&doc.m_predictions.m_statistics, IDC_STAT_DISTRIBUTION, IDD_PHENOMENON_OBSERVABILITY, 30);
    // Total occultations: dark, bright, total rows of D R D+R | D R D+R.
    const std::vector<std::string> total(shown.begin(), shown.begin() + 18);
    EXPECT_EQ(total, Texts({3, 0, 3, 0, 0, 0, /**/ 0, 0, 0, 0, 0, 0, /**/ 3, 0, 3, 0, 0, 0}));
    // Grazes, then all occultations: dark, bright, total rows of observable | not.
    const std::vector<std::string> grazing(shown.begin() + 18, shown.begin() + 24);
    EXPECT_EQ(grazing, Texts({0, 0, 0, 1, 0, 1}));
    const std::vector<std::string> all(shown.begin() + 24, shown.end());
    EXPECT_EQ(all, Texts({3, 0, 0, 1, 3, 1}));
}

// Each line shows its own bin under its own label: every bin holds a
// number of its own.
TEST_F(StatisticsDlgTest, EachLineShowsItsBinUnderItsLabel)
{
    CStatistics statistics;
    for (int i = 0; i < CStatistics::nBins; ++i)
        statistics.m_bins[i] = 1000 + i;
    statistics.m_nTotal = 7;
    auto bins = [](int first, int count, bool total) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(std::to_string(1000 + first + i));
        if (total)
            texts.push_back("7");
        return texts;
    };
    auto withTotal = [](std::vector<std::string> labels) {
        labels.push_back("Total:");
        return labels;
    };
    const std::vector<std::string> magnitudes = {" <  1:", "1 - 2:", "2 - 3:", "3 - 4:", "4 - 5:", "5 - 6:",
                                                 "6 - 7:", "7 - 8:", "8 - 9:", "9 - 10:", "> 10:", "Total:"};
    std::vector<std::string> hours;
    for (const std::string& label : StepLabels(0, 24, 1, ""))
        hours.push_back(label.substr(0, label.size() - 1) + " h:");
    std::vector<std::string> phases;
    for (const std::string& label : StepLabels(0, 10, 10, ""))
        phases.push_back(label.substr(0, label.size() - 1) + " %:");
    const struct {
        UINT button, dialog;
        std::vector<std::string> expected, labels;
    } cases[] = {
        {IDC_STAT_MAGNITUDE, IDD_MAGNITUDES, bins(0, 11, true), magnitudes},
        {IDC_STAT_ALTITUDE, IDD_STAR_ALTITUDE, bins(20, 9, true), withTotal(StepLabels(0, 9, 10, "\xB0"))},
        {IDC_STAT_TIME, IDD_TIME_UTC, bins(29, 24, true), withTotal(hours)},
        {IDC_STAT_APERTURE, IDD_APERTURE, bins(53, 8, false),
         {" 5 cm:", "10 cm:", "15 cm:", "20 cm:", "25 cm:", "30 cm:", "40 cm:", "> 100 cm:"}},
        {IDC_STAT_PHASE, IDD_MOON_PHASE, bins(61, 10, true), withTotal(phases)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(&statistics, c.button, c.dialog, static_cast<int>(c.expected.size()), 0, true), c.expected)
            << c.dialog;
        EXPECT_EQ(m_labels, c.labels) << c.dialog;
    }

    // The distribution sums bins 71 to 82 itself; 83 to 88 are not used.
    const int d75 = 1075, r76 = 1076, d77 = 1077, r78 = 1078, d79 = 1079, r80 = 1080, d81 = 1081, r82 = 1082;
    const int g71 = 1071, g72 = 1072, g73 = 1073, g74 = 1074;
    const std::vector<std::string> expected = Texts({
        d75, r76, d75 + r76, d79, r80, d79 + r80,
        d77, r78, d77 + r78, d81, r82, d81 + r82,
        d75 + d77, r76 + r78, d75 + r76 + d77 + r78, d79 + d81, r80 + r82, d79 + r80 + d81 + r82,
        g71, g73, g72, g74, g71 + g72, g73 + g74,
        g71 + d75 + r76, g73 + d79 + r80, g72 + d77 + r78, g74 + d81 + r82,
        g71 + g72 + d75 + r76 + d77 + r78, g73 + g74 + d79 + r80 + d81 + r82,
    });
    EXPECT_EQ(Read(&statistics, IDC_STAT_DISTRIBUTION, IDD_PHENOMENON_OBSERVABILITY, 30), expected);
}

// Counts of 100,000 and more show whole in every table, the distribution's
// sums too (the driver reports a count its cell would cut).
TEST_F(StatisticsDlgTest, LargeCountsShowWhole)
{
    CStatistics statistics;
    for (int i = 0; i < CStatistics::nBins; ++i)
        statistics.m_bins[i] = 122800 + i;
    statistics.m_nTotal = 998800;
    const struct {
        UINT button, dialog;
        int counts;
    } tables[] = {{IDC_STAT_DISTRIBUTION, IDD_PHENOMENON_OBSERVABILITY, 30}, {IDC_STAT_MAGNITUDE, IDD_MAGNITUDES, 12},
                  {IDC_STAT_TIME, IDD_TIME_UTC, 25}, {IDC_STAT_APERTURE, IDD_APERTURE, 8}};
    for (const auto& t : tables) {
        const std::vector<std::string> shown = Read(&statistics, t.button, t.dialog, t.counts);
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(t.counts));
        EXPECT_EQ(shown[0].size(), 6u) << t.dialog;
    }
}

// The window is wide enough for its title: a title bar of its width, with
// an icon and minimise, maximise and close buttons as the style lays them
// out, leaves room for the title in the title font, bold as window managers
// draw it.
TEST_F(StatisticsDlgTest, WideEnoughForItsTitle)
{
    ui.ExpectDialog(IDD_STATISTICS, [](DialogDriver& d) {
        QWidget* window = d.Dialog().GetState()->peer->Widget();
        QStyle* style = window->style();
        QStyleOptionTitleBar bar;
        bar.initFrom(window);
        bar.rect = QRect(0, 0, window->width(), style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));
        bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                            Qt::WindowCloseButtonHint;
        bar.subControls = QStyle::SC_All;
        const QRect room = style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, window);
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        EXPECT_EQ(window->windowTitle(), "Statistics");
        EXPECT_GE(room.width(), QFontMetrics(font).horizontalAdvance(window->windowTitle()));
        d.Click(IDOK);
    });
    CStatisticsDlg dlg;
    dlg.m_pStatistics = &doc.m_predictions.m_statistics;
    dlg.m_pDocument = &doc;
    dlg.DoModal();
}

TEST_F(StatisticsDlgTest, NoPredictionsShowZeros)
{
    CStatistics& statistics = doc.m_predictions.m_statistics;
    const struct {
        UINT button, dialog;
        int n;
    } cases[] = {
        {IDC_STAT_DISTRIBUTION, IDD_PHENOMENON_OBSERVABILITY, 30}, {IDC_STAT_MAGNITUDE, IDD_MAGNITUDES, 12},
        {IDC_STAT_TIME, IDD_TIME_UTC, 25},   {IDC_STAT_PHASE, IDD_MOON_PHASE, 11},
        {IDC_STAT_ALTITUDE, IDD_STAR_ALTITUDE, 10}, {IDC_STAT_APERTURE, IDD_APERTURE, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(&statistics, c.button, c.dialog, c.n), std::vector<std::string>(c.n, "0")) << c.dialog;
}

// Observations: no aperture table; the distribution counts the numbered
// observations themselves, a blink under R, a graze under G, so the grand
// total is the numbered count.
TEST_F(StatisticsDlgTest, ObservationModeCountsTheNumberedObservations)
{
    const ObserverSetup s = AddSetup(doc);
    const struct {
        const char* phenomenon;
        const char* limb;
        bool graze;
        const char* grazeEvent;
    } observations[] = {
        {"Disappearence", "Dark limb", false, ""},  {"Reappearence", "Dark limb", false, ""},
        {"Blink", "Bright limb", false, ""},        {"Disappearence", "Bright limb", false, ""},
        {"Disappearence", "Dark limb", true, ""},   {"Disappearence", "Dark limb", true, "Started"},
        {"Reappearence", "Bright limb", true, "Ended"},
    };
    int day = 1;
    for (const auto& o : observations) {
        ObservationSpec spec;
        spec.day = day++;
        spec.phenomenon = o.phenomenon;
        spec.limb = o.limb;
        spec.graze = o.graze;
        spec.grazeEvent = o.grazeEvent;
        AddObservation(doc, s, spec);
    }
    ASSERT_EQ(doc.m_observations.m_nNumbered, 5);
    CStatistics& statistics = doc.m_observations.m_statistics;
    ui.ExpectDialog(IDD_STATISTICS, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_STAT_APERTURE));
        EXPECT_TRUE(d.Enabled(IDC_STAT_MAGNITUDE));
        d.Click(IDOK);
    });
    CStatisticsDlg dlg;
    dlg.m_bObservations = 1;
    dlg.m_pDocument = &doc;
    dlg.m_pStatistics = &statistics;
    dlg.DoModal();
    // Rows dark, bright, total of D, R, G, =.
    EXPECT_EQ(Read(&statistics, IDC_STAT_DISTRIBUTION, IDD_PHENOMENON, 12, 1),
              Texts({1, 1, 1, 3, /**/ 1, 1, 0, 2, /**/ 2, 2, 1, 5}));
    EXPECT_EQ(Read(&statistics, IDC_STAT_TIME, IDD_TIME_UTC, 25, 1).back(), "5");
}

}  // namespace
