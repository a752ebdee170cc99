// The command-line driver prediction_run.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/DeltaTime.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "shared/Messages.h"

#include "tests/predictions/EngineTestSupport.h"

namespace {

// Reads the whole file as raw bytes, with no newline translation, so CSV and saved-document
// contents can be compared exactly; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Truncates and writes through a temporary stream that closes at the end of the statement; the
// tests use it to plant "old" file contents and a plain file where a folder is expected.
void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Collects bare file names into a sorted set, so checks for stray temporary files compare whole
// listings regardless of directory order.
std::set<std::string> FolderEntries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A folder of its own for one test, gone afterwards.
class RunFolder {
public:
    // The process id in the name keeps concurrent test processes apart; clearing first drops
    // anything a previous run with the same pid left behind.
    explicit RunFolder(const std::string& what)
        : m_path(std::filesystem::temp_directory_path() /
                 ("qel_prediction_run_" + what + "_" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    // Removal in the destructor also happens when an ASSERT leaves the test early.
    ~RunFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A pipe failure returns this default, status -1 with no signal, which no test expects.
struct ChildResult {
    int status = -1;    // exit status, -1 when it ended otherwise
    int signal = 0;     // the signal that ended it
    std::string error;  // its stderr
};

// prediction_run itself as a child under a file-size limit, with the
// signal's default action as a shell would give it.
ChildResult RunToolUnderFileSizeLimit(const std::vector<std::string>& args, rlim_t bytes)
{
    // QEL_BIN_DIR gives the built tool's folder at compile time; the child runs the real
    // executable, not PredictionRunMain, so process-level signal behaviour is exercised.
    const std::string tool = std::string(QEL_BIN_DIR) + "/prediction_run";
    // execv takes char* const[], hence the const_casts; the strings outlive the exec, and the
    // vector carries the tool path as argv[0] and ends with the null pointer execv needs.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(tool.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The child's stderr goes to this pipe, and the parent reads the tool's messages from it.
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    // In the child, both pipe ends are closed after dup2, so the parent's read sees end of file
    // once the tool exits.
    if (child == 0) {
        ::dup2(pipe[1], STDERR_FILENO);
        ::close(pipe[0]);
        ::close(pipe[1]);
        // Soft and hard limits are equal, so the tool cannot raise its own file-size limit past
        // the test's value.
        rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A signal set to ignore would survive the exec, so the default, terminating action is
        // restored; a tool that did nothing about SIGXFSZ would then be killed, and the test would
        // see it.
        std::signal(SIGXFSZ, SIG_DFL);
        ::execv(tool.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    ChildResult result;
    char buffer[4096];
    // Drains stderr before waitpid, so a child writing more than the pipe holds cannot block
    // forever.
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.error.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exactly one of status and signal is filled in; the other keeps its default.
    if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

}  // namespace

// Runs the driver in-process twice on the same inputs to show the CSV and the counters are
// reproducible.
TEST(PredictionRun, WritesTheSameCsvAndCountersTwice)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string csv[2], counters[2];
    for (int i = 0; i < 2; ++i) {
        const std::string file = (folder / ("run" + std::to_string(i) + ".csv")).string();
        std::ostringstream out, err;
        ASSERT_EQ(PredictionRunMain({"--lat", "-33.9", "--lon", "151.2", "--height", "40", "--from", "2024-05-10",
                                     "--to", "2024-05-14T12:00", "--ephemeris-dir", engine_test::EphemerisDir(),
                                     "--csv", file},
                                    out, err),
                  0)
            << err.str();
        csv[i] = ReadFile(file);
        counters[i] = err.str();
    }
    EXPECT_EQ(csv[0], csv[1]);
    // rfind with position 0 only matches at the start, so this checks that the CSV begins with
    // exactly this header.
    EXPECT_EQ(csv[0].rfind("star,hip,sao,planet,phenomenon,ut,jd_ut_mean_limb,limb_correction_s,"
                           "libration_correction_s,delta_t_s,pa_deg,cusp_deg,altitude_deg,sun_altitude_deg,"
                           "magnitude,rate,graze_line\n",
                           0),
              0u);
    // More than two newlines means a header plus at least two prediction rows.
    EXPECT_GT(std::count(csv[0].begin(), csv[0].end(), '\n'), 2);
    // Lines must end in LF only.
    EXPECT_EQ(csv[0].find('\r'), std::string::npos);
    // One JSON line of counters; only the CPU time may differ.
    for (std::string& line : counters) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
        EXPECT_NE(line.find("\"steps\":"), std::string::npos);
        // Cuts everything before the predictions key, so the leading part of the counters line,
        // which may vary, is left out of the comparison.
        line.erase(0, line.find(",\"predictions\""));
    }
    EXPECT_EQ(counters[0], counters[1]);
    std::filesystem::remove_all(folder);
}

// Each case breaks one rule: no arguments, no ephemeris folder, latitude 95, month 13, a period
// ending before it starts, an unknown filter value, --delta-t with no value, and an unknown
// option.
TEST(PredictionRun, BadOptionsGiveTheUsageAndStatus2)
{
    std::vector<std::vector<std::string>> bad = {
        {},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01"},  // no folder
        {"--lat", "95", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-13-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-03-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--filter", "strict"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--delta-t"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--colour", "red"},
    };
    // Only what the Delta Time dialog takes.
    for (const char* deltaT : {"1e9", "20000.5", "0", "-3", "1e300"})
        bad.push_back({"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir",
                       "x", "--delta-t", deltaT});
    // Whatever the fault, the driver returns 2 and writes the usage to stderr.
    for (const auto& args : bad) {
        std::ostringstream out, err;
        EXPECT_EQ(PredictionRunMain(args, out, err), 2) << (args.empty() ? "" : args.back());
        EXPECT_NE(err.str().find("usage: prediction_run"), std::string::npos);
    }
}

// Years beyond the month files, dates with more after them, heights no
// float holds, empty output names and graze distances beyond 1000 km (or
// that give no graze search) are refused with a message naming the option;
// the limits themselves are taken.
TEST(PredictionRun, ValuesBeyondTheLimitsAreRefused)
{
    // The base lacks the period, so each case supplies its own dates.
    const std::vector<std::string> base = {"--lat", "52", "--lon", "5", "--ephemeris-dir", "x"};
    struct Case {
        std::vector<std::string> args;
        // A null option means the arguments must be accepted.
        const char* option;  // named in the message; null: taken
    };
    const Case cases[] = {
        {{"--from", "2147483647-01-01", "--to", "2147483647-02-01"}, "--from"},
        {{"--from", "8000-12-01", "--to", "8001-01-01"}, "--to"},
        {{"--from", "-4001-12-01", "--to", "-4000-02-01"}, "--from"},
        {{"--from", "-4000-01-01", "--to", "8000-12-31T23:59"}, nullptr},
        // 2^32 + 1 would wrap round to the year 1.
        {{"--from", "4294967297-01-01", "--to", "2024-02-01"}, "--from"},
        {{"--from", "-99999999999999999999-01-01", "--to", "2024-02-01"}, "--from"},
        {{"--from", "2026-01-01junk", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026-01-01", "--to", "2026-02-01T12:00x"}, "--to"},
        {{"--from", "2026-01-01T", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026-01-01T12", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026- 1-01", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026-+1-01", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026-001-01", "--to", "2026-02-01"}, "--from"},
        {{"--from", "2026-1-1T9:05", "--to", "2026-02-01"}, nullptr},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--height", "1e300"}, "--height"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--height", "-3.5e38"}, "--height"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--height", "8848.9"}, nullptr},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--csv", ""}, "--csv"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-csv", ""}, "--graze-csv"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--save", ""}, "--save"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "1e4"}, "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "540"}, "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "539"}, nullptr},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "1000.5", "--graze-unit", "km"},
         "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "1000", "--graze-unit", "km"}, nullptr},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-unit", "miles", "--graze-distance", "622"},
         "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-unit", "deg", "--graze-distance", "9"},
         "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "0"}, "--graze-distance"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "-5"}, "--graze-distance"},
        // 10,780 or 0 graze points.
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-distance", "539", "--graze-interval", "0.1"},
         "--graze-interval"},
        {{"--from", "2024-01-01", "--to", "2024-02-01", "--graze-interval", "0"}, "--graze-interval"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Each argument is quoted in the trace, so an empty value shows as '' in a failure
        // message.
        std::string trace;
        for (const std::string& arg : c.args)
            trace += " '" + arg + "'";
        SCOPED_TRACE(trace);
        PredictionRunOptions options;
        std::string error;
        const bool taken = ParsePredictionRunOptions(args, &options, &error);
        EXPECT_EQ(taken, c.option == nullptr) << error;
        if (c.option && !taken) {
            // The message must start with "bad value for" and the option, and the full driver must
            // turn the same refusal into status 2.
            EXPECT_EQ(error.rfind(std::string("bad value for ") + c.option, 0), 0u) << error;
            std::ostringstream out, err;
            EXPECT_EQ(PredictionRunMain(args, out, err), 2);
        }
    }
    // What is taken is read whole.
    std::vector<std::string> args = base;
    // A minus year, a one-digit month and hour, a negative height and a --to with minutes, all
    // meant to be parsed without loss.
    args.insert(args.end(), {"--from", "-0044-3-15T9:05", "--to", "2026-02-01T23:59", "--height", "-12.5"});
    PredictionRunOptions options;
    std::string error;
    ASSERT_TRUE(ParsePredictionRunOptions(args, &options, &error)) << error;
    // The first entry is 1 for the minus sign and 0 for the plain year; the year itself is stored
    // as 44; the rest are month, day, hour and minute.
    EXPECT_EQ(std::vector<int>(options.m_anFrom, options.m_anFrom + 6), (std::vector<int>{1, 44, 3, 15, 9, 5}));
    EXPECT_EQ(std::vector<int>(options.m_anTo, options.m_anTo + 6), (std::vector<int>{0, 2026, 2, 1, 23, 59}));
    EXPECT_EQ(options.m_dHeight, -12.5);
}

