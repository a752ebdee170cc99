// The reaction-time test, headless, driven by a fake clock and fired timer
// ticks.

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "ReactionTimeSupport.h"
#include "observations/dialogs/ReactionTimeEstimateDlg.h"
#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/DrawRecorder.h"
#include "shared/Messages.h"

namespace {

using platform::gui::DialogDriver;
using platform::gui::HasTimer;

// Adds two helpers to the shared reaction-time fixture: one steps the countdown up to the second
// that holds the event, and one counts the star's redraws in a draw recorder.
class ReactionTimeTestDlgTest : public reaction_test::ReactionTest {
protected:
    // Ticks a second at a time until the test clock stands at the event's
    // second, with timer 2 running.
    void TickToEventSecond(CReactionTimeTestDlg& dlg)
    {
        // Only timer 1 is fired here, so the event timer is started but never fired, and the
        // caller picks the millisecond at which the event shows. The 120 one-second steps bound a
        // run that never reaches the event. When the bound is hit, the ASSERT below ends only this
        // helper, and the calling test goes on.
        for (int i = 0; i < 120 && !(dlg.m_nClock == dlg.m_nEventTime && HasTimer(dlg, 2)); ++i) {
            clock.Advance(1000);
            platform::gui::FireTimer(dlg, 1);
        }
        ASSERT_EQ(dlg.m_nClock, dlg.m_nEventTime);
    }
    // Counts the recorded blits whose x2 and y2 are both 3, which the seeing test takes as the
    // star's redraws. The count is cumulative over the whole recorder, so callers compare it
    // before and after a tick.
    static int StarBlits(const CDrawRecorder& recorder)
    {
        int count = 0;
        for (const DrawRecord& r : recorder.OfKind(DrawRecord::Kind::Blit))
            count += r.x2 == 3 && r.y2 == 3;
        return count;
    }
};

// With 10 remaining seconds and the event at 21:14:05, the shown prediction time is the event
// minus the remaining count: 10 gives 21:13:55 and 9 gives 21:13:56.
TEST_F(ReactionTimeTestDlgTest, CaptionsCycleAndPausedSecondsAreNotCounted)
{
    AddTestPrediction(5);
    moon_test::MakeCurrent(doc, 0);
    test().m_nRemainingSeconds = 10;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RTT_START), "&Start");
        d.Click(IDC_RTT_START);
        EXPECT_EQ(d.Text(IDC_RTT_START), "P&ause");
        EXPECT_TRUE(HasTimer(dlg, 1));
        EXPECT_FALSE(d.Enabled(IDC_RTT_RESULTS));
        Tick(dlg);  // test 1 begins: 11 seconds before 21:14:05
        EXPECT_EQ(dlg.m_nTest, 1);
        Tick(dlg, 1000);
        EXPECT_EQ(dlg.m_nRemaining, 10);
        EXPECT_EQ(d.Text(IDC_RTT_PREDICTION_TIME), "21:13:55");
        EXPECT_EQ(d.Text(IDC_RTT_REMAINING), "Remaining: 10 s");
        EXPECT_EQ(d.Text(IDC_RTT_NUMBER), "Nr. 1 of 5");

        // Pausing turns the caption to "R&esume". Ticks that come while paused must leave the
        // countdown untouched.
        d.Click(IDC_RTT_START);
        EXPECT_EQ(d.Text(IDC_RTT_START), "R&esume");
        for (int i = 0; i < 10; ++i)
            Tick(dlg, 3000);  // 30 seconds paused
        // Thirty seconds of clock passed while paused, yet the count is still 10. Only the second
        // after resuming counts.
        EXPECT_EQ(dlg.m_nRemaining, 10);
        d.Click(IDC_RTT_START);
        EXPECT_EQ(d.Text(IDC_RTT_START), "P&ause");
        Tick(dlg, 1000);
        EXPECT_EQ(dlg.m_nRemaining, 9);
        EXPECT_EQ(d.Text(IDC_RTT_PREDICTION_TIME), "21:13:56");

        // The count runs down past 3 and then below zero, the point at which the remaining field
        // is blanked.
        while (dlg.m_nRemaining > 3)
            Tick(dlg, 1000);
        EXPECT_EQ(d.Text(IDC_RTT_REMAINING), "Remaining: 3 s");
        while (dlg.m_nRemaining >= 0)
            Tick(dlg, 1000);
        EXPECT_EQ(d.Text(IDC_RTT_REMAINING), "Remaining:       ");  // six blanks after "Remaining: "
        EXPECT_EQ(probe.m_nUpdates, 3);  // every press of the start button
    });
    // Starting, pausing and resuming a run must not mark the document as changed.
    EXPECT_FALSE(doc.IsModified());
}

