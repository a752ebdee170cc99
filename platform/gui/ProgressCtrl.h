/*
 * A progress bar window whose range, position and step live in the window's state; SetRange
 * forwards to SetRange32.
 */
#pragma once

#include "platform/gui/Wnd.h"

// Progress bar.
class CProgressCtrl : public CWnd {
public:
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int SetPos(int nPos);  // returns the previous position
    int GetPos() const;
    // Moves by a signed amount and returns the previous position.
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
};