// A day the calendar does not have is refused as New Predictions refuses
// it, with status 2 and the reason, not run as a later day or blamed on the
// period's order; leap days and the last Julian and first Gregorian days
// are taken.
TEST(PredictionRun, DaysTheCalendarLacksAreRefused)
{
    const std::vector<std::string> base = {"--lat", "52", "--lon", "5", "--ephemeris-dir", "x"};
    // Shared tail of the month-length messages; each case appends the days that month has.
    const std::string monthEnd = ": There is no such day: that month has ";
    struct Case {
        std::vector<std::string> period;
        std::string error;  // empty: taken
    };
    // 2025 and 1900 are not Gregorian leap years, since 1900 is a century not divisible by 400;
    // 1582-10-10 lies in the days the Gregorian reform left out, so it gets a different message;
    // 1500 is before the reform, and every fourth Julian year is a leap year; 4 October and 15
    // October 1582 are the last Julian and first Gregorian days.
    const Case cases[] = {
        {{"--from", "2026-02-30", "--to", "2026-03-10"}, "bad value for --from" + monthEnd + "28 days."},
        {{"--from", "2025-02-29", "--to", "2025-03-10"}, "bad value for --from" + monthEnd + "28 days."},
        {{"--from", "2026-04-31", "--to", "2026-05-01"}, "bad value for --from" + monthEnd + "30 days."},
        {{"--from", "2026-01-01", "--to", "1900-02-29T12:00"}, "bad value for --to" + monthEnd + "28 days."},
        {{"--from", "1582-10-10", "--to", "1582-10-20"},
         std::string("bad value for --from: ") + g_strMsgDateNotInCalendar},
        {{"--from", "2024-02-29", "--to", "2024-03-01"}, ""},
        {{"--from", "1500-02-29", "--to", "1500-03-01"}, ""},
        {{"--from", "1582-10-04T23:59", "--to", "1582-10-15"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = base;
        args.insert(args.end(), c.period.begin(), c.period.end());
        SCOPED_TRACE(c.period[1] + " " + c.period[3]);
        PredictionRunOptions options;
        std::string error;
        // The error text must match exactly, including the case where none is expected.
        EXPECT_EQ(ParsePredictionRunOptions(args, &options, &error), c.error.empty());
        EXPECT_EQ(error, c.error);
        if (!c.error.empty()) {
            std::ostringstream out, err;
            EXPECT_EQ(PredictionRunMain(args, out, err), 2);
            // The driver prefixes the same reason with "prediction_run: " and ends it with a
            // newline, at the very start of stderr.
            EXPECT_EQ(err.str().rfind("prediction_run: " + c.error + "\n", 0), 0u) << err.str();
        }
    }
}

// --help gives the usage on stdout and status 0, wherever it stands; the
// usage names every option the driver takes, and takes every option it
// names.
TEST(PredictionRun, HelpGivesTheUsageNamingEveryOption)
{
    // The second case puts --help after another option, so the options before it do not stop the
    // help.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--lat", "52", "--help"}}) {
        std::ostringstream out, err;
        EXPECT_EQ(PredictionRunMain(args, out, err), 0);
        // The usage goes to stdout unchanged, and nothing goes to stderr.
        EXPECT_EQ(out.str(), PredictionRunUsage());
        EXPECT_EQ(err.str(), "");
    }
    const std::string usage = PredictionRunUsage();
    // An option counts as named only where the character after it is neither a letter nor a
    // hyphen, so "--graze" inside "--graze-csv" or "--to" inside a longer word does not count; the
    // end of the text counts as a break.
    const auto names = [&usage](const std::string& option) {
        for (size_t at = usage.find(option); at != std::string::npos; at = usage.find(option, at + 1)) {
            const char after = at + option.size() < usage.size() ? usage[at + option.size()] : ' ';
            if (!std::isalpha(static_cast<unsigned char>(after)) && after != '-')
                return true;
        }
        return false;
    };
    for (const char* option :
         {"--lat", "--lon", "--height", "--country", "--netherlands", "--from", "--to", "--ephemeris-dir", "--csv",
          "--graze-csv", "--save", "--aperture", "--filter", "--sun-max", "--elongation-min", "--favour", "--grazes",
          "--graze-distance", "--graze-interval", "--graze-unit", "--grazes-only", "--eclipses-only", "--no-stars",
          "--no-planets", "--delta-t", "--limb", "--help"})
        EXPECT_TRUE(names(option)) << option;
    // Takes each "--" token in the usage up to the first character that is not a lowercase letter
    // or hyphen, and passes it alone to the parser; it may fail for a missing value but must never
    // be called unknown.
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const std::string option = usage.substr(at, usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2) - at);
        PredictionRunOptions options;
        std::string error;
        ParsePredictionRunOptions({option}, &options, &error);
        EXPECT_NE(error.rfind("unknown option", 0), 0u) << option;
    }
    // The usage must say that the saved output is not a document Qel opens.
    EXPECT_NE(usage.find("not a document Qel opens"), std::string::npos);
}