// A prediction whose seconds a document left NaN has its event at the
// whole minute.
TEST_F(ReactionTimeTestDlgTest, NaNPredictionSecondsCountAsNone)
{
    // With NaN seconds the event counts as 21:14:00, so 10 seconds before it reads 21:13:50.
    AddTestPrediction(5)->m_dSeconds = std::numeric_limits<double>::quiet_NaN();
    moon_test::MakeCurrent(doc, 0);
    test().m_nRemainingSeconds = 10;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        Tick(dlg);
        Tick(dlg, 1000);
        EXPECT_EQ(d.Text(IDC_RTT_PREDICTION_TIME), "21:13:50");
    });
}

TEST_F(ReactionTimeTestDlgTest, TheTimeSignalBeepsOncePerElapsedSecondOnlyWhenOn)
{
    AddTestPrediction(5);
    moon_test::MakeCurrent(doc, 0);
    for (const BOOL signal : {TRUE, FALSE}) {
        test().m_bTimeSignal = signal;
        Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
            d.Click(IDC_RTT_START);
            Tick(dlg);
            // The first tick starts test 1, and its beeps are dropped so that only the loop's four
            // whole seconds are counted.
            ui.m_beeps.clear();
            for (int i = 0; i < 4; ++i) {
                Tick(dlg, 1000);
                Tick(dlg, 100);  // no second elapsed: no beep
            }
            // The console warning's tone, not the desktop bell.
            EXPECT_EQ(ui.m_beeps, std::vector<UINT>(signal ? 4 : 0, 0xFFFFFFFFu));
        });
    }
}

// In every case s*100 + t gives the offset in hundredths: 0.75 is 100 - 25, -0.25 is -100 + 75,
// and -0.5 is -100 + 50.
TEST_F(ReactionTimeTestDlgTest, AnOffsetSplitsIntoWholeSecondsAndAThreshold)
{
    const struct {
        double x;
        int s, t;
    } cases[] = {{0.75, 1, -25}, {-0.25, -1, 75}, {-1.25, -1, -25}, {0.0, 0, 0}, {-0.5, -1, 50}};
    for (const auto& c : cases) {
        int s = 0, t = 0;
        CReactionTimeTestDlg::SplitOffset(c.x, &s, &t);
        EXPECT_EQ(s, c.s) << c.x;
        EXPECT_EQ(t, c.t) << c.x;
    }
}

// The Windows run-time's 15-bit generator, written out.
struct Generator {
    unsigned state;
    int Next()
    {
        // Multiplies and adds in unsigned arithmetic, which wraps modulo 2^32.
        state = state * 214013u + 2531011u;
        // The shift and the mask keep 15 bits, so Next lies between 0 and 32767, the divisor used
        // below.
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

TEST_F(ReactionTimeTestDlgTest, AFreshDialogsFirstOffsetComesFromSeedOneAndAGrazeSpreadsNineSeconds)
{
    AddTestPrediction(5);
    AddTestPrediction(-1);
    moon_test::MakeCurrent(doc, 0);
    Generator g{1};
    g.state = static_cast<unsigned>(g.Next());  // the test reseeds with a fresh number
    // r lies in [0, 1]. Values below 0.5 map to (-0.5, 0] and the rest map to [0, 0.5], so an
    // accuracy of 5 gives an offset between -5 and 5 seconds.
    double r = g.Next() / 32767.0;
    r = r < 0.5 ? -r : r - 0.5;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        // The comparison is exact, so the dialog must reach the very same double from the same
        // seed and the same steps.
        EXPECT_EQ(dlg.m_dOffset, 2 * 5 * r);
        EXPECT_EQ(d.Text(IDC_RTT_ACCURACY), "Accuracy: 5 s");
        EXPECT_EQ(d.Text(IDC_RTT_XZ_NUMBER), "XZ Number: 1234");
        EXPECT_EQ(d.Text(IDC_RTT_MAGNITUDE), "Magnitude: 6.3");  // 6.25f lies just above
        EXPECT_EQ(d.Text(IDC_RTT_WATTS_ANGLE), "Watts Angle: 0.0\xB0");
        EXPECT_EQ(d.Text(IDC_RTT_PHASE), "Moon Phase: 63+");
    });

