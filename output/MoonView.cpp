#include "output/MoonView.h"

void CMoonView::OnDraw(CDC*) {}