// A month file that cannot be written is named with its cause, and the run
// stops there with status 1.
TEST(PredictionRun, AMonthFileThatCannotBeWrittenIsToldWithItsCause)
{
    RunFolder folder("month_cause");
    // A plain file stands where the month folder should be, so creating any month file inside it
    // fails with ENOTDIR.
    const std::filesystem::path notAFolder = folder.Path() / "e";
    WriteFile(notAFolder, "a file, not a folder\n");
    std::ostringstream out, err;
    EXPECT_EQ(PredictionRunMain({"--lat", "52", "--lon", "5", "--from", "2024-01-10", "--to", "2024-01-12",
                                 "--ephemeris-dir", notAFolder.string()},
                                out, err),
              1);
    // The first file written is the month before the period starts (December 2023 for a run from
    // 10 January 2024), and the message names its full path and the system's reason.
    EXPECT_EQ(err.str().rfind("prediction_run: cannot write " + (notAFolder / "122023AD.DAT").string() + ": " +
                                  std::strerror(ENOTDIR),
                              0),
              0u)
        << err.str();
}

// An output that cannot be written whole is told on stderr with status 1;
// the other outputs are still written, an old file is kept as it was and
// no temporary file is left.
TEST(PredictionRun, EveryOutputThatFailsIsToldAndKeepsTheOldFile)
{
    RunFolder folder("outputs");
    const std::vector<std::string> base = {"--lat", "-33.9", "--lon", "151.2", "--from", "2024-05-10",
                                           "--to", "2024-05-12", "--ephemeris-dir", engine_test::EphemerisDir()};
    const std::string csv = (folder.Path() / "run.csv").string();
    const std::string grazes = (folder.Path() / "grazes.csv").string();
    const std::string saved = (folder.Path() / "run.qel").string();
    // Builds the arguments with the three outputs at the given paths, so each case can send one of
    // them somewhere else.
    auto withOutputs = [&](const std::string& csvFile, const std::string& grazeFile, const std::string& saveFile) {
        std::vector<std::string> args = base;
        args.insert(args.end(), {"--csv", csvFile, "--graze-csv", grazeFile, "--save", saveFile});
        return args;
    };
    {
        // The month files are there before any write fails.
        std::ostringstream out, err;
        ASSERT_EQ(PredictionRunMain(withOutputs(csv, grazes, saved), out, err), 0) << err.str();
    }
    // The bytes of a good run, against which the final run must match after the old files are
    // replaced.
    const std::string newBytes[] = {ReadFile(csv), ReadFile(grazes), ReadFile(saved)};
    const std::string outputs[] = {csv, grazes, saved};

    // Each output to a device that takes nothing.
    for (int i = 0; i < 3; ++i) {
        std::string files[] = {csv, grazes, saved};
        // /dev/full is a device, and the expected message shows the tool refuses a target that is
        // not a regular file before writing to it.
        files[i] = "/dev/full";
        std::ostringstream out, err;
        EXPECT_EQ(PredictionRunMain(withOutputs(files[0], files[1], files[2]), out, err), 1) << i;
        EXPECT_NE(err.str().find("prediction_run: cannot write /dev/full: Not a regular file\n"), std::string::npos)
            << err.str();
        // A failed run must not print the counters line that a successful run ends with.
        EXPECT_EQ(err.str().find("\"steps\""), std::string::npos) << "no counters after a failure";
    }

    // A full disk after 20 bytes of each: every old file stays whole.
    for (const std::string& file : outputs)
        WriteFile(file, "old " + file + "\n");
    {
        // The fault lasts for this block and fails writes after 20 bytes; each of the three
        // outputs must be tried and reported with ENOSPC, not just the first.
        const platform::ScopedSafeFileFault full(20);
        std::ostringstream out, err;
        EXPECT_EQ(PredictionRunMain(withOutputs(csv, grazes, saved), out, err), 1);
        for (const std::string& file : outputs)
            EXPECT_NE(err.str().find("prediction_run: cannot write " + file + ": " + std::strerror(ENOSPC)),
                      std::string::npos)
                << err.str();
    }
    // The planted contents survive whole, so the tool never truncates an output in place.
    for (const std::string& file : outputs)
        EXPECT_EQ(ReadFile(file), "old " + file + "\n");
    // Only the three output names remain: no temporary file from the failed writes is left in the
    // folder.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::set<std::string>{"run.csv", "grazes.csv", "run.qel"}));

    // Without a fault the old files are replaced whole.
    std::ostringstream out, err;
    ASSERT_EQ(PredictionRunMain(withOutputs(csv, grazes, saved), out, err), 0) << err.str();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ReadFile(outputs[i]), newBytes[i]) << outputs[i];
}