    // The second prediction is a graze, and its spread of 9 is checked over ten tests.
    moon_test::MakeCurrent(doc, 1);
    test().m_nOccultations = 10;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        EXPECT_EQ(d.Text(IDC_RTT_ACCURACY), "Accuracy: ... (graze!)");
        EXPECT_EQ(dlg.m_nAccuracy, 9);
        double largest = 0;
        for (int test = 1; test <= 10; ++test) {
            while (dlg.m_nTest < test)
                Tick(dlg, 1000);
            // Each offset must stay within the graze's nine seconds, whichever sign it has.
            EXPECT_LE(std::abs(dlg.m_dOffset), 9.0);
            largest = std::max(largest, std::abs(dlg.m_dOffset));
        }
        EXPECT_GT(largest, 1.0);  // a second's accuracy would give no more than 1
    });
}

// Every test shows its event, also those whose whole seconds s equal -a:
// their event falls in the countdown's second R = a.
TEST_F(ReactionTimeTestDlgTest, EveryTestShowsItsEventAlsoWhenItsSecondsEqualMinusTheAccuracy)
{
    AddTestPrediction(1);
    moon_test::MakeCurrent(doc, 0);
    test().m_nOccultations = 10;
    test().m_nRemainingSeconds = 5;
    std::vector<int> seconds;
    std::vector<bool> shown;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        // The results dialog opens when the run ends, and OK dismisses it so that the caption can
        // return to "&Start".
        ui.ExpectDialog(IDD_TEST_RESULTS, [](DialogDriver& r) { r.Click(IDOK); });
        for (int i = 0; i < 2000 && d.Text(IDC_RTT_START) != "&Start"; ++i) {
            const int before = dlg.m_nTest;
            Tick(dlg);
            // When a new test begins, its whole seconds are recorded along with a flag that turns
            // true once its event has shown.
            if (dlg.m_nTest > before) {
                seconds.push_back(dlg.m_nOffsetSeconds);
                shown.push_back(false);
            }
            if (dlg.m_bEventShown && !shown.empty())
                shown.back() = true;
        }
        EXPECT_EQ(d.Text(IDC_RTT_START), "&Start");
    });
    ASSERT_EQ(shown.size(), 10u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(shown[i]) << "test " << i + 1 << ", s " << seconds[i];
    // At least one test must have drawn s = -1, the minus-accuracy case this test is about;
    // otherwise it would pass without covering it.
    EXPECT_NE(std::count(seconds.begin(), seconds.end(), -1), 0);
}

TEST_F(ReactionTimeTestDlgTest, TheClickAfterTheEventMeasuresTheReactionAndAsksForTheEstimate)
{
    AddTestPrediction(1);
    moon_test::MakeCurrent(doc, 0);
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.ClickAt(100, 100);  // before Start: nothing
        d.Click(IDC_RTT_START);
        Tick(dlg);
        // Picture 279 is the star still in place before a disappearance.
        EXPECT_EQ(dlg.m_nStarPicture, 279u);
        TickToEventSecond(dlg);
        d.ClickAt(100, 100);  // before the event: nothing stored, no estimate asked
        EXPECT_EQ(test().m_dMeasured[0], 0.0);

        clock.Advance(900 - platform::ReadClock().millisecond);  // hh:mm:ss.900 of that second
        platform::gui::FireTimer(dlg, 2);
        ASSERT_TRUE(dlg.m_bEventShown);
        // The event is stamped at the moment timer 2 fires, here .900 of the second.
        EXPECT_EQ(dlg.m_nEventStamp % 1000, 900);
        EXPECT_EQ(dlg.m_nStarPicture, 260u);  // the star is gone

        clock.Advance(350);  // .250 of the next second
        ui.ExpectDialog(IDD_REACTION_TIME_ESTIMATE, [&](DialogDriver& estimate) {
            // While the estimate is asked, the run is paused.
            EXPECT_EQ(d.Text(IDC_RTT_START), "R&esume");
            // The estimate dialog opens with 0.3.
            EXPECT_EQ(estimate.Text(IDC_RTE_ESTIMATE), "0.3");
            estimate.Type(IDC_RTE_ESTIMATE, "1.5");
            estimate.Escape();  // the value it was built with stays
        });
        d.ClickAt(100, 100);
        // Stamp .900 and click 1.250 give 350 ms, stored in seconds.
        EXPECT_DOUBLE_EQ(test().m_dMeasured[0], 0.35);
        // Escape discarded the typed 1.5, so the stored estimate stays at the dialog's initial
        // 0.3.
        EXPECT_EQ(test().m_dEstimated[0], 0.3);
        // Closing the estimate resumes the run.
        EXPECT_EQ(d.Text(IDC_RTT_START), "P&ause");
        d.ClickAt(120, 100);  // a second click: nothing
        platform::gui::FireTimer(dlg, 2);
        EXPECT_FALSE(HasTimer(dlg, 2));  // the click stops the event timer
    });
}

