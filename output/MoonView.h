#pragma once

#include "platform/gui/View.h"

// The Moon and star/planet view of a document. Its picture comes with the
// Moon view; for now the window opens empty.
class CMoonView : public CView {
public:
    void OnDraw(CDC* pDC) override;
};