// The tool itself under a file-size limit: no signal ends it, each write
// past the limit is told with status 1, the old CSV keeps its bytes and no
// temporary file is left, neither beside the CSV nor in the ephemeris folder.
TEST(PredictionRun, AFileSizeLimitIsToldAndLeavesNoCutFile)
{
    RunFolder folder("limit");
    const std::filesystem::path csv = folder.Path() / "run.csv";
    // The unfiltered list gives enough rows for the CSV to pass the size limit below.
    const std::vector<std::string> base = {"--lat", "-33.9", "--lon", "151.2", "--from", "2024-05-01",
                                           "--to", "2024-05-20", "--filter", "none"};
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--ephemeris-dir", engine_test::EphemerisDir(), "--csv", csv.string()});
    {
        std::ostringstream out, err;
        ASSERT_EQ(PredictionRunMain(args, out, err), 0) << err.str();
        // Without a CSV larger than the limit, the limit would never be hit and the test would
        // prove nothing.
        ASSERT_GT(std::filesystem::file_size(csv), 8192u) << "the new CSV must pass the limit";
    }
    // The old file is itself longer than the limit, so a cut copy could never equal it.
    const std::string old = std::string(9000, 'o') + "\n";
    WriteFile(csv, old);
    ChildResult result = RunToolUnderFileSizeLimit(args, 8192);
    // Past the limit, a write fails with EFBIG only if SIGXFSZ does not end the process; no signal
    // here, with the default action restored in the child, shows the tool deals with the signal
    // itself.
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, 1) << result.error;
    EXPECT_NE(result.error.find("cannot write " + csv.string() + ": " + std::strerror(EFBIG)), std::string::npos)
        << result.error;
    EXPECT_EQ(ReadFile(csv), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::set<std::string>{"run.csv"});

    // A month file past the limit: the run stops there and says so.
    const std::filesystem::path months = folder.Path() / "months";
    std::filesystem::create_directories(months);
    // An empty months folder and no CSV, so the first write past the limit is a month file.
    args = base;
    args.insert(args.end(), {"--ephemeris-dir", months.string()});
    result = RunToolUnderFileSizeLimit(args, 8192);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, 1) << result.error;
    // April's file for a run starting 1 May, matching the month-before rule of the test above.
    EXPECT_NE(result.error.find("prediction_run: cannot write " + (months / "042024AD.DAT").string() + ": " +
                                std::strerror(EFBIG)),
              std::string::npos)
        << result.error;
    // The month file that failed is not left behind, whole or cut.
    EXPECT_EQ(FolderEntries(months), std::set<std::string>{});
}