TEST_F(ReactionTimeTestDlgTest, AReappearanceShowsNothingUntilTheEventThenTheStar)
{
    AddTestPrediction(1, "Reappearence");
    moon_test::MakeCurrent(doc, 0);
    test().m_bSeeing = TRUE;  // seeing draws the disappearing star only
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        Tick(dlg);
        // For a reappearance, picture 260 stays from the start, through the event's second, until
        // timer 2 fires at .999.
        EXPECT_EQ(dlg.m_nStarPicture, 260u);
        TickToEventSecond(dlg);
        EXPECT_EQ(dlg.m_nStarPicture, 260u);
        clock.Advance(999 - platform::ReadClock().millisecond);
        platform::gui::FireTimer(dlg, 2);
        EXPECT_EQ(dlg.m_nStarPicture, 279u);
    });
}

TEST_F(ReactionTimeTestDlgTest, TheEstimateAcceptsATenthToFiveSeconds)
{
    CReactionTimeEstimateDlg dlg;
    ui.ExpectDialog(IDD_REACTION_TIME_ESTIMATE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Reaction Time Estimate");
        EXPECT_EQ(d.Text(IDC_RTE_ESTIMATE), "0.3");
        // 0.05 lies below the 0.1 minimum and 5.1 above the 5 maximum. Each is refused with the
        // message, and the dialog stays open.
        for (const char* refused : {"0.05", "5.1"}) {
            d.Type(IDC_RTE_ESTIMATE, refused);
            ui.ExpectMessage("\"What  do you think your reaction time was?\": Please enter a number between 0.1 and 5.");
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended()) << refused;
        }
        // 5 itself is accepted, so the upper bound is inclusive.
        d.Type(IDC_RTE_ESTIMATE, "5");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_dEstimate, 5.0);
    // A fresh dialog closed with Escape keeps its initial 0.3.
    CReactionTimeEstimateDlg again;
    ui.ExpectDialog(IDD_REACTION_TIME_ESTIMATE, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_RTE_QUESTION), "What  do you think your reaction time was?");
        d.Escape();
    });
    again.DoModal();
    EXPECT_EQ(again.m_dEstimate, 0.3);
}

// Seeing redraws the star every 4th tick at strength 0, every 3rd at 1 and
// every tick from 2; only from strength 1 may an arm go missing.
TEST_F(ReactionTimeTestDlgTest, SeeingRedrawsTheStarByStrengthAndLosesArmsOnlyAboveZero)
{
    AddTestPrediction(5);
    moon_test::MakeCurrent(doc, 0);
    test().m_bSeeing = TRUE;
    const struct {
        int strength;
        int ticks;
        int redraws;
        double fullAtLeast, fullAtMost;
    } cases[] = {{0, 120, 30, 1.0, 1.0}, {1, 120, 40, 0.0, 1.0}, {2, 120, 120, 0.0, 1.0}, {10, 400, 400, 0.75, 0.95}};
    for (const auto& c : cases) {
        test().m_nSeeingStrength = c.strength;
        Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
            d.Click(IDC_RTT_START);
            d.Click(IDC_RTT_START);  // paused: the ticks only redraw the star
            CDrawRecorder recorder;
            dlg.SetDrawRecorder(&recorder);
            int full = 0;
            std::set<UINT> pictures;
            for (int i = 0; i < c.ticks; ++i) {
                // A redraw counts only when the blit count rose during this tick, and the picture
                // drawn is then recorded.
                const int before = StarBlits(recorder);
                Tick(dlg);
                if (StarBlits(recorder) != before) {
                    pictures.insert(dlg.m_nStarPicture);
                    full += dlg.m_nStarPicture == 279;
                }
            }
            dlg.SetDrawRecorder(nullptr);
            EXPECT_EQ(StarBlits(recorder), c.redraws) << c.strength;
            const double share = double(full) / c.redraws;
            EXPECT_GE(share, c.fullAtLeast) << c.strength;
            EXPECT_LE(share, c.fullAtMost) << c.strength;
            for (UINT picture : pictures)
                EXPECT_TRUE(picture == 279 || (picture >= 349 && picture <= 361)) << picture;
        });
    }
}

