#pragma once

// One observer's evening with the real program: one application started
// once from a fresh home folder, kept across the steps of the test suite,
// which run in their order. Every box and dialog goes through the scripted
// UI seam; one that a step does not announce fails that step.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "app/MainFrm.h"
#include "app/QelApp.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "platform/core/Clock.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/detail/WndState.h"
#include "common/Common.h"
#include "predictions/Prediction.h"
#include "tests/app/QelAppTestSupport.h"
#include "tests/support/DocumentFixture.h"

namespace evening {

using platform::gui::DialogDriver;

// Everything that lives from the first step to the last.
struct Evening {
    AppTestFolder home;
    platform::gui::ScriptedUiDriver ui;
    CQelApp app;
    CMainFrame* frame = nullptr;
    bool started = false;
    std::size_t errorsSeen = 0;
    std::unique_ptr<platform::FakeClock> clock;
    int m_nObservedPrediction = -1;  // the index of the event step 5 recorded

    CQelDoc* Document() const
    {
        CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
        return child ? dynamic_cast<CQelDoc*>(child->GetActiveDocument()) : nullptr;
    }
    std::string Home() const { return home.Path(); }
};

class ObserverEvening : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        platform::gui::EnsureApplication();
        s_oldDir = std::filesystem::current_path();
        s_oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        s = new Evening;
        std::filesystem::current_path(s->home.Path());
        ::setenv("HOME", s->home.Path().c_str(), 1);
        // The profile lies in this home folder too.
        s_hadXdg = std::getenv("XDG_CONFIG_HOME") != nullptr;
        s_oldXdg = s_hadXdg ? std::getenv("XDG_CONFIG_HOME") : "";
        ::unsetenv("XDG_CONFIG_HOME");
        ResetApplicationFolders();
    }
    static void TearDownTestSuite()
    {
        platform::SetClock(nullptr);
        if (s->started) {
            s->app.CloseAllDocuments(TRUE);
            s->app.ExitInstance();
            delete s->app.m_pMainWnd;
            s->app.m_pMainWnd = nullptr;
        }
        delete s;
        s = nullptr;
        ::setenv("HOME", s_oldHome.c_str(), 1);
        if (s_hadXdg)
            ::setenv("XDG_CONFIG_HOME", s_oldXdg.c_str(), 1);
        std::filesystem::current_path(s_oldDir);
    }

protected:
    void TearDown() override
    {
        // What the seam saw that the step did not announce, or announced
        // and did not see.
        const std::vector<CString> errors = s->ui.Errors();
        std::string all;
        for (std::size_t i = s->errorsSeen; i < errors.size(); ++i)
            all += std::string(errors[i].c_str()) + "\n";
        s->errorsSeen = errors.size();
        EXPECT_TRUE(all.empty()) << all;
        EXPECT_FALSE(s->ui.Pending()) << "a box or dialog the step announced never came";
    }

    // A step that needs the program as an earlier step left it.
    void NeedStarted()
    {
        if (!s->started || s->Document() == nullptr)
            GTEST_SKIP() << "the program did not start";
    }

    static Evening* s;
    static std::filesystem::path s_oldDir;
    static std::string s_oldHome;
    static std::string s_oldXdg;
    static bool s_hadXdg;
};

inline Evening* ObserverEvening::s = nullptr;
inline std::filesystem::path ObserverEvening::s_oldDir;
inline std::string ObserverEvening::s_oldHome;
inline std::string ObserverEvening::s_oldXdg;
inline bool ObserverEvening::s_hadXdg = false;

// The clock the program reads, at a UTC Julian date, in a zone without
// offset.
inline void SetClockJulianDate(Evening& e, double jd)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd + 0.0005 / 86400.0, &era, &year, &month, &day, &hour, &minute, &seconds);
    platform::ClockReading now;
    now.year = year;
    now.month = month;
    now.day = day;
    now.hour = hour;
    now.minute = minute;
    now.second = static_cast<int>(seconds);
    now.millisecond = static_cast<int>((seconds - now.second) * 1000.0);
    if (!e.clock)
        e.clock = std::make_unique<platform::FakeClock>(now);
    else
        e.clock->Set(now);
    platform::SetClock(e.clock.get());
}