// Each row's last column is its graze line's text as the document stores it,
// empty where the row has none.
TEST(PredictionRun, TheCsvGivesEachRowsGrazeLine)
{
    // An unfiltered run with aperture 20 at this place and date includes the XZ 18047 conjunction
    // named below, which has a graze line.
    auto run = engine_test::MakeRun(64.1, -21.9, "2024-05-12", "2024-05-13", {"--aperture", "20", "--filter", "none"});
    run->Run();
    std::ostringstream csv;
    run->WriteCsv(csv);
    std::istringstream rows(csv.str());
    std::string row;
    // Skips the header so the rows line up with the list's order.
    std::getline(rows, row);
    int lines = 0;
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        ASSERT_TRUE(std::getline(rows, row));
        // Sixteen commas make the seventeen header columns, so no field, the graze line included,
        // contains a comma.
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 16) << row;
        EXPECT_EQ(row.substr(row.rfind(',') + 1), static_cast<const char*>(p->m_strGrazeDistance)) << row;
        // Counts rows whose graze line is not empty, so at least one non-empty value is checked.
        lines += !p->m_strGrazeDistance.IsEmpty();
    }
    // No row beyond the predictions in the list.
    EXPECT_FALSE(std::getline(rows, row));
    EXPECT_GT(lines, 0) << "XZ 18047's conjunction has a line";
}

