#include "observations/ObservationTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/WholePart.h"

CObservedSeconds SplitObservedSeconds(double seconds, float accuracy)
{
    CObservedSeconds split;
    split.m_nWhole = WholePart(seconds + 0.0001);
    // To the millisecond first, so that 12.299999 (a float's 12.3) reads
    // 300 thousandths; never 1000, so the seconds keep their columns.
    int thousandths = std::clamp(WholePart((seconds - split.m_nWhole) * 1000.0 + 0.5), 0, 999);
    if (split.m_nWhole >= 60) {
        // Only seconds a hair below 60 get here: they stay in their minute.
        split.m_nWhole = 59;
        thousandths = 999;
    }
    if (accuracy >= 0.1f || accuracy == 0.0f) {
        split.m_nDecimals = 1;
        split.m_nFraction = thousandths / 100;
    } else if (accuracy >= 0.01f) {
        split.m_nDecimals = 2;
        split.m_nFraction = thousandths / 10;
    } else {
        split.m_nDecimals = 3;
        split.m_nFraction = thousandths;
    }
    return split;
}

double RecordedSeconds(double seconds, float accuracy)
{
    const CObservedSeconds split = SplitObservedSeconds(seconds, accuracy);
    // Through the text, so that 59.9 is the number the field reads back.
    char text[32];
    std::snprintf(text, sizeof text, "%d.%0*d", split.m_nWhole, split.m_nDecimals, split.m_nFraction);
    return std::strtod(text, nullptr);
}

CString ObservationTimeText(int hour, int minute, double seconds, float accuracy)
{
    const CObservedSeconds split = SplitObservedSeconds(seconds, accuracy);
    CString text;
    text.Format("%02d:%02d:%02d.%0*d", hour, minute, split.m_nWhole, split.m_nDecimals, split.m_nFraction);
    return text;
}

CString WholeDegreesText(double celsius)
{
    CString text;
    text.Format("%.0f", celsius);
    if (text == "-0")
        text = "0";
    return text;
}