// Each test's event is clicked some time after it shows and estimated, with
// values of their own, so that an average that took the first, the last or
// their middle would show.
TEST_F(ReactionTimeTestDlgTest, AtTheEndTheResultsShowTheRunAndAfterwardsZeros)
{
    AddTestPrediction(1);
    moon_test::MakeCurrent(doc, 0);
    test().m_nOccultations = 3;
    test().m_nRemainingSeconds = 5;
    // The measured delays average 0.40 s and the estimates 0.60 s. Neither matches the first value
    // (0.2, 0.3), the last (0.7, 1.0) or the middle one (0.3, 0.5), so the wrong choice of value
    // would show.
    const int delays[] = {200, 300, 700};
    const char* const estimates[] = {"0.3", "0.5", "1.0"};
    auto expectRows = [](std::vector<const char*> measured, std::vector<const char*> estimated,
                         const char* averageMeasured, const char* averageEstimated) {
        return [=](DialogDriver& r) {
            EXPECT_EQ(r.Dialog().GetWindowText(), "Test Results");
            for (int i = 0; i < 10; ++i) {
                // Only the run's three rows are filled, and rows 4 to 10 show a single blank.
                EXPECT_EQ(r.Text(IDC_TR_MEASURED_FIRST + i), i < 3 ? measured[i] : " ") << i;
                EXPECT_EQ(r.Text(IDC_TR_ESTIMATED_FIRST + i), i < 3 ? estimated[i] : " ") << i;
            }
            EXPECT_EQ(r.Text(IDC_TR_AVERAGE_MEASURED), averageMeasured);
            EXPECT_EQ(r.Text(IDC_TR_AVERAGE_ESTIMATED), averageEstimated);
            r.Click(IDOK);
        };
    };
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        for (int i = 0; i < 3000 && d.Text(IDC_RTT_START) != "&Start"; ++i) {
            Tick(dlg);
            // Each test's event is clicked once, after it shows. m_nTest counts from 1, so it
            // indexes the delay and estimate arrays less one.
            if (dlg.m_bEventShown && !dlg.m_bClicked) {
                const int test = dlg.m_nTest - 1;
                clock.Advance(delays[test]);
                ui.ExpectDialog(IDD_REACTION_TIME_ESTIMATE, [&](DialogDriver& e) {
                    e.Type(IDC_RTE_ESTIMATE, estimates[test]);
                    e.Click(IDOK);
                });
                d.ClickAt(200, 200);
                if (dlg.m_nTest == 3)  // the last: the results follow the run
                    ui.ExpectDialog(IDD_TEST_RESULTS,
                                    expectRows({"0.20 s", "0.30 s", "0.70 s"}, {"0.3 s", "0.5 s", "1.0 s"},
                                               "Measured: 0.40 s", "Estimated: 0.60 s"));
            }
        }
        EXPECT_EQ(d.Text(IDC_RTT_START), "&Start");
        // After the run, both timers have stopped and the results, orientation and options buttons
        // are enabled again.
        EXPECT_FALSE(HasTimer(dlg, 1));
        EXPECT_FALSE(HasTimer(dlg, 2));
        for (UINT id : {IDC_RTT_RESULTS, IDC_RTT_ORIENTATION, IDC_RTT_OPTIONS})
            EXPECT_TRUE(d.Enabled(id));
        // Asking for the results after the run shows zeros in every row and average.
        ui.ExpectDialog(IDD_TEST_RESULTS, expectRows({"0.00 s", "0.00 s", "0.00 s"}, {"0.0 s", "0.0 s", "0.0 s"},
                                                     "Measured: 0.00 s", "Estimated: 0.00 s"));
        d.Click(IDC_RTT_RESULTS);
    });
}