// A Delta T table the program would refuse is refused here too: the run
// takes the table built in, and the message says so.
TEST(PredictionRun, ARefusedDeltaTTableGivesTheBuiltInOne)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_dt_" + std::to_string(getpid()) + ".dat");
    {
        // Loads the shipped table, sets its last entry to NaN and saves it, so the file reads but
        // holds a value the program refuses.
        CDeltaTimes table;
        CFile shipped;
        ASSERT_TRUE(table.Read(shipped, engine_test::DeltaTFile().c_str()).IsEmpty());
        table.GetEntry(table.GetCount() - 1)->m_fDeltaT = std::nanf("");
        CFile out;
        ASSERT_TRUE(out.Open(file.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&out, CArchive::store);
        table.Serialize(ar);
        ar.Close();
        out.Close();
    }
    auto run = engine_test::MakeRun(52.0, 5.0, "2024-05-10", "2024-05-14");
    // The reader returns the same message the program gives and leaves m_deltaT empty, which makes
    // the run fall back to the table built in.
    EXPECT_EQ(run->ReadDeltaTTable(file.string()), g_strMsgDeltaTimeFileDamaged);
    EXPECT_TRUE(run->m_deltaT.empty());
    run->Run();
    ASSERT_GT(run->m_set.m_nCount, 0);
    const CPrediction* first = run->m_set.m_list.GetHead();
    // About 69.2 seconds for May 2024 can only come from the built-in table, since the file's
    // table was refused.
    EXPECT_NEAR(first->m_fDeltaT, 69.2, 0.5) << "seconds, from the table built in";
    std::filesystem::remove(file);
}

// Limb data asked for, and the file there but unusable: named with its
// reason, counted, and the run goes on without limb corrections.
TEST(PredictionRun, AnUnusableLimbFileIsNamed)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_limb_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream creates a zero-length WATTS.DAT and closes it at once.
    std::ofstream(folder / "WATTS.DAT").close();  // empty
    std::ostringstream out, err;
    // Status 0 shows an unusable limb file does not stop the run.
    ASSERT_EQ(PredictionRunMain({"--lat", "52", "--lon", "5", "--from", "2024-05-10", "--to", "2024-05-11",
                                 "--ephemeris-dir", folder.string(), "--limb", "watts"},
                                out, err),
              0)
        << err.str();
    const std::string text = err.str();
    EXPECT_NE(text.find((folder / "WATTS.DAT").string()), std::string::npos) << text;
    EXPECT_NE(text.find("No limb corrections."), std::string::npos) << text;
    // The counter closes the JSON line, so limb_files_unusable is its last field.
    EXPECT_NE(text.find("\"limb_files_unusable\":1}"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}
