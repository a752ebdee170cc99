/*
 * Formats one graze limit point for listing. It finds the point by index in the set's graze
 * prediction and writes its date and time. It then adds either geographic degrees, minutes and
 * seconds or Dutch grid kilometres, as the set's m_bDutchGrid selects.
 */
#include "output/GrazePointLine.h"

#include "common/Common.h"
#include "platform/core/CString.h"
#include "predictions/GrazePoint.h"
#include "predictions/Predictions.h"
#include "registry/DutchGrid.h"

void FormatGrazePointLine(CString& line, const CPredictions& predictions, int index)
{
    line.Empty();
    const CPrediction* graze = predictions.m_pGrazePrediction;
    // The count check comes first, so FindIndex is only asked for an index inside the list.
    if (graze == nullptr || index < 0 || index >= graze->m_grazePoints.GetCount())
        return;
    const POSITION pos = graze->m_grazePoints.FindIndex(index);
    const CGrazePoint* point = pos ? graze->m_grazePoints.GetAt(pos) : nullptr;
    if (point == nullptr)
        return;

    CString dateTime;
    dateTime.Format(" %s  %s", point->m_strDate, point->m_strTime);

    if (!predictions.m_bDutchGrid) {
        line = dateTime;
        int d = 0, m = 0;
        double s = 0.0;
        CString text;
        double longitude = point->m_dLongitude;
        ConvertRadiansToDegrees(&longitude);
        // The integer and double outputs are reused for both coordinates; only the returned text
        // goes into the line.
        ConvertDegreesToDMSD(longitude, 0, &d, &m, &s, &text);
        line += "   " + text;
        double latitude = point->m_dLatitude;
        ConvertRadiansToDegrees(&latitude);
        ConvertDegreesToDMSD(latitude, 1, &d, &m, &s, &text);
        line += "   " + text;
        return;
    }

    double x = 0.0, y = 0.0;
    GeographicToGrid(&x, &y, point->m_dLongitude, point->m_dLatitude);
    if (x < -0.5 || x > 280.5)
        return;
    // Points from -0.5 up to zero are written as X 0.00.
    if (x < 0.0)
        x = 0.0;
    line = dateTime;
    // The X gets two blanks in front below 9.5 and one below 99.5; for example, 5.2 gets two.
    if (x < 9.5)
        line += "  ";
    else if (x < 99.5)
        line += ' ';
    line.AppendFormat("     %3.2f     %3.2f", x, y);
}
