// graze_line_check: a run's graze line texts against the nearest limit found
// from outside the graze code (see GrazeLineCheck.h). Takes prediction_run's
// options (grazes on unless --grazes off says otherwise) and prints one row
// for each graze and conjunction, then the counts.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/predictions/GrazeLineCheck.h"
#include "common/Common.h"
#include "shared/SharedConstants.h"

// argv[0] is the program's own name, so only the words after it go to the shared option parser.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    PredictionRunOptions options;
    std::string error;
    // A parse failure exits with 2 and prints the usage text. A month file that cannot be written
    // exits with 1.
    if (!ParsePredictionRunOptions(args, &options, &error)) {
        std::cerr << "graze_line_check: " << error << "\n" << PredictionRunUsage();
        return 2;
    }
    CPredictionRun run(options);
    run.Configure();
    if (!run.MakeMonthFiles(&error)) {
        std::cerr << "graze_line_check: " << error << "\n";
        return 1;
    }
    // Delta T as prediction_run takes it: the table beside the program.
    if (const std::string table = DeltaTTableBesideProgram(); !table.empty())
        run.ReadDeltaTTable(table);
    run.Run();
    const double grazeKm = run.m_set.m_dMaxGrazeDistance;
    // The finder is made after the table is read, so it is given the same Delta T values the run
    // was given.
    CGrazeLimitFinder finder(options, run.m_deltaT);
    int lines = 0, judged = 0, right = 0, far = 0;
    std::printf("object,phenomenon,ut,text,limit_km,limit_bearing,occulted,verdict\n");
    for (POSITION pos = run.m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run.m_set.m_list.GetNext(pos);
        // Only predictions that carry a graze line text are checked. The rest are neither printed
        // nor counted.
        if (p->m_strGrazeDistance.IsEmpty())
            continue;
        ++lines;
        // The second argument is twice the graze distance plus 50 km. With a 100 km graze distance
        // that is 250.
        const NearestLimit limit = finder.Find(*p, 2.0 * grazeKm + 50.0);
        const GrazeLineVerdict verdict = JudgeGrazeLineText(p->m_strGrazeDistance, limit, grazeKm);
        // A row counts as right only when both distance and direction agree. The verdict column
        // below tries its cases in this order, so a row that was not judged is never called wrong.
        const bool good = verdict.m_bDistanceRight && verdict.m_bDirectionRight;
        judged += verdict.m_bJudged;
        right += good;
        far += verdict.m_bFarLimitNear;
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        // Half a second is added because the seconds are then truncated. For example, 12:00:59.6
        // becomes 12:01:00.1 and prints as 12:01:00.
        ConvertJulianDateToDate(p->m_dJD + 0.5 / 86400.0, &era, &year, &month, &day, &hour, &minute, &seconds);
        // limit_km is printed as -1 when no limit was found and none lies on the horizon.
        std::printf("%s,%s,%04d-%02d-%02d %02d:%02d:%02d,%s,%.1f,%.0f,%d,%s\n",
                    p->m_nObjectKind == 0 ? ("XZ " + std::to_string(p->m_nXZNumber)).c_str()
                                          : static_cast<const char*>(p->m_strName),
                    p->m_strPhenomenon == g_strConjunction ? "C" : "G", year, month, day, hour, minute,
                    static_cast<int>(seconds), static_cast<const char*>(p->m_strGrazeDistance),
                    limit.m_bFound || limit.m_bHorizon ? limit.m_dKm : -1.0, limit.m_dBearing, limit.m_bOcculted,
                    !verdict.m_bJudged           ? "limit beyond the horizon"
                    : good                       ? "right"
                    : verdict.m_bFarLimitNear    ? "limit beyond the graze distance"
                    : !verdict.m_bDistanceRight ? "distance wrong"
                                                 : "direction wrong");
        // Flushed after each row, so every row is out before the next limit search starts.
        std::fflush(stdout);
    }
    // The summary goes to stderr, which keeps stdout a single CSV table. The percentage is 0 when
    // nothing was judged, which avoids a division by zero.
    std::fprintf(stderr,
                 "%d lines, %d with the limit beyond the horizon; of %d judged %d right (%.1f %%), %d near where the "
                 "limit is beyond %.0f km\n",
                 lines, lines - judged, judged, right, judged ? 100.0 * right / judged : 0.0, far, grazeKm);
    return 0;
}
