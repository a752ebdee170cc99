#pragma once

// Where the month table lists the records of a month it reads: a dialog
// adapts its list box to this while it shows a month.

#include "platform/core/CString.h"

class CEphemerisListSink {
public:
    virtual ~CEphemerisListSink() = default;

    // Appends a line; returns its index.
    virtual int AddString(const CString& line) = 0;
    // Selects the line of that index.
    virtual void SetCurSel(int index) = 0;
};