TEST_F(ReactionTimeTestDlgTest, FollowingTheListMovesTheStarKeepsTheMoonAndRestoresTheStart)
{
    CPrediction* first = AddTestPrediction(1, "Disappearence", 0.0f);
    AddTestPrediction(1, "Disappearence", 180.0f);
    AddTestPrediction(1, "Disappearence", 45.0f);
    test().m_nPredictionSource = 1;
    test().m_nOccultations = 3;
    test().m_nRemainingSeconds = 5;
    // Following the list, the stars with Watts angles 0, 180 and 45 degrees appear at these points
    // in turn.
    const std::vector<std::pair<int, int>> places = {{200, 14}, {200, 386}, {68, 68}};

    moon_test::MakeCurrent(doc, 0);
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        CDrawRecorder recorder;
        dlg.SetDrawRecorder(&recorder);
        d.Click(IDC_RTT_START);
        ui.ExpectDialog(IDD_TEST_RESULTS, [](DialogDriver& r) { r.Click(IDOK); });
        std::vector<std::pair<int, int>> seen;
        for (int i = 0; i < 3000 && d.Text(IDC_RTT_START) != "&Start"; ++i) {
            const int before = dlg.m_nTest;
            Tick(dlg);
            if (dlg.m_nTest > before)
                seen.push_back({dlg.m_nStarX, dlg.m_nStarY});
        }
        dlg.SetDrawRecorder(nullptr);
        EXPECT_EQ(seen, places);
        int moons = 0;
        for (const DrawRecord& r : recorder.OfKind(DrawRecord::Kind::Blit))
            moons += r.x2 == 400;
        EXPECT_EQ(moons, 1);  // drawn at Start only
    });
    // Once the run has followed the list, the first prediction is current again.
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 0);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, first);

    // OK in the middle of a run restores the start as well.
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        while (dlg.m_nTest < 2)
            Tick(dlg, 1000);
        // In the middle of the run, the list has moved on to the second prediction.
        EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 0);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, first);
}

// The list may hold predictions none of which is current.
TEST_F(ReactionTimeTestDlgTest, WithoutACurrentPredictionARunCompletesWithTheStarAtFortyFiveDegrees)
{
    AddTestPrediction(1);
    doc.m_predictions.m_nCurrent = -1;
    doc.m_predictions.m_pCurrent = nullptr;
    test().m_nOccultations = 2;
    test().m_nRemainingSeconds = 5;
    test().m_bSeeing = TRUE;
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        d.Click(IDC_RTT_START);
        ui.ExpectDialog(IDD_TEST_RESULTS, [](DialogDriver& r) { r.Click(IDOK); });
        // With no current prediction, the star stands at 45 degrees, (68, 68), and the labels show
        // 45°, 100% and 5.0.
        EXPECT_EQ(dlg.m_nStarX, 68);
        EXPECT_EQ(dlg.m_nStarY, 68);
        EXPECT_EQ(d.Text(IDC_RTT_WATTS_ANGLE), "Watts Angle: 45\xB0");
        EXPECT_EQ(d.Text(IDC_RTT_PHASE), "Moon Phase: 100%");
        EXPECT_EQ(d.Text(IDC_RTT_MAGNITUDE), "5.0");
        EXPECT_EQ(d.Text(IDC_RTT_PHENOMENON), "Disappearence");
        for (int i = 0; i < 2000 && d.Text(IDC_RTT_START) != "&Start"; ++i)
            Tick(dlg);
        EXPECT_EQ(d.Text(IDC_RTT_START), "&Start");
    });
    // The run leaves the list with no current prediction, just as it found it.
    EXPECT_EQ(doc.m_predictions.m_nCurrent, -1);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, nullptr);
}

TEST_F(ReactionTimeTestDlgTest, OptionsMarkTheDocumentWhateverTheyReturnAndOrientationRedraws)
{
    AddTestPrediction(1);
    moon_test::MakeCurrent(doc, 0);
    Run([&](CReactionTimeTestDlg& dlg, DialogDriver& d) {
        ui.ExpectDialog(IDD_REACTION_TIME_OPTIONS, [](DialogDriver& o) { o.Click(IDCANCEL); });
        d.Click(IDC_RTT_OPTIONS);
        // The document is marked even though the options dialog was cancelled.
        EXPECT_TRUE(doc.IsModified());

        ui.ExpectDialog(IDD_MOON_VIEW_OPTIONS, [](DialogDriver& o) {
            o.Click(IDC_MVO_ROTATED);
            o.Click(IDOK);
        });
        // Switching to the rotated picture moves the star of a Watts angle of 0 from (200, 14) to
        // (199, 386).
        d.Click(IDC_RTT_ORIENTATION);
        EXPECT_EQ(dlg.m_nStarX, 199);  // Watts angle 0 of the Rotated picture
        EXPECT_EQ(dlg.m_nStarY, 386);
    });
}

}  // namespace