// The same at a UTC time.
inline void SetClock(Evening& e, int year, int month, int day, int hour, int minute, int second)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, day, hour, minute, second, &jd);
    SetClockJulianDate(e, jd);
}

inline double ClockJulianDate()
{
    const platform::ClockReading now = platform::ReadClock();
    double jd = 0.0;
    ConvertDateToJulianDate(0, now.year, now.month, now.day, now.hour, now.minute,
                            now.second + now.millisecond / 1000.0, &jd);
    return jd;
}

// The index of the first star event (no graze) after the Julian date; -1
// for none.
inline int NextStarEvent(CQelDoc& doc, double jd)
{
    for (int i = 0; i < doc.m_predictions.m_nCount; ++i) {
        const CPrediction* p = doc.m_predictions.GetAt(i);
        if (p->m_dJD > jd && !p->m_bGraze && p->m_nXZNumber > 0)
            return i;
    }
    return -1;
}

// The registry the tour entered, as the fixture names it.
inline doc_fixture::ObserverSetup SetupOf(CQelDoc& doc)
{
    CSettings& settings = doc.m_settings;
    return {settings.m_observers.GetHead(), settings.m_telescopes.GetHead(), settings.m_stations.GetHead(),
            settings.m_timingMethods.GetHead()};
}

// Where the program could not compute the month's predictions, three
// dark-limb disappearances on 5 and 9 January 2026 as a run leaves them.
inline void AddEveningPredictions(Evening& e)
{
    CQelDoc& doc = *e.Document();
    doc_fixture::SpecifyPredictions(doc, SetupOf(doc));
    doc.m_predictions.m_strFromDate = "01-01-2026";
    doc.m_predictions.m_strToDate = "31-01-2026";
    const struct {
        int day, hour, minute, xz;
    } events[] = {{5, 18, 0, 1001}, {5, 19, 30, 1002}, {9, 20, 0, 1003}};
    for (const auto& event : events) {
        doc_fixture::PredictionSpec spec;
        spec.year = 2026;
        spec.month = 1;
        spec.day = event.day;
        spec.hour = event.hour;
        spec.minute = event.minute;
        spec.seconds = 0.0;
        spec.xzNumber = event.xz;
        CPrediction* p = doc_fixture::MakePrediction(spec);
        p->m_strLine.Format("%s  %s   2   D   %d\t6.4", p->m_strDate.c_str(), p->m_strTime.c_str(), event.xz);
        doc_fixture::InsertPrediction(doc, p);
    }
    doc.m_predictions.m_nCurrent = 0;
}

// Saves a picture of the window into the folder QEL_SCREENSHOTS names, for
// the user's guide; nothing without it.
inline void Screenshot(CWnd& wnd, const char* name)
{
    const char* folder = std::getenv("QEL_SCREENSHOTS");
    if (folder == nullptr || *folder == '\0' || !wnd.GetState() || !wnd.GetState()->peer)
        return;
    QWidget* widget = wnd.GetState()->peer->Widget();
    if (widget == nullptr)
        return;
    const QPixmap picture = widget->grab();
    EXPECT_TRUE(picture.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG")) << name;
}

// The lines of a file's bytes, each without its line feed; a last line
// without one is kept too.
inline std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// The texts the summary window of the active document draws, a line each.
inline std::string SummaryTexts(Evening& e)
{
    CDrawRecorder recorder;
    CRecordingDC dc(recorder);
    e.frame->MDIGetActive()->GetActiveView()->DrawOn(&dc);
    std::string texts;
    for (const DrawRecord& r : recorder.OfKind(DrawRecord::Kind::Text))
        texts += std::string(r.text.c_str()) + "\n";
    return texts;
}

inline std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

}  // namespace evening
