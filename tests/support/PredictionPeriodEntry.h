#pragma once

// Typing a prediction period into the New Predictions dialog.

#include "platform/gui/ScriptedUiDriver.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"

namespace new_predictions_test {

// A moment of the period as the dialog's fields take it (era 0 AD, 1 BC).
struct Moment {
    int day, month, year, hour, minute;
    int era = 0;
};

inline void TypeMoment(platform::gui::DialogDriver& d, bool from, const Moment& m)
{
    auto number = [](int value) {
        CString text;
        text.Format("%d", value);
        return text;
    };
    d.Select(from ? IDC_NP_FROM_ERA : IDC_NP_TO_ERA, m.era);
    d.Type(from ? IDC_NP_FROM_DAY : IDC_NP_TO_DAY, number(m.day));
    d.Type(from ? IDC_NP_FROM_MONTH : IDC_NP_TO_MONTH, number(m.month));
    d.Type(from ? IDC_NP_FROM_YEAR : IDC_NP_TO_YEAR, number(m.year));
    d.Type(from ? IDC_NP_FROM_HOUR : IDC_NP_TO_HOUR, number(m.hour));
    d.Type(from ? IDC_NP_FROM_MINUTE : IDC_NP_TO_MINUTE, number(m.minute));
}

inline void TypePeriod(platform::gui::DialogDriver& d, const Moment& from, const Moment& to)
{
    TypeMoment(d, true, from);
    TypeMoment(d, false, to);
}

}  // namespace new_predictions_test
